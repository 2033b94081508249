/*
 * Implements UiDoor on Qt widgets. Messages become QMessageBox dialogs, with the program's icon,
 * button and answer values mapped by the helpers below. File choices go through QFileDialog, with
 * classic filters converted by qtFilter, while links, programs and modal dialogs are handed to Qt.
 * Without a QApplication, messages are printed to standard error. The only state is the last
 * print-to-file name, which printDialog reads before the printer dialog and writes after it.
 */
#include "gui/app/QtUi.h"

#include "gui/app/ProgramRunner.h"
#include "gui/app/SaveChangesDialog.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDialog>
#include <QFileDialog>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QUrl>
#include <cstdio>
#include <cstdlib>

namespace {

QMessageBox::Icon boxIcon(MsgIcon icon)
{
    switch (icon) {
    case MsgIcon::Error:
        return QMessageBox::Critical;
    case MsgIcon::Warning:
        return QMessageBox::Warning;
    case MsgIcon::Information:
        return QMessageBox::Information;
    // Confirmation, and any value outside the enum, falls out of the switch to the question icon.
    case MsgIcon::Confirmation:
        break;
    }
    return QMessageBox::Question;
}

QMessageBox::StandardButtons boxButtons(MsgButtons buttons)
{
    switch (buttons) {
    case MsgButtons::Ok:
        return QMessageBox::Ok;
    case MsgButtons::OkCancel:
        return QMessageBox::Ok | QMessageBox::Cancel;
    case MsgButtons::YesNo:
        return QMessageBox::Yes | QMessageBox::No;
    // Yes, and any unknown value, gives a lone Yes button.
    case MsgButtons::Yes:
        break;
    }
    return QMessageBox::Yes;
}

MsgAnswer answerOf(int standardButton)
{
    switch (standardButton) {
    case QMessageBox::Ok:
        return MsgAnswer::Ok;
    case QMessageBox::Yes:
        return MsgAnswer::Yes;
    case QMessageBox::No:
        return MsgAnswer::No;
    // Escape, the close button and any other result count as Cancel.
    default:
        return MsgAnswer::Cancel;
    }
}

bool haveWidgets()
{
    // A QCoreApplication alone has no widgets, so no box can be shown; the cast tells the two
    // kinds of application apart.
    return qobject_cast<QApplication *>(QCoreApplication::instance()) != nullptr;
}

} // namespace

QString QtUi::caption(MsgIcon icon)
{
    switch (icon) {
    case MsgIcon::Error:
        return tr("Error");
    case MsgIcon::Warning:
        return tr("Warning");
    case MsgIcon::Information:
        return tr("Information");
    case MsgIcon::Confirmation:
        break;
    }
    return tr("Confirm");
}

QString QtUi::qtFilter(const QString &filter)
{
    if (!filter.contains(u'|'))
        return filter;
    // Parts are read as name and pattern pairs, and an unpaired trailing part is dropped. For
    // example "Projects (*.prj)|*.prj|All files|*.*" becomes "Projects (*.prj);;All files (*.*)",
    // and "*.a;*.b" becomes "*.a *.b".
    const QStringList parts = filter.split(u'|');
    QStringList qtParts;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QString name = parts[i].trimmed();
        const QString patterns = parts[i + 1].split(u';', Qt::SkipEmptyParts).join(u' ').trimmed();
        // Qt reads the patterns from the parentheses at the end of the name.
        const qsizetype open = name.lastIndexOf(u'(');
        // A name that already shows the same patterns loses its parentheses, so the patterns are
        // not shown twice once the pair is appended.
        if (name.endsWith(u')') && open >= 0) {
            const QString shown = name.mid(open + 1, name.size() - open - 2);
            if (shown.split(u';', Qt::SkipEmptyParts).join(u' ').trimmed() == patterns)
                name = name.left(open).trimmed();
        }
        qtParts << name + QStringLiteral(" (") + patterns + u')';
    }
    return qtParts.join(QStringLiteral(";;"));
}

