// Whole records: copying, cutting and pasting them through the grid's record clipboard, deleting
// the marked records and emptying a marked column. The record clipboard is a file in the
// temporary folder, one line a record; the system clipboard holds a marker line naming it.
#include "controls/grid/Fields.h"
#include "controls/grid/Ledger.h"
#include "controls/grid/SelectedRecords.h"

#include "platform/runtime/Error.h"
#include "platform/system/Prompts.h"
#include "platform/system/SpecialFolders.h"
#include "platform/system/WaitCursor.h"

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QSet>
#include <QTextStream>
#include <optional>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Ledger {

namespace {

const QString RecordsMarker = QStringLiteral("<<TarnGrid Records>>");

// Values are escaped so that a TAB or a line break inside one cannot shift the fields that
// follow it or start another record.
QString EscapeValue(const QString& value) {
    QString out;
    out.reserve(value.size());
    for (const QChar c : value) {
        switch (c.unicode()) {
        case '\\':
            out += QStringLiteral("\\\\");
            break;
        case '\t':
            out += QStringLiteral("\\t");
            break;
        case '\r':
            out += QStringLiteral("\\r");
            break;
        case '\n':
            out += QStringLiteral("\\n");
            break;
        default:
            out += c;
        }
    }
    return out;
}

QString UnescapeValue(QStringView value) {
    QString out;
    out.reserve(value.size());
    for (qsizetype i = 0; i < value.size(); ++i) {
        const QChar c = value[i];
        if (c != u'\\' || i + 1 == value.size()) {
            out += c;
            continue;
        }
        const QChar next = value[++i];
        out += next == u't'   ? QChar(u'\t')
               : next == u'r' ? QChar(u'\r')
               : next == u'n' ? QChar(u'\n')
                              : next;
    }
    return out;
}

// Opens the record clipboard file. It is never reached through a link; a file opened for writing
// must be the user's own regular file and is left readable by the user alone.
void OpenClipboardFile(QFile& file, const QString& path, bool write) {
    const QByteArray name = QFile::encodeName(path);
    const int flags = O_CLOEXEC | O_NOFOLLOW | (write ? O_WRONLY | O_CREAT : O_RDONLY);
    const int fd = ::open(name.constData(), flags, S_IRUSR | S_IWUSR);
    if (fd < 0)
        platform::Raise(errno == ENOENT ? platform::errFileNotFound : platform::errPathFileAccess,
                        QStringLiteral("Ledger"));
    struct stat info {};
    const bool usable =
        ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) &&
        (!write || (info.st_uid == ::geteuid() && ::fchmod(fd, S_IRUSR | S_IWUSR) == 0 &&
                    ::ftruncate(fd, 0) == 0));
    if (!usable || !file.open(fd, write ? QIODevice::WriteOnly : QIODevice::ReadOnly,
                              QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        platform::Raise(platform::errPathFileAccess, QStringLiteral("Ledger"));
    }
}

// Tells the user how many marked records could not be found and were left alone.
void ReportMissing(int missing) {
    if (missing == 0) return;
    platform::MsgBox(
        missing == 1
            ? QStringLiteral("One marked record could no longer be found; it was skipped.")
            : QStringLiteral("%1 marked records could no longer be found; they were skipped.")
                  .arg(missing),
        platform::vbOKOnly | platform::vbExclamation);
}

} // namespace

QString Ledger::ClipboardFileName() const {
    return platform::SpecialFolder(platform::Folder::Temp) + u'/' + QStringLiteral("TarnGrid") +
           m_clipboardLabel + QStringLiteral(".tmp");
}

QString Ledger::ClipboardMarkerLine() const {
    return RecordsMarker + u'\t' + ClipboardFileName() + QStringLiteral("\r\n");
}

bool Ledger::ClipTextContainsGridRecords(const QString& ClipText) const {
    return ClipText.startsWith(RecordsMarker);
}

