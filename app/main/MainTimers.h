#pragma once

#include "app/frame/BusyState.h"
#include "app/frame/ui/MainWindowServices.h"

#include <QObject>
#include <QString>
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

class Quill_10;

// The main window's three timers: the command-interface poll, the working-time clock (which
// also turns the keyboard handler's Escape into the cancel flag and brings record dragging back
// after the browse pane closed), and the one-shot timer with which the formatted-index pane
// follows the grid's current record.
class MainTimers : public QObject {
    Q_OBJECT
public:
    MainTimers(QTimer& timCMD, QTimer& timElapsedTime, QTimer& timUpdatePreview,
               Ledger::Ledger& Grid, Galley::GalleyPane& Preview, QWidget& Window);

    // The command-interface server that the poll drives; it sets the poll's interval and asks
    // for a poll when a client's file appears.
    void SetCommandServer(Quill_10* Server);
    // The keyboard handler's Escape flag, which the clock turns into the cancel flag.
    void SetEscapeFlag(std::function<bool()> Pressed, std::function<void()> Clear);

    // Starts the poll (every 250 ms) and the clock (every second).
    void Start();
    // Stops all three timers for good: neither a tick nor the server's call polls again.
    void Unload();

    // Polls the command interface. While a long operation runs or the poll is held (a window
    // command, an input event, an index closing) no command is taken, but a client's time-out
    // query is still answered.
    void timCMD_Timer();
    void timElapsedTime_Timer();
    void timUpdatePreview_Timer();
    // After a row change of the grid: the pane follows 255 ms after the last change.
    void RestartUpdatePreview();
    // The pane's delay after a row change, in milliseconds.
    void SetFollowInterval(int Milliseconds) { m_followInterval = Milliseconds; }

private:
    QTimer& m_timCMD;
    QTimer& m_timElapsedTime;
    QTimer& m_timUpdatePreview;
    Ledger::Ledger& m_grid;
    Galley::GalleyPane& m_preview;
    QWidget& m_window;
    Quill_10* m_server = nullptr;
    std::function<bool()> m_escapePressed;
    std::function<void()> m_clearEscape;
    bool m_unloaded = false;
    int m_followInterval = 255;
    // Ticks until record dragging comes back; -1 once it has.
    qint16 m_dragCountdown = 0;
};

} // namespace TarnIndex
