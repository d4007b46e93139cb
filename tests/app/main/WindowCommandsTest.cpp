// Commands and panels of the real main window over an index file, driven as an indexer does:
// macros played from their buttons and keys, the Tools menu's maiden-name processing, and the
// found-text, replacement, reveal-codes and spell-check panels checked by what they paint.
#include "app/aids/AidObjects.h"
#include "app/aids/Macros.h"
#include "app/aids/SpellChecking.h"
#include "app/config/ConfigValues.h"
#include "app/controls/FoundTextCtrl.h"
#include "app/controls/RevealCodesCtrl.h"
#include "app/data/AppGlobals.h"
#include "app/data/Undo.h"
#include "app/frame/ui/ViewPositioning.h"
#include "app/main/CommandDispatch.h"
#include "app/search/ui/frmFind.h"
#include "controls/findreplace/TarnFindControl.h"
#include "controls/findreplace/TarnReplaceCtrl.h"
#include "controls/tabs/Tarn_TabStrip.h"
#include "platform/commandbars/CommandBars.h"
#include "platform/draw/Conversions.h"
#include "platform/system/KeyStrokes.h"
#include "tests/app/main/ProgramWindowFixture.h"
#include "tests/app/main/TipCloser.h"
#include "tests/support/Utf8Text.h"

#include <QFontMetrics>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QToolBar>
#include <QToolButton>

namespace {

using TarnIndex::DispatchEntry;

// What a text area of a panel shows: the pixels that are not its background, those of them in a
// strong colour (a hit), and the rightmost column any of them reaches (-1 for none).
struct Painted {
    int ink = 0;
    int coloured = 0;
    int right = -1;
};

Painted PaintedText(QWidget* area) {
    const QImage image = area->grab().toImage();
    const QColor background = platform::ToQColor(area->property("BackColor").toUInt());
    Painted painted;
    // Inside the sunken frame and its margin.
    for (int y = 3; y < image.height() - 3; ++y)
        for (int x = 3; x < image.width() - 3; ++x) {
            const QColor pixel = image.pixelColor(x, y);
            if (pixel == background) continue;
            ++painted.ink;
            if (pixel.hsvSaturation() > 150) ++painted.coloured;
            painted.right = std::max(painted.right, x);
        }
    return painted;
}

class WindowCommands : public ProgramWindowFixture {
protected:
    // Lets the keys a macro sends reach their controls.
    static void DeliverKeys() {
        for (int i = 0; i < 200 && platform::KeyStrokesPending(); ++i)
            QApplication::processEvents();
        QApplication::processEvents();
    }
    // The menu or toolbar item of a tool, as the user clicks it.
    QAction* Item(const char* band, const char* tool) {
        platform::Band& b = window->Toolbars()->BandByName(Q(band));
        const int index = b.IndexOf(Q(tool));
        if (index < 0 || !b.Widget() || index >= b.Widget()->actions().size()) return nullptr;
        return b.Widget()->actions().at(index);
    }
    void ClickTool(const char* tool) {
        const DispatchEntry* entry = TarnIndex::TheDispatchTable().Find(Q(tool));
        ASSERT_TRUE(entry && entry->Slot) << tool;
        entry->Slot(entry->Arguments);
    }

