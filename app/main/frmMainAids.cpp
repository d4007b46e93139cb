#include "app/aids/SpellCheckRecords.h"
#include "app/aids/SpellChecking.h"
#include "app/aids/ui/frmCharMap.h"
#include "app/aids/ui/frmSpellDialog.h"
#include "app/commands/CommandServices.h"
#include "app/commands/ui/ToolsMenu.h"
#include "app/config/IndexSettings.h"
#include "app/config/PreferenceStore.h"
#include "app/config/ProgramSettings.h"
#include "app/controls/FoundTextCtrl.h"
#include "app/data/TNP7DB.h"
#include "app/data/TNP7Recordset.h"
#include "app/frame/BusyState.h"
#include "app/frame/ui/Toolbars.h"
#include "app/main/CommandDispatch.h"
#include "app/main/SpellWord.h"
#include "app/main/frmMain.h"
#include "app/reports/ui/frmBadCrossRef.h"
#include "controls/galley/widgets/GalleyPane.h"
#include "controls/grid/Ledger.h"
#include "core/format/iIndexInfo.h"
#include "core/text/TarnIndexFonts.h"
#include "platform/commandbars/CommandBars.h"
#include "platform/richtext/RichTextBox.h"
#include "platform/runtime/Error.h"
#include "platform/spell/SpellDictionary.h"
#include "platform/system/Prompts.h"

namespace TarnIndex {

namespace {

// The Tools menu's spell-check flag is set while a run is under way (its tool is off), so no
// second run starts inside it.
class SpellCheckRunning {
public:
    SpellCheckRunning() { ToolsMenuObj().SetSpellChecking(true); }
    ~SpellCheckRunning() { ToolsMenuObj().SetSpellChecking(false); }
};

} // namespace

void frmMain::ConnectAids(bool Connect) {
    // The prompt for a typed cross-reference whose target is missing.
    ConnectBadCrossReferencePrompt(Connect);
    if (!Connect) {
        Services().ShowCharacterMap = {};
        Services().SpellCheck = {};
        return;
    }
    Services().ShowCharacterMap = [this] { ShowCharacterMap(); };
    Services().SpellCheck = [this] { SpellCheckIndex(); };
}

void frmMain::ShowCharacterMap() {
    if (!m_charMap) {
        // The main heading's font, then alternate fonts 1 to 3 of the open index.
        QStringList fonts;
        fonts << m_indexSettings->IndexInfo().HeadingStyle(0)->Font()->Name();
        for (int i = 1; i <= 3; ++i)
            fonts << m_fonts->Font(i);
        m_charMap = new frmCharMap(
            fonts,
            [this](const QString& Text, int FontIndex) { InsertCharMapText(Text, FontIndex); },
            this);
    }
    m_charMap->show();
    m_charMap->raise();
}

void frmMain::SpellCheckIndex() {
    if (!m_db || !m_db->IsOpen() || !m_db->GridRS()) return;
    if (m_preview->Mode() == Galley::vmMaster) {
        if (platform::MsgBox(QStringLiteral("You must be in Data Entry Mode to perform the spell "
                                            "check. Clicking Yes will change Tarn Index to Data "
                                            "Entry Mode. Continue?"),
                             platform::vbYesNo, QStringLiteral("Notice")) != platform::vbYes)
            return;
        const DispatchEntry* toggle = TheDispatchTable().Find(QStringLiteral("miMode"));
        if (!toggle || !toggle->Slot) {
            ReportMissingService(QStringLiteral("the switch to data-entry view"));
            return;
        }
        toggle->Slot(toggle->Arguments);
        if (m_preview->Mode() == Galley::vmMaster) return;
    }
    m_grid->CommitAll();

    // A missing dictionary is said once, before any record is checked.
    const ProgramSettings& preferences = ProgramPreferences();
    std::unique_ptr<platform::SpellDictionary> dictionary;
    try {
        dictionary = std::make_unique<platform::SpellDictionary>(preferences.MainDictionary);
        dictionary->LoadUserDictionary(preferences.UserDictionary);
    } catch (const platform::Error& error) {
        platform::MsgBox(error.Description(), platform::vbExclamation, QStringLiteral("Notice"));
        return;
    }

    const SpellCheckRunning running;
    // The index stays open under the run: commands that would close it are refused meanwhile.
    const Application::BusyScope busy;
    frmSpellDialog dialog(this);
    SpellCheckHandler* handler = InstalledSpellCheckHandler();
    SpellChecking checker(*dictionary, handler ? *handler : dialog);
    checker.ClearAll();
    connect(&checker, &SpellChecking::WordFound, this,
            [this](const QString& Text, int Start, int Length) {
                ShowSpellCheckWord(*m_grid, *m_picReplace, *TXT(), Text, Start, Length);
            });
    platform::RichTextBox box;
    const qint16 action =
        SpellCheckRecords(*m_db->GridRS(), checker, box, *m_fonts, *m_colors,
                          [this](qint32 Record) { m_grid->SetRowBookmark(Record); });
    // A record is corrected while the grid stays on its row, and the pane follows only a change
    // of row: it shows the grid's record again as now stored.
    if (const qint32 row = qint32(m_grid->RowBookmark()); row > 0)
        m_preview->RedisplayRecord(row, Galley::hlMainLevel);
    SetFocusToActiveView();
    platform::MsgBox(action == SpellChecking::kCancelled
                         ? QStringLiteral("Spell check has been cancelled.")
                         : QStringLiteral("Spell check is complete."));
    SetFocusToActiveView();
}

} // namespace TarnIndex
