// The edit view through the real main window over a real index file: an indexer edits a heading
// in place in the formatted-index pane.
#include "app/data/AppGlobals.h"
#include "app/data/Undo.h"
#include "controls/galley/widgets/InPlaceEditor.h"
#include "tests/app/main/MainWindowFixture.h"

namespace {

class EditViewWindow : public MainWindowFixture {
protected:
    // Starts on the index in edit view, editing in place, with the pane on Cats.
    void StartInEditView() {
        AddRecords({{"Cats", "12"}, {"Apes", "3"}});
        Start({path});
        ASSERT_TRUE(window->mDB()->IsOpen());
        pane().SetEditInPlace(true);
        pane().SetMode(Galley::vmMaster);
        qint32 level = Galley::hlMainLevel;
        pane().GotoRecord(1, level, true, true);
        ASSERT_EQ(pane().CurBookmark(), 1);
    }
    Galley::GalleyPane& pane() { return *window->Preview(); }
    Galley::InPlaceEditor& editor() { return *pane().IPE(); }
    // Types at the end of an in-place box, or over its whole text.
    static void Type(TarnTextbox::TarnTextbox& box, const QString& text, bool replace) {
        const int size = int(box.Text().size());
        box.SetSelStart(replace ? 0 : size);
        box.SetSelLength(replace ? size : 0);
        QTest::keyClicks(&box.CurrentRichTextBox(), text);
    }
};

// Renaming the heading and adding a locator in one editing is one undoable action, "Edit Entry",
// which Undo takes back whole.
TEST_F(EditViewWindow, RenameAndNewLocatorAreOneUndoableAction) {
    StartInEditView();
    const std::string before = StoredRecords();
    pane().ShowInplaceEditor();
    ASSERT_TRUE(editor().isVisible());
    Type(editor().HeadingEditor(), QStringLiteral("Felines"), true);
    Type(editor().PageEditor(), QStringLiteral(", 14"), false);
    QTest::keyClick(&editor().PageEditor().CurrentRichTextBox(), Qt::Key_Return);
    EXPECT_FALSE(editor().isVisible());
    EXPECT_EQ(StoredRecords(), "1|Felines/|12\n2|Apes/|3\n3|Felines/|14\n");

    TarnIndex::Undo& undo = TarnIndex::App::UndoObject();
    EXPECT_EQ(undo.NextUndoActionDescription(), QStringLiteral("Undo Edit Entry"));
    undo.Undo_();
    EXPECT_EQ(StoredRecords(), before);
    EXPECT_EQ(undo.NextUndoActionDescription(), QStringLiteral("Can't Undo"));
}

// Converting a cross-reference while a heading is open in the in-place editor first commits the
// open edit, then works on the records as committed.
TEST_F(EditViewWindow, ConvertingACrossReferenceCommitsTheOpenEditFirst) {
    StartInEditView();
    pane().ShowInplaceEditor();
    ASSERT_TRUE(pane().Editing());
    Type(editor().HeadingEditor(), QStringLiteral("Felines"), true);
    // The heading has no cross-reference to convert: the command says so after the commit.
    prompts.ExpectMessage();
    Galley::gleHeadingLevel level = Galley::hlMainLevel;
    bool duplicate = false, group = false;
    pane().ConvertCrossReference(level, duplicate, group);
    ASSERT_EQ(prompts.Messages().size(), 1u);
    EXPECT_EQ(prompts.Messages().back().title, QStringLiteral("Notice"));
    EXPECT_EQ(StoredRecords(), "1|Felines/|12\n2|Apes/|3\n");
}

// A reversed range typed as a locator stops the commit with the warning: nothing is stored and
// the locator box keeps the typed text; an elided range ("15-9" is 15 to 19) is no reversed
// range.
TEST_F(EditViewWindow, ReversedRangeStopsTheCommit) {
    StartInEditView();
    const std::string before = StoredRecords();
    pane().ShowInplaceEditor();
    Type(editor().PageEditor(), QStringLiteral(", 15-12"), false);
    prompts.ExpectMessage();
    QTest::keyClick(&editor().PageEditor().CurrentRichTextBox(), Qt::Key_Return);
    ASSERT_EQ(prompts.Messages().size(), 1u);
    EXPECT_EQ(prompts.Messages().back().title, QStringLiteral("Warning"));
    EXPECT_EQ(editor().PageEditor().Text(), QStringLiteral("12, 15-12"));
    EXPECT_EQ(StoredRecords(), before);

    pane().ShowInplaceEditor();
    Type(editor().PageEditor(), QStringLiteral(", 15-9"), false);
    QTest::keyClick(&editor().PageEditor().CurrentRichTextBox(), Qt::Key_Return);
    EXPECT_FALSE(editor().isVisible());
    EXPECT_EQ(StoredRecords(), "1|Cats/|12\n2|Apes/|3\n3|Cats/|15-19\n");
}

} // namespace
