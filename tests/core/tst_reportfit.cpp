// Texts longer than their boxes: the font shrinks, then lines are shortened, and in every format each line of
// the box stays inside it, nothing spills over a neighbour and no cut-off text hides in the file.
#include "PdfText.h"
#include "ReportFixture.h"
#include "core/reports/EnergyReportBeforePrint.h"
#include "core/reports/ProjectReport.h"
#include "core/reports/ReportExport.h"
#include "core/reports/ReportPlacement.h"
#include "core/reports/ReportTemplate.h"
#include "core/reports/ReportTextFit.h"

#include <QImageReader>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <functional>

using Setup = std::function<void(ReportInputs &)>;
Q_DECLARE_METATYPE(Setup)
Q_DECLARE_METATYPE(ReportFormat)

namespace {

const QChar Ellipsis(0x2026);

ReportInputs Inputs()
{
    ReportInputs in = StandardReportInputs();
    in.customer.projectName = QStringLiteral("Plant A");
    in.customer.company = QStringLiteral("Northfield Paper Mill Inc.");
    in.customer.address = QStringLiteral("N1234 County Road 45");
    in.customer.cityStateZip = QStringLiteral("Green Bay, WI 54311");
    in.customer.country = QStringLiteral("United States of America");
    in.customer.telephone = QStringLiteral("+1 (920) 555-0147");
    in.customer.fax = QStringLiteral("+1 (920) 555-0148");
    in.companyInfo = QStringLiteral("Marvolt Drives\r\nRiver Road 1");
    in.preparedBy = QStringLiteral("A. Engineer");
    return in;
}

// What each row fills in, and which box it watches.
struct Case
{
    const char *name;
    const char *element;
    Setup setup;
    bool shrinks;  // the font is smaller than the template's
    bool shortens; // some line ends in "…"
    double gapMm;  // how far below the box the page stays empty in the box's columns
};

QList<Case> Cases()
{
    const QString manyLines = QStringLiteral("Marvolt Drives GmbH\r\nRiver Road 1\r\n12345 Springfield\r\nGermany\r\n"
                                             "Tel. +49 30 1234567\r\nFax +49 30 1234568\r\nsales@marvolt.example\r\n"
                                             "www.marvolt.example\r\n"
                                             "Managing director: A. Schmidt");
    return {
        {"customer: title and name wrap", "CUSTOMER_INFO_FIELD",
         [](ReportInputs &in) {
             in.customer.title = QStringLiteral("Plant Engineering Manager");
             in.customer.name = QStringLiteral("Margaret O'Donnell-Whitfield");
         },
         true, false, 2.5},
        {"customer: a word too long for any size", "CUSTOMER_INFO_FIELD",
         [](ReportInputs &in) {
             in.customer.company =
                 QStringLiteral("Wolfeschlegelsteinhausenbergerdorffwelchevoralternwarengewissenhaft GmbH & Co. KG");
         },
         true, true, 2.5},
        {"company information of nine lines", "COMPANY_INFO_FIELD",
         [manyLines](ReportInputs &in) { in.companyInfo = manyLines; }, true, false, 3.5},
        {"prepared by, long lines", "PREPBY_INFO_FIELD",
         [](ReportInputs &in) {
             in.preparedBy = QStringLiteral("Alexandra Konstantinopoulou-Featherstonehaugh, Senior Application "
                                            "Engineer, Variable Frequency Drives and Motion Control Division\r\n"
                                            "Marvolt Drives Northern Europe\r\nTel. +49 30 1234567 / Fax +49 30 "
                                            "1234568 / Mobile +49 170 1234567\r\na.konstantinopoulou@marvolt.example");
         },
         true, false, 2.5},
        {"a long project name", "PROJECT_NO_FIELD",
         [](ReportInputs &in) {
             in.customer.projectName = QStringLiteral("Northfield Paper Mill, boiler house induced draft fan ID-3 "
                                                      "retrofit, phase two");
         },
         true, true, 0.8},
        {"a custom title of 30 wide characters", "PRINT_TITLE_FIELD",
         [](ReportInputs &in) { in.productTitle = QString(30, u'W'); }, false, false, 0.7},
    };
}

ReportDocument Produce(const Setup &setup)
{
    ReportInputs in = Inputs();
    setup(in);
    return ProduceReport(in);
}

QString Words(const QString &text)
{
    return text.simplified().remove(u' ');
}

// The box the element's text may take on its page, in millimetres from the sheet's corner.
QRectF SheetRoom(const ReportElement &e)
{
    QRectF room = e.box;
    if (e.grows) {
        room.setWidth(e.roomMm);
        if (e.centred)
            room.moveLeft((ReportPrintableWidthMm - e.roomMm) / 2);
    }
    return room.translated(ReportMarginMm, ReportMarginMm);
}

} // namespace

