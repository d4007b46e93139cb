#pragma once

#include <QPixmap>
#include <QPoint>
#include <QString>
#include <QWidget>

class QLabel;
class QTimer;

namespace TarnIndex {

class HelpButtonHost;

// The small help button of the dialogs: an 18-pixel square with a question-mark icon, a raised
// frame while the pointer is over it, a sunken one while the left button is held down on it.
// A click on the icon opens the dialog's help topic.
class HelpButton : public QWidget {
    Q_OBJECT
public:
    enum State : qint32 { Normal = 0, Hover = 1, Pressed = 2 };

    explicit HelpButton(QWidget* parent = nullptr);

    // The host is not owned; without one the HTML help is shown.
    void SetHost(HelpButtonHost* host) { m_host = host; }

    QString TopicSuffix() const { return m_topicSuffix; }
    void SetTopicSuffix(const QString& value) { m_topicSuffix = value; }
    qint32 ButtonState() const { return m_buttonState; }
    void SetButtonState(qint32 value) { m_buttonState = value; }
    // A null picture is ignored.
    void SetImage(const QPixmap& source);

    // The hover poll: recomputes the state from the pointer and repaints when it changed.
    void Timer_Timer();
    // Opens the help of the dialog that holds the button.
    void Icons_Click();

    QLabel* Icons() const { return m_icons; }
    QTimer* Timer() const { return m_timer; }

    // The name of the window property that holds a dialog's help context number.
    static const char* HelpContextProperty;

protected:
    // The pointer's position on the screen.
    virtual QPoint CursorPos() const;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void ButtonsDown(Qt::MouseButtons buttons);
    void ButtonUp(Qt::MouseButton button);

    HelpButtonHost* m_host = nullptr;
    QLabel* m_icons;
    QTimer* m_timer;
    QString m_topicSuffix;
    qint32 m_buttonState = Normal;
    int m_leftButton = 0;
    int m_rightButton = 0;
};

} // namespace TarnIndex
