#pragma once

#include <QObject>
#include <functional>

class QEvent;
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

// The keys a dialog with a tab strip sees before its controls, from an application-wide event
// filter: F1 opens the form's help, Ctrl+Tab gives Strip the focus. True when the key was used.
bool HandleTabDialogKey(QWidget* Form, QWidget* Strip, QObject* watched, QEvent* event);

} // namespace TarnIndex
