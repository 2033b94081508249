#pragma once

#include <QApplication>
#include <QDialog>
#include <QTimer>
#include <functional>

// Acts on a real modal window once it is up, and closes it with closeResult whatever happened, so
// that no test hangs in exec().
inline void WhenModal(std::function<void(QDialog &)> act, int closeResult = QDialog::Rejected, int triesLeft = 100)
{
    QTimer::singleShot(0, [act, closeResult, triesLeft] {
        auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        if (!dialog) {
            if (triesLeft > 0)
                WhenModal(act, closeResult, triesLeft - 1);
            return;
        }
        act(*dialog);
        if (dialog->isVisible())
            dialog->done(closeResult);
    });
}