class TestReportFit : public QObject
{
    Q_OBJECT

private slots:
    void fitsItsBox_data()
    {
        QTest::addColumn<Setup>("setup");
        QTest::addColumn<QString>("element");
        QTest::addColumn<bool>("shrinks");
        QTest::addColumn<bool>("shortens");
        for (const Case &c : Cases())
            QTest::newRow(c.name) << c.setup << QString::fromLatin1(c.element) << c.shrinks << c.shortens;
    }

    void fitsItsBox()
    {
        QFETCH(Setup, setup);
        QFETCH(QString, element);
        QFETCH(bool, shrinks);
        QFETCH(bool, shortens);
        ReportInputs in = Inputs();
        setup(in);
        // The same production without fitting: the lines as the rules make them.
        ReportDocument unfitted = EnergyReportTemplate();
        for (ReportElement &e : unfitted)
            ApplyContentRule(e, in);
        const QStringList original = FindElement(unfitted, element)->lines();

        const ReportDocument report = ProduceReport(in);
        const ReportElement &e = *FindElement(report, element);
        QVERIFY(TextFitsBox(e));
        QCOMPARE(e.fontPt < FindElement(unfitted, element)->fontPt, shrinks);
        // Lines are shortened only once the font is down to 7 pt, and none is dropped.
        const QStringList lines = e.lines();
        QCOMPARE(lines.size(), original.size());
        bool anyShortened = false;
        for (int i = 0; i < lines.size(); ++i) {
            if (lines[i] == original[i])
                continue;
            QVERIFY2(lines[i].endsWith(Ellipsis), qPrintable(lines[i]));
            QVERIFY(original[i].startsWith(lines[i].chopped(1).trimmed()));
            anyShortened = true;
        }
        QCOMPARE(anyShortened, shortens);
        if (shortens)
            QCOMPARE(e.fontPt, ReportSmallestPt);
        else if (shrinks)
            QVERIFY(e.fontPt >= ReportSmallestPt);
    }

    // Fourteen lines of company information need less than 7 pt: none of them is dropped for it.
    void moreLinesThanFitAtSevenPoints()
    {
        const ReportDocument report = Produce([](ReportInputs &in) {
            QStringList lines;
            for (int i = 1; i <= 14; ++i)
                lines << QStringLiteral("Line %1").arg(i);
            in.companyInfo = lines.join(QLatin1String("\r\n"));
        });
        const ReportElement &e = *FindElement(report, QStringLiteral("COMPANY_INFO_FIELD"));
        QVERIFY(TextFitsBox(e));
        QCOMPARE(e.lines().size(), 14);
        QCOMPARE(e.lines().last(), QStringLiteral("Line 14"));
        QVERIFY(e.fontPt < ReportSmallestPt);
    }

    // Texts that fit are left as the template has them.
    void fittingTextsKeepTheirFont()
    {
        const ReportDocument report = Produce([](ReportInputs &) {});
        const ReportDocument layout = EnergyReportTemplate();
        for (const ReportElement &e : report) {
            if (e.kind == ReportKind::Text)
                QVERIFY2(e.fontPt == FindElement(layout, e.name)->fontPt, qPrintable(e.name));
        }
    }

    void everyFormat_data()
    {
        QTest::addColumn<ReportFormat>("format");
        QTest::addColumn<Setup>("setup");
        QTest::addColumn<QString>("element");
        QTest::addColumn<double>("gapMm");
        for (int f = 0; f < ReportFormatCount; ++f)
            for (const Case &c : Cases())
                QTest::addRow("%s, %s", qPrintable(ReportFormatName(ReportFormat(f))), c.name)
                    << ReportFormat(f) << c.setup << QString::fromLatin1(c.element) << c.gapMm;
    }

    void everyFormat()
    {
        QFETCH(ReportFormat, format);
        QFETCH(Setup, setup);
        QFETCH(QString, element);
        QFETCH(double, gapMm);
        ReportInputs in = Inputs();
        setup(in);
        const ReportDocument report = ProduceReportFor(format, in);
        const ReportElement &e = *FindElement(report, element);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("report.") + ReportFormatExtension(format));
        ReportExportOptions options;
        options.dpi = 150;
        QString error;
        QVERIFY2(WriteReportFile(report, format, options, QStringLiteral("Plant A"), path, &error), qPrintable(error));

        switch (format) {
        case ReportFormat::Pdf:
            checkPdf(path, e, gapMm);
            break;
        case ReportFormat::Rtf:
            checkMarkup(path, e, QStringLiteral("\\\\fs(\\d+)"), 2);
            break;
        case ReportFormat::Html:
            checkMarkup(path, e, QStringLiteral("font-size:([0-9.]+)pt"), 1);
            break;
        default:
            checkPicture(path, e, options.dpi, gapMm);
            break;
        }
    }

