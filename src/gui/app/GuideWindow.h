#pragma once

#include <QDialog>
#include <memory>

namespace Ui {
class GuideWindow;
}

// The step guide shown before a new estimation starts.
// Form id TGuideIt, kept as its object name.
class GuideWindow : public QDialog
{
    Q_OBJECT

public:
    explicit GuideWindow(QWidget *parent = nullptr);
    ~GuideWindow() override;

    // Whether the last showing was left with a step or "Continue" (not Go Back or closing).
    bool GuideAccepted() const { return m_accepted; }

    // A yellow step marker with the number n, as the analysis window marks its steps.
    static QPixmap stepMarker(int n, int side, qreal devicePixelRatio);

protected:
    void showEvent(QShowEvent *event) override;

private:
    void acceptGuide();

    std::unique_ptr<::Ui::GuideWindow> m_ui;
    bool m_accepted = false;
};
