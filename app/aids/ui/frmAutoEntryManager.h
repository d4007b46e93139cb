#pragma once

#include "app/aids/ui/AidManager.h"

#include <QString>
#include <memory>
#include <vector>

namespace TarnIndex {

class AutoEntry;

// The automatic-entry manager: the open index's automatic-entry rules on a connection of its
// own, the action and the promote character chosen from lists. Revert and a confirmed Cancel
// bring the rows back exactly as they stood when the dialog opened.
class frmAutoEntryManager : public AidManager {
    Q_OBJECT
public:
    explicit frmAutoEntryManager(QWidget* parent = nullptr);
    ~frmAutoEntryManager() override;

    Data_Generic* Data() override;
    void cmdPrint_Click() override;

protected:
    bool OpenConnection() override;
    void TakeSnapshot() override;
    void RestoreSnapshot() override;
    void Form_Unload() override;
    void Grid_Setup() override;

private:
    struct Entry {
        QString Heading;
        qint16 Action = 0;
        QString PromoteChar;
    };
    std::unique_ptr<AutoEntry> m_rules;
    std::vector<Entry> m_snapshot;
};

} // namespace TarnIndex
