#include "client/Quill10Private.h"

#include "client/QuillArguments.h"
#include "platform/runtime/Numbers.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

#include <cmath>
#include <limits>

namespace Quill10 {

namespace {

constexpr int kProbeLimit = 2; // seconds: inside the time-out probe

SecondsClock MonotonicSeconds() {
    auto timer = std::make_shared<QElapsedTimer>();
    timer->start();
    return [timer] { return timer->elapsed() / 1000; };
}

} // namespace

Interface::Impl::Impl() : Folder(Interface::GetLocalAppDirectory()), Clock(MonotonicSeconds()) {}

Quill10::IndexRows& Interface::Impl::RowsMade() {
    if (!Rows) Rows = IndexRowsAccess::Create();
    return *Rows;
}

void Interface::Impl::Pause(bool ProcessEvents) const {
    QCoreApplication* app = QCoreApplication::instance();
    if (ProcessEvents && app && app->thread() == QThread::currentThread())
        QCoreApplication::processEvents();
    QThread::msleep(1);
}

bool Interface::Impl::WaitPlain(const std::function<bool()>& Done, int Limit) const {
    const qint64 start = Clock();
    for (;;) {
        if (Done()) return true;
        if (Clock() - start > Limit) return false;
        Pause(true);
    }
}

bool Interface::Impl::CheckTimeout(qint64& WaitStart) const {
    Pause(true);
    if (Clock() - WaitStart <= kProbeLimit) return false;
    Folder.Write(ExchangeFile::TimeOutQuery, {});
    const qint64 probeStart = Clock();
    while (Folder.Exists(ExchangeFile::TimeOutQuery)) {
        if (Clock() - probeStart > kProbeLimit) return true;
        Pause(false);
    }
    WaitStart = Clock();
    return false;
}

bool Interface::Impl::WaitCommand(const std::function<bool()>& Done) const {
    qint64 start = Clock();
    for (;;) {
        if (Done()) return true;
        if (CheckTimeout(start)) return false;
    }
}

Interface::Impl::Reply Interface::Impl::Exchange(const QStringList& Lines) {
    Reply reply;
    if (!Connected || Busy) return reply;
    for (const QString& line : Lines)
        if (line.contains(u'\r') || line.contains(u'\n')) return reply;
    Busy = true;
    // A reply left from an abandoned command would be taken for this one's.
    Folder.Remove(ExchangeFile::ResponseReady);
    Folder.Remove(ExchangeFile::Response);
    const auto exists = [this](ExchangeFile file) {
        return [this, file] { return Folder.Exists(file); };
    };
    const auto removed = [this](ExchangeFile file) {
        return [this, file] { return Folder.Remove(file); };
    };
    if (Folder.WriteLines(ExchangeFile::Command, Lines) &&
        Folder.Write(ExchangeFile::CommandReady, {}) &&
        WaitCommand(exists(ExchangeFile::Response)) &&
        WaitCommand(exists(ExchangeFile::ResponseReady)) &&
        WaitCommand(removed(ExchangeFile::ResponseReady))) {
        const ReadResult read = Folder.Read(ExchangeFile::Response);
        reply.Read = true;
        if (read.Ok()) reply.Lines = SplitExchangeLines(DecodeExchangeText(read.Bytes));
        reply.Removed = WaitCommand(removed(ExchangeFile::Response));
    }
    Busy = false;
    return reply;
}

QString Interface::Impl::SendCommand(const QStringList& Lines) {
    const Reply reply = Exchange(Lines);
    if (!reply.Read) return {};
    if (!reply.Removed) return QStringLiteral("False");
    return reply.Lines.isEmpty() ? QString() : reply.Lines.front();
}

bool ReplyBoolean(QStringView Reply) {
    if (const auto flag = ParseBoolean(Reply)) return *flag;
    bool number = false;
    const double value = Reply.toDouble(&number);
    return number && value != 0;
}

qint32 ReplyLong(QStringView Reply) {
    const double value = platform::RoundHalfEven(platform::LeadingNumber(Reply));
    if (!std::isfinite(value) || value < std::numeric_limits<qint32>::min() ||
        value > std::numeric_limits<qint32>::max())
        return 0;
    return qint32(value);
}

bool Interface::Impl::SendForBoolean(const QStringList& Lines) {
    return ReplyBoolean(SendCommand(Lines));
}

qint32 Interface::Impl::SendForLong(const QStringList& Lines) {
    return ReplyLong(SendCommand(Lines));
}

bool Interface::Impl::RequestRows() {
    const Reply reply = Exchange({QStringLiteral("LoadIndexRows")});
    if (!reply.Read) return false;
    Quill10::IndexRows& rows = RowsMade();
    IndexRowsAccess::Clear(rows);
    for (const QString& line : reply.Lines)
        if (!line.isEmpty()) IndexRowsAccess::Add(rows, line);
    return reply.Removed;
}

bool Interface::Impl::BeginUndo(UndoTypes Type, const QString& Description, qint32 RecNo) {
    QString kind;
    if (Type == undoEdit)
        kind = QStringLiteral("E");
    else if (Type == undoDelete)
        kind = QStringLiteral("D");
    else
        return false;
    return SendForBoolean({QStringLiteral("BeginUndo"), kind, Description, QString::number(RecNo)});
}

bool Interface::Impl::BeginGroupUndo(const QString& Description) {
    return SendForBoolean({QStringLiteral("BeginGroupUndo"), Description});
}

} // namespace Quill10
