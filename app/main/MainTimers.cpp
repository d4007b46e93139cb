#include "app/main/MainTimers.h"

#include "app/data/AppGlobals.h"
#include "app/data/HeadingPaths.h"
#include "app/data/TNP7DB.h"
#include "app/data/TNP7Recordset.h"
#include "app/frame/ApplicationErrors.h"
#include "app/frame/BusyState.h"
#include "app/frame/EscapeFlag.h"
#include "app/frame/Folders.h"
#include "app/frame/MenuChecks.h"
#include "controls/galley/widgets/GalleyPane.h"
#include "controls/grid/Ledger.h"
#include "platform/system/Prompts.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTimer>
#include <QWidget>

namespace TarnIndex {

namespace {

constexpr int kIdleInterval = 250;
constexpr int kConnectedInterval = 1;
constexpr int kDisconnectedInterval = 100;
constexpr int kClockInterval = 1000;
constexpr int kFollowInterval = 255;
// Bounds of the waits on a client's files: a client that never completes or releases a file
// leaves it for the next tick instead of holding the window.
constexpr int kFileTries = 20;
constexpr qint64 kCommandReadyWaitMs = 50;
// Ticks of the clock after the browse pane closed before record dragging comes back, plus one.
constexpr qint16 kDragTicks = 4;

int g_pollPauses = 0;

// Deletes the file, trying again while it is still there; true when it is gone.
bool DeleteFile(const QString& path) {
    for (int i = 0; i < kFileTries; ++i) {
        if (!QFile::exists(path)) return true;
        QFile::remove(path);
    }
    return !QFile::exists(path);
}

// The first line of the file, each try opening and closing it, until a try reads a line that
// is not empty; empty when no try did.
QString FirstLine(const QString& path) {
    for (int i = 0; i < kFileTries; ++i) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) continue;
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        if (!line.isEmpty()) return line;
    }
    return {};
}

} // namespace

WorkingTime& Application::ElapsedTime() {
    static WorkingTime time;
    return time;
}

Application::CommandPollPause::CommandPollPause() {
    ++g_pollPauses;
}

Application::CommandPollPause::~CommandPollPause() {
    --g_pollPauses;
}

MainTimers::MainTimers(QTimer& timCMD, QTimer& timElapsedTime, QTimer& timUpdatePreview,
                       Ledger::Ledger& Grid, Galley::GalleyPane& Preview, QWidget& Window)
    : m_timCMD(timCMD), m_timElapsedTime(timElapsedTime), m_timUpdatePreview(timUpdatePreview),
      m_grid(Grid), m_preview(Preview), m_window(Window) {
    m_timCMD.setInterval(kIdleInterval);
    m_timElapsedTime.setInterval(kClockInterval);
    m_timUpdatePreview.setSingleShot(true);
    m_timUpdatePreview.setInterval(kFollowInterval);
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
    m_timCMD.start();
    m_timElapsedTime.start();
}

void MainTimers::Unload() {
    m_unloaded = true;
    for (QTimer* timer : {&m_timCMD, &m_timElapsedTime, &m_timUpdatePreview})
        timer->stop();
}

QString MainTimers::Exchange(const char* Name) const {
    const QString folder = m_folder.isEmpty() ? Application::UserDataFolder : m_folder;
    return QDir(folder).filePath(QLatin1String(Name));
}

void MainTimers::timCMD_Timer() {
    if (m_unloaded || g_pollPauses > 0 || Application::IsBusy()) return;
    if (m_polling) {
        m_pollAgain = true;
        return;
    }
    m_polling = true;
    Poll();
    m_polling = false;
    // The next command file is looked for at once, from the event loop rather than from inside
    // the poll that executed the last command.
    if (std::exchange(m_pollAgain, false) && !m_unloaded)
        QTimer::singleShot(0, this, &MainTimers::timCMD_Timer);
}

void MainTimers::Poll() {
    if (!m_connected && QFile::exists(Exchange("ConnectRequest.Quill"))) AcceptConnection();
    if (!m_connected) return;
    const QString timeOut = Exchange("TimeOutQuery.Quill");
    if (QFile::exists(timeOut)) {
        QFile::remove(timeOut);
        platform::Beep();
    }
    if (QFile::exists(Exchange("Command.Quill")))
        RunCommand();
    else if (QFile::exists(Exchange("DisconnectRequest.Quill")))
        Disconnect();
}

void MainTimers::AcceptConnection() {
    const QString request = Exchange("ConnectRequest.Quill");
    const QString version = FirstLine(request);
    // A request whose version line is not written yet is taken at a later tick.
    if (version.isEmpty()) return;
    if (version == QLatin1String("1.0")) {
        QFile accepted(Exchange("ConnectionAccepted.Quill"));
        if (accepted.open(QIODevice::WriteOnly)) accepted.close();
    }
    DeleteFile(request);
    m_connected = true;
    m_timCMD.setInterval(kConnectedInterval);
}

void MainTimers::RunCommand() {
    const QString ready = Exchange("CommandReady.Quill");
    QElapsedTimer waited;
    waited.start();
    while (!QFile::exists(ready))
        if (waited.elapsed() > kCommandReadyWaitMs) return;
    if (!m_server.ReadCommand) return;
    // The poll passes a failing step over: what is left is taken at a later tick.
    try {
        QStringList arguments;
        if (!m_server.ReadCommand(arguments)) return;
        if (m_server.ExecuteCommand) m_server.ExecuteCommand(arguments);
    } catch (const platform::Error&) {
    }
}

void MainTimers::Disconnect() {
    DeleteFile(Exchange("DisconnectRequest.Quill"));
    m_connected = false;
    m_timCMD.setInterval(kDisconnectedInterval);
}

void MainTimers::timElapsedTime_Timer() {
    if (m_window.isMinimized()) return;
    if (m_escapePressed && m_escapePressed()) {
        Application::SetEscapePressed();
        if (m_clearEscape) m_clearEscape();
    }
    if (App::DB() && App::DB()->IsOpen()) {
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
    m_timUpdatePreview.setInterval(kFollowInterval);
    m_timUpdatePreview.start();
}

void MainTimers::timUpdatePreview_Timer() {
    if (!App::DB() || !App::DB()->IsOpen()) return;
    m_timUpdatePreview.stop();
    m_timUpdatePreview.setInterval(kFollowInterval);
    TNP7Recordset* grid = App::GridRS().get();
    const qint32 record = qint32(m_grid.RowBookmark());
    if (!grid || !grid->GotoBookmark(record)) return;
    m_preview.UpdateNow(record, Levels(grid->Entry()) - 1);
}

} // namespace TarnIndex
