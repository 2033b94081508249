#pragma once

#include <QStringList>
#include <QWidget>

class QLabel;
struct ProjectState;

// The start file: the command-line arguments (after the program) joined by single spaces, so that a
// path with spaces given without quotes still forms one name.
QString StartFileFromArguments(const QStringList &arguments);

// The splash window shown while the program starts. Creating it takes the start file from the command
// line into the project state.
// Form id TLOADING, kept as its object name.
class SplashScreen : public QWidget
{
    Q_OBJECT

public:
    static constexpr int PictureWidth = 650;
    static constexpr int PictureHeight = 340;

    // arguments: the command line after the program's own name.
    SplashScreen(ProjectState &project, const QStringList &arguments, QWidget *parent = nullptr);

    // Shows the window and paints it at once, before the event loop runs.
    void showNow();

private:
    QLabel *m_image;
};
