// The Energy Graphs page, the duty chart, the graph type window, printing a chart and the chart pictures.
#include "ControlNames.h"
#include "ProgramFixture.h"
#include "WidgetActions.h"
#include "core/charts/ChartPicture.h"
#include "gui/analysis/CalculationOverview.h"
#include "gui/app/Translations.h"
#include "gui/charts/AnalysisCharts.h"
#include "gui/charts/ChartWidget.h"
#include "gui/look/ProgramLook.h"
#include "gui/setup/ProgramSetupDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSvgRenderer>
#include <QToolButton>
#include <QtTest>

namespace {

// The analysis window of a started program, shown.
struct Graphs
{
    // The fixture holds the started program. It must stay declared before form, because members
    // are initialised in declaration order and form binds to a window inside fx.
    ProgramFixture fx;
    AnalysisWindow &form = fx.analysis();

    // Each test starts from the OPT2 setup load and a shown, active analysis window, so no test
    // has to prepare the window itself.
    Graphs()
    {
        fx.windows->setup->Load_OPT2();
        show();
    }
    void show()
    {
        form.show();
        // Making the form the active window lets the focus and keyboard handling that tests rely
        // on, such as Esc and field focus, reach it.
        QApplication::setActiveWindow(&form);
    }
    // Hiding first makes the following show run the form's show handling again. Tests use this to
    // tell what a show resets from what it keeps.
    void reshow()
    {
        form.hide();
        show();
    }
    AnalysisCharts &charts() { return form.charts(); }
    // Looks a child up by object name and stops the whole run with qFatal when it is missing, so
    // callers can use the reference without a null check. T defaults to QWidget.
    template<class T = QWidget> T &get(const QString &name)
    {
        T *w = form.findChild<T *>(name);
        if (!w)
            qFatal("no control %s", qPrintable(name));
        return *w;
    }
    // Charts are found by kind number, e.g. kind 5 looks up the child named "Chart5".
    ChartWidget &chart(int kind) { return get<ChartWidget>(QStringLiteral("Chart%1").arg(kind)); }
    // Takes the views in kind order, so index kind - 1 holds chart kind, e.g. v[4] is chart 5.
    QList<ChartView> views()
    {
        QList<ChartView> v;
        for (int kind = 1; kind <= 6; ++kind)
            v << chart(kind).view();
        return v;
    }
    // The kinds whose chart is visible.
    QList<int> visibleCharts()
    {
        // isHidden is true only for an explicit hide, so this result does not depend on whether
        // the chart's page or window is on screen at the moment.
        QList<int> kinds;
        for (int kind = 1; kind <= 6; ++kind) {
            if (!chart(kind).isHidden())
                kinds << kind;
        }
        return kinds;
    }
    QString label6A() { return get<QLabel>(QStringLiteral("Label6A")).text(); }
    QScrollBar &bar(const char *name) { return get<QScrollBar>(QLatin1String(name)); }
    // Clicks Continue once for each page from the current tab up to page - 1. From tab 0,
    // continueTo(3) clicks Continue[0], [1] and [2]; at or past page it clicks nothing.
    void continueTo(int page)
    {
        const auto &buttons = AnalysisButtons::Continue;
        auto &tabs = get<QTabWidget>(QStringLiteral("PageControl1"));
        for (int p = tabs.currentIndex(); p < page; ++p)
            clickButton(form, QLatin1String(buttons[p]));
    }
};

// The six charts share one model: the data of the last build.
void CheckOneModel(Graphs &g, const QString &title)
{
    // The check compares shared model pointers, so it proves all six charts hold the very same
    // object, not merely equal data.
    const auto model = g.chart(1).sharedModel();
    for (int kind = 2; kind <= 6; ++kind)
        QCOMPARE(g.chart(kind).sharedModel(), model);
    QCOMPARE(model->title, title);
}

// The titles of the three data kinds, in the order of the Select Energy Graph list.
const QString CostTitle = QStringLiteral("Annual Operating Cost / Fan Application");
const QString HoursTitle = QStringLiteral("Annual Hours of operation per percentage Flow Graph for Fans");
const QString TimeTitle = QStringLiteral("Percentage Time per percentage Flow Graph for Fans");

// The title an SVG picture carries.
QString SvgTitle(const QString &path)
{
    // The marker strings returned on failure make a QCOMPARE mismatch show whether the file was
    // missing or had no title. Only the first <title> element is read.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QStringLiteral("<unreadable>");
    const QRegularExpressionMatch m =
        QRegularExpression(QStringLiteral("<title>([^<]*)</title>")).match(QString::fromUtf8(file.readAll()));
    return m.hasMatch() ? m.captured(1) : QStringLiteral("<no title>");
}

// The page size of a PDF file in points.
QSizeF PdfPageSize(const QString &path)
{
    // Only a MediaBox that starts at 0 0 is matched; an unreadable file or no match gives an empty
    // size. A width greater than the height means a landscape page.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("/MediaBox \\[0 0 ([0-9.]+) ([0-9.]+)\\]"))
                                          .match(QString::fromLatin1(file.readAll()));
    return m.hasMatch() ? QSizeF(m.captured(1).toDouble(), m.captured(2).toDouble()) : QSizeF();
}

} // namespace

