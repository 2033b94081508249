#include "ScriptedUi.h"
#include "WidgetActions.h"
#include "core/AppState.h"
#include "gui/look/ProgramLook.h"
#include "gui/setup/CompanyLogoDialog.h"

#include <QDir>
#include <QLabel>
#include <QPixmap>
#include <QStandardPaths>
#include <QTest>

namespace {

QString fixture(const QString &name)
{
    return QDir(QStringLiteral(KELVADRA_FIXTURES "/logo")).filePath(name);
}

// The logo window as the setup dialog uses it.
struct LogoWindow
{
    ScriptedUi ui;
    AppState state{ui};
    CompanyLogoDialog window{state, ui};

    QPixmap picture() const { return window.findChild<QLabel *>(QStringLiteral("LG1"))->pixmap(); }

    // Shows the window with LogoFileName set to file; action runs while it is open.
    void show(const QString &file, const ScriptedUi::ModalAction &action)
    {
        state.prefs.LogoFileName = file;
        ui.expectModal(action, QStringLiteral("TCLG"));
        ui.showModal(window);
    }
};

const QString InvalidFormat = QStringLiteral("Invalid graphic format, company logo not loaded!");

bool isLogoBlue(const QImage &image)
{
    // Every fixture has a dark blue band on its left.
    const QColor c = image.pixelColor(2, image.height() / 2);
    return qAbs(c.red() - 0) < 24 && qAbs(c.green() - 70) < 24 && qAbs(c.blue() - 140) < 24;
}

} // namespace

class TstCompanyLogoDialog : public QObject
{
    Q_OBJECT

private slots:
    void readsEachPictureType_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QSize>("shown"); // empty: no reader for this file

