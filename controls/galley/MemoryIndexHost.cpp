#include "controls/galley/MemoryIndexHost.h"

#include "controls/galley/GalleyEngine.h"
#include "core/format/CompareKeys.h"
#include "platform/runtime/Error.h"

#include <algorithm>

namespace Galley {

qint32 MemoryIndexHost::Add(const QString& Entry, const QString& Page, qint16 LabelID) {
    m_positions.clear();
    m_records.push_back({m_nextRecNo, Entry, Page, LabelID});
    return m_nextRecNo++;
}

void MemoryIndexHost::Sort(GalleyEngine& Engine) {
    struct Keyed {
        QString sortKey;
        QString pageKey;
        Record record;
    };
    std::vector<Keyed> keyed;
    keyed.reserve(m_records.size());
    for (const Record& r : m_records)
        keyed.push_back({Engine.MakeSortKey(r.Entry, r.Page), Engine.MakePageKey(r.Page), r});
    std::stable_sort(keyed.begin(), keyed.end(), [](const Keyed& a, const Keyed& b) {
        const int bySortKey = CompareKeys(a.sortKey, b.sortKey);
        return bySortKey != 0 ? bySortKey < 0 : CompareKeys(a.pageKey, b.pageKey) < 0;
    });
    for (size_t i = 0; i < keyed.size(); ++i)
        m_records[i] = std::move(keyed[i].record);
    m_positions.clear();
}

const MemoryIndexHost::Record* MemoryIndexHost::Current() const {
    const auto& view = View();
    if (m_pos < 0 || m_pos >= qint64(view.size())) return nullptr;
    return &view[size_t(m_pos)];
}

void MemoryIndexHost::DBMoveFirst(bool& BOF_) {
    m_pos = 0;
    BOF_ = View().empty();
}

void MemoryIndexHost::DBMoveLast(bool& EOF_) {
    m_pos = qint64(View().size()) - 1;
    EOF_ = View().empty();
}

void MemoryIndexHost::DBMoveNext(bool& EOF_) {
    m_pos = qMin(m_pos + 1, qint64(View().size()));
    EOF_ = m_pos >= qint64(View().size());
}

void MemoryIndexHost::DBMovePrevious(bool& BOF_) {
    m_pos = qMax<qint64>(m_pos - 1, -1);
    BOF_ = m_pos < 0;
}

qint64 MemoryIndexHost::PositionOf(qint32 RecNo) {
    const auto& view = View();
    if (m_positions.isEmpty()) {
        for (size_t i = 0; i < view.size(); ++i)
            m_positions.insert(view[i].RecNo, qint64(i));
    }
    return m_positions.value(RecNo, -1);
}

void MemoryIndexHost::DBFindRecord(qint32& RecNo, bool& Found) {
    const qint64 position = PositionOf(RecNo);
    Found = position >= 0;
    if (Found) m_pos = position;
}

void MemoryIndexHost::DBFindClosestEntry(QString& Entry, bool& Found) {
    const auto& view = View();
    for (size_t i = 0; i < view.size(); ++i) {
        if (view[i].Entry.compare(Entry, Qt::CaseInsensitive) >= 0) {
            m_pos = qint64(i);
            Found = true;
            return;
        }
    }
    Found = false;
}

void MemoryIndexHost::DBQueryBOF(bool& IsBOF) {
    IsBOF = m_pos < 0 || View().empty();
}

void MemoryIndexHost::DBQueryEOF(bool& IsEOF) {
    IsEOF = m_pos >= qint64(View().size()) || View().empty();
}

void MemoryIndexHost::DBQueryRecord(qint32& RecNo) {
    if (const Record* r = Current()) RecNo = r->RecNo;
}

void MemoryIndexHost::DBQueryEntry(QString& Entry) {
    if (const Record* r = Current()) Entry = r->Entry;
}

void MemoryIndexHost::DBQueryField(qint16 FieldNo, QVariant& Fld) {
    const Record* r = Current();
    if (!r) return;
    if (FieldNo == 0) {
        Fld = r->RecNo;
    } else if (FieldNo == 11) {
        Fld = r->Page;
    } else if (FieldNo >= 1 && FieldNo <= 10) {
        const QStringList levels = r->Entry.split(QLatin1Char('\t'));
        Fld = FieldNo - 1 < levels.size() ? levels[FieldNo - 1] : QString();
    }
}

void MemoryIndexHost::DBQueryLabel(qint16& LabelID) {
    if (const Record* r = Current()) LabelID = r->LabelID;
}

void MemoryIndexHost::DBQueryRecordCount(qint32& RecordCount) {
    RecordCount = qint32(View().size());
}

void MemoryIndexHost::DBQueryAbsolutePosition(qint32& Index) {
    if (Current()) Index = qint32(m_pos);
}

void MemoryIndexHost::DBScrollBarChange(qint32& NewValue, QString& Entry) {
    if (View().empty()) return;
    m_pos = qBound(qint64(0), qint64(NewValue), qint64(View().size()) - 1);
    Entry = View()[size_t(m_pos)].Entry;
}

void MemoryIndexHost::DBQueryAllPages(qint32& CurRec, gleHeadingLevel& Level, QString& Pages,
                                      QString& RecNos) {
    const auto& view = View();
    const auto start =
        std::find_if(view.begin(), view.end(), [&](const Record& r) { return r.RecNo == CurRec; });
    if (start == view.end()) return;
    const std::vector<QString> path = EntryGathering::SplitEntry(start->Entry);
    if (Level >= hlMainLevel && Level < hlSub6Level && !path[size_t(Level) + 1].isEmpty()) return;
    // Only a record with the same main heading can have the same path: a cheap look first.
    const auto mainHeading = [](const QString& Entry) {
        return QStringView(Entry).left(Entry.indexOf(QLatin1Char('\t')));
    };
    const QStringView main = mainHeading(start->Entry);
    QStringList pages;
    QStringList numbers;
    for (const Record& r : view) {
        if (r.Page.isEmpty() || mainHeading(r.Entry) != main ||
            EntryGathering::SplitEntry(r.Entry) != path)
            continue;
        pages.append(r.Page);
        numbers.append(QString::number(r.RecNo));
    }
    Pages = pages.join(QLatin1Char('\t'));
    RecNos = numbers.join(QLatin1Char('\t'));
}

void MemoryIndexHost::DBAddEntry(QString& Entry, QString& Page, qint32& NewRecNo) {
    m_events.append(QStringLiteral("DBAddEntry %1|%2").arg(Entry, Page));
    auto at = std::find_if(m_records.begin(), m_records.end(), [&](const Record& r) {
        return r.Entry.compare(Entry, Qt::CaseInsensitive) > 0;
    });
    m_records.insert(at, {m_nextRecNo, Entry, Page, 0});
    m_positions.clear();
    NewRecNo = m_nextRecNo++;
}

void MemoryIndexHost::DBEditPageField(qint32& RecNo, QString& NewValue) {
    m_events.append(QStringLiteral("DBEditPageField %1|%2").arg(RecNo).arg(NewValue));
    for (Record& r : m_records) {
        if (r.RecNo == RecNo) r.Page = NewValue;
    }
}

void MemoryIndexHost::DBDeleteRecord(qint32& Record) {
    m_events.append(QStringLiteral("DBDeleteRecord %1").arg(Record));
    const auto at =
        std::find_if(m_records.begin(), m_records.end(),
                     [&](const MemoryIndexHost::Record& r) { return r.RecNo == Record; });
    if (at == m_records.end()) return;
    m_records.erase(at);
    m_positions.clear();
}

void MemoryIndexHost::DBRequeryRecordset() {
    m_events.append(QStringLiteral("DBRequeryRecordset"));
}

void MemoryIndexHost::CMDDoEdit(gleEditCommands Action, qint32 CurRecNo, gleHeadingLevel& Level,
                                qint32& NewRecNo, qint16 SelStart, qint16 SelLength,
                                const QString& EditText, bool& Duplicate, bool& Group) {
    m_events.append(QStringLiteral("CMDDoEdit %1 %2 %3 %4 %5 %6|%7|%8")
                        .arg(int(Action))
                        .arg(CurRecNo)
                        .arg(int(Level))
                        .arg(SelStart)
                        .arg(SelLength)
                        .arg(EditText)
                        .arg(Duplicate ? 1 : 0)
                        .arg(Group ? 1 : 0));
    NewRecNo = CurRecNo;
    if (Action != gecRename) return;
    // Every record of the renamed heading takes the new name; the records stay in order.
    const auto it = std::find_if(m_records.begin(), m_records.end(),
                                 [&](const Record& r) { return r.RecNo == CurRecNo; });
    if (it == m_records.end()) return;
    const QStringList heading = it->Entry.split(QLatin1Char('\t')).mid(0, int(Level) + 1);
    for (Record& r : m_records) {
        QStringList levels = r.Entry.split(QLatin1Char('\t'));
        if (levels.mid(0, int(Level) + 1) != heading || levels.size() <= int(Level)) continue;
        levels[int(Level)] = EditText;
        r.Entry = levels.join(QLatin1Char('\t'));
    }
    std::stable_sort(m_records.begin(), m_records.end(), [](const Record& a, const Record& b) {
        return a.Entry.compare(b.Entry, Qt::CaseInsensitive) < 0;
    });
    m_positions.clear();
}

void MemoryIndexHost::BeforeCommitEdits() {
    m_events.append(QStringLiteral("BeforeCommitEdits"));
}

void MemoryIndexHost::AfterCommitEdits() {
    m_events.append(QStringLiteral("AfterCommitEdits"));
}

void MemoryIndexHost::DBDeleteCombineTable() {
    m_events.append(QStringLiteral("DBDeleteCombineTable"));
    m_combined.clear();
}

void MemoryIndexHost::DBCreateCombineTable() {
    m_events.append(QStringLiteral("DBCreateCombineTable"));
    if (FailCombineTable)
        platform::Raise(3010, QStringLiteral("DBCreateCombineTable"),
                        QStringLiteral("Table 'Combined' already exists."));
}

void MemoryIndexHost::DBPopulateCombineTable() {
    m_events.append(QStringLiteral("DBPopulateCombineTable"));
    m_combined = m_records;
    m_positions.clear();
}

void MemoryIndexHost::DBCombinePages() {
    m_events.append(QStringLiteral("DBCombinePages"));
    std::vector<Record> joined;
    for (const Record& r : m_combined) {
        if (!joined.empty() && joined.back().Entry == r.Entry)
            joined.back().Page += QLatin1Char('\t') + r.Page;
        else
            joined.push_back(r);
    }
    m_combined = std::move(joined);
    m_positions.clear();
}

void MemoryIndexHost::DBUseCombineTable() {
    m_events.append(QStringLiteral("DBUseCombineTable"));
    m_useCombined = true;
    m_positions.clear();
    m_pos = -1;
}

void MemoryIndexHost::DBUseIndexTable() {
    m_events.append(QStringLiteral("DBUseIndexTable"));
    m_useCombined = false;
    m_positions.clear();
    m_pos = -1;
}

void MemoryIndexHost::CMDStartProgress(const QString& Caption) {
    m_events.append(Caption);
}

void MemoryIndexHost::CMDStopProgress() {
    m_events.append(QStringLiteral("CMDStopProgress"));
}

} // namespace Galley