class TstEnergyGraphs : public QObject
{
    Q_OBJECT

private slots:
    // A fixed style keeps widget sizes and painting the same on every platform the tests run on.
    void initTestCase() { QApplication::setStyle(QStringLiteral("Fusion")); }

    // Each row gives an object name, the caption with its & mnemonic, and the tooltip. An empty
    // caption is expected for widgets that are neither labels nor buttons.
    void controls_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("hint");
        QTest::newRow("CheckBox1") << "CheckBox1"
                                   << "3&D:"
                                   << "Switch between 2D and 3D view";
        QTest::newRow("Bar3D") << "Bar3D"
                               << ""
                               << "Change 3D Perspective";
        QTest::newRow("Label60") << "Label60"
                                 << "R&otation:"
                                 << "";
        QTest::newRow("ScrollBar3") << "ScrollBar3"
                                    << ""
                                    << "Rotate Graph";
        QTest::newRow("BitBtn9") << QString(AnalysisButtons::GraphType) << "Graph &Type"
                                 << "Select graph (Area, Bar, etc..)";
        QTest::newRow("BitBtn16") << QString(AnalysisButtons::ResetGraph) << "&Reset"
                                  << "Reset graph position";
        QTest::newRow("BitBtn17") << QString(AnalysisButtons::PrintGraph) << "&Print Graph"
                                  << "Print Graph";
        QTest::newRow("Label71") << "Label71"
                                 << "Select Energy Graph:"
                                 << "";
        QTest::newRow("SelectionGraphType") << "SelectionGraphType"
                                            << ""
                                            << "Select Energy Estimation Graph";
        QTest::newRow("BW") << "BW"
                            << "Pattern"
                            << "Check here to use fill pattern for use with B/W printer";
    }

    void controls()
    {
        QFETCH(QString, name);
        QFETCH(QString, caption);
        QFETCH(QString, hint);
        // Only QLabel and QAbstractButton text is read. For the scroll bars and the combo box,
        // text stays empty, which their empty captions require.
        Graphs g;
        QWidget &w = g.get(name);
        QString text;
        if (auto *label = qobject_cast<QLabel *>(&w))
            text = label->text();
        else if (auto *button = qobject_cast<QAbstractButton *>(&w))
            text = button->text();
        QCOMPARE(text, caption);
        QCOMPARE(w.toolTip(), hint);
        QVERIFY(w.isEnabled());
    }

    // Checks the state right after the constructor's show: 3D on, pattern off, depth bar 1 to 100
    // at 15, rotation bar 270 to 360 at 345.
    void pageAfterShow()
    {
        Graphs g;
        QVERIFY(g.get<QCheckBox>(QStringLiteral("CheckBox1")).isChecked());
        QVERIFY(!g.get<QCheckBox>(QStringLiteral("BW")).isChecked());
        QCOMPARE(g.bar("Bar3D").minimum(), 1);
        QCOMPARE(g.bar("Bar3D").maximum(), 100);
        QCOMPARE(g.bar("Bar3D").value(), 15);
        QCOMPARE(g.label6A(), QStringLiteral("3D View  15%"));
        QCOMPARE(g.bar("ScrollBar3").minimum(), 270);
        QCOMPARE(g.bar("ScrollBar3").maximum(), 360);
        QCOMPARE(g.bar("ScrollBar3").value(), 345);
        // The buddy link lets the R&otation mnemonic move the focus to the rotation bar.
        QCOMPARE(g.get<QLabel>(QStringLiteral("Label60")).buddy(), &g.bar("ScrollBar3"));
        auto &list = g.get<QComboBox>(QStringLiteral("SelectionGraphType"));
        QCOMPARE(list.count(), 3);
        QCOMPARE(list.itemText(0), QStringLiteral("%Flow versus Cost Estimation Graph"));
        QCOMPARE(list.itemText(1), QStringLiteral("%Flow versus Annual Hours Graph"));
        QCOMPARE(list.itemText(2), QStringLiteral("%Flow versus %Time Graph"));
        QCOMPARE(list.currentIndex(), 0);
        // The vertical bar chart of the cost data, every chart in 3D at 15 %, without hints.
        QCOMPARE(g.fx.state.GraphType, ChartKind::Bar);
        // Only chart 5, the bar chart, is visible. The loop below shows each chart's view kind
        // maps back to its own number through ChartKindCode.
        QCOMPARE(g.visibleCharts(), QList<int>{5});
        CheckOneModel(g, CostTitle);
        for (int kind = 1; kind <= 6; ++kind) {
            const ChartView v = g.chart(kind).view();
            QCOMPARE(ChartKindCode(v.kind), kind);
            QVERIFY(v.view3D);
            QCOMPARE(v.depthPercent, 15);
            QVERIFY(g.chart(kind).toolTip().isEmpty());
        }
    }

    void depthBarAndReset()
    {
        Graphs g;
        g.continueTo(3);
        // One depth value applies to all six views and to the caption, e.g. 40 gives "3D View
        // 40%".
        g.bar("Bar3D").setValue(40);
        QCOMPARE(g.label6A(), QStringLiteral("3D View  40%"));
        for (const ChartView &v : g.views())
            QCOMPARE(v.depthPercent, 40);
        g.bar("ScrollBar3").setValue(300);
        // Reset puts every chart back to depth 15, orthogonal, rotation 345, but leaves the two
        // bars and the caption as they were. The next show then copies chart 1's depth, 15, into
        // the bar.
        QVERIFY(clickButton(g.form, AnalysisButtons::ResetGraph));
        for (const ChartView &v : g.views()) {
            QCOMPARE(v.depthPercent, 15);
            QVERIFY(v.orthogonal);
            QCOMPARE(v.rotation, 345);
        }
        // Reset leaves the scroll bars and the caption where they were.
        QCOMPARE(g.bar("Bar3D").value(), 40);
        QCOMPARE(g.bar("ScrollBar3").value(), 300);
        QCOMPARE(g.label6A(), QStringLiteral("3D View  40%"));
        // The next show takes the depth of the first chart.
        g.reshow();
        QCOMPARE(g.bar("Bar3D").value(), 15);
        QCOMPARE(g.label6A(), QStringLiteral("3D View  15%"));
    }

    void threeDBoxEnablesTheScrollBars()
    {
        Graphs g;
        g.continueTo(3);
        // Unchecking the 3D box turns 3D off on every chart and disables both bars.
        QVERIFY(clickButton(g.form, QStringLiteral("CheckBox1")));
        QVERIFY(!g.bar("Bar3D").isEnabled());
        QVERIFY(!g.bar("ScrollBar3").isEnabled());
        for (const ChartView &v : g.views())
            QVERIFY(!v.view3D);
        // The rotation bar does nothing while disabled.
        g.bar("ScrollBar3").setValue(290);
        for (const ChartView &v : g.views()) {
            QVERIFY(v.orthogonal);
            QCOMPARE(v.rotation, 345);
        }
        QVERIFY(clickButton(g.form, QStringLiteral("CheckBox1")));
        QVERIFY(g.bar("Bar3D").isEnabled());
        QVERIFY(g.bar("ScrollBar3").isEnabled());
        for (const ChartView &v : g.views())
            QVERIFY(v.view3D);
    }

    void rotationAndTheNextShow()
    {
        Graphs g;
        // Setting a rotation clears orthogonal and applies the angle to all six charts at once.
        g.bar("ScrollBar3").setValue(300);
        for (const ChartView &v : g.views()) {
            QVERIFY(!v.orthogonal);
            QCOMPARE(v.rotation, 300);
        }
        // A show sets charts 1, 3 and 5 orthogonal and charts 2, 4 and 6 to 345 degrees, nothing else.
        g.reshow();
        const QList<ChartView> v = g.views();
        for (int kind : {1, 3, 5}) {
            QVERIFY(v[kind - 1].orthogonal);
            QCOMPARE(v[kind - 1].rotation, 300);
        }
        for (int kind : {2, 4, 6}) {
            QVERIFY(!v[kind - 1].orthogonal);
            QCOMPARE(v[kind - 1].rotation, 345);
        }
    }

    void patternStaysOverRebuilds()
    {
        Graphs g;
        g.continueTo(3);
        // The pattern setting reaches all six views and is expected to survive both a change of
        // data kind and a show. A second click clears it.
        QVERIFY(clickButton(g.form, QStringLiteral("BW")));
        for (const ChartView &v : g.views())
            QVERIFY(v.pattern);
        QVERIFY(chooseItem(g.form, QStringLiteral("SelectionGraphType"), QStringLiteral("%Flow versus %Time Graph")));
        g.reshow();
        for (const ChartView &v : g.views())
            QVERIFY(v.pattern);
        g.continueTo(3);
        QVERIFY(clickButton(g.form, QStringLiteral("BW")));
        for (const ChartView &v : g.views())
            QVERIFY(!v.pattern);
    }

    void dataKinds()
    {
        Graphs g;
        g.continueTo(3);
        const QString list = QStringLiteral("SelectionGraphType");
        // Choosing a list item swaps the single shared model of all six charts to the chosen data.
        QVERIFY(chooseItem(g.form, list, QStringLiteral("%Flow versus Annual Hours Graph")));
        CheckOneModel(g, HoursTitle);
        // Recalculating (here by Go Back and Continue) rebuilds the chosen kind.
        QVERIFY(clickButton(g.form, AnalysisButtons::GoBack[3]));
        CheckOneModel(g, HoursTitle);
        QVERIFY(clickButton(g.form, AnalysisButtons::Continue[2]));
        QVERIFY(chooseItem(g.form, list, QStringLiteral("%Flow versus %Time Graph")));
        CheckOneModel(g, TimeTitle);
        // Point 6 is 60 % flow. The time graph's 24 there matches the 24 % the default duty cycle
        // gives that flow.
        QCOMPARE(g.chart(1).model().series[2].points[6], QPointF(60, 24));
        // A show returns to the cost data.
        g.reshow();
        QCOMPARE(g.get<QComboBox>(list).currentIndex(), 0);
        CheckOneModel(g, CostTitle);
    }

    void recalculateRebuildsWithNewFigures()
    {
        Graphs g;
        g.continueTo(1);
        // Points run in 10 % steps from 0, so index 6 is 60 % flow.
        const double before = g.chart(5).model().series[1].points[6].y(); // damper at 60 % flow
        // Half the motor power halves every cost.
        QVERIFY(typeInto(g.form, QStringLiteral("A105"), QStringLiteral("75")));
        QVERIFY(clickButton(g.form, AnalysisButtons::Continue[1]));
        // An exact half is expected, so the cost must scale directly with the value in A105.
        QCOMPARE(g.chart(5).model().series[1].points[6].y(), before / 2);
    }

    void graphTypeWindow()
    {
        Graphs g;
        g.continueTo(3);
        const auto model = g.chart(1).sharedModel();
        QList<QStringList> framesSeen;
        // The script runs when the modal dialog named "TGRSEL" opens. frames lists which Shape
        // frames are visible, i.e. which graph type is marked.
        g.fx.ui.expectModal(
            [&](QDialog &d) {
                auto frames = [&d] {
                    QStringList shown;
                    for (int i = 1; i <= 6; ++i) {
                        if (!d.findChild<QWidget *>(QStringLiteral("Shape%1").arg(i))->isHidden())
                            shown << QStringLiteral("Shape%1").arg(i);
                    }
                    return shown;
                };
                // The frame moves from Shape5, the bar type, to Shape4 and then Shape1 as images
                // are clicked. The dialog stays open until its close button is pressed.
                QCOMPARE(d.height(), 283);
                QCOMPARE(d.windowTitle(), QStringLiteral("Kelvadra Graph Type"));
                // Wide enough for the whole title beside the title bar's buttons.
                QVERIFY(d.width() >= 360 && d.width() >= ProgramLook::WidthForTitle(d.windowTitle()));
                QCOMPARE(d.findChild<QWidget *>(QStringLiteral("Shape1"))->size(), QSize(98, 89));
                QCOMPARE(d.findChild<QToolButton *>(QStringLiteral("Image4"))->toolTip(),
                         QStringLiteral("Select Point Graph"));
                framesSeen << frames();
                QVERIFY(clickButton(d, QStringLiteral("Image4")));
                framesSeen << frames();
                QVERIFY(d.isVisible());
                QVERIFY(clickButton(d, QStringLiteral("Image1")));
                framesSeen << frames();
                QVERIFY(clickButton(d, QStringLiteral("close_button")));
            },
            QStringLiteral("TGRSEL"));
        QVERIFY(clickButton(g.form, AnalysisButtons::GraphType));
        // Fails, and prints the unused script, if the expected modal dialog never appeared.
        QVERIFY2(g.fx.ui.scriptDone(), qPrintable(g.fx.ui.pendingScript()));
        QCOMPARE(framesSeen, (QList<QStringList>{{"Shape5"}, {"Shape4"}, {"Shape1"}}));
        // Only the visible chart changes to Area (chart 1); the shared model is the same object,
        // and the choice lasts over a show.
        QCOMPARE(g.fx.state.GraphType, ChartKind::Area);
        QCOMPARE(g.visibleCharts(), QList<int>{1});
        QCOMPARE(g.chart(1).sharedModel(), model); // the charts were not rebuilt
        // The kind lasts over the next show.
        g.reshow();
        QCOMPARE(g.visibleCharts(), QList<int>{1});
    }

    void graphTypeWindowClosesWithEsc()
    {
        Graphs g;
        g.continueTo(3);
        g.fx.ui.expectModal(
            [](QDialog &d) {
                // Esc alone must close the graph type dialog; scriptDone below confirms the script
                // ran.
                QTest::keyClick(&d, Qt::Key_Escape);
                QVERIFY(!d.isVisible());
            },
            QStringLiteral("TGRSEL"));
        QVERIFY(clickButton(g.form, AnalysisButtons::GraphType));
        QVERIFY(g.fx.ui.scriptDone());
    }

    void dutyChart()
    {
        Graphs g;
        ChartWidget &duty = g.get<ChartWidget>(QStringLiteral("DutyChart"));
        auto bars = [&] {
            // The duty chart has one series of 11 bars, one for each 10 % of flow from 0 to 100.
            return duty.model().series.first().points;
        };
        const QList<QPointF> defaults = {{0, 0},   {10, 0},  {20, 6}, {30, 11}, {40, 13}, {50, 17},
                                         {60, 24}, {70, 17}, {80, 9}, {90, 2},  {100, 1}};
        QCOMPARE(duty.model().title, QStringLiteral("   Duty Cycle"));
        QCOMPARE(duty.model().flowAxisTitle, QStringLiteral("Percentage Flow (%)"));
        QCOMPARE(duty.model().valueAxisTitle, QStringLiteral("Percentage Time (%) "));
        QCOMPARE(bars(), defaults);
        // The bar colour comes from DutyBarColour: true when the percentages total 100, false
        // otherwise.
        QCOMPARE(duty.model().series.first().colour, DutyBarColour(true));
        QVERIFY(!duty.view().view3D);

        // A total other than 100 turns the bars red and keeps the last valid duty cycle.
        g.continueTo(1);
        // Setting A110 to 50 moves the total away from 100. The bars turn to the invalid colour
        // but keep the last valid figures, even after Continue shows the warning.
        QVERIFY(typeInto(g.form, QStringLiteral("A110"), QStringLiteral("50")));
        QCOMPARE(duty.model().series.first().colour, DutyBarColour(false));
        QCOMPARE(bars(), defaults);
        g.fx.ui.expect(MsgAnswer::Ok, QStringLiteral("Total Duty Cycle Percentages should equal 100%"));
        QVERIFY(clickButton(g.form, AnalysisButtons::Continue[1]));
        QCOMPARE(bars(), defaults);

        // Back to 100 with a new distribution: blue bars of the new figures.
        QVERIFY(typeInto(g.form, QStringLiteral("A110"), QStringLiteral("0")));
        QVERIFY(typeInto(g.form, QStringLiteral("A119"), QStringLiteral("1")));
        QCOMPARE(duty.model().series.first().colour, DutyBarColour(true));
        QCOMPARE(bars()[1], QPointF(10, 1));
        QCOMPARE(bars()[10], QPointF(100, 0));
    }

    void printGraph()
    {
        Graphs g;
        g.continueTo(3);
        const QString pdf = g.fx.dir.filePath(QStringLiteral("graph.pdf"));
        // toFile gives a print-dialog setup that sends output to a PDF at path, with the printer
        // set to portrait. look only records the orientation the dialog finds.
        auto toFile = [](const QString &path) {
            return [path](QPrinter &p) {
                p.setOutputFormat(QPrinter::PdfFormat);
                p.setOutputFileName(path);
                p.setPageOrientation(QPageLayout::Portrait);
            };
        };
        QPageLayout::Orientation afterwards = QPageLayout::Landscape;
        auto look = [&afterwards](QPrinter &p) {
            afterwards = p.pageLayout().orientation();
        };

        // Cancelled: nothing printed.
        g.fx.ui.expectPrintDialog(false, toFile(pdf));
        QVERIFY(clickButton(g.form, AnalysisButtons::PrintGraph));
        QVERIFY(!QFile::exists(pdf));

        // Printed in landscape on a printer set to portrait, which stays portrait.
        g.fx.ui.expectPrintDialog(true, toFile(pdf));
        QVERIFY(clickButton(g.form, AnalysisButtons::PrintGraph));
        // A wider-than-tall MediaBox shows the page came out landscape, although the printer was
        // set to portrait.
        const QSizeF page = PdfPageSize(pdf);
        QVERIFY2(page.width() > page.height(),
                 qPrintable(QStringLiteral("%1 x %2").arg(page.width()).arg(page.height())));
        // The next dialog still finds portrait, so printing restores the printer's orientation.
        g.fx.ui.expectPrintDialog(false, look);
        QVERIFY(clickButton(g.form, AnalysisButtons::PrintGraph));
        QCOMPARE(afterwards, QPageLayout::Portrait);

        // A print that fails restores the orientation too.
        const QString nowhere = g.fx.dir.filePath(QStringLiteral("missing/graph.pdf"));
        g.fx.ui.expectPrintDialog(true, toFile(nowhere));
        QTest::ignoreMessage(QtWarningMsg, "QPainter::begin(): Returned false");
        QVERIFY(clickButton(g.form, AnalysisButtons::PrintGraph));
        QVERIFY(!QFile::exists(nowhere));
        afterwards = QPageLayout::Landscape;
        g.fx.ui.expectPrintDialog(false, look);
        QVERIFY(clickButton(g.form, AnalysisButtons::PrintGraph));
        QCOMPARE(afterwards, QPageLayout::Portrait);
        QVERIFY(g.fx.ui.scriptDone());
    }

    void chartPictures()
    {
        Graphs g;
        g.continueTo(3);
        QVERIFY(chooseItem(g.form, QStringLiteral("SelectionGraphType"), QStringLiteral("%Flow versus %Time Graph")));
        // The graph kind is set directly on the state, bypassing the graph type window.
        g.fx.state.GraphType = ChartKind::HorizontalBar;
        // Writes RUVAV_EE1 to EE3 into the project's temporary folder, one per data kind in list
        // order. The files are read as SVG despite the .WMF name.
        QVERIFY(g.charts().RefreshChartPictures());
        const QDir temp(g.fx.state.project.TempFolder);
        const QStringList titles = {CostTitle, HoursTitle, TimeTitle};
        for (int i = 1; i <= 3; ++i) {
            const QString path = temp.filePath(QStringLiteral("RUVAV_EE%1.WMF").arg(i));
            QCOMPARE(SvgTitle(path), titles[i - 1]);
            QSvgRenderer svg(path);
            // Each picture keeps the on-screen chart size as its SVG view box.
            QCOMPARE(svg.viewBox().size(), ChartScreenSize);
        }
        // The charts are left holding the cost data.
        CheckOneModel(g, CostTitle);
        QVERIFY(g.fx.ui.messages.isEmpty());
    }

    void chartPictureFails_data()
    {
        // A folder with the picture's name makes that picture impossible to write. lastTitle is
        // the data kind of the picture that fails.
        QTest::addColumn<QString>("blocked"); // a folder standing where the picture goes
        QTest::addColumn<bool>("mail");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("lastTitle");
        const QString report = QStringLiteral("An error occurred building the graph estimation report!");
        const QString mail = QStringLiteral("An error occurred building the graph estimation report!");
        QTest::newRow("first picture") << "RUVAV_EE1.WMF" << false << report << CostTitle;
        QTest::newRow("first picture, e-mail") << "RUVAV_EE1.WMF" << true << report << CostTitle;
        QTest::newRow("third picture") << "RUVAV_EE3.WMF" << false << report << TimeTitle;
        QTest::newRow("third picture, e-mail") << "RUVAV_EE3.WMF" << true << mail << TimeTitle;
    }

    void chartPictureFails()
    {
        QFETCH(QString, blocked);
        QFETCH(bool, mail);
        QFETCH(QString, message);
        QFETCH(QString, lastTitle);
        Graphs g;
        // mkdir fails if the name already exists, so this also checks the temporary folder started
        // clean.
        QVERIFY(QDir(g.fx.state.project.TempFolder).mkdir(blocked));
        g.fx.ui.expect(MsgAnswer::Ok, message);
        // RefreshChartPictures returns false on failure and shows exactly one error message,
        // whether the pictures are for a report or for mail.
        QVERIFY(!g.charts().RefreshChartPictures(mail ? AnalysisCharts::PicturesFor::Mail
                                                      : AnalysisCharts::PicturesFor::Report));
        QCOMPARE(g.fx.ui.messages.size(), 1);
        QCOMPARE(g.fx.ui.messages[0].text, message);
        QCOMPARE(g.fx.ui.messages[0].icon, MsgIcon::Error);
        // The action ends at once: the charts keep the data of the picture that failed.
        CheckOneModel(g, lastTitle);
    }

    // Last: the German tables stay installed.
    void inGerman()
    {
        // The translations stay installed for the rest of the process, so any test run after this
        // one would see German texts.
        QVERIFY(InstallGermanTranslations(*QCoreApplication::instance()));
        Graphs g;
        // The German text puts a space before the percent sign, unlike "3D View  15%".
        QCOMPARE(g.label6A(), QStringLiteral("3D-Ansicht  15 %"));
        QCOMPARE(g.get<QPushButton>(AnalysisButtons::PrintGraph).text(), QStringLiteral("Diagramm dr&ucken"));
        const ChartModel &m = g.chart(5).model();
        QCOMPARE(m.title, QStringLiteral("Jährliche Betriebskosten / Ventilatoranwendung"));
        QCOMPARE(m.valueAxisTitle, QStringLiteral("Betriebskosten in $"));
        QCOMPARE(m.flowAxisTitle, QStringLiteral("Volumenstrom (%)"));
        QCOMPARE(m.series[0].name, QStringLiteral("Frequenzumrichter"));
        QCOMPARE(g.get<ChartWidget>(QStringLiteral("DutyChart")).model().title, QStringLiteral("   Lastprofil"));
    }
};

// QTEST_MAIN creates the application object the widgets need. The moc include is required because
// the Q_OBJECT class is defined in this .cpp file.
QTEST_MAIN(TstEnergyGraphs)
#include "tst_energygraphs.moc"
