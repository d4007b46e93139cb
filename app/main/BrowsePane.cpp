#include "app/main/BrowsePane.h"

#include "app/data/AppGlobals.h"
#include "app/data/HeadingPaths.h"
#include "app/data/TNP7DB.h"
#include "app/data/TNP7Recordset.h"
#include "app/frame/ui/MainMenuHelpers.h"
#include "app/frame/ui/MenuChecks.h"
#include "app/frame/ui/Toolbars.h"
#include "controls/galley/widgets/GalleyPane.h"
#include "controls/grid/Ledger.h"
#include "core/format/Sorting.h"
#include "core/text/TarnText.h"
#include "platform/commandbars/CommandBars.h"
#include "platform/system/Prompts.h"
#include "platform/system/VirtualKeys.h"
#include "platform/system/WaitCursor.h"

#include <QCoreApplication>
#include <QStringList>

namespace TarnIndex {

namespace {

// The ten command menus: the menu bar's tool and its band, in the order they are switched off.
struct CommandMenu {
    const char* tool;
    const char* band;
};
constexpr CommandMenu kCommandMenus[] = {
    {"miFormat", "FormatBand"},       {"miEdit", "EditBand"},       {"miTools", "ToolsBand"},
    {"miSearch", "SearchBand"},       {"miIndex", "IndexBand"},     {"miView", "ViewBand"},
    {"miUtilities", "UtilitiesBand"}, {"miOptions", "OptionsBand"}, {"miGroup", "GroupBand"},
    {"miLabels", "LabelBand"},
};
// The order in which they are switched on again, as positions in kCommandMenus.
constexpr int kEnableOrder[] = {1, 0, 8, 4, 9, 7, 3, 2, 6, 5};

const QString kBrowseInstructions = QStringLiteral("Browse Instructions");
const QString kBrowseTip = QStringLiteral(
    "To browse, simply type the first few letters of the main heading you are seeking. You may "
    "also use the arrow keys to move within the blue browse pane. When you've located the entry "
    "you wish to see, you can exit without affecting the current index entry by pressing Esc or "
    "you can press Enter to make the entry you browsed to the current index entry.");

// A cross-reference's target path has as many slots as the views show heading levels.
constexpr int kTargetSlots = 7;

bool BrowseOpen() {
    const auto& flags = Application::Browse();
    return flags.ShowBrowsePane || flags.ShowCrossReferenceTarget;
}

LevelArray Slots(LevelArray levels) {
    while (levels.size() < kTargetSlots)
        levels.append(QString());
    return levels;
}

// Seeks Path in the "Preview" view and tells whether the record found agrees with Target above
// Level.
bool SeekTarget(TNP7Recordset& view, const QString& Path, const LevelArray& Target, int Level) {
    bool exactOnly = false;
    if (!view.GotoClosestEntry(Path, exactOnly)) return false;
    return AllParentsMatch(Slots(view.Entry().split(u'\t')), Target, Level);
}

} // namespace

QString& Application::SeekText() {
    static QString text;
    return text;
}

MainBrowse::MainBrowse(Ledger::Ledger& Grid, Galley::GalleyPane& Preview,
                       Galley::GalleyPane& BrowsePane, BrowseWindow Window)
    : m_grid(Grid), m_preview(Preview), m_browse(BrowsePane), m_window(std::move(Window)) {}

MainBrowse::~MainBrowse() = default;

bool MainBrowse::InDataEntryView() const {
    return m_preview.Mode() == Galley::vmSlave;
}

void MainBrowse::SetCaption(const QString& Caption) {
    if (m_window.SetCaption) m_window.SetCaption(Caption);
}

void MainBrowse::RestoreCaption() {
    SetCaption(Application::MainWindowCaption());
}

void MainBrowse::FocusActiveView() {
    if (m_window.SetFocusToActiveView) m_window.SetFocusToActiveView();
}

void MainBrowse::DisableCommandMenus() {
    // A pane that shows a cross-reference target and then opens for browsing switches the
    // menus off once: a second save would remember them as already off.
    if (m_menuStates[0]) return;
    platform::CommandBars& toolbars = Application::GetToolbars();
    platform::Band& menuBar = toolbars.BandByName(QStringLiteral("MainMenu"));
    for (size_t i = 0; i < std::size(kCommandMenus); ++i) {
        const QString band = QLatin1String(kCommandMenus[i].band);
        m_menuStates[i] = std::make_unique<MenuState>();
        m_menuStates[i]->SaveState(toolbars, band);
        if (platform::Tool* tool = menuBar.FindTool(QLatin1String(kCommandMenus[i].tool)))
            tool->SetEnabled(false);
        m_menuStates[i]->DisableAll(toolbars, band);
    }
}

void MainBrowse::EnableCommandMenus() {
    if (!m_menuStates[0]) return;
    platform::CommandBars& toolbars = Application::GetToolbars();
    platform::Band& menuBar = toolbars.BandByName(QStringLiteral("MainMenu"));
    for (int i : kEnableOrder) {
        m_menuStates[size_t(i)]->RestoreState(toolbars, QLatin1String(kCommandMenus[i].band));
        if (platform::Tool* tool = menuBar.FindTool(QLatin1String(kCommandMenus[i].tool)))
            tool->SetEnabled(true);
    }
    for (auto& state : m_menuStates)
        state.reset();
}

// Opens the pane for browsing when it is not yet open for browsing.
void MainBrowse::OpenForBrowsing() {
    auto& flags = Application::Browse();
    if (flags.ShowBrowsePane) return;
    flags.ShowBrowsePane = true;
    m_grid.SetAllowDragCell(false);
    DisableCommandMenus();
    m_browse.SetEnabled(true);
    m_browse.SetDataReady(true);
    m_browse.SetCloseButtonVisible(true);
    m_preview.SetIgnoreMouse(true);
    m_grid.SetIgnoreMouse(true);
    if (m_window.Relayout) m_window.Relayout();
}

void MainBrowse::ShowBrowsePane() {
    if (!InDataEntryView()) {
        bool canceled = false;
        m_preview.CheckForChanges(canceled);
    } else {
        m_grid.CommitAll();
    }
    OpenForBrowsing();
    if (TNP7Recordset* view = App::PreviewRS().get()) {
        view->MoveFirst();
        qint32 level = Galley::hlMainLevel;
        m_browse.GotoRecord(view->Bookmark().toInt(), level, true, true);
    }
    if (m_window.ShowTip) m_window.ShowTip(kBrowseTip, kBrowseInstructions, kBrowseInstructions);
    m_browse.setFocus();
}

void MainBrowse::HideBrowsePane() {
    if (!BrowseOpen()) return;
    Application::SeekText().clear();
    RestoreCaption();
    Application::Browse() = {};
    if (m_window.Relayout) m_window.Relayout();
    m_preview.SetColumnWidth(-1);
    m_preview.SetIgnoreMouse(false);
    m_grid.SetIgnoreMouse(false);
    m_preview.Refresh(true);
    EnableCommandMenus();
    FocusActiveView();
}

void MainBrowse::ShowCrossReferenceTarget(qint32 RecNo) {
    auto& flags = Application::Browse();
    if (!flags.ShowCrossReferenceTarget) {
        m_grid.SetAllowDragCell(false);
        flags.ShowCrossReferenceTarget = true;
        DisableCommandMenus();
        m_browse.SetEnabled(true);
        m_browse.SetDataReady(true);
        m_browse.SetCloseButtonVisible(true);
        if (m_window.Relayout) m_window.Relayout();
    }
    m_browse.DisplayTopicByRecNo(RecNo, Galley::hlMainLevel, false);
    m_browse.PreviousEntry();
    m_browse.NextEntry();
    FocusActiveView();
}

void MainBrowse::SeekRercordWithPreviewTarget(qint32 RecNo) {
    if (!Application::Browse().ShowBrowsePane) {
        OpenForBrowsing();
        if (m_window.ShowTip)
            m_window.ShowTip(kBrowseTip, kBrowseInstructions, kBrowseInstructions);
    }
    FocusActiveView();
    qint32 level = Galley::hlMainLevel;
    m_browse.GotoRecord(RecNo, level, true, true);
}

void MainBrowse::FollowCrossReference(const QString& XrefText) {
    const QString lower = XrefText.toLower();
    QString target;
    if (lower.startsWith(QLatin1String("see also ")))
        target = XrefText.mid(9);
    else if (lower.startsWith(QLatin1String("see ")))
        target = XrefText.mid(4);
    else
        return;
    TNP7Recordset* view = App::PreviewRS().get();
    if (!view) return;

    bool found = SeekTarget(*view, target, Slots({target}), 1);
    if (!found) {
        const LevelArray parts = target.split(QStringLiteral(", "));
        found = SeekTarget(*view, parts.join(u'\t'), Slots(parts), int(parts.size()) - 1);
    }
    if (found) {
        ShowCrossReferenceTarget(view->Record());
        return;
    }
    QString plain = target;
    if (m_window.TXT) plain = m_window.TXT().PlainText(target);
    const bool grouped = App::DB() && App::DB()->Grouped();
    platform::MsgBox(QStringLiteral("The cross-reference you clicked on: '") + plain +
                         (grouped ? QStringLiteral("' does not exist in the current group.")
                                  : QStringLiteral("' does not exist in the index.")),
                     platform::vbOKOnly);
}

void MainBrowse::IncrementalSeek(QString Text, bool Quiet) {
    const std::shared_ptr<TNP7DB> db = App::OpenDB();
    if (!db) return;
    if (db->SortingObj() && !db->SortingObj()->RecognizeFormatting()) Text = Text.toLower();
    QString& seek = Application::SeekText();
    if (Text == QLatin1String("clear")) {
        seek.clear();
        return;
    }
    const QString backspace{QChar(platform::vbKeyBack)};
    if (seek.isEmpty() && Text != backspace) {
        seek = Text;
    } else if (Text == QString(QChar(platform::vbKeyEscape))) {
        seek.clear();
        RestoreCaption();
        return;
    } else if (Text == backspace) {
        seek.chop(1);
    } else {
        seek += Text;
    }
    const QString seeking = QStringLiteral("Seeking: ");
    if (!Quiet) SetCaption(seeking + seek);

    platform::WaitCursor wait;
    TNP7Recordset* view = App::PreviewRS().get();
    if (!view) return;
    QString key = seek;
    key.replace(u';', u'\t');
    const qint32 record = key.isEmpty() ? 0 : view->FindClosestEntry(key);
    if (record > 0) {
        if (!view->FindRecord(record)) {
            platform::Beep();
        } else if (InDataEntryView() && !BrowseOpen()) {
            qint32 level = Galley::hlMainLevel;
            m_preview.GotoRecord(record, level, true, Quiet);
            if (Quiet) seek.clear();
            FocusActiveView();
        } else {
            SeekRercordWithPreviewTarget(record);
        }
    } else {
        if (!seek.isEmpty()) {
            seek.chop(1);
            SetCaption(seeking + seek);
        }
        platform::Beep();
    }
}

void MainBrowse::KeyDown(qint16& KeyCode, qint16 Shift) {
    if (!BrowseOpen()) {
        KeyCode = 0;
        return;
    }
    using namespace platform;
    const qint16 key = KeyCode;
    if (Shift == 0) {
        if (key == vbKeyPageUp || key == vbKeyPageDown || key == vbKeyUp || key == vbKeyDown)
            return;
        KeyCode = 0;
        if (key == vbKeyReturn) {
            m_preview.SetBookmark(m_preview.CurBookmark(), false);
            const qint32 record = m_browse.CurBookmark();
            qint32 level = m_browse.CurLevel();
            Application::SeekText().clear();
            RestoreCaption();
            HideBrowsePane();
            m_preview.GotoRecord(record, level, true, true);
        } else if (key == vbKeyEscape) {
            Application::SeekText().clear();
            RestoreCaption();
            HideBrowsePane();
        }
        return;
    }
    if (Shift == vbCtrlMask) {
        if (key == vbKeyHome || key == vbKeyEnd || key == vbKeyPageUp || key == vbKeyPageDown)
            return;
        KeyCode = 0;
        if (key == vbKeyReturn && InDataEntryView()) {
            const qint32 record = m_browse.CurBookmark();
            qint32 level = m_browse.CurLevel();
            HideBrowsePane();
            m_preview.GotoRecord(record, level, true, false);
            FocusActiveView();
        } else if (key == vbKeyBack) {
            IncrementalSeek(QStringLiteral("clear"), false);
        }
        return;
    }
    KeyCode = 0;
}

void MainBrowse::KeyPress(qint16& KeyAscii) {
    if (KeyAscii != platform::vbKeyBack && KeyAscii < 32) return;
    IncrementalSeek(QString(QChar(ushort(KeyAscii))), false);
    KeyAscii = 0;
}

void MainBrowse::DblClick() {
    const qint32 record = m_browse.CurBookmark();
    HideBrowsePane();
    QCoreApplication::processEvents();
    if (!InDataEntryView()) {
        m_preview.DisplayTopicByRecNo(m_browse.CurBookmark(), Galley::hlMainLevel, true);
    } else {
        m_grid.FirstCell();
        m_grid.SetRowBookmark(record);
    }
}

BrowsePaneHost::BrowsePaneHost() : MainPaneHost(PaneRole::BrowsePane) {}

void BrowsePaneHost::KeyDown(qint16& KeyCode, qint16& Shift) {
    if (m_browse) m_browse->KeyDown(KeyCode, Shift);
}

void BrowsePaneHost::KeyUp(qint16& KeyCode, qint16& Shift) {
    (void)Shift;
    KeyCode = 0;
}

void BrowsePaneHost::KeyPress(qint16& KeyAscii) {
    if (m_browse) m_browse->KeyPress(KeyAscii);
}

} // namespace TarnIndex
