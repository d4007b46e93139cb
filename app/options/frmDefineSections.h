#pragma once

#include "controls/grid/LedgerHost.h"
#include "core/format/SectionGroup.h"

#include <QDialog>
#include <vector>

class QLabel;
class QPushButton;

namespace Galley {
class SectionGroups;
}

namespace Ledger {
class Ledger;
}

namespace TarnIndex {

class HelpButton;

// The alphabet section groups as the sections dialog edits them, answering the grid: groups 1
// to n, the current position 0 to n + 1, and the changed flag.
class SectionGroupList : public Ledger::LedgerHost {
public:
    void Load(const Galley::SectionGroups& Groups);
    const std::vector<Galley::SectionGroup>& Groups() const { return m_groups; }
    qint64 Count() const { return qint64(m_groups.size()); }
    qint64 Position() const { return m_position; }
    bool Changed() const { return m_changed; }
    // Exchanges groups a and b (1-based, both in the list) whole.
    void Swap(qint64 a, qint64 b);

    void DBAppendBlank() override;
    void DBDeleteCurrentRec() override;
    void DBGotoAbsolutePosition(qint64& Index) override;
    void DBGotoBookmark(Ledger::Bookmark Bookmark, bool& Found) override;
    void DBMoveFirst() override;
    void DBMoveLast() override;
    void DBMoveNext() override;
    void DBMovePrevious() override;
    void DBQueryAbsolutePosition(qint64& Index) override;
    void DBQueryAllowEdit(int FieldNo, bool& Value) override;
    void DBQueryAllowZeroLength(int FieldNo, bool& Value) override;
    void DBQueryAutoIncrement(int FieldNo, bool& Value) override;
    void DBQueryBOF(bool& IsBOF) override;
    void DBQueryBookmark(Ledger::Bookmark& Bookmark) override;
    void DBQueryEOF(bool& IsEOF) override;
    void DBQueryField(int FieldNo, QVariant& Fld) override;
    void DBQueryFieldCount(int& FieldCount) override;
    void DBQueryFieldName(int FieldNo, QString& FieldName) override;
    void DBQueryFieldSize(int FieldNo, qint32& FieldSize) override;
    void DBQueryFieldType(int FieldNo, qint32& FieldType) override;
    void DBQueryRecordCount(qint64& RecordCount) override;
    void DBSaveField(int FieldNo, QVariant& Value) override;

protected:
    void SetChanged() { m_changed = true; }

private:
    bool OnGroup() const { return m_position >= 1 && m_position <= Count(); }

    std::vector<Galley::SectionGroup> m_groups;
    qint64 m_position = 0;
    bool m_changed = false;
};

// "Define Sections": the alphabet section groups of a working copy in a grid; OK writes them
// back when anything changed, Cancel and the close box write nothing. The first group's name and
// members cannot be edited; members are kept in lower case.
class frmDefineSections : public QDialog, public SectionGroupList {
    Q_OBJECT
public:
    explicit frmDefineSections(Galley::SectionGroups& Groups, QWidget* parent = nullptr);

    Ledger::Ledger* Grid;
    QPushButton* cmdAdd;
    QPushButton* cmdDelete;
    QPushButton* cmdMoveUp;
    QPushButton* cmdMoveDown;
    QLabel* lblMove;
    QPushButton* cmdOK;
    QPushButton* cmdCancel;
    HelpButton* HelpButton1;

    void cmdAdd_Click();
    void cmdDelete_Click();
    void cmdMoveUp_Click();
    void cmdMoveDown_Click();
    void cmdOK_Click();

    void KeyPress(int& KeyAscii) override;
    void EnterEdit(int FieldNo, QVariant& Value, bool& Cancel) override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void Grid_Setup();
    void Grid_CellChange(int FieldNo);

    Galley::SectionGroups& m_target;
};

// The opener: true when OK was chosen.
bool OpenDefineSections(QWidget* Parent, Galley::SectionGroups& Groups);

} // namespace TarnIndex
