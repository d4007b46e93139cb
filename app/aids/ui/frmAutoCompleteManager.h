#pragma once

#include "app/aids/ui/AidManager.h"

#include <QString>
#include <QVariant>
#include <vector>

namespace TarnIndex {

class AutoComplete;

// The auto-completion manager: the open index's auto-completion list through the program's
// auto-completion object, whose table stays open with the index. Editing a heading's text
// sets its search key at once; imports and merges read list files of text, frequency and last
// use.
class frmAutoCompleteManager : public AidManager {
    Q_OBJECT
public:
    explicit frmAutoCompleteManager(QWidget* parent = nullptr);
    ~frmAutoCompleteManager() override;

    Data_Generic* Data() override;
    // Merges a list file chosen by the user; the number of lines read, 0 when none was chosen.
    // Lines whose frequency or last use does not read are not merged; they are counted in
    // `Skipped`.
    qint32 Merge(qint32* Skipped = nullptr);
    void cmdMerge_Click() override;
    void cmdPrint_Click() override;

    void DBGotoAbsolutePosition(qint64& Index) override;
    void DBSaveField(int FieldNo, QVariant& Value) override;

protected:
    bool OpenConnection() override { return true; }
    void ReopenRows() override;
    void TakeSnapshot() override;
    void RestoreSnapshot() override;
    void AfterImport() override;
    void Grid_Setup() override;
    void Grid_CellChange(int FieldNo) override;

private:
    struct Entry {
        QString Text;
        qint32 Frequency = 0;
        QVariant LastUse; // a date, or null when the row has none
    };
    AutoComplete& List();
    std::vector<Entry> m_snapshot;
};

} // namespace TarnIndex
