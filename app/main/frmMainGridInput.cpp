// The main window's wiring of the grid's input answers, Character Map insertion, the mouse wheel,
// the label panel and change tracking.
#include "app/controls/GaugeControl.h"
#include "app/main/BrowsePane.h"
#include "app/main/GridSource.h"
#include "app/main/GuardedHandler.h"
#include "app/main/MainServices.h"
#include "app/main/frmMain.h"
#include "controls/galley/widgets/GalleyPane.h"
#include "controls/grid/Ledger.h"

#include <QApplication>
#include <QWheelEvent>
#include <cstdlib>

namespace TarnIndex {

// Takes the wheel over the grid and the panes: one notch (or more) at a time scrolls by the
// window's rules. Finer steps (touchpads, high-resolution wheels) are left to the controls'
// own scrolling, which the window's whole-notch rule would otherwise silence.
class frmMain::WheelFilter : public QObject {
public:
    explicit WheelFilter(frmMain& window) : QObject(&window), m_window(window) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Wheel || !watched->isWidgetType()) return false;
        const auto* wheel = static_cast<QWheelEvent*>(event);
        const int rotation = wheel->angleDelta().y();
        if (std::abs(rotation) < 120) return false;
        auto* widget = static_cast<QWidget*>(watched);
        const MainServices::Views views = Views();
        bool over = false;
        for (QWidget* view : {static_cast<QWidget*>(views.Grid), static_cast<QWidget*>(views.Pane),
                              static_cast<QWidget*>(views.BrowsePane)})
            over = over || (view && (view == widget || view->isAncestorOf(widget)));
        if (!over) return false;
        Guarded("MouseWheelCtrl_MouseWheel", [&] {
            MainServices::MouseWheelCtrl_MouseWheel(views, rotation,
                                                    wheel->globalPosition().toPoint());
        })();
        return true;
    }

private:
    MainServices::Views Views() const {
        return {m_window.m_grid, m_window.m_preview, m_window.m_browsePane};
    }
    frmMain& m_window;
};

void frmMain::ConnectGridInput() {
    MainGridHost::InputWindow input;
    input.Pane = m_preview;
    input.Settings = m_indexSettings.get();
    input.MenuIsOpen = [this] { return MenuIsOpen(); };
    input.SetMenuIsOpen = [this](bool open) { SetMenuIsOpen(open); };
    input.CheckAttributeStatus = [this] { CheckAttributeStatus(); };
    input.HideBrowsePane = [this] { m_browse->HideBrowsePane(); };
    input.FollowCrossReference = [this](const QString& Locator) {
        m_browse->FollowCrossReference(Locator);
    };
    m_gridSource->SetInputWindow(std::move(input));
    connect(m_labelStatus, &GaugeControl::Click, this,
            Guarded("LabelStatus_Click", [] { MainServices::LabelStatus_Click(); }));
    if (m_db) MainServices::TrackIndexChanges(*m_db, *m_indexSettings, *this);
    qApp->installEventFilter(new WheelFilter(*this));
}

void frmMain::InsertCharMapText(const QString& Text, int FontIndex) {
    MainServices::InsertCharMapText({m_grid, m_preview, m_browsePane}, *m_fonts, Text, FontIndex);
}

} // namespace TarnIndex
