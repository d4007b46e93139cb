#include "app/main/Quill10.h"

#include "app/data/AppGlobals.h"
#include "app/data/TNP7DB.h"
#include "app/data/Undo.h"
#include "app/frame/BusyState.h"
#include "app/frame/ui/MainWindowServices.h"
#include "app/frame/ui/StatusBar.h"
#include "app/frame/ui/ViewPositioning.h"
#include "platform/runtime/Error.h"
#include "platform/system/Prompts.h"
#include "platform/system/SpecialFolders.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileSystemWatcher>
#include <QThread>
#include <QTimer>
#include <optional>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

namespace TarnIndex {

using Quill10::ExchangeFile;

namespace {

constexpr int kIdleInterval = 250;
constexpr int kConnectedInterval = 20;
constexpr int kDisconnectedInterval = 100;
// A connect request still empty after this long is dropped; one that waits for the connected
// client's exchange to end waits no longer than this either (that client may have crashed).
constexpr qint64 kEmptyRequestMs = 2000;
// One poll serves commands for at most this long, then lets the window run and polls again.
constexpr qint64 kPollSliceMs = 200;
// "TimeoutTest" keeps the server busy this long.
constexpr qint64 kTimeoutTestMs = 5000;

constexpr std::array<QLatin1StringView, QuillCommandTable::kWordCount> kWords = {
    QLatin1StringView("FirstRow"),
    QLatin1StringView("LastRow"),
    QLatin1StringView("PreviousRow"),
    QLatin1StringView("NextRow"),
    QLatin1StringView("FirstCell"),
    QLatin1StringView("LastCell"),
    QLatin1StringView("PreviousCell"),
    QLatin1StringView("NextCell"),
    QLatin1StringView("GotoRecord"),
    QLatin1StringView("GetFirstRowRecNo"),
    QLatin1StringView("GetLastRowRecNo"),
    QLatin1StringView("GetCurrRowRecNo"),
    QLatin1StringView("GetCellFieldNo"),
    QLatin1StringView("GetSortOrder"),
    QLatin1StringView("SetSortOrder"),
    QLatin1StringView("ClearFilter"),
    QLatin1StringView("SetFilter"),
    QLatin1StringView("GroupOnRecNos"),
    QLatin1StringView("AddRow"),
    QLatin1StringView("GetCellText"),
    QLatin1StringView("PutCellText"),
    QLatin1StringView("DeleteCurRow"),
    QLatin1StringView("GetEntry"),
    QLatin1StringView("PutEntry"),
    QLatin1StringView("GetLocator"),
    QLatin1StringView("PutLocator"),
    QLatin1StringView("GetLabel"),
    QLatin1StringView("PutLabel"),
    QLatin1StringView("UpdateRecords"),
    QLatin1StringView("GenerateIndex"),
    QLatin1StringView("LoadIndexRows"),
    QLatin1StringView("BeginUndo"),
    QLatin1StringView("BeginGroupUndo"),
    QLatin1StringView("EndUndo"),
    QLatin1StringView("EndGroupUndo"),
    QLatin1StringView("Backup"),
    QLatin1StringView("BackupPath"),
    QLatin1StringView("IndexPath"),
    QLatin1StringView("Subheadings"),
    QLatin1StringView("CurRowRecNo"),
    QLatin1StringView("CurRowCreator"),
    QLatin1StringView("CurRowEditor"),
    QLatin1StringView("CurRowDateCreated"),
    QLatin1StringView("CurRowDateEdited"),
    QLatin1StringView("SetConfigForWordEmbed"),
    QLatin1StringView("TimeoutTest"),
};

// How long before this process started a connect request may be stamped and still be kept. A
// file's stamp comes from the kernel's coarse clock, which lags the time by up to one of its
// ticks, so a request written just after the start can be stamped a little before it. A request
// written in the second before the start is kept too: its client still waits for an answer (one
// that gives up withdraws its request), and a request kept in error is at worst answered.
constexpr qint64 kStampSlackNs = 1000000000;

// Whether the file at Path may have been written since this process started (a client writes
// its file under another name and renames it into place, which keeps the time of the writing).
bool WrittenSinceProcessStart(const QString& Path) {
    static const std::optional<qint64> started = ProcessStartNs();
    struct stat info {};
    if (!started || ::lstat(QFile::encodeName(Path).constData(), &info) != 0) return false;
    return qint64(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec >=
           *started - kStampSlackNs;
}

void RunTimeoutTest(Quill_10& Server) {
    Server.TimeoutTest();
}

} // namespace

// The start in clock ticks after boot, as the system keeps it, carried over from the boot clock;
// the tick's fraction is dropped.
std::optional<qint64> ProcessStartNs() {
    QFile stat(QStringLiteral("/proc/self/stat"));
    if (!stat.open(QIODevice::ReadOnly)) return std::nullopt;
    const QByteArray text = stat.readAll();
    // The fields after the program's name, which ends at the last ")": the state is field 3 and
    // the start time field 22.
    const qsizetype named = text.lastIndexOf(')');
    if (named < 0) return std::nullopt;
    const QList<QByteArray> fields = text.mid(named + 2).split(' ');
    bool number = false;
    const qint64 ticks = fields.value(22 - 3).toLongLong(&number);
    const long perSecond = ::sysconf(_SC_CLK_TCK);
    timespec boot{}, wall{};
    if (!number || perSecond <= 0 || ::clock_gettime(CLOCK_BOOTTIME, &boot) != 0 ||
        ::clock_gettime(CLOCK_REALTIME, &wall) != 0)
        return std::nullopt;
    constexpr qint64 kNs = 1000000000;
    const qint64 bootStart =
        (qint64(wall.tv_sec) - boot.tv_sec) * kNs + wall.tv_nsec - boot.tv_nsec;
    return bootStart + ticks / perSecond * kNs + ticks % perSecond * kNs / perSecond;
}

// ---- The table of command words

const std::array<QLatin1StringView, QuillCommandTable::kWordCount>& QuillCommandTable::Words() {
    return kWords;
}

bool QuillCommandTable::Set(QLatin1StringView Word, QuillHandler Handler) {
    for (size_t i = 0; i < kWords.size(); ++i) {
        if (kWords[i] == Word) {
            m_handlers[i] = Handler;
            return true;
        }
    }
    return false;
}

QuillHandler QuillCommandTable::Find(const QString& Word) const {
    for (size_t i = 0; i < kWords.size(); ++i)
        if (Word == kWords[i]) return m_handlers[i];
    return nullptr;
}

bool QuillCommandTable::ChangesSettings(const QString& Word) {
    return Word == QLatin1StringView("SetConfigForWordEmbed") ||
           Word == QLatin1StringView("Backup");
}

// ---- The server

Quill_10::Quill_10(const QString& Folder, QObject* Parent)
    : QObject(Parent), m_exchange(Folder.isEmpty() ? platform::TarnUserDataFolder() : Folder),
      m_fixedFolder(!Folder.isEmpty()) {
    AddRecordCommands(m_commands);
    AddBulkCommands(m_commands);
    m_commands.Set(QLatin1StringView("TimeoutTest"), &RunTimeoutTest);
}

Quill_10::~Quill_10() = default;

bool Quill_10::FolderUsable() {
    const Quill10::FolderCheck check = m_fixedFolder
                                           ? Quill10::CheckExchangeFolder(m_exchange.Folder())
                                           : Quill10::PrepareExchangeFolder();
    if (!check.Usable()) {
        // Said once; no exchange file is touched in a folder that others could have prepared.
        if (!m_folderRefused) qWarning("%s", qPrintable(check.Reason));
        m_folderRefused = true;
        if (m_connected) {
            CloseClientUndo();
            m_connected = false;
            SetInterval(kIdleInterval);
        }
        return false;
    }
    m_folderRefused = false;
    WatchFolder();
    return true;
}

void Quill_10::WatchFolder() {
    if (m_watcher) return;
    m_watcher = new QFileSystemWatcher(this);
    // A client's file queues a poll at once; the timer stays as the fallback.
    connect(
        m_watcher, &QFileSystemWatcher::directoryChanged, this, [this] { emit PollRequested(); },
        Qt::QueuedConnection);
    m_watcher->addPath(m_exchange.Folder());
}

void Quill_10::SetTimer(QTimer* Timer) {
    m_timer = Timer;
    if (m_timer) m_timer->setInterval(m_connected ? kConnectedInterval : kIdleInterval);
}

void Quill_10::SetInterval(int Milliseconds) {
    if (m_timer) m_timer->setInterval(Milliseconds);
}

void Quill_10::DeleteCommandFiles() {
    if (!FolderUsable()) return;
    for (int i = 0; i < Quill10::kExchangeFileCount; ++i) {
        const ExchangeFile file = ExchangeFile(i);
        // A connect request made since this program started is a client waiting for it, not a
        // file left from an earlier run: it stays to be answered.
        if (file == ExchangeFile::ConnectRequest && WrittenSinceProcessStart(m_exchange.Path(file)))
            continue;
        m_exchange.Remove(file);
    }
}

void Quill_10::Unload() {
    m_unloaded = true;
    if (m_timer) m_timer->stop();
}

void Quill_10::Poll() {
    if (m_unloaded) return;
    // A tick while a command runs (it let the window run) only answers a probe.
    if (m_polling) {
        AnswerProbe();
        return;
    }
    if (!FolderUsable()) return;
    m_polling = true;
    QElapsedTimer slice;
    slice.start();
    bool again = true;
    while (again && !m_unloaded) {
        again = false;
        PollOnce(again);
        if (again && slice.elapsed() > kPollSliceMs) {
            // A client sending without pause does not hold the window: the rest is taken at the
            // next poll, queued at once.
            emit PollRequested();
            break;
        }
    }
    m_polling = false;
}

void Quill_10::PollOnce(bool& again) {
    if (m_exchange.Exists(ExchangeFile::ConnectRequest)) TakeConnectRequest();
    if (!m_connected) return;
    AnswerProbe();
    if (m_exchange.Exists(ExchangeFile::Command))
        RunPendingCommand(again);
    else if (m_exchange.Exists(ExchangeFile::DisconnectRequest))
        Disconnect();
}

bool Quill_10::ExchangeUnderWay() const {
    for (ExchangeFile file : {ExchangeFile::Command, ExchangeFile::CommandReady,
                              ExchangeFile::Response, ExchangeFile::ResponseReady})
        if (m_exchange.Exists(file)) return true;
    return false;
}

void Quill_10::TakeConnectRequest() {
    const Quill10::ReadResult request = m_exchange.Read(ExchangeFile::ConnectRequest);
    if (request.Status == Quill10::ReadStatus::Missing) return;
    const QStringList lines =
        Quill10::SplitExchangeLines(Quill10::DecodeExchangeText(request.Bytes));
    const QString version = lines.value(0);
    // Left for a later poll, for a while: a request the client may still be writing, and one that
    // would replace a connection whose client waits for a reply or has not read it yet (a
    // command dropped with the connection would leave that client waiting for ever).
    if ((request.Ok() && version.isEmpty()) ||
        (m_connected && version == QLatin1String("1.0") && ExchangeUnderWay())) {
        if (!m_requestWaiting.isValid()) m_requestWaiting.start();
        if (m_requestWaiting.elapsed() < kEmptyRequestMs) return;
    }
    m_requestWaiting.invalidate();
    m_exchange.Remove(ExchangeFile::ConnectRequest);
    // Another version is not served; a client that is connected stays so.
    if (version != QLatin1String("1.0")) return;
    // A new client replaces the connection (its predecessor may have crashed): what that one
    // left open or unread goes.
    if (m_connected) CloseClientUndo();
    for (ExchangeFile stale :
         {ExchangeFile::Response, ExchangeFile::ResponseReady, ExchangeFile::Command,
          ExchangeFile::CommandReady, ExchangeFile::DisconnectRequest})
        m_exchange.Remove(stale);
    m_exchange.Write(ExchangeFile::ConnectionAccepted, {});
    m_connected = true;
    SetInterval(kConnectedInterval);
}

void Quill_10::RunPendingCommand(bool& again) {
    // A command whose flag file has not come yet is left for a later poll.
    if (!m_exchange.Exists(ExchangeFile::CommandReady)) return;
    // While an options dialog is open, a command that changes what the dialog writes back stays
    // in its file: it runs once the dialog has closed, on what its OK stored.
    if (Application::SettingCommandsHeld()) {
        const std::optional<QStringList> pending = CommandFileLines();
        if (pending && QuillCommandTable::ChangesSettings(pending->value(0))) return;
    }
    if (!ReadCommand()) return;
    ExecuteCommand();
    again = true;
}

std::optional<QStringList> Quill_10::CommandFileLines() const {
    const Quill10::ReadResult command = m_exchange.Read(ExchangeFile::Command);
    if (command.Status == Quill10::ReadStatus::Missing) return std::nullopt;
    // A file that could not be read, or holds no line, is still a command the client waits
    // on: it is read as an empty word, which gets the empty reply.
    QStringList lines;
    if (command.Ok()) lines = Quill10::CommandLines(Quill10::DecodeExchangeText(command.Bytes));
    if (lines.isEmpty()) lines = QStringList{QString()};
    return lines;
}

bool Quill_10::ReadCommand() {
    m_exchange.Remove(ExchangeFile::CommandReady);
    const std::optional<QStringList> lines = CommandFileLines();
    m_exchange.Remove(ExchangeFile::Command);
    if (!lines) return false;
    m_arguments = *lines;
    return true;
}

void Quill_10::ExecuteCommand() {
    m_replied = false;
    const QuillHandler handler = m_commands.Find(m_arguments.value(0));
    if (handler) {
        // While a command works in the index, nothing may take the index away from under it;
        // "TimeoutTest" works in nothing, and the program stays closable meanwhile.
        std::optional<Application::BusyScope> busy;
        if (handler != &RunTimeoutTest) busy.emplace();
        try {
            // A client never overwrites what the user is typing.
            if (Application::IndexIsOpen()) Application::CommitPendingEdits();
            handler(*this);
        } catch (const platform::Error&) {
            // Answered below with the empty reply.
        } catch (const std::exception&) {
            // No failure of a handler escapes the timer; the empty reply below.
        }
    }
    if (!m_replied) SendEmptyResponse();
}

void Quill_10::AnswerProbe() {
    if (!m_connected || m_unloaded || m_folderRefused) return;
    // The deletion is the answer; something there that cannot be deleted gets no beep each poll.
    if (m_exchange.Exists(ExchangeFile::TimeOutQuery) &&
        m_exchange.Remove(ExchangeFile::TimeOutQuery))
        platform::Beep();
}

void Quill_10::Disconnect() {
    m_exchange.Remove(ExchangeFile::DisconnectRequest);
    CloseClientUndo();
    m_connected = false;
    SetInterval(kDisconnectedInterval);
}

void Quill_10::CloseClientUndo() {
    const bool step = TakeClientUndo();
    int groups = 0;
    while (TakeClientGroup())
        ++groups;
    if (!step && groups == 0) return;
    Undo& undo = App::UndoObject();
    if (step) {
        Application::ClearStatus();
        if (undo.Undoing()) undo.EndUndo();
    }
    for (int i = 0; i < groups && undo.GroupDepth() > 0; ++i)
        undo.EndGroup();
}

bool Quill_10::TakeClientUndo() {
    return std::exchange(m_clientUndo, false);
}

bool Quill_10::TakeClientGroup() {
    if (m_clientGroups == 0) return false;
    --m_clientGroups;
    return true;
}

const QString& Quill_10::Argument(int Index) const {
    if (Index < 1 || Index >= m_arguments.size())
        throw platform::Error(9, QStringLiteral("Quill_10"),
                              QStringLiteral("Subscript out of range"));
    return m_arguments.at(Index);
}

// ---- Replies

void Quill_10::WriteReply(const QStringList& Lines) {
    if (m_replied) return;
    m_replied = true;
    // A failed write is passed over: the flag file still tells the client to read.
    m_exchange.WriteLines(ExchangeFile::Response, Lines);
    m_exchange.Write(ExchangeFile::ResponseReady, {});
}

void Quill_10::SendLongResponse(qint32 Value) {
    WriteReply({QString::number(Value)});
}

void Quill_10::SendBooleanResponse(bool Value) {
    WriteReply({Value ? QStringLiteral("True") : QStringLiteral("False")});
}

void Quill_10::SendStringResponse(const QString& Value) {
    WriteReply({Value});
}

void Quill_10::SendArrayResponse(const QStringList& Values) {
    WriteReply(Values);
}

void Quill_10::SendEmptyResponse() {
    WriteReply({});
}

// ---- "TimeoutTest"

void Quill_10::TimeoutTest() {
    // Busy without a reply for a while, the window and probes serviced meanwhile; it ends early
    // when the program closes.
    QElapsedTimer waited;
    waited.start();
    while (!m_unloaded && waited.elapsed() < kTimeoutTestMs) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        AnswerProbe();
        QThread::msleep(5);
    }
    SendEmptyResponse();
}

} // namespace TarnIndex
