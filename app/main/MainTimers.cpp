#include "app/main/MainTimers.h"

#include "app/config/Folders.h"
#include "app/data/AppGlobals.h"
#include "app/data/ApplicationErrors.h"
#include "app/data/HeadingPaths.h"
#include "app/data/TNP7DB.h"
#include "app/data/TNP7Recordset.h"
#include "app/frame/BusyState.h"
#include "app/frame/EscapeFlag.h"
#include "app/frame/ui/MainWindowServices.h"
#include "app/frame/ui/MenuChecks.h"
#include "app/main/Quill10.h"
#include "controls/galley/widgets/GalleyPane.h"
#include "controls/grid/Ledger.h"

#include <QTimer>
#include <QWidget>

namespace TarnIndex {

namespace {

constexpr int kClockInterval = 1000;
// Ticks of the clock after the browse pane closed before record dragging comes back, plus one.
constexpr qint16 kDragTicks = 4;

} // namespace

MainTimers::MainTimers(QTimer& timCMD, QTimer& timElapsedTime, QTimer& timUpdatePreview,
                       Ledger::Ledger& Grid, Galley::GalleyPane& Preview, QWidget& Window)
    : m_timCMD(timCMD), m_timElapsedTime(timElapsedTime), m_timUpdatePreview(timUpdatePreview),
      m_grid(Grid), m_preview(Preview), m_window(Window) {
    m_timElapsedTime.setInterval(kClockInterval);
    m_timUpdatePreview.setSingleShot(true);
    m_timUpdatePreview.setInterval(m_followInterval);
    // A failure in a handler is reported and the timers go on.
    const auto handle = [this](QTimer& timer, void (MainTimers::*handler)(), const char* name) {
        connect(&timer, &QTimer::timeout, this, [this, handler, name] {
            try {
                (this->*handler)();
            } catch (const platform::Error& e) {
                Errors::ShowUnexpectedError(e, QStringLiteral("frmMain"), QLatin1String(name));
            }
        });
    };
    handle(m_timCMD, &MainTimers::timCMD_Timer, "timCMD_Timer");
    handle(m_timElapsedTime, &MainTimers::timElapsedTime_Timer, "timElapsedTime_Timer");
    handle(m_timUpdatePreview, &MainTimers::timUpdatePreview_Timer, "timUpdatePreview_Timer");
}

void MainTimers::SetEscapeFlag(std::function<bool()> Pressed, std::function<void()> Clear) {
    m_escapePressed = std::move(Pressed);
    m_clearEscape = std::move(Clear);
}

void MainTimers::Start() {
    if (m_unloaded) return;
    if (m_server) m_timCMD.start();
    m_timElapsedTime.start();
}

void MainTimers::Unload() {
    m_unloaded = true;
    for (QTimer* timer : {&m_timCMD, &m_timElapsedTime, &m_timUpdatePreview})
        timer->stop();
}

void MainTimers::SetCommandServer(Quill_10* Server) {
    if (m_server) disconnect(m_server, nullptr, this, nullptr);
    m_server = Server;
    if (!m_server) return;
    m_server->SetTimer(&m_timCMD);
    connect(m_server, &Quill_10::PollRequested, this, &MainTimers::timCMD_Timer,
            Qt::QueuedConnection);
}

void MainTimers::timCMD_Timer() {
    if (m_unloaded || !m_server) return;
    if (Application::CommandPollHeld() || Application::IsBusy()) {
        m_server->AnswerProbe();
        return;
    }
    m_server->Poll();
}

void MainTimers::timElapsedTime_Timer() {
    if (m_window.isMinimized()) return;
    if (m_escapePressed && m_escapePressed()) {
        Application::SetEscapePressed();
        if (m_clearEscape) m_clearEscape();
    }
    if (Application::IndexIsOpen()) {
        WorkingTime& time = Application::ElapsedTime();
        if (++time.Seconds >= 60) {
            ++time.Minutes;
            time.Seconds -= 60;
            if (time.Minutes >= 60) {
                ++time.Hours;
                time.Minutes -= 60;
            }
        }
    }
    const auto& browse = Application::Browse();
    if (browse.ShowBrowsePane || browse.ShowCrossReferenceTarget) m_dragCountdown = kDragTicks;
    if (m_dragCountdown > 0) --m_dragCountdown;
    if (m_dragCountdown == 0) {
        m_dragCountdown = -1;
        m_grid.SetAllowDragCell(true);
    }
}

void MainTimers::RestartUpdatePreview() {
    if (m_unloaded) return;
    m_timUpdatePreview.stop();
    m_timUpdatePreview.setInterval(m_followInterval);
    m_timUpdatePreview.start();
}

void MainTimers::timUpdatePreview_Timer() {
    if (!Application::IndexIsOpen()) return;
    m_timUpdatePreview.stop();
    m_timUpdatePreview.setInterval(m_followInterval);
    TNP7Recordset* grid = App::GridRS().get();
    const qint32 record = qint32(m_grid.RowBookmark());
    if (!grid || !grid->GotoBookmark(record)) return;
    m_preview.UpdateNow(record, Levels(grid->Entry()) - 1);
}

} // namespace TarnIndex
