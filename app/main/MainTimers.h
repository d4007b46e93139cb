#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <functional>

class QTimer;
class QWidget;

namespace Galley {
class GalleyPane;
}
namespace Ledger {
class Ledger;
}

namespace TarnIndex {

// The working time spent on the open index since it was opened.
struct WorkingTime {
    qint16 Hours = 0;
    qint16 Minutes = 0;
    qint16 Seconds = 0;
};

namespace Application {
// Set to zero when an index opens; added to the index's total when it closes.
WorkingTime& ElapsedTime();

// Holds the command-interface poll for its lifetime (closing an index holds one); scopes nest.
class CommandPollPause {
public:
    CommandPollPause();
    ~CommandPollPause();
    CommandPollPause(const CommandPollPause&) = delete;
    CommandPollPause& operator=(const CommandPollPause&) = delete;
};
} // namespace Application

// The command-interface server as the poll uses it. An empty entry does nothing.
struct CommandServer {
    // Reads the command of "Command.Quill" into its argument list, deleting the command and its
    // flag file; false when there was none.
    std::function<bool(QStringList& Arguments)> ReadCommand;
    // Executes the command and writes the response files. It may call the poll again.
    std::function<void(const QStringList& Arguments)> ExecuteCommand;
};

// The main window's three timers: the command-interface poll, the working-time clock (which
// also turns the keyboard handler's Escape into the cancel flag and brings record dragging back
// after the browse pane closed), and the one-shot timer with which the formatted-index pane
// follows the grid's current record.
class MainTimers : public QObject {
    Q_OBJECT
public:
    MainTimers(QTimer& timCMD, QTimer& timElapsedTime, QTimer& timUpdatePreview,
               Ledger::Ledger& Grid, Galley::GalleyPane& Preview, QWidget& Window);

    void SetCommandServer(CommandServer Server) { m_server = std::move(Server); }
    // The folder of the exchange files; empty: the per-user data folder.
    void SetExchangeFolder(const QString& Folder) { m_folder = Folder; }
    // The keyboard handler's Escape flag, which the clock turns into the cancel flag.
    void SetEscapeFlag(std::function<bool()> Pressed, std::function<void()> Clear);

    // Starts the poll (every 250 ms) and the clock (every second).
    void Start();
    // Stops all three timers for good: neither a tick nor the server's call polls again.
    void Unload();

    // Looks for the exchange files of a client. Never runs inside itself: a call while a poll
    // runs (the server's call after a command, or a tick during a command's dialog) polls again
    // once the running poll has ended. Waits while a long operation runs or an index closes.
    void timCMD_Timer();
    void timElapsedTime_Timer();
    void timUpdatePreview_Timer();
    // After a row change of the grid: the pane follows 255 ms after the last change.
    void RestartUpdatePreview();

    bool Connected() const { return m_connected; }

private:
    QString Exchange(const char* Name) const;
    void Poll();
    void AcceptConnection();
    void RunCommand();
    void Disconnect();

    QTimer& m_timCMD;
    QTimer& m_timElapsedTime;
    QTimer& m_timUpdatePreview;
    Ledger::Ledger& m_grid;
    Galley::GalleyPane& m_preview;
    QWidget& m_window;
    CommandServer m_server;
    QString m_folder;
    std::function<bool()> m_escapePressed;
    std::function<void()> m_clearEscape;
    bool m_connected = false;
    bool m_polling = false;
    bool m_pollAgain = false;
    bool m_unloaded = false;
    // Ticks until record dragging comes back; -1 once it has.
    qint16 m_dragCountdown = 0;
};

} // namespace TarnIndex