    tests::TipCloser tips;
};

// A macro stored with the index's macros plays as typed keys into the grid: from its toolbar
// button at once, from Alt+Shift and its letter only once the keys are let go. A shortcut
// without a macro does nothing; a macro that cannot be played says so in the "Macro Error" box.
TEST_F(WindowCommands, MacrosPlayFromTheirButtonsAndTheirKeys) {
    QList<TarnIndex::MacroRecord> macros(TarnIndex::kMacroCount);
    macros[1] = {Q("Herons{TAB}12{TAB}"), Q("Herons")};
    macros[3] = {Q("Egrets{TAB}30{TAB}"), Q("Egrets")};
    macros[4] = {Q("{LEFT 5000}"), Q("Too many")};
    TarnIndex::WriteText(Q("Editing Options"), Q("Macros"), TarnIndex::JoinMacroList(macros));
    WriteIndex([](TarnIndex::TNP7Recordset&) {});
    StartProgram({path});
    ASSERT_TRUE(window->mDB()->IsOpen());
    MainAndPageColumns();
    window->activateWindow();
    QApplication::processEvents();

    // The button: caption from the letter and the hint, without the key.
    QAction* herons = Item("tbMacros", "stMacro2");
    ASSERT_NE(herons, nullptr);
    EXPECT_EQ(herons->text(), Q("B=Herons"));
    auto* bar = qobject_cast<QToolBar*>(window->Toolbars()->BandByName(Q("tbMacros")).Widget());
    ASSERT_NE(bar, nullptr);
    QWidget* button = bar->widgetForAction(herons);
    ASSERT_NE(button, nullptr);
    // The toolbar on a line of its own, as an indexer who uses it places it, shows all its
    // buttons.
    window->insertToolBarBreak(bar);
    QApplication::processEvents();
    ASSERT_TRUE(button->isVisible() && button->isEnabled());
    QTest::mouseClick(button, Qt::LeftButton);
    DeliverKeys();
    EXPECT_EQ(StoredRecords(), "1|Herons/|12\n");

    // The keys: held down, nothing is typed yet; let go, the macro plays.
    QWidget* focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr);
    QTest::keyPress(focus, Qt::Key_D, Qt::AltModifier | Qt::ShiftModifier);
    DeliverKeys();
    EXPECT_TRUE(TarnIndex::Application::MacroPending());
    EXPECT_EQ(StoredRecords(), "1|Herons/|12\n");
    QTest::keyRelease(QApplication::focusWidget(), Qt::Key_D, Qt::AltModifier | Qt::ShiftModifier);
    DeliverKeys();
    EXPECT_FALSE(TarnIndex::Application::MacroPending());
    EXPECT_EQ(StoredRecords(), "1|Herons/|12\n2|Egrets/|30\n");
    // The pane follows the grid on its timer.
    QString pane;
    for (int i = 0; i < 100 && !(pane.contains(Q("Egrets")) && pane.contains(Q("Herons"))); ++i) {
        QTest::qWait(20);
        pane = PaneLines().join(u'|');
    }
    EXPECT_TRUE(pane.contains(Q("Egrets")) && pane.contains(Q("Herons"))) << pane.toStdString();

    // Alt+Shift+C has no macro; Alt+Shift+E's repeat count is refused.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_C, Qt::AltModifier | Qt::ShiftModifier);
    DeliverKeys();
    EXPECT_TRUE(prompts.Messages().empty());
    prompts.ExpectMessage();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_E, Qt::AltModifier | Qt::ShiftModifier);
    DeliverKeys();
    ASSERT_EQ(prompts.Messages().size(), 1u);
    EXPECT_EQ(prompts.Messages()[0].title, Q("Macro Error"));
    EXPECT_EQ(prompts.Messages()[0].prompt, Q("There are illegal characters in your macro or the "
                                              "macro is improperly formed."));
    EXPECT_EQ(StoredRecords(), "1|Herons/|12\n2|Egrets/|30\n");
}

// The Tools menu item rewrites every maiden-name marker and adds the entry under the maiden
// name, as one step that Undo takes back whole.
TEST_F(WindowCommands, ProcessMaidenNameEntriesRunsFromTheToolsMenu) {
    TarnIndex::WriteBoolean(Q("Editing Options"), Q("Maiden Names"), true);
    AddRecords({{"Smith|Mary @Jones@", "12"}, {"Brown|Ann", "3"}, {"Green|Joan @Hill", "7"}});
    StartProgram({path});
    ASSERT_TRUE(window->mDB()->IsOpen());
    const std::string before = StoredRecords();
    QAction* item = Item("ToolsBand", "miProcessMaidenNames");
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->text(), Q("Process Maiden Name Entries"));
    ASSERT_TRUE(item->isVisible() && item->isEnabled());
    item->trigger();
    EXPECT_TRUE(prompts.Messages().empty());
    EXPECT_EQ(StoredRecords(), "1|Smith/Mary (Jones)/|12\n2|Brown/Ann/|3\n3|Green/Joan (Hill)/|7\n"
                               "4|Jones/Mary/|12\n5|Hill/Joan/|7\n");
    TarnIndex::Undo& undo = TarnIndex::App::UndoObject();
    EXPECT_EQ(undo.NextUndoActionDescription(), Q("Undo Process Maiden Names"));
    undo.Undo_();
    EXPECT_EQ(StoredRecords(), before);
}

