#include "app/search/ui/frmFind.h"

#include "app/aids/SavedSearches.h"
#include "app/config/IndexSettings.h"
#include "app/config/PreferenceStore.h"
#include "app/config/iSearchData.h"
#include "app/controls/FoundTextCtrl.h"
#include "app/controls/HelpButton.h"
#include "app/data/ApplicationErrors.h"
#include "app/frame/EscapeFlag.h"
#include "app/frame/ui/DialogLayout.h"
#include "app/frame/ui/HelpDisplay.h"
#include "app/frame/ui/MainWindowServices.h"
#include "app/search/FindReplace.h"
#include "app/search/SearchObjects.h"
#include "app/search/ui/frmFindOptions.h"
#include "controls/findreplace/TarnFindControl.h"
#include "controls/findreplace/TarnReplaceCtrl.h"
#include "controls/galley/widgets/GalleyPane.h"
#include "controls/grid/Ledger.h"
#include "controls/tabs/Tarn_TabStrip.h"
#include "core/format/iIndexInfo.h"
#include "core/text/TarnIndexFonts.h"
#include "core/text/TarnText.h"
#include "platform/draw/FormText.h"
#include "platform/system/ModalDialogs.h"
#include "platform/system/Prompts.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <algorithm>

namespace TarnIndex {

namespace {

const QString kCurrentItem = QStringLiteral("<Current>");
constexpr int kFindHelpContext = 234;
constexpr int kReplaceHelpContext = 958;

bool Ticked(const QCheckBox* box) {
    return box->checkState() != Qt::Unchecked;
}

} // namespace

// What the find control asks of the dialog.
class frmFind::FindHost : public TarnFindReplace::TarnFindControlHost {
public:
    explicit FindHost(frmFind& dialog) : m_dialog(dialog) {}
    void Setup(QString& DelimitedFonts, qint16& SubheadingLevels) override {
        DelimitedFonts = m_dialog.AlternateFontList();
        SubheadingLevels = m_dialog.m_main.IndexConfig().IndexInfo().SubheadingLevels();
    }
    void TabToReplace(bool& Cancel) override {
        if (!m_dialog.m_replaceCtrl->isVisible()) return;
        m_dialog.m_replaceCtrl->SetControlIndex(m_dialog.m_replaceCtrl->ControlIndex());
        // The Tab has made its move and is taken here: Qt's own Tab handling would move the
        // focus on past the box.
        Cancel = false;
    }

private:
    frmFind& m_dialog;
};

frmFind::frmFind(MainWindowServices& mainWindow)
    : QDialog(mainWindow.MainWidget()), m_main(mainWindow),
      m_findHost(std::make_unique<FindHost>(*this)) {
    CreateControls();
    m_findCtrl->SetHost(m_findHost.get());

    connect(m_tabsFind, &TarnTabCtrl::Tarn_TabStrip::TabClick, this,
            [this](qint16 TabNum, const QString&) { tabsFind_TabClick(TabNum); });
    connect(m_findCtrl, &TarnFindReplace::CriteriaControl::Resize, this,
            [this](float amount) { CriteriaResized(amount, true); });
    connect(m_replaceCtrl, &TarnFindReplace::CriteriaControl::Resize, this,
            [this](float amount) { CriteriaResized(amount, false); });
    connect(m_findCtrl, &TarnFindReplace::CriteriaControl::SearchChanged, this,
            &frmFind::OnSearchChanged);
    connect(m_replaceCtrl, &TarnFindReplace::CriteriaControl::SearchChanged, this,
            &frmFind::OnSearchChanged);
    connect(m_cboDirection, &QComboBox::activated, this, [this](int index) {
        if (!m_ignoreClicks) CurrentSearch().SetDirection(index);
    });
    connect(m_cboPreviousSearches, &QComboBox::activated, this, [this](int index) {
        if (!m_ignoreClicks) RestoreSearch(m_cboPreviousSearches->itemText(index), CurrentSearch());
    });
    connect(m_cmdFind, &QPushButton::clicked, this, &frmFind::cmdFind_Click);
    connect(m_cmdReplace, &QPushButton::clicked, this, &frmFind::cmdReplace_Click);
    connect(m_cmdReplaceAll, &QPushButton::clicked, this, &frmFind::cmdReplaceAll_Click);
    connect(m_cmdOptions, &QPushButton::clicked, this, &frmFind::cmdOptions_Click);
    connect(m_cmdSave, &QPushButton::clicked, this, &frmFind::cmdSave_Click);
    connect(m_cmdReset, &QPushButton::clicked, this, &frmFind::cmdReset_Click);
    connect(m_cmdClose, &QPushButton::clicked, this, &frmFind::cmdClose_Click);

    // The dialog sees every key of its controls before they do.
    for (QWidget* child : findChildren<QWidget*>())
        child->installEventFilter(this);
    Form_Load();
}

frmFind::~frmFind() = default;

void frmFind::Run(const char* procedure, const std::function<void()>& action) {
    try {
        action();
    } catch (const platform::Error& e) {
        Errors::ShowUnexpectedError(e, QStringLiteral("frmFind"), QString::fromLatin1(procedure));
        // A run that failed is over: the dialog does not stay with only Cancel.
        if (SearchRunning()) UpdateButtonStates(0);
    }
}

QString frmFind::AlternateFontList() const {
    QStringList names;
    const TarnTextbox::TarnIndexFonts& fonts = m_main.IndexConfig().Fonts();
    for (int i = 1; i <= 9; ++i)
        names << fonts.Font(i);
    return names.join(QLatin1Char(','));
}

void frmFind::Form_Load() {
    m_loading = true;
    Application::PositionForm(this, Application::fpTopOverMainWindow, m_main.MainWidget());
    m_runFromSavedSearch = false;
    SizeWindowAtLoad();
    InitRecentSearches();
    FillDirectionList();
    m_replaceCtrl->Initialize(AlternateFontList());
    m_loading = false;
    LayoutDialog();
}

void frmFind::FillDirectionList() {
    m_ignoreClicks = true;
    m_cboDirection->clear();
    m_cboDirection->addItems(
        {QStringLiteral("All"), QStringLiteral("Forward"), QStringLiteral("Backward")});
    m_cboDirection->setCurrentIndex(0);
    m_ignoreClicks = false;
}

// ---- Public members

qint32 frmFind::Mode() const {
    return m_tabsFind->CurrentTab() == 1 ? 0 : 1;
}

void frmFind::SetMode(qint32 value) {
    Reset(false);
    m_mode = value;
    // Showing a dialog that is up already raises no show event: it is prepared here.
    if (isVisible()) Form_Activate();
}

void frmFind::SetCreateMode(bool value) {
    // A dialog not on the screen starts no search: the main window's found-text band stays as
    // it was before a new saved search is defined and after.
    if (isVisible())
        EnableFind();
    else
        FindModeControls();
    m_createMode = value;
    m_cmdSave->setDefault(value);
    if (value) m_cmdFind->setDefault(false);
    m_cmdFind->setEnabled(!value);
}

void frmFind::ClickFindTab() {
    ChooseTab(1);
}

void frmFind::ClickReplaceTab() {
    ChooseTab(2);
}

void frmFind::ChooseTab(qint16 TabNum) {
    // A strip that did not take the tab gets its handling here; one whose handling went back
    // to the other tab (the user kept the And and Or lines) is not asked again.
    const int clicks = m_tabClicks;
    m_tabsFind->SetCurrentTab(TabNum);
    if (m_tabsFind->CurrentTab() != TabNum && m_tabClicks == clicks) tabsFind_TabClick(TabNum);
}

void frmFind::SetDialogMode(qint32 value) {
    SetFindDialogMode(value);
    m_main.Flags().SearchState = value;
}

void frmFind::EnableFind() {
    FindModeControls();
    SetDialogMode(1);
    m_main.picReplace()->SetFindMode(true);
    m_main.pnlGridPreviewContainer_Resize();
}

void frmFind::SetPreviousCaption(const QString& caption) {
    if (m_lblPreviousSearches->text() == caption) return;
    m_lblPreviousSearches->setText(caption);
    // A placed label of fixed size asks nobody for room: the shown dialog fits it now.
    if (isVisible()) platform::FitControlTexts(this);
}

void frmFind::FindModeControls() {
    m_mode = 0;
    SetPreviousCaption(QStringLiteral("Pre&vious Searches:"));
    UpdateButtonStates(0);
    m_chkGroupResults->setEnabled(true);
    m_findCtrl->SetLocked(false);
    m_replaceCtrl->hide();
    m_chkWholeField->hide();
    CurrentSearch().SetSearchType(0);
    LayoutDialog();
}

bool frmFind::EnableReplace() {
    m_mode = 1;
    bool removeLines = false;
    const int count = m_findCtrl->ControlCount();
    if (count >= 2) {
        for (int i = 1; i <= count; ++i) {
            const qint32 join = m_findCtrl->FindData(i)->Options();
            if (join != TarnFindReplace::foAnd && join != TarnFindReplace::foOr) continue;
            const int answer = platform::MsgBox(
                QStringLiteral(
                    "You currently have more than one sub-searches defined using logical 'AND' "
                    "or 'OR' which are not legal as criteria during a replace function. If you "
                    "continue, all but your primary search (the first one) will be cleared. If "
                    "you want to include your sub-searches, you should group on your current "
                    "criteria and then perform the replace.\r\n\r\nContinue with replace?"),
                platform::vbYesNo + platform::vbExclamation, QStringLiteral("Important Notice"));
            if (answer == platform::vbNo) {
                // Back to the Find tab, whose handling puts the dialog in find mode.
                m_tabsFind->SetCurrentTab(1);
                return false;
            }
            removeLines = true;
        }
    }
    SetPreviousCaption(QStringLiteral("Pre&vious Replacements:"));
    m_cmdReplace->setEnabled(false);
    m_cmdReplaceAll->setEnabled(false);
    if (!m_createMode) {
        m_cmdReplace->show();
        m_cmdReplaceAll->show();
    }
    if (removeLines) {
        while (m_findCtrl->ControlCount() > 1) {
            // The window follows the last removal only.
            m_loading = m_findCtrl->ControlCount() >= 3;
            m_findCtrl->RemoveControl(2);
        }
        m_loading = false;
    }
    m_chkGroupResults->setChecked(false);
    m_chkGroupResults->setEnabled(false);
    m_chkWholeField->show();
    m_findCtrl->SetLocked(true);
    CurrentSearch().SetSearchType(1);
    SetDialogMode(2);
    m_main.picReplace()->SetFindMode(false);
    m_main.pnlGridPreviewContainer_Resize();
    LayoutDialog();
    return true;
}

void frmFind::tabsFind_TabClick(qint16 TabNum) {
    ++m_tabClicks;
    // The strip's own first choice, when it shows: the Find tab is only the default, and a
    // dialog opened for replacing goes on to the Replace tab.
    if (m_firstTabClick) {
        m_firstTabClick = false;
        if (TabNum == 1) {
            if (m_mode == 1) m_tabsFind->SetCurrentTab(2);
            return;
        }
    }
    if (TabNum == 1) {
        setProperty(HelpButton::HelpContextProperty, kFindHelpContext);
        if (m_cmdReplace->isVisible()) m_replaceCtrl->Reset();
        EnableFind();
        m_helpButton->SetTopicSuffix(QString());
    } else {
        setProperty(HelpButton::HelpContextProperty, kReplaceHelpContext);
        if (!EnableReplace()) return;
        m_helpButton->SetTopicSuffix(QStringLiteral("_Replace"));
    }
    InitRecentSearches();
    UpdateButtonStates(0);
    if (m_cmdReplace->isVisible()) {
        m_replaceCtrl->SetControlIndex(m_replaceCtrl->ControlIndex());
        m_replaceCtrl->SelectAll();
    } else {
        m_findCtrl->SetControlIndex(m_findCtrl->ControlIndex());
        m_findCtrl->SelectAll();
    }
}

void frmFind::Form_Activate() {
    if (m_activated) return;
    m_activated = true;
    if (m_mode == 1) {
        if (m_tabsFind->CurrentTab() == 2)
            EnableReplace();
        else
            ClickReplaceTab();
    } else {
        if (m_tabsFind->CurrentTab() != 1)
            ClickFindTab();
        else
            EnableFind();
    }
    InitializeFindReplaceState();
}

void frmFind::InitializeFindReplaceState() {
    const ProgramSettings& settings = ProgramPreferences();
    const qint32 option = settings.FindReplaceOptions;
    if (option == 2) {
        const QString name = m_mode == 0 ? m_lastSearchName : m_lastReplaceName;
        if (!name.isEmpty()) RestoreSearch(name, CurrentSearch());
        return;
    }
    if (option != 0 && option != 1) return;
    QString seed;
    if (m_main.Preview()->Mode() == Galley::vmSlave) {
        Ledger::Ledger* grid = m_main.Grid();
        seed = grid->Editing() ? grid->SelText() : grid->CellValue().toString();
    } else {
        seed = m_main.Preview()->CurHeadingText();
    }
    TarnTextbox::TarnText& text = *m_main.TXT();
    text.SetTarnText(seed);
    SetFindWhat(text.GetTarnText(TarnTextbox::dfPlain, false, false));
    if (option == 1 && m_mode == 0) m_chkGroupResults->setChecked(m_rememberedGroup);
}

void frmFind::InitWithSavedSearch(const QString& Data) {
    iSearchData& search = CurrentSearch();
    search.SetAll(Data);
    m_runFromSavedSearch = true;
    m_ignoreClicks = true;
    if (search.SearchType() != 1) {
        ClickFindTab();
        LoadSearch(search, false);
    } else {
        ClickFindTab();
        ClickReplaceTab();
        LoadSearch(search, true);
    }
    m_ignoreClicks = false;
}

qint32 frmFind::LastFoundField() const {
    return CurrentSearch().LastFoundField();
}

void frmFind::SetLastFoundField(qint32 value) {
    CurrentSearch().SetLastFoundField(value);
}

void frmFind::SetDirection(qint32 value) {
    m_cboDirection->setCurrentIndex(value);
    CurrentSearch().SetDirection(value);
}

void frmFind::SetFindWhat(const QString& value) {
    m_findCtrl->SetFindText(1, value);
}

void frmFind::Reset(bool SelectFindTab) {
    m_ignoreClicks = true;
    m_activated = false;
    m_cmdFind->setText(QStringLiteral("Find"));
    m_cmdReplace->setEnabled(false);
    m_cmdReplaceAll->setEnabled(false);
    if (SelectFindTab) m_tabsFind->SetCurrentTab(1);
    m_chkUsePatterns->setChecked(false);
    m_chkNot->setChecked(false);
    m_chkGroupResults->setChecked(false);
    m_cboDirection->setCurrentIndex(0);
    m_ignoreClicks = false;
    m_findCtrl->Reset();
    m_replaceCtrl->Reset();
}

iSearchData& frmFind::SearchData() {
    return CurrentSearch();
}

void frmFind::SelectAll() {
    m_findCtrl->setFocus();
    m_findCtrl->SelectAll();
}

void frmFind::SaveSearch(iSearchData& SD) {
    SD.SetFindCtrl(m_findCtrl);
    SD.SetReplaceCtrl(m_replaceCtrl);
    const int lines = m_findCtrl->ControlCount();
    SD.SetFindDataCount(qint16(lines));
    for (int i = 1; i <= lines; ++i)
        SD.FindData(i)->SetAll(m_findCtrl->FindData(i)->All());
    if (FindDialogMode() != 2) {
        SD.SetReplaceDataCount(0);
        SD.SetSearchType(0);
    } else {
        const int replaceLines = m_replaceCtrl->ControlCount();
        SD.SetReplaceDataCount(qint16(replaceLines));
        for (int i = 1; i <= replaceLines; ++i)
            SD.ReplaceData(i)->SetAll(m_replaceCtrl->ReplaceData(i)->All());
        SD.SetSearchType(1);
    }
    SD.CreateDefaultName();
    SD.SetDirection(m_cboDirection->currentIndex());
    SD.SetGroupResults(Ticked(m_chkGroupResults));
    SD.SetUsePatterns(Ticked(m_chkUsePatterns));
    SD.SetNot_(Ticked(m_chkNot));
    SD.SetWholeField(Ticked(m_chkWholeField));
}

void frmFind::LoadSearch(const iSearchData& SD, bool replaceVariant) {
    const bool ignoring = m_ignoreClicks;
    m_ignoreClicks = true;
    if (replaceVariant) {
        m_replaceCtrl->Reset();
        m_replaceCtrl->SetControlCount(SD.ReplaceDataCount());
        for (int i = 1; i <= SD.ReplaceDataCount(); ++i) {
            m_replaceCtrl->ReplaceData(i)->SetAll(SD.ReplaceData(i)->All());
            m_replaceCtrl->UpdateLogicChoice(i);
        }
        m_replaceCtrl->SetControlIndex(1);
    }
    m_findCtrl->Reset();
    m_findCtrl->SetControlCount(SD.FindDataCount());
    for (int i = 1; i <= SD.FindDataCount(); ++i) {
        m_findCtrl->FindData(i)->SetAll(SD.FindData(i)->All());
        m_findCtrl->UpdateLogicChoice(i);
    }
    m_findCtrl->SetControlIndex(1);
    m_cboDirection->setCurrentIndex(SD.Direction());
    m_chkGroupResults->setChecked(SD.GroupResults());
    m_chkUsePatterns->setChecked(SD.UsePatterns());
    m_chkNot->setChecked(SD.Not_());
    m_chkWholeField->setChecked(SD.WholeField());
    m_ignoreClicks = ignoring;
}

void frmFind::RestoreSearch(const QString& Name, iSearchData& SD) {
    QApplication::processEvents();
    m_ignoreClicks = true;
    const RecentLists lists = CurrentRecentList();
    for (int slot = 0; slot < *lists.count; ++slot) {
        const std::shared_ptr<iSearchData>& entry = (*lists.list)[size_t(slot)];
        if (!entry || entry->Name() != Name) continue;
        SD.SetAll(entry->All());
        LoadSearch(SD, FindDialogMode() == 2);
        break;
    }
    m_ignoreClicks = false;
}

// ---- Recent lists

frmFind::RecentLists frmFind::CurrentRecentList() const {
    IndexSettings& settings = m_main.IndexConfig();
    if (FindDialogMode() == 2) return {&settings.RecentReplaces, &settings.RecentReplaceCount};
    return {&settings.RecentSearches, &settings.RecentSearchCount};
}

void frmFind::AddToRecentSearches(iSearchData& search) {
    search.CreateDefaultName();
    (m_mode == 0 ? m_lastSearchName : m_lastReplaceName) = search.Name();
    const RecentLists lists = CurrentRecentList();
    IndexSettings::RecentList& list = *lists.list;
    qint16& count = *lists.count;
    for (int slot = 0; slot < count; ++slot) {
        if (list[size_t(slot)] && list[size_t(slot)]->Name() == search.Name()) {
            list[size_t(slot)]->SetAll(search.All());
            return;
        }
    }
    int target = count;
    if (count + 1 > IndexSettings::RecentSlots) {
        // The oldest entry goes; the others move down one slot.
        std::rotate(list.begin(), list.begin() + 1, list.end());
        target = IndexSettings::RecentSlots - 1;
    } else {
        ++count;
    }
    std::shared_ptr<iSearchData>& entry = list[size_t(target)];
    if (!entry) entry = std::make_shared<iSearchData>();
    entry->SetAll(search.All());
}

void frmFind::InitRecentSearches() {
    m_ignoreClicks = true;
    m_cboPreviousSearches->clear();
    m_cboPreviousSearches->addItem(kCurrentItem);
    const RecentLists lists = CurrentRecentList();
    for (int slot = *lists.count - 1; slot >= 0; --slot) {
        const std::shared_ptr<iSearchData>& entry = (*lists.list)[size_t(slot)];
        m_cboPreviousSearches->addItem(entry ? entry->Name() : QString());
    }
    m_cboPreviousSearches->setCurrentIndex(0);
    m_ignoreClicks = false;
}

// ---- Buttons

void frmFind::UpdateButtonStates(qint32 State) {
    if (State == 0) Application::ClearEscapePressed();
    m_cmdReplace->setVisible(m_mode == 1);
    m_cmdReplaceAll->setVisible(m_mode == 1);
    QPushButton* const all[] = {m_cmdFind,    m_cmdClose,   m_cmdReset,     m_cmdSave,
                                m_cmdOptions, m_cmdReplace, m_cmdReplaceAll};
    switch (State) {
    case 0:
        m_cmdFind->setText(QStringLiteral("Find"));
        m_cmdClose->setText(QStringLiteral("Close"));
        for (QPushButton* command : all)
            command->setEnabled(command != m_cmdReplace && command != m_cmdReplaceAll);
        break;
    case 1:
        m_cmdFind->setText(QStringLiteral("Find Next"));
        m_cmdClose->setText(QStringLiteral("Cancel"));
        for (QPushButton* command : all)
            command->setEnabled(command == m_cmdClose);
        break;
    case 2:
        m_cmdFind->setText(QStringLiteral("Find Next"));
        m_cmdClose->setText(QStringLiteral("Close"));
        for (QPushButton* command : all)
            command->setEnabled(true);
        break;
    default:
        return;
    }
    // During a search the program holds the dialog's input but Cancel and Esc; no control is
    // disabled for it, so the box with the focus keeps it.
}

bool frmFind::SearchRunning() const {
    return m_cmdClose->text() == QStringLiteral("Cancel");
}

void frmFind::TakeFocus() {
    activateWindow();
    if (m_focusArea == 2) {
        m_tabsFind->setFocus();
    } else if (m_focusArea == 1 && m_replaceCtrl->isVisible()) {
        m_replaceCtrl->SetControlIndex(m_replaceCtrl->ControlIndex());
    } else {
        m_findCtrl->SetControlIndex(m_findCtrl->ControlIndex());
    }
}

bool frmFind::CheckPatternGroups() {
    if (FindDialogMode() != 2 || !Ticked(m_chkUsePatterns) || m_findCtrl->ControlCount() < 2)
        return true;
    for (int i = 1; i <= m_findCtrl->ControlCount(); ++i) {
        const QString text = m_findCtrl->FindText(i);
        const qsizetype brace = text.indexOf(QLatin1Char('{'));
        if (brace < 0) continue;
        const bool escaped = brace >= 1 && text.mid(brace - 1, 3) == QStringLiteral("[{]");
        if (brace == 0 || !escaped) {
            platform::MsgBox(
                QStringLiteral("You cannot use pattern groups in find portion of a find/replace "
                               "operation if it includes AND, OR or PLUS.\r\n\r\nPlease create a "
                               "group using your boolean search first and then perform your "
                               "replace operation on the group which you should now be able to "
                               "do without using Boolean operators."));
            return false;
        }
    }
    return true;
}

void frmFind::cmdFind_Click() {
    Run("cmdFind_Click", [this] {
        m_rememberedGroup = Ticked(m_chkGroupResults);
        FindReplace& engine = FindReplaceObject();
        bool found = false;
        if (m_cmdFind->text() == QStringLiteral("Find")) {
            if (!CheckPatternGroups()) return;
            UpdateButtonStates(1);
            iSearchData& search = CurrentSearch();
            SaveSearch(search);
            AddToRecentSearches(search);
            InitRecentSearches();
            // The engine holds the program busy while it searches.
            found = engine.Find(search, false, false, -1, 0);
            if ((search.GroupResults() && found) || m_runFromSavedSearch) {
                SetDialogMode(0);
                m_runFromSavedSearch = false;
                m_main.pnlGridPreviewContainer_Resize();
                m_main.SetFocusToActiveView();
            } else {
                TakeFocus();
            }
        } else {
            UpdateButtonStates(1);
            found = engine.Find(CurrentSearch(), true, false, -1, 0);
            TakeFocus();
        }
        if (found) UpdateButtonStates(2);
    });
}

void frmFind::cmdReplace_Click() {
    Run("cmdReplace_Click", [this] {
        FindReplaceObject().Replace();
        cmdFind_Click();
        TakeFocus();
        UpdateButtonStates(2);
    });
}

void frmFind::cmdReplaceAll_Click() {
    Run("cmdReplaceAll_Click", [this] {
        UpdateButtonStates(1);
        FindReplaceObject().ReplaceAll();
        // The engine's own searches during the run leave the buttons alone: the run is over.
        UpdateButtonStates(0);
        TakeFocus();
    });
}

void frmFind::cmdSave_Click() {
    Run("cmdSave_Click", [this] {
        iSearchData& scratch = SavedSearchScratch();
        SaveSearch(scratch);
        if (m_createMode) {
            m_tag = QStringLiteral("OK");
            hide();
            return;
        }
        SavedSearches& table = SavedSearchesObject();
        qint16 free = 0;
        for (qint16 slot = 1; slot <= 20 && free == 0; ++slot)
            if (table.LocateByIndex(slot) && table.Name().isEmpty()) free = slot;
        if (free == 0) {
            platform::MsgBox(QStringLiteral("Search list is full. Please use the Saved Search "
                                            "Manager to clear at least one existing search."));
        } else {
            const qint32 type = scratch.GroupResults() ? 2 : scratch.SearchType();
            try {
                if (table.EditSearch(free, scratch.Name(), type, scratch.Execute(), scratch.All()))
                    platform::MsgBox(QStringLiteral("Your search has been saved."),
                                     platform::vbInformation, QStringLiteral("Saved"));
            } catch (const platform::Error& e) {
                platform::MsgBox(QStringLiteral("Your search could not be saved: ") +
                                     e.Description(),
                                 platform::vbExclamation, QStringLiteral("Saved"));
            }
        }
        emit SavedSearchesChanged();
        ProgramPreferences().SavedSearches = table.ConvertTableToString();
        SaveProgramSettings(ProgramPreferences());
    });
}

void frmFind::cmdClose_Click() {
    if (SearchRunning()) {
        Application::SetEscapePressed();
        return;
    }
    m_replaceCtrl->Reset();
    SetDialogMode(0);
    m_activated = false;
    hide();
    m_main.pnlGridPreviewContainer_Resize();
    m_main.SetFocusToActiveView();
}

void frmFind::cmdOptions_Click() {
    frmFindOptions options(this);
    platform::ShowModal(options);
}

void frmFind::cmdReset_Click() {
    Reset(true);
}

void frmFind::OptionClicked() {
    if (!m_ignoreClicks) UpdateButtonStates(0);
}

void frmFind::OnSearchChanged() {
    UpdateButtonStates(0);
    if (CurrentSearch().SearchType() == 0) m_cboPreviousSearches->setCurrentIndex(0);
}

// ---- Events

bool frmFind::event(QEvent* event) {
    const bool handled = QDialog::event(event);
    // The strip has chosen its startup tab by now: its own show comes first.
    if (event->type() == QEvent::Show || event->type() == QEvent::WindowActivate) Form_Activate();
    return handled;
}

bool frmFind::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress && HandleKey(static_cast<QKeyEvent*>(event))) return true;
    if (event->type() == QEvent::FocusIn) {
        if (watched == m_tabsFind)
            m_focusArea = 2;
        else if (auto* widget = qobject_cast<QWidget*>(watched)) {
            if (m_findCtrl->isAncestorOf(widget)) m_focusArea = 0;
            if (m_replaceCtrl->isAncestorOf(widget)) m_focusArea = 1;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void frmFind::keyPressEvent(QKeyEvent* event) {
    if (HandleKey(event)) return;
    QDialog::keyPressEvent(event);
}

bool frmFind::HandleKey(QKeyEvent* event) {
    const Qt::KeyboardModifiers mods =
        event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    // While a search runs only Esc acts.
    if (SearchRunning()) {
        if (event->key() == Qt::Key_Escape) cmdClose_Click();
        return true;
    }
    if (event->key() == Qt::Key_F1 && mods == Qt::NoModifier) {
        Help::ShowDialogHelp(this);
        return true;
    }
    if (mods != Qt::ControlModifier) return false;
    switch (event->key()) {
    case Qt::Key_F:
        ClickFindTab();
        return true;
    case Qt::Key_G:
        ClickFindTab();
        m_chkGroupResults->setChecked(true);
        return true;
    case Qt::Key_H:
        ClickReplaceTab();
        return true;
    case Qt::Key_R:
        Reset(true);
        return true;
    case Qt::Key_Tab:
        if (m_focusArea == 2)
            m_findCtrl->SetControlIndex(m_findCtrl->ControlIndex());
        else
            m_tabsFind->setFocus();
        return true;
    default:
        return false;
    }
}

void frmFind::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    LayoutDialog();
}

void frmFind::reject() {
    if (m_cmdClose->isEnabled()) cmdClose_Click();
}

void frmFind::hideEvent(QHideEvent* event) {
    QDialog::hideEvent(event);
    if (!event->spontaneous()) LeaveSearchState();
}

void frmFind::LeaveSearchState() {
    if (isVisible() || m_main.Flags().SearchState == 0) return;
    SetDialogMode(0);
    m_main.pnlGridPreviewContainer_Resize();
}

void frmFind::closeEvent(QCloseEvent* event) {
    event->ignore();
    if (!m_cmdClose->isEnabled()) return;
    const bool running = SearchRunning();
    cmdClose_Click();
    if (running) return;
    // The window is discarded and loaded afresh at its next use; the dialog's own state stays.
    CurrentSearch().SetSearchType(0);
    m_activated = false;
    m_findCtrl->Reset();
    m_replaceCtrl->Reset();
    m_ignoreClicks = true;
    m_chkUsePatterns->setChecked(false);
    m_chkNot->setChecked(false);
    m_chkGroupResults->setChecked(false);
    m_chkWholeField->setChecked(false);
    m_ignoreClicks = false;
    Form_Load();
}

} // namespace TarnIndex
