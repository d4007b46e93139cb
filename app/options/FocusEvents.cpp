#include "app/options/FocusEvents.h"

#include "app/frame/ui/HelpDisplay.h"
#include "controls/tabs/Tarn_TabStrip.h"
#include "platform/system/PropertyBag.h"

#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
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

TarnTabCtrl::Tarn_TabStrip* MakeSubStrip(QWidget* Parent, const char* Name, const QString& Captions,
                                         int Count, int Startup, int Spacing) {
    auto* strip = new TarnTabCtrl::Tarn_TabStrip(Parent);
    strip->setObjectName(QLatin1String(Name));
    platform::PropertyBag design;
    design.SetValues({{QStringLiteral("Captions"), Captions},
                      {QStringLiteral("TabCount"), Count},
                      {QStringLiteral("StartupTab"), Startup - 1},
                      {QStringLiteral("Style"), int(TarnTabCtrl::tsMac)},
                      {QStringLiteral("AutoSize"), true},
                      {QStringLiteral("TabSpacing"), Spacing}});
    strip->ReadProperties(design);
    constexpr int StripHeight = 25;
    strip->resize(strip->width(), StripHeight);
    strip->Refresh();
    strip->setMinimumSize(strip->size());
    return strip;
}

void KeepEnterOnStrip(QWidget* Strip, QPushButton* Default) {
    FocusEvents::Watch(
        Strip, [Default] { Default->setDefault(false); }, [Default] { Default->setDefault(true); });
}

namespace {

// Watches every key press of the application while its form lives, and takes the dialog keys
// pressed in the form.
class DialogKeys : public QObject {
public:
    DialogKeys(QWidget* Form, QWidget* Strip) : QObject(Form), m_form(Form), m_strip(Strip) {
        qApp->installEventFilter(this);
    }
    ~DialogKeys() override { qApp->removeEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress || !watched->isWidgetType()) return false;
        auto* widget = static_cast<QWidget*>(watched);
        if (widget != m_form && !m_form->isAncestorOf(widget)) return false;
        auto* key = static_cast<QKeyEvent*>(event);
        if (Help::HandleHelpKey(m_form, key)) return true;
        if (key->key() == Qt::Key_Tab && key->modifiers() == Qt::ControlModifier) {
            m_strip->setFocus(Qt::TabFocusReason);
            return true;
        }
        return false;
    }

private:
    QWidget* m_form;
    QWidget* m_strip;
};

} // namespace

void RouteDialogKeys(QWidget* Form, QWidget* Strip) {
    new DialogKeys(Form, Strip);
}

} // namespace TarnIndex