bool Ledger::CopySelectedRecords() {
    if (m_selected->SelType() == srMarkNone || !m_handleCopyRec) return false;
    bool cancel = false;
    if (m_host) m_host->BeforeCopyRecords(cancel);
    if (cancel) return false;
    int missing = 0;
    {
        const platform::WaitCursor wait;
        QFile file;
        OpenClipboardFile(file, ClipboardFileName(), true);
        QTextStream out(&file);
        out.setEncoding(QStringConverter::Utf8);
        for (const Bookmark bookmark : m_selected->SelectedRecs()) {
            if (!SourceGotoBookmark(bookmark)) {
                ++missing;
                continue;
            }
            const QVector<QVariant> values = SourceReadRecord();
            QStringList line;
            for (int i = 1; i <= m_fieldCount; ++i)
                if (m_fields->Item(i)->Clipboard())
                    line.append(EscapeValue(values[i - 1].toString()));
            out << line.join(u'\t') << "\r\n";
        }
        out.flush();
        if (out.status() != QTextStream::Ok)
            platform::Raise(platform::errDeviceIO, QStringLiteral("Ledger"));
        file.close();
        QApplication::clipboard()->setText(ClipboardMarkerLine());
    }
    ReportMissing(missing);
    emit AfterCopyRecords();
    return true;
}

void Ledger::CutSelectedRecords() {
    if (!m_handleCutRec) return;
    QList<Bookmark> marked = m_selected->SelectedRecs();
    bool cancel = false;
    if (m_host) m_host->BeforeCutRecords(marked, cancel);
    if (cancel) return;
    // Records that were not copied are not deleted.
    if (!CopySelectedRecords()) return;
    bool currentRow = false;
    DeleteSelectedRecords(currentRow);
    emit AfterCutRecords();
}

void Ledger::PasteRecords() {
    if (!m_handlePasteRec) return;
    QList<Bookmark> added;
    std::optional<platform::WaitCursor> wait(std::in_place);
    QStringList lines;
    if (QApplication::clipboard()->text() == ClipboardMarkerLine()) {
        QFile file;
        OpenClipboardFile(file, ClipboardFileName(), false);
        QTextStream in(&file);
        in.setEncoding(QStringConverter::Utf8);
        QString line;
        while (in.readLineInto(&line))
            lines.append(line);
    }
    qint64 count = lines.size();
    if (!lines.isEmpty()) {
        // The host hears of the paste before the first record is made, so that whatever it
        // opens there (a transaction) spans every append.
        bool cancel = false;
        if (m_host) m_host->BeforePasteRecords(cancel, count);
        if (cancel) return;
        count = std::clamp<qint64>(count, 0, lines.size());
        // A failing append still ends the paste for the host with the records made so far.
        try {
            for (qint64 i = 0; i < count; ++i) {
                const Bookmark bookmark = AppendBlank();
                // A record the host refused gets nothing: its values never reach another record.
                if (bookmark == 0 || !SourceGotoBookmark(bookmark)) continue;
                QVector<QVariant> values(m_fieldCount);
                QVector<bool> modified(m_fieldCount, false);
                const QList<QStringView> parts = QStringView(lines[i]).split(u'\t');
                qsizetype next = 0;
                for (int f = 1; f <= m_fieldCount; ++f) {
                    if (!m_fields->Item(f)->Clipboard()) continue;
                    values[f - 1] = next < parts.size() ? UnescapeValue(parts[next]) : QString();
                    modified[f - 1] = true;
                    ++next;
                }
                added.append(bookmark);
                SourceSaveRecord(values, modified);
            }
        } catch (...) {
            wait.reset();
            if (m_host) m_host->AfterPasteRecords(added);
            emit NewRecordCount(rcrPasteRecords);
            throw;
        }
    }
    if (!added.isEmpty()) {
        // The records the host created are marked, wherever the view's order puts them.
        const QList<Bookmark> pasted = added;
        SourceMoveLast();
        m_lastRowBookmark = SourceBookmark();
        m_selected->Clear();
        QList<Bookmark>& marked = m_selected->SelectedRecs();
        marked = pasted;
        m_selected->SetSelType(srMarkKeyboard);
        m_selected->SetSelDirection(srForward);
        m_rowBookmark = pasted.first();
        m_topRowBookmark = pasted.first();
        // Earlier records fill the view above the first pasted one, as far as they go.
        if (SourceGotoBookmark(m_rowBookmark)) {
            int above = std::max(0, m_gridRows - int(pasted.size()) - 1);
            while (above-- > 0) {
                SourceMovePrevious();
                if (SourceBOF()) break;
                m_topRowBookmark = SourceBookmark();
            }
        }
        SourceMoveFirst();
        m_firstRowBookmark = SourceBookmark();
        RedrawGrid();
        UpdateVerticalScrollBar();
    }
    wait.reset();
    if (m_host) m_host->AfterPasteRecords(added);
    emit NewRecordCount(rcrPasteRecords);
}