MsgAnswer QtUi::message(MsgIcon icon, const QString &text, MsgButtons buttons)
{
    if (!haveWidgets()) {
        std::fprintf(stderr, "%s\n", qPrintable(text));
        // Without widgets no one can answer, so the text is only printed and Cancel is returned.
        return MsgAnswer::Cancel;
    }
    // A lone carriage return separates lines in the program's messages; a label breaks only on line feeds.
    QString shown = text;
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
    // A subject, when set, follows the caption after a dash.
    const QString title =
        messageSubject().isEmpty() ? caption(icon) : caption(icon) + QStringLiteral(" \u2014 ") + messageSubject();
    QMessageBox box(boxIcon(icon), title, shown, boxButtons(buttons), QApplication::activeWindow());
    // Texts come from files and fields too: never read them as markup.
    box.setTextFormat(Qt::PlainText);
    return answerOf(box.exec());
}

void QtUi::beep()
{
    QApplication::beep();
}

void QtUi::fatal(MsgIcon icon, const QString &text, MsgButtons buttons)
{
    if (haveWidgets())
        message(icon, text, buttons);
    else
        std::fprintf(stderr, "%s\n", qPrintable(text));
    // Ends here rather than unwinding an exception through Qt's event handling and slots. The settings
    // store writes each value at once, so nothing is left unsaved.
    std::fflush(nullptr);
    // _Exit runs no destructors or atexit handlers, which is why every C stream is flushed first.
    std::_Exit(1);
}

MsgAnswer QtUi::saveDialog(const QString &message)
{
    SaveChangesDialog prompt(QApplication::activeWindow());
    return prompt.ShowSaveDialog(message);
}

QString QtUi::openFileName(QWidget *parent, const QString &title, const QString &filter, const QString &startFolder)
{
    return QFileDialog::getOpenFileName(parent, title, startFolder, qtFilter(filter));
}

QStringList QtUi::openFileNames(QWidget *parent, const QString &title, const QString &filter,
                                const QString &startFolder)
{
    return QFileDialog::getOpenFileNames(parent, title, startFolder, qtFilter(filter));
}

QString QtUi::folderName(QWidget *parent, const QString &title, const QString &startFolder)
{
    return QFileDialog::getExistingDirectory(parent, title, startFolder);
}

QString QtUi::saveFileName(QWidget *parent, const QString &title, const QString &filter, const QString &proposedName)
{
    // The program checks the extension and asks before replacing a file itself.
    return QFileDialog::getSaveFileName(parent, title, proposedName, qtFilter(filter), nullptr,
                                        QFileDialog::DontConfirmOverwrite);
}

bool QtUi::printDialog(QWidget *parent, QPrinter &printer)
{
    // The last file is offered before the dialog opens and remembered only when the dialog is
    // accepted, so a cancelled dialog keeps the earlier name.
    offerPrintFile(printer, m_lastPrintFile);
    QPrintDialog dialog(&printer, parent);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    rememberPrintFile(printer, &m_lastPrintFile);
    return true;
}

void QtUi::offerPrintFile(QPrinter &printer, const QString &lastFile)
{
    // The dialog opens on "print to file" with the last file's name only when the last print went to a file.
    if (!lastFile.isEmpty() && printer.outputFileName().isEmpty())
        printer.setOutputFileName(lastFile);
}

void QtUi::rememberPrintFile(const QPrinter &printed, QString *lastFile)
{
    *lastFile = printed.outputFormat() == QPrinter::PdfFormat ? printed.outputFileName() : QString();
}

bool QtUi::openUrl(const QUrl &url)
{
    return QDesktopServices::openUrl(url);
}

bool QtUi::startProgram(const QString &program, const QStringList &arguments)
{
    // The program runs detached and is not waited for; the result says only whether it started.
    return QProcess::startDetached(program, arguments);
}

ProgramRun QtUi::runProgram(const QString &program, const QStringList &arguments, int timeoutMs)
{
    return RunProgram(program, arguments, timeoutMs);
}

int QtUi::showModal(QDialog &dialog)
{
    return dialog.exec();
}
