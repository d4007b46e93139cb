#pragma once

#include <QObject>
#include <functional>

class QPushButton;
class QWidget;

namespace TarnIndex {

// Tells when a control gets and loses the keyboard focus: the got-focus and lost-focus events
// that a form handles for its controls.
class FocusEvents : public QObject {
public:
    // Watches Control (and is owned by it); either callback may be empty.
    static void Watch(QWidget* Control, std::function<void()> GotFocus,
                      std::function<void()> LostFocus);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    FocusEvents(QWidget* Control, std::function<void()> GotFocus, std::function<void()> LostFocus);
    std::function<void()> m_gotFocus;
    std::function<void()> m_lostFocus;
};

// While Strip has the focus, Enter acts on it: Default stops being the default button.
void KeepEnterOnStrip(QWidget* Strip, QPushButton* Default);

} // namespace TarnIndex
