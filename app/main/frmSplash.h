#pragma once

#include <QWidget>
#include <functional>

class QLabel;
class QTimer;

namespace TarnIndex {

// The splash window: a borderless 400 x 247 picture in front of every window, with the program's
// icon and "Version 7.0". Two seconds after its timer is enabled, or at the first click or key
// press on it, it closes and runs the hand-over to the main window, once.
class frmSplash : public QWidget {
    Q_OBJECT
public:
    // `showMainWindow` makes and shows the main window.
    explicit frmSplash(std::function<void()> showMainWindow, QWidget* parent = nullptr);
    ~frmSplash() override;

    QLabel* ImgIcon() const { return m_imgIcon; }
    QLabel* lblVersion() const { return m_lblVersion; }
    QTimer* tmrSplash() const { return m_tmrSplash; }

    // Closes the splash window and shows the main window; what every close event and the
    // timer do. Runs once.
    void tmrSplash_Timer();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::function<void()> m_showMainWindow;
    bool m_done = false;
    QLabel* m_imgIcon;
    QLabel* m_lblVersion;
    QTimer* m_tmrSplash;
};

// The artwork of the splash window, drawn in code.
QImage SplashPicture();

} // namespace TarnIndex