private:
    // The text layer holds the box's lines, all inside its room, and nothing of the box outside it.
    void checkPdf(const QString &path, const ReportElement &e, double gapMm)
    {
        const PdfText pdf = ReadPdfText(path);
        QVERIFY2(pdf.ok, qPrintable(pdf.error));
        const QRectF room = SheetRoom(e).adjusted(-0.5, -0.5, 0.5, 0.5);
        QStringList inside;
        for (const PdfWord &w : pdf.words)
            if (w.page == e.page && room.contains(w.box.center())) {
                QVERIFY2(room.contains(w.box.adjusted(0.3, 0.3, -0.3, -0.3)),
                         qPrintable(QStringLiteral("%1 reaches out of its box").arg(w.text)));
                inside << w.text;
            }
        // Lines wrap between words and after hyphens: compared without the blanks.
        QCOMPARE(inside.join(QString()), Words(e.lines().join(QString())).remove(u' '));
        // Below the box, down to the next element, no text of the box's columns: nothing cut off stays hidden.
        const QRectF below(room.left(), room.bottom(), room.width(), gapMm);
        for (const PdfWord &w : pdf.words)
            QVERIFY2(w.page != e.page || !below.contains(w.box.center()), qPrintable(w.text));
    }

    // Word processors and browsers get the fitted size and the fitted lines.
    void checkMarkup(const QString &path, const ReportElement &e, const QString &sizePattern, double unitsPerPt)
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(file.readAll());
        // The box's first line as the file holds it (the texts here are ASCII, which RTF keeps as it is).
        QString first = e.lines().first();
        first.remove(Ellipsis);
        if (path.endsWith(u"html"))
            first = first.toHtmlEscaped();
        const qsizetype at = text.indexOf(first);
        QVERIFY2(at >= 0, qPrintable(first));
        const qsizetype start = text.lastIndexOf(
            e.kind == ReportKind::Text && path.endsWith(u"rtf") ? QStringLiteral("\\pard") : QStringLiteral("<div"),
            at);
        const QRegularExpressionMatch size = QRegularExpression(sizePattern).match(text.mid(start, at - start));
        QVERIFY(size.hasMatch());
        QCOMPARE(size.captured(1).toDouble() / unitsPerPt, e.fontPt);
        for (const QString &line : e.lines()) {
            QString plain = line;
            plain.remove(Ellipsis);
            plain = plain.left(8);
            if (path.endsWith(u"html"))
                plain = plain.toHtmlEscaped();
            QVERIFY2(text.indexOf(plain, start) >= 0, qPrintable(line));
        }
    }

    // In the picture the box's last line has ink, and the strip below the box down to its neighbour has none.
    void checkPicture(const QString &path, const ReportElement &e, int dpi, double gapMm)
    {
        QImageReader reader(path);
        const QImage image = reader.read().convertToFormat(QImage::Format_RGB32);
        QVERIFY2(!image.isNull(), qPrintable(reader.errorString()));
        const double k = dpi / 25.4;
        const QRectF room = SheetRoom(e);
        auto dark = [&](const QRectF &mm) {
            const QRect r = QRectF(mm.x() * k, mm.y() * k, mm.width() * k, mm.height() * k).toAlignedRect();
            int n = 0;
            for (int y = r.top(); y <= r.bottom(); ++y)
                for (int x = r.left(); x <= r.right(); ++x)
                    n += qGray(image.pixel(x, y)) < 128 ? 1 : 0;
            return n;
        };
        // The text's height as laid out, wrapped lines included: its last line is the box's last.
        const QFontMetricsF metrics = ReportMetrics(e);
        const double widthMm = e.grows ? e.roomMm : e.box.width();
        const double heightMm = metrics
                                    .boundingRect(QRectF(0, 0, widthMm / ReportMetricsMm(), 1e6),
                                                  e.grows ? 0 : int(Qt::TextWordWrap), e.lines().join(u'\n'))
                                    .height() *
                                ReportMetricsMm();
        const double lineMm = metrics.lineSpacing() * ReportMetricsMm();
        const QRectF lastLine(room.left(), room.top() + heightMm - lineMm, room.width(), lineMm);
        QVERIFY2(dark(lastLine) > 20, "the last line is missing");
        QCOMPARE(dark(QRectF(room.left(), room.bottom() + 0.3, room.width(), gapMm - 0.5)), 0);
        if (e.grows)
            QCOMPARE(dark(QRectF(room.right() + 0.2, room.top(), 3, room.height())), 0);
    }
};

QTEST_MAIN(TestReportFit)
#include "tst_reportfit.moc"