// A find in replace mode shows the hit in the found-text panel and the replacement below it,
// each drawn with the hit in its colour.
TEST_F(WindowCommands, FoundTextAndReplacementPanelsPaintTheirText) {
    AddAnimals();
    StartProgram({path});
    ASSERT_TRUE(window->mDB()->IsOpen());
    TarnIndex::frmFind& dialog = window->FindDialog();
    dialog.tabsFind()->SetStartupTab(2);
    dialog.SetMode(1);
    dialog.show();
    QApplication::processEvents();
    QLineEdit* find = dialog.FindCtrl()->Line(0)->TextBox();
    find->selectAll();
    QTest::keyClicks(find, Q("cat"));
    QLineEdit* replace = dialog.ReplaceCtrl()->Line(0)->TextBox();
    replace->selectAll();
    QTest::keyClicks(replace, Q("dog"));
    QTest::mouseClick(dialog.cmdFind(), Qt::LeftButton);
    QApplication::processEvents();

    TarnIndex::FoundTextCtrl& panel = *window->picReplace();
    ASSERT_TRUE(panel.isVisible());
    ASSERT_FALSE(panel.FindMode());
    for (QWidget* area : {panel.picFind(), panel.picReplace()}) {
        SCOPED_TRACE(area->objectName().toStdString());
        const Painted painted = PaintedText(area);
        EXPECT_GT(painted.ink, 20);
        EXPECT_GT(painted.coloured, 0) << "the hit in its colour";
    }
    // The hit's field, "Cats", is drawn whole from the area's left margin.
    const QFontMetrics metrics(panel.picFind()->font());
    EXPECT_GT(PaintedText(panel.picFind()).right, 3 + metrics.horizontalAdvance(Q("Cat")));
    dialog.hide();
}

// The reveal-codes bar draws the current cell's text with its codes shown, so wider than the
// text itself; with the bar off nothing is shown.
TEST_F(WindowCommands, RevealCodesBarPaintsTheCellWithItsCodes) {
    AddRecords({{"/b1Cats/b0", "12"}});
    StartProgram({path});
    ASSERT_TRUE(window->mDB()->IsOpen());
    Ledger::Ledger& grid = *window->Grid();
    grid.SetRowBookmark(1);
    grid.MoveMarqueeToField(2);
    ASSERT_EQ(grid.CellValue().toString(), Q("/b1Cats/b0"));
    ClickTool("miRevealCodes");
    TarnIndex::RevealCodesCtrl& bar = *window->RevealCodesControl();
    ASSERT_TRUE(bar.isVisible());
    const Painted painted = PaintedText(bar.picFind());
    EXPECT_GT(painted.ink, 20);
    QFont bold = bar.picFind()->font();
    bold.setBold(true);
    EXPECT_GT(painted.right, 3 + QFontMetrics(bold).horizontalAdvance(Q("Cats")) + 8)
        << "the codes are drawn beside the text";
    ClickTool("miRevealCodes");
    EXPECT_FALSE(bar.isVisible());
}

// While the spell check asks about a word, the found-text panel shows its record with the word in
// the hit colour.
TEST_F(WindowCommands, SpellCheckPaintsTheWordItAsksAbout) {
    AddRecords({{"Raptors|Brids of prey", "12"}});
    StartProgram({path});
    ASSERT_TRUE(window->mDB()->IsOpen());
    struct Asker : TarnIndex::SpellCheckHandler {
        TarnIndex::SpellAnswer Ask(const QString& Text, int Start, int Length,
                                   const QStringList&) override {
            words << Text.mid(Start, Length);
            painted = PaintedText(area);
            return {TarnIndex::SpellAnswer::Ignore, {}};
        }
        QWidget* area = nullptr;
        QStringList words;
        Painted painted;
    } asker;
    asker.area = window->picReplace()->picFind();
    TarnIndex::SetSpellCheckHandler(&asker);
    prompts.ExpectMessage();
    ClickTool("miSpellCheck");
    TarnIndex::SetSpellCheckHandler(nullptr);
    ASSERT_EQ(asker.words, QStringList{Q("Brids")});
    EXPECT_GT(asker.painted.ink, 20);
    EXPECT_GT(asker.painted.coloured, 0) << "the word in the hit colour";
}

} // namespace
