#include "app/options/FocusEvents.h"

#include <QEvent>
#include <QPushButton>
#include <QWidget>

namespace TarnIndex {

FocusEvents::FocusEvents(QWidget* Control, std::function<void()> GotFocus,
                         std::function<void()> LostFocus)
    : QObject(Control), m_gotFocus(std::move(GotFocus)), m_lostFocus(std::move(LostFocus)) {
    Control->installEventFilter(this);
}

void FocusEvents::Watch(QWidget* Control, std::function<void()> GotFocus,
                        std::function<void()> LostFocus) {
    new FocusEvents(Control, std::move(GotFocus), std::move(LostFocus));
}

bool FocusEvents::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusIn && m_gotFocus) m_gotFocus();
    if (event->type() == QEvent::FocusOut && m_lostFocus) m_lostFocus();
    return QObject::eventFilter(watched, event);
}

void KeepEnterOnStrip(QWidget* Strip, QPushButton* Default) {
    FocusEvents::Watch(
        Strip, [Default] { Default->setDefault(false); }, [Default] { Default->setDefault(true); });
}

} // namespace TarnIndex
