#pragma once

#include <QObject>
#include <functional>

class QPushButton;
class QString;
class QWidget;

namespace TarnTabCtrl {
class Tarn_TabStrip;
}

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

// A tab strip of a page (captions joined by TAB, Startup counted from 1, Spacing between the
// tabs), sized to its tabs so that the page's layout keeps it whole.
TarnTabCtrl::Tarn_TabStrip* MakeSubStrip(QWidget* Parent, const char* Name, const QString& Captions,
                                         int Count, int Startup, int Spacing = 9);

// While Strip has the focus, Enter acts on it: Default stops being the default button.
void KeepEnterOnStrip(QWidget* Strip, QPushButton* Default);

// The keys a tabbed dialog sees before its controls: F1 without Shift, Ctrl or Alt opens the
// form's help, and Ctrl+Tab (no other shift key) gives Strip the focus, from any control of Form.
void RouteDialogKeys(QWidget* Form, QWidget* Strip);

} // namespace TarnIndex