Bookmark Ledger::Survivor(Bookmark From, const QSet<Bookmark>& Doomed) {
    for (const bool forward : {true, false}) {
        if (!SourceGotoBookmark(From)) return 0;
        while (true) {
            if (forward)
                SourceMoveNext();
            else
                SourceMovePrevious();
            if (SourceEOF() || SourceBOF()) break;
            const Bookmark bookmark = SourceBookmark();
            if (bookmark == 0) break;
            if (!Doomed.contains(bookmark)) return bookmark;
        }
    }
    return 0;
}

void Ledger::DeleteSelectedRecords(bool& CurrentRow) {
    if (CurrentRow) {
        UnSelectAll(false);
        m_selected->SelectedRecs().clear();
        m_selected->SetSelType(srMarkKeyboard);
        m_selected->SelectedRecs().append(m_rowBookmark);
    }
    if (m_selected->SelType() == srMarkNone) return;
    QList<Bookmark> marked = m_selected->SelectedRecs();
    bool cancel = false;
    if (m_host) m_host->BeforeDeleteSelectedRecords(marked, cancel);
    if (cancel) return;
    // The top and the current record, when deleted, give way to the first record after them
    // that survives (before them at the end of the view), found before anything is deleted.
    const QSet<Bookmark> doomed(marked.cbegin(), marked.cend());
    const bool topDeleted = doomed.contains(m_topRowBookmark);
    const bool currentDeleted = doomed.contains(m_rowBookmark);
    Bookmark top = topDeleted ? Survivor(m_topRowBookmark, doomed) : m_topRowBookmark;
    Bookmark current = currentDeleted ? Survivor(m_rowBookmark, doomed) : m_rowBookmark;
    int missing = 0;
    for (const Bookmark bookmark : m_selected->SelectedRecs()) {
        try {
            // A record that cannot be found is skipped, never exchanged for the record the
            // source rests on.
            if (!SourceGotoBookmark(bookmark)) {
                ++missing;
                continue;
            }
            if (m_host) m_host->DBDeleteCurrentRec();
        } catch (const platform::Error&) {
        }
    }
    try {
        const qint64 count = SourceRecordCount();
        if (count == 0) {
            ResetForEmptySource();
            top = current = 0;
        } else {
            SourceMoveFirst();
            m_firstRowBookmark = SourceBookmark();
            SourceMoveLast();
            m_lastRowBookmark = SourceBookmark();
        }
        m_selected->SelectedRecs().clear();
        m_rowBookmark = current;
        UnSelectAll(false);
        if (count != 0) {
            InitRowBuffer(current);
            NewCurrentRow(current, top, -1, 1);
            if (!topDeleted) {
                DrawGrid(m_topRowBookmark);
                ShowCurrentCell();
            }
        } else {
            DrawGrid(0);
            ShowCurrentCell();
        }
        UpdateVerticalScrollBar();
    } catch (const platform::Error&) {
    }
    ReportMissing(missing);
    emit AfterDeleteRecords();
    emit NewRecordCount(rcrDeleteRecords);
}

void Ledger::DeleteSelectedColumnContents() {
    int fieldNo = SelectedField();
    if (fieldNo < 1) return;
    int type = beDeleteFieldContents;
    bool cancel = false;
    if (m_host) m_host->StartBatchEdit(type, cancel);
    try {
        SourceMoveFirst();
        while (!SourceEOF()) {
            const Bookmark bookmark = SourceBookmark();
            Bookmark asked = bookmark;
            int field = fieldNo;
            if (m_host) m_host->BeforeBatchEdit(asked, field);
            // The host's event may move the source: the save goes to the record just read.
            if (!SourceGotoBookmark(bookmark)) break;
            try {
                SourceSaveField(fieldNo, QString());
            } catch (const platform::Error&) {
            }
            if (bookmark == m_rowBookmark) m_fields->Item(fieldNo)->SetBuffer(QString());
            SourceMoveNext();
        }
    } catch (const platform::Error&) {
    }
    emit EndBatchEdit();
    DrawGrid(m_topRowBookmark);
    ShowCurrentCell();
}

} // namespace Ledger
