#include "app/main/PaneSource.h"

#include "app/commands/CommandServices.h"
#include "app/commands/EditFunctionsGL.h"
#include "app/data/AppGlobals.h"
#include "app/data/TNP7DB.h"
#include "app/data/TNP7Recordset.h"
#include "app/main/PaneRunRecords.h"

#include <QStringList>
#include <algorithm>
#include <limits>

namespace TarnIndex {

namespace {

const QString kEmptyLevelMarker = QStringLiteral("<\?\?\?>");
// Logical field numbers: the pane's field numbers are one less.
constexpr qint16 kSub3Field = 5;
// Every record of the view, from its first.
constexpr qint32 kAllRecords = std::numeric_limits<qint32>::max();

// The pane's interface carries positions and counts as 32-bit values.
qint32 To32(qint64 value) {
    return qint32(std::clamp<qint64>(value, std::numeric_limits<qint32>::min(),
                                     std::numeric_limits<qint32>::max()));
}

// A field of the current record; false when it cannot be read.
bool ReadField(TNP7Recordset& rs, qint16 Field, QVariant& Value) {
    try {
        Value = rs.Fields(Field);
        return true;
    } catch (const platform::Error&) {
        return false;
    }
}

TNP7DB* Database() {
    return App::DB().get();
}

} // namespace

QString MarkEmptyLevels(const QString& Entry) {
    // Most headings have no empty level above a filled one: nothing to mark. An empty level is
    // a TAB at the start or right after another.
    const QStringView entry(Entry);
    qsizetype tab = entry.indexOf(u'\t');
    while (tab > 0 && entry[tab - 1] != u'\t')
        tab = entry.indexOf(u'\t', tab + 1);
    if (tab < 0) return Entry;
    QStringList levels = Entry.split(u'\t');
    bool deeperFilled = false;
    for (qsizetype i = levels.size() - 1; i >= 0; --i) {
        if (!levels.at(i).isEmpty())
            deeperFilled = true;
        else if (deeperFilled)
            levels[i] = kEmptyLevelMarker;
    }
    return levels.join(u'\t');
}

MainPaneHost::MainPaneHost(PaneRole Role) : m_role(Role) {}

TNP7Recordset* MainPaneHost::View() const {
    return App::PreviewRS().get();
}

void MainPaneHost::DBMoveFirst(bool& BOF_) {
    if (m_run) {
        m_run->MoveFirst();
        BOF_ = m_run->BOF();
    } else if (auto* rs = View()) {
        rs->MoveFirst();
        BOF_ = rs->BOF();
    }
}

void MainPaneHost::DBMoveLast(bool& EOF_) {
    if (m_run) {
        m_run->MoveLast();
        EOF_ = m_run->EOF_();
    } else if (auto* rs = View()) {
        rs->MoveLast();
        EOF_ = rs->EOF_();
    }
}

void MainPaneHost::DBMoveNext(bool& EOF_) {
    if (m_run) {
        m_run->MoveNext();
        EOF_ = m_run->EOF_();
    } else if (auto* rs = View()) {
        rs->MoveNext();
        EOF_ = rs->EOF_();
    }
}

void MainPaneHost::DBMovePrevious(bool& BOF_) {
    if (m_run) {
        m_run->MovePrevious();
        BOF_ = m_run->BOF();
    } else if (auto* rs = View()) {
        rs->MovePrevious();
        BOF_ = rs->BOF();
    }
}

void MainPaneHost::DBQueryBOF(bool& IsBOF) {
    if (m_run)
        IsBOF = m_run->BOF();
    else if (auto* rs = View())
        IsBOF = rs->BOF();
}

void MainPaneHost::DBQueryEOF(bool& IsEOF) {
    if (m_run)
        IsEOF = m_run->EOF_();
    else if (auto* rs = View())
        IsEOF = rs->EOF_();
}

void MainPaneHost::DBQueryRecord(qint32& RecNo) {
    if (m_run)
        RecNo = m_run->Current().RecNo;
    else if (auto* rs = View())
        RecNo = rs->Bookmark().toInt();
}

void MainPaneHost::DBFindRecord(qint32& RecNo, bool& Found) {
    if (m_run)
        Found = m_run->Find(RecNo);
    else if (auto* rs = View())
        Found = rs->FindByRecord(QStringLiteral("="), RecNo);
}

void MainPaneHost::DBFindClosestEntry(QString& Entry, bool& Found) {
    if (auto* rs = View()) {
        bool exactOnly = true;
        Found = rs->GotoClosestEntry(Entry, exactOnly);
    }
}

void MainPaneHost::DBQueryEntry(QString& Entry) {
    if (m_run)
        Entry = MarkEmptyLevels(m_run->Current().Entry);
    else if (auto* rs = View())
        Entry = MarkEmptyLevels(rs->Entry());
}

void MainPaneHost::DBQueryField(qint16 FieldNo, QVariant& Fld) {
    auto* rs = View();
    if (!rs) return;
    const auto read = [&](qint16 Field, QVariant& Value) {
        return m_run && m_run->Field(Field, Value) ? true : ReadField(*rs, Field, Value);
    };
    const qint16 field = qint16(FieldNo + 1);
    read(field, Fld);
    // Only the main heading, Sub1 and Sub2 show the marker, and only for a filled level down to
    // Sub3.
    if (FieldNo < 1 || FieldNo > 3 || !Fld.toString().isEmpty()) return;
    for (qint16 deeper = kSub3Field; deeper >= field + 1; --deeper) {
        QVariant value;
        if (read(deeper, value) && !value.toString().isEmpty()) {
            Fld = kEmptyLevelMarker;
            return;
        }
    }
}

void MainPaneHost::DBQueryLabel(qint16& LabelID) {
    auto* rs = View();
    if (!rs) return;
    if (m_run) {
        LabelID = m_run->Current().LabelID;
        return;
    }
    if (!IsPreview()) {
        LabelID = rs->LabelID();
        return;
    }
    try {
        LabelID = rs->LabelID();
    } catch (const platform::Error&) {
    }
}

void MainPaneHost::DBQueryLocatorRecord(Galley::LocatorRecord& Record) {
    auto* rs = View();
    if (!rs) return;
    if (m_run) {
        const TNP7Recordset::LocatorFields& current = m_run->Current();
        Record.Entry = MarkEmptyLevels(current.Entry);
        Record.Locator = current.Page;
        Record.LabelID = current.LabelID;
        Record.RecNo = current.RecNo;
    } else if (rs->ReadLocatorFields(Record.Entry, Record.Locator, Record.LabelID, Record.RecNo))
        Record.Entry = MarkEmptyLevels(Record.Entry);
    else
        GalleyHost::DBQueryLocatorRecord(Record);
}

void MainPaneHost::DBQueryRecordCount(qint32& RecordCount) {
    auto* rs = View();
    if (!rs) return;
    if (m_run) {
        RecordCount = To32(m_run->Count());
        return;
    }
    if (IsPreview()) {
        RecordCount = To32(rs->RecordCount());
        return;
    }
    try {
        RecordCount = To32(rs->RecordCount());
    } catch (const platform::Error&) {
    }
}

void MainPaneHost::DBQueryAbsolutePosition(qint32& Index) {
    if (m_run)
        Index = To32(m_run->Place());
    else if (auto* rs = View())
        Index = To32(rs->AbsolutePosition());
}

void MainPaneHost::DBQueryAllPages(qint32& CurRec, Galley::gleHeadingLevel& Level, QString& Pages,
                                   QString& RecNos) {
    if (!View()) return;
    App::EditFunctionsGLObj().CollectAllPages(CurRec, Level, Pages, RecNos);
}

void MainPaneHost::DBQueryMaxRecord(qint32& MaxRec) {
    if (IsPreview()) {
        if (const auto& grid = App::GridRS()) MaxRec = grid->MaxRec();
    } else if (auto* rs = View()) {
        MaxRec = rs->MaxRec();
    }
}

void MainPaneHost::DBUseIndexTable() {
    EndRun();
    if (auto* rs = View()) rs->UseIndexTable();
}

void MainPaneHost::DBWholeRun(bool On) {
    EndRun();
    auto* rs = View();
    if (!On || !rs) return;
    m_run = std::make_unique<PaneRunRecords>();
    if (!m_run->Read(*rs)) m_run.reset();
}

void MainPaneHost::EndRun() {
    if (!m_run) return;
    const std::unique_ptr<PaneRunRecords> run = std::move(m_run);
    auto* rs = View();
    if (!rs) return;
    try {
        if (run->EOF_()) {
            rs->MoveLast();
            if (!rs->EOF_()) rs->MoveNext();
        } else if (run->BOF()) {
            rs->MoveFirst();
            if (!rs->BOF()) rs->MovePrevious();
        } else {
            rs->FindByRecord(QStringLiteral("="), run->Current().RecNo);
        }
    } catch (const platform::Error&) {
    }
}

void MainPaneHost::DBQueryLowestLevel(Galley::gleHeadingLevel& MaxLevel) {
    auto* rs = View();
    if (!IsPreview() || !rs) return;
    int deepest = 0;
    for (rs->MoveFirst(); !rs->EOF_(); rs->MoveNext())
        deepest = qMax(deepest, rs->MaxLevel());
    MaxLevel = Galley::gleHeadingLevel(deepest);
}

void MainPaneHost::DBScrollBarChange(qint32& NewValue, QString& Entry) {
    auto* rs = View();
    if (!IsPreview() || !rs) return;
    rs->SetAbsolutePosition(NewValue);
    Entry = rs->Entry();
}

void MainPaneHost::DBRequeryRecordset() {
    EndRun();
    if (auto* rs = View(); IsPreview() && rs) rs->Requery();
}

void MainPaneHost::DBCreateCombineTable() {
    if (auto* db = Database(); IsPreview() && db) db->CreateCombineTable();
}

void MainPaneHost::DBPopulateCombineTable() {
    if (auto* db = Database(); IsPreview() && db)
        db->PopulateCombineTable(QVariant(qint16(0)), kAllRecords);
}

void MainPaneHost::DBCombinePages() {
    if (auto* db = Database(); IsPreview() && db) db->CombinePages();
}

void MainPaneHost::DBUseCombineTable() {
    EndRun();
    if (auto* rs = View(); IsPreview() && rs) rs->UseCombineTable();
}

void MainPaneHost::DBDeleteCombineTable() {
    if (auto* db = Database(); IsPreview() && db) {
        qint32 error = 0;
        db->DeleteCombineTable(error);
    }
}

} // namespace TarnIndex
