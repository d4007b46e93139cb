#include "app/files/BackupExchange.h"

#include "app/data/AppGlobals.h"
#include "app/data/DataViewHost.h"
#include "app/data/HeadingPaths.h"
#include "app/data/TNP7Recordset.h"
#include "core/format/cLocators.h"
#include "platform/runtime/Error.h"
#include "platform/runtime/RegularFile.h"
#include "platform/system/Prompts.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <algorithm>
#include <cerrno>
#include <utility>
#include <vector>

namespace TarnIndex {

namespace {

constexpr int kMaxLocatorLength = 255;

int ErrorNumberOf(const platform::FileReadResult& Read) {
    switch (Read.Status) {
    case platform::FileReadStatus::Missing:
        return platform::errFileNotFound;
    case platform::FileReadStatus::Failed:
        return Read.Error == EACCES || Read.Error == EPERM ? platform::errPermissionDenied
                                                           : platform::errPathFileAccess;
    default:
        // A folder, pipe or device is refused unread.
        return platform::errPathFileAccess;
    }
}

} // namespace

std::optional<QByteArray> ReadExchangeFile(const QString& Path, ExchangeReadFailure& Failure) {
    platform::FileReadResult read = platform::ReadRegularFile(Path);
    if (read.Ok()) return std::move(read.Bytes);
    Failure.Opened = read.Opened;
    Failure.Number = ErrorNumberOf(read);
    Failure.Description = platform::Error::StandardDescription(Failure.Number);
    return std::nullopt;
}

void WriteUnreadableFile(ImportRun& Run, const QString& Path, const ExchangeReadFailure& Failure) {
    Run.WriteError(0, QStringLiteral("READ ERROR"),
                   QStringLiteral("Error reading line:  ErrNo: %1; Msg: %2")
                       .arg(Failure.Number)
                       .arg(Failure.Description));
    Run.WriteError(0, QStringLiteral("READ ERROR"),
                   QStringLiteral("Could not open the file: ") + Path +
                       QStringLiteral(". The import failed."));
}

bool CheckLocatorLengths(ImportRun& Run, qint32 LineNumber, QStringList& Locators) {
    bool cut = false;
    for (QString& locator : Locators) {
        if (locator.size() <= kMaxLocatorLength) continue;
        Run.WriteError(LineNumber, QStringLiteral("LOCATOR TOO LONG"),
                       QStringLiteral("Locator exceeded 255 characters. Excess characters were "
                                      "truncated: ") +
                           locator);
        locator.truncate(kMaxLocatorLength);
        cut = true;
    }
    return cut;
}

void AddLineRecords(ExchangeContext& Context, const QStringList& Levels,
                    const QStringList& Locators, const QString& NoLocator) {
    const QString entry = JoinEntry(Levels);
    if (Locators.isEmpty()) {
        Context.AddRecord(entry, NoLocator);
        return;
    }
    for (qsizetype i = Locators.size() - 1; i >= 0; --i)
        Context.AddRecord(entry, Locators[i]);
}

// The open taken next is the first after the last one taken (after the last close when the two
// marks are one character); its close is the first after both it and the last close taken, since
// every close before that one is taken already. So neither search goes back.
QString ReplaceTogglePairs(const QString& Text, QChar Open, QChar Close, const QString& On,
                           const QString& Off) {
    std::vector<std::pair<qsizetype, bool>> marks; // position, whether it opens
    qsizetype lastOpen = -1;
    qsizetype lastClose = -1;
    for (;;) {
        const qsizetype open = Text.indexOf(Open, (Open == Close ? lastClose : lastOpen) + 1);
        if (open < 0) break;
        const qsizetype close = Text.indexOf(Close, std::max(open, lastClose) + 1);
        if (close < 0) break;
        marks.emplace_back(open, true);
        marks.emplace_back(close, false);
        lastOpen = open;
        lastClose = close;
    }
    if (marks.empty()) return Text;
    std::sort(marks.begin(), marks.end());
    QString out;
    out.reserve(Text.size() + qsizetype(marks.size()) * std::max(On.size(), Off.size()));
    qsizetype copied = 0;
    for (const auto& [position, opens] : marks) {
        out += QStringView(Text).sliced(copied, position - copied);
        out += opens ? On : Off;
        copied = position + 1;
    }
    out += QStringView(Text).sliced(copied);
    return out;
}

QString InputFormLocator(Galley::cLocators* Locators, const QString& Locator) {
    if (!Locators) return Locator;
    Locators->SeparateLocator(Locator);
    if (Locators->IsCrossReference()) return Locator;
    return Locators->FormLocator(true, false);
}

bool WriteExchangeView(ExchangeContext& Context, const QString& Path, QString& Error,
                       const std::function<std::optional<QByteArray>()>& CurrentRecordLine,
                       const QByteArray& Header, const QByteArray& Head, const QByteArray& Tail) {
    QSaveFile file(Path);
    if (!file.open(QIODevice::WriteOnly)) {
        Error = Path + QStringLiteral(": ") + file.errorString();
        return false;
    }
    file.write(Header);
    TNP7Recordset& view = *Context.Records;
    if (view.RecordCount() < 1) {
        platform::MsgBox(QStringLiteral("There is nothing in the database to export."),
                         platform::vbOKOnly);
    } else {
        DataViewHost& host = App::ViewHost();
        // The view returns to the record it was on before the count moved it to the last one,
        // and the status bar is cleared, even when a record cannot be written.
        struct Restore {
            TNP7Recordset& view;
            DataViewHost& host;
            QVariant current;
            ~Restore() {
                try {
                    view.GotoBookmark(current);
                } catch (const platform::Error&) {
                }
                host.ClearStatus();
            }
        } restore{view, host, view.Bookmark()};
        view.MoveLast();
        const qint64 count = view.RecordCount();
        host.ReportProgress(QStringLiteral("Exporting..."), 0, 0,
                            qint32(std::min<qint64>(count, INT32_MAX)));
        view.MoveFirst();
        QByteArray buffer = Head;
        qint64 position = 0;
        for (; !view.EOF_(); view.MoveNext()) {
            host.YieldToEvents();
            host.UpdateProgress(qint32(std::min<qint64>(++position, INT32_MAX)));
            if (const std::optional<QByteArray> line = CurrentRecordLine()) {
                buffer += *line;
                buffer += "\r\n";
            }
            if (buffer.size() >= (1 << 16)) {
                file.write(buffer);
                buffer.clear();
            }
        }
        buffer += Tail;
        file.write(buffer);
    }
    if (!file.commit()) {
        Error = Path + QStringLiteral(": ") + file.errorString();
        return false;
    }
    return true;
}

} // namespace TarnIndex