        QTest::newRow("png, wider than the frame") << "logo.png" << QSize(250, 50);
        QTest::newRow("gif, enlarged") << "logo.gif" << QSize(200, 100);
        QTest::newRow("jpeg") << "logo.jpg" << QSize(200, 100);
        QTest::newRow("bmp") << "logo.bmp" << QSize(200, 100);
        QTest::newRow("ico, square") << "logo.ico" << QSize(100, 100);
        QTest::newRow("svg") << "logo.svg" << QSize(200, 100);
        QTest::newRow("text named .png") << "not-a-picture.png" << QSize();
        QTest::newRow("emf") << "drawing.emf" << QSize();
        QTest::newRow("wmf") << "drawing.wmf" << QSize();
    }

    // The picture is fitted into the 250 x 100 frame with its proportions; unreadable files are reported
    // and cannot be accepted.
    void readsEachPictureType()
    {
        QFETCH(QString, file);
        QFETCH(QSize, shown);
        LogoWindow w;
        const bool readable = !shown.isEmpty();
        if (!readable)
            w.ui.expect(MsgAnswer::Ok, InvalidFormat);
        w.show(fixture(file), [&](QDialog &) {
            QCOMPARE(w.window.windowTitle(), QStringLiteral("Company Logo, Size 250 x 100 pixels"));
            // The title carries the logo's best size: the window is wide enough to show all of it.
            QVERIFY(w.window.width() >= ProgramLook::WidthForTitle(w.window.windowTitle()));
            QCOMPARE(w.window.LogoLoaded(), readable);
            if (readable) {
                QCOMPARE(w.picture().size(), shown);
                QVERIFY(isLogoBlue(w.picture().toImage()));
            } else {
                QVERIFY(w.picture().isNull());
            }
            clickButton(w.window, QStringLiteral("SpeedButton1"));
        });
        QVERIFY2(w.ui.scriptDone(), qPrintable(w.ui.pendingScript()));
        QCOMPARE(w.window.LogoAccepted(), readable);
        QCOMPARE(w.state.prefs.LogoFileName, fixture(file));
        if (!readable)
            QCOMPARE(w.ui.messages.first().icon, MsgIcon::Warning);
    }

    // A file that is gone shows an empty frame, not the picture of an earlier showing, and says nothing.
    void missingFileShowsNothing()
    {
        LogoWindow w;
        w.show(fixture(QStringLiteral("logo.png")), [&](QDialog &) {
            QVERIFY(!w.picture().isNull());
            clickButton(w.window, QStringLiteral("SpeedButton1"));
        });
        QVERIFY(w.window.LogoAccepted());

        const QString missing = fixture(QStringLiteral("no-such-logo.png"));
        w.show(missing, [&](QDialog &) {
            QVERIFY(w.picture().isNull());
            QVERIFY(!w.window.LogoLoaded());
            clickButton(w.window, QStringLiteral("SpeedButton1"));
        });
        QVERIFY(w.ui.messages.isEmpty());
        QVERIFY(!w.window.LogoAccepted());
        QCOMPARE(w.state.prefs.LogoFileName, missing);
    }

    void chosenFile_data()
    {
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<bool>("readable");
        QTest::addColumn<QString>("closeBy"); // a button name, or "Escape"
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<QString>("fileAfter"); // "chosen" or "previous"

        QTest::newRow("picture, Ok") << "logo.gif" << true << "SpeedButton1" << true << "chosen";
        QTest::newRow("picture, Cancel") << "logo.gif" << true << "SpeedButton2" << false << "previous";
        QTest::newRow("picture, Escape") << "logo.svg" << true << "Escape" << false << "previous";
        // The rejected path stays until the setup dialog decides; it is not accepted.
        QTest::newRow("text file, Ok") << "not-a-picture.png" << false << "SpeedButton1" << false << "chosen";
        QTest::newRow("text file, Cancel") << "not-a-picture.png" << false << "SpeedButton2" << false << "previous";
        QTest::newRow("emf, Ok") << "drawing.emf" << false << "SpeedButton1" << false << "chosen";
    }

    void chosenFile()
    {
        QFETCH(QString, chosen);
        QFETCH(bool, readable);
        QFETCH(QString, closeBy);
        QFETCH(bool, accepted);
        QFETCH(QString, fileAfter);
        LogoWindow w;
        const QString previous = fixture(QStringLiteral("logo.png"));
        const QString path = fixture(chosen);
        w.ui.expectOpenFile(path);
        if (!readable)
            w.ui.expect(MsgAnswer::Ok, InvalidFormat);
        w.show(previous, [&](QDialog &) {
            QVERIFY(w.window.LogoLoaded());
            clickButton(w.window, QStringLiteral("SpeedButton3"));
            QCOMPARE(w.state.prefs.LogoFileName, path);
            QCOMPARE(w.window.LogoLoaded(), readable);
            // An unreadable choice empties the frame rather than leaving the old picture there.
            QCOMPARE(w.picture().isNull(), !readable);
            if (closeBy == u"Escape")
                QTest::keyClick(&w.window, Qt::Key_Escape);
            else
                clickButton(w.window, closeBy);
        });
        QVERIFY2(w.ui.scriptDone(), qPrintable(w.ui.pendingScript()));
        QCOMPARE(w.window.LogoAccepted(), accepted);
        QCOMPARE(w.state.prefs.LogoFileName, fileAfter == u"chosen" ? path : previous);
    }

    // Without a logo the dialog starts in the user's pictures, never in the program's working folder.
    void openDialogWithoutLogoStartsInPictures()
    {
        LogoWindow w;
        w.ui.expectOpenFile(QString());
        w.show(QString(), [&](QDialog &) {
            clickButton(w.window, QStringLiteral("SpeedButton3"));
            clickButton(w.window, QStringLiteral("SpeedButton1"));
        });
        QCOMPARE(w.ui.fileDialogs.size(), 1);
        QCOMPARE(w.ui.fileDialogs.first().startFolderOrName,
                 QStandardPaths::writableLocation(QStandardPaths::PicturesLocation));
    }

    // The open dialog offers every type, starts in the logo's folder, and a cancelled one changes nothing.
    void openDialogFilterAndCancel()
    {
        LogoWindow w;
        w.ui.expectOpenFile(QString());
        const QString previous = fixture(QStringLiteral("logo.png"));
        w.show(previous, [&](QDialog &) {
            clickButton(w.window, QStringLiteral("SpeedButton3"));
            QVERIFY(w.window.LogoLoaded());
            QVERIFY(!w.picture().isNull());
            clickButton(w.window, QStringLiteral("SpeedButton1"));
        });
        QVERIFY(w.window.LogoAccepted());
        QCOMPARE(w.state.prefs.LogoFileName, previous);
        QCOMPARE(w.ui.fileDialogs.size(), 1);
        const FileDialogRequest &request = w.ui.fileDialogs.first();
        QCOMPARE(QDir(request.startFolderOrName), QDir(QStringLiteral(KELVADRA_FIXTURES "/logo")));
        const QStringList parts = request.filter.split(u'|');
        QCOMPARE(parts.value(0), QStringLiteral("All (*.png;*.gif;*.jpg;*.jpeg;*.bmp;*.ico;*.emf;*.wmf)"));
        QCOMPARE(parts.value(1), QStringLiteral("*.png;*.gif;*.jpg;*.jpeg;*.bmp;*.ico;*.emf;*.wmf"));
        for (const char *type : {"png", "gif", "jpg", "jpeg", "bmp", "ico", "emf", "wmf"}) {
            const QString pattern = QStringLiteral("*.") + QLatin1String(type);
            QVERIFY2(parts.indexOf(pattern) > 1, type);
            QVERIFY2(parts.at(parts.indexOf(pattern) - 1).endsWith(u'(' + pattern + u')'), type);
        }
    }
};

QTEST_MAIN(TstCompanyLogoDialog)
#include "tst_companylogodialog.moc"
