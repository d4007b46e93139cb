#pragma once

#include "app/aids/ui/AidManager.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace platform {
class JetDatabase;
}

namespace TarnIndex {

class Macros;

// The macro manager: the key strings and hints of the 26 shortcuts Alt+Shift+A to Alt+Shift+Z
// in the open index's macro table. A row stands for its shortcut for good: deleting rows clears
// their macros, no row is added, and a ".mac" import places each line by its shortcut. Revert
// and Cancel bring back the macros of the moment the dialog opened. The import also reads the
// macros of a version-6 index or template.
class frmMacroManager : public AidManager {
    Q_OBJECT
public:
    explicit frmMacroManager(QWidget* parent = nullptr);
    ~frmMacroManager() override;

    Data_Generic* Data() override;
    void cmdOK_Click() override;
    void cmdCancel_Click() override;
    void cmdImport_Click() override;
    void cmdPrint_Click() override;

    // Puts the macros of a version-6 file into the program's macro list string; false (after
    // the beep and the failure message) when the file holds no version-6 configuration.
    bool GetV6Macros(const QString& Path);
    bool GetV6Macros(const platform::JetDatabase& Database);

    void DBAppendBlank() override {}
    void DBDeleteCurrentRec() override;
    void BeforePasteRecords(bool& Cancel, qint64& PasteRecordCount) override;
    void ExitCell(bool& Cancel, int FieldNo) override;

protected:
    bool OpenConnection() override { return true; }
    void ReopenRows() override;
    void TakeSnapshot() override;
    void RestoreSnapshot() override;
    void Form_QueryUnload(bool&) override {}
    void Grid_Setup() override;
    void Grid_Changed() override;

private:
    Macros& Table();
    // Reads a ".mac" list file into the 26 shortcuts, each line placed by its shortcut; the
    // message tells the lines placed and refused.
    void ImportMacFile(const QString& Path);
    std::vector<std::pair<QString, QString>> m_snapshot;
};

} // namespace TarnIndex
