#pragma once

#include "client/QuillExchange.h"

#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <array>
#include <functional>
#include <optional>

class QFileSystemWatcher;
class QTimer;

namespace TarnIndex {

class Quill_10;

// The handler of one command word. It reads the arguments from the server's argument array and
// writes its reply with one of the server's reply writers. A handler that writes none, or fails
// with platform::Error, is answered with the empty reply (a reply file without a line); so is a
// word without a handler. Handlers check their arguments before they change anything.
using QuillHandler = void (*)(Quill_10& Server);

// The command words and their handlers, in the order in which the words are tested.
class QuillCommandTable {
public:
    static constexpr int kWordCount = 46;
    // "FirstRow", "LastRow", ... "TimeoutTest".
    static const std::array<QLatin1StringView, kWordCount>& Words();

    // Sets the handler of a command word; false for a text that is no command word.
    bool Set(QLatin1StringView Word, QuillHandler Handler);
    // The handler of the word (compared exactly, letter case included); null when none.
    QuillHandler Find(const QString& Word) const;
    // Whether the command word changes settings that an options dialog writes back on OK:
    // "SetConfigForWordEmbed", and "Backup", which closes the index, reads its configuration again
    // and keeps the backup's name in the preferences. Such a command waits while an options dialog
    // is open.
    static bool ChangesSettings(const QString& Word);

private:
    std::array<QuillHandler, kWordCount> m_handlers{};
};

// The grid, record and settings commands (Quill10Commands.cpp).
void AddRecordCommands(QuillCommandTable& Table);
// "LoadIndexRows" and "UpdateRecords" (Quill10Bulk.cpp).
void AddBulkCommands(QuillCommandTable& Table);
// What "Backup" runs: the main window's File menu backup to the path given, giving the backup's
// path or "" (Quill10Commands.cpp). Until the window sets it, "Backup" makes no backup.
void SetQuillBackup(std::function<QString(const QString& Path)> Backup);

// When this process started, in nanoseconds of the wall clock that file stamps use; never later
// than the start. None when the system does not say.
std::optional<qint64> ProcessStartNs();

// The server of the command interface. A client connects with a request naming version "1.0",
// then sends one command at a time, each answered with exactly one reply; the server answers
// time-out queries (probes) also while a command runs or the program is busy. Everything runs
// on the user-interface thread.
class Quill_10 : public QObject {
    Q_OBJECT
public:
    // Over the per-user data folder, or over Folder when one is given (tests).
    explicit Quill_10(const QString& Folder = {}, QObject* Parent = nullptr);
    ~Quill_10() override;

    // Deletes the eight exchange files left by an earlier run; a missing file, or one that cannot
    // be deleted, is skipped. A connect request that may have been written since this process
    // started is a client waiting for it, and stays.
    void DeleteCommandFiles();
    // Reads the pending command into the argument array; true when a command was read. A
    // command file that cannot be read (a link, FIFO, oversize or foreign file) is deleted and
    // read as an empty command word, which gets the empty reply.
    bool ReadCommand();
    // Runs the command of the argument array and makes sure it got one reply.
    void ExecuteCommand();

    // The polling step: a connect request, probes, then commands in a loop until none is
    // pending, then a disconnect request. Never runs inside itself: a call while it runs only
    // answers a probe.
    void Poll();
    // Answers a probe: deletes "TimeOutQuery.Quill" with a beep. Long handlers call it now and
    // then; the poll calls it while the program is busy.
    void AnswerProbe();

    bool Connected() const { return m_connected; }
    // The poll's timer, whose interval follows the connection (250 ms at start, 20 while
    // connected, 100 after a disconnect); the folder's watcher queues a poll at once.
    void SetTimer(QTimer* Timer);
    // Stops for good, before the program closes: a running "TimeoutTest" ends and nothing more
    // is read.
    void Unload();
    bool Unloaded() const { return m_unloaded; }
    // Closes an undo step or group that the client left open (and the step's progress display),
    // before the index closes and on disconnect or a new connection.
    void CloseClientUndo();

    QuillCommandTable& Commands() { return m_commands; }
    const ::Quill10::ExchangeFolder& Exchange() const { return m_exchange; }

    // ---- For the handlers
    // Element 0 is the command word, elements 1 and on are the arguments.
    const QStringList& Arguments() const { return m_arguments; }
    // The number of arguments after the command word.
    int ArgumentCount() const { return int(m_arguments.size()) - 1; }
    bool HasArguments(int Count) const { return ArgumentCount() == Count; }
    // Argument i (1 and on); platform::Error 9 when the command has no such line.
    const QString& Argument(int Index) const;

    // The reply writers: each writes "Response.Quill" whole, then "ResponseReady.Quill". A
    // command gets only its first reply.
    void SendLongResponse(qint32 Value);
    void SendBooleanResponse(bool Value);
    void SendStringResponse(const QString& Value);
    // One line per element, in order; an empty list leaves the file empty.
    void SendArrayResponse(const QStringList& Values);
    // A reply file without a line: the answer to a refused or failed command.
    void SendEmptyResponse();
    bool Replied() const { return m_replied; }

    // What a client opened with "BeginUndo" and "BeginGroupUndo", so that "EndUndo" and
    // "EndGroupUndo" close only that and nothing is left open when the client goes.
    void NoteClientUndoOpened() { m_clientUndo = true; }
    void NoteClientGroupOpened() { ++m_clientGroups; }
    // True (and forgotten) when the client has a step, or a group, open.
    bool TakeClientUndo();
    bool TakeClientGroup();

    // The argument array as a test or handler sets it directly.
    void SetArguments(const QStringList& Arguments) { m_arguments = Arguments; }

    // "TimeoutTest": busy for five seconds without a reply (the empty one at the end), the window
    // and probes serviced meanwhile, ending early when the program closes.
    void TimeoutTest();

signals:
    // A client's file appeared, or a poll stopped with commands left: poll again soon.
    void PollRequested();

private:
    bool FolderUsable();
    void PollOnce(bool& again);
    void TakeConnectRequest();
    // The lines of the command file, left in the folder; the empty word for a file that cannot
    // be read or holds no line, nothing when there is no file.
    std::optional<QStringList> CommandFileLines() const;
    // Whether the connected client's command or its reply is still in the folder.
    bool ExchangeUnderWay() const;
    void RunPendingCommand(bool& again);
    void Disconnect();
    void SetInterval(int Milliseconds);
    void WriteReply(const QStringList& Lines);
    void WatchFolder();

    ::Quill10::ExchangeFolder m_exchange;
    bool m_fixedFolder = false;
    QuillCommandTable m_commands;
    QStringList m_arguments;
    QTimer* m_timer = nullptr;
    QFileSystemWatcher* m_watcher = nullptr;
    bool m_connected = false;
    bool m_polling = false;
    bool m_replied = false;
    bool m_unloaded = false;
    bool m_folderRefused = false;
    bool m_clientUndo = false;
    int m_clientGroups = 0;
    // Since when a connect request left for a later poll has waited.
    QElapsedTimer m_requestWaiting;
};

} // namespace TarnIndex
