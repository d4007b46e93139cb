#pragma once

#include "app/aids/ui/AidManager.h"
#include "app/frame/PrintRoutines.h"

#include <QList>
#include <memory>

namespace TarnIndex {

class Acronyms;

// The acronym manager: the open index's acronyms, kept in lower case and free of spaces as they
// are typed or imported, with colour keys for the expansions, on a connection of its own to the
// index file. OK rebuilds the acronym toolbar.
class frmAcronymManager : public AidManager {
    Q_OBJECT
public:
    explicit frmAcronymManager(QWidget* parent = nullptr);
    ~frmAcronymManager() override;

    Data_Generic* Data() override;
    // The text the user was on when the dialog was opened.
    const QString& NewAcronym() const { return m_newAcronym; }
    void SetNewAcronym(const QString& Text) { m_newAcronym = Text; }
    void cmdPrint_Click() override;

    void ExitEdit(int FieldNo, QVariant& Value) override;
    void KeyDown(int& KeyCode, int& Shift) override;
    void AfterRowChange(bool& Cancel) override;

protected:
    bool OpenConnection() override;
    void TakeSnapshot() override;
    void RestoreSnapshot() override;
    void Form_Unload() override;
    void AfterOK() override;
    void AfterImport() override;
    void Grid_Setup() override;
    bool RowKeyApplies(int KeyCode) const override;

private:
    std::unique_ptr<Acronyms> m_acronyms;
    QList<AcronymRow> m_snapshot;
    QString m_newAcronym;
};

} // namespace TarnIndex
