#pragma once

#include "app/aids/ui/AidManager.h"

#include <QString>
#include <memory>
#include <vector>

namespace TarnIndex {

class Translations;

// The translation manager: the open index's translations in the order they are applied, on a
// connection of its own. Half-filled rows are deleted when it opens; reserved triggers, RTF
// translations whose braces do not pair up and rows in neither field kind are refused as they
// are typed. Cancel restores the rows of the moment it opened without asking; OK keeps the
// changed flag for the command that opened it.
class frmTranslationManager : public AidManager {
    Q_OBJECT
public:
    explicit frmTranslationManager(QWidget* parent = nullptr);
    ~frmTranslationManager() override;

    Data_Generic* Data() override;
    void cmdOK_Click() override;
    void cmdCancel_Click() override;
    void cmdPrint_Click() override;
    // Adds the translation that the Unicode translation generator composes.
    void cmdAddUnicode_Click();
    // Adds a row from the generator's result, the trigger and the translation joined by TAB;
    // anything else adds nothing.
    void AddUnicodeTranslation(const QString& Result);

    QPushButton* cmdAddUnicode = nullptr;

    void BeforeRowChange(Ledger::Bookmark CurrentRow, bool& Cancel) override;
    void ExitCell(bool& Cancel, int FieldNo) override;
    void KeyDown(int& KeyCode, int& Shift) override;

    // Whether a trigger is one of the texts the inline codes use.
    static bool ReservedTrigger(const QString& Text);

protected:
    bool OpenConnection() override;
    void TakeSnapshot() override;
    void RestoreSnapshot() override;
    void Form_QueryUnload(bool&) override {}
    void Form_Unload() override;
    void Grid_Setup() override;
    QList<QPushButton*> TabButtons() const override;
    bool RowKeyApplies(int KeyCode) const override;

private:
    struct Entry {
        QString Text, Translation;
        bool InEntryFields = false, InPageField = false, AllowRTF = false;
    };
    std::unique_ptr<Translations> m_translations;
    std::vector<Entry> m_snapshot;
};

} // namespace TarnIndex
