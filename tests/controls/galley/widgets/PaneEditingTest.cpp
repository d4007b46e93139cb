// Editing a heading of the formatted-index pane: opening, placing and closing the in-place
// editor, the placeholder headings, a current record the host no longer finds, the Tab order
// between the boxes and the items, and the edit boxes' clipboard commands.
#include "tests/controls/galley/widgets/PaneFixture.h"
#include "tests/support/ScriptedPrompts.h"

#include "controls/galley/widgets/GalleyEditStrip.h"
#include "platform/richtext/RichTextBox.h"
#include "platform/system/SystemColors.h"

#include <QClipboard>
#include <QMimeData>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace Galley;

namespace {

// A pane editing in place, shown in an active window, over a few headings; the first carries
// two more locators and two cross-references.
using Records = std::vector<std::pair<QString, QString>>;

struct Editing : Pane {
    explicit Editing(const Records& Extra = {{"Heading 000", "15"},
                                             {"Heading 000", "see Fruit"},
                                             {"Heading 000", "see also Pears"}})
        : Pane(5, vmMaster, Extra) {
        pane.SetEditInPlace(true);
        pane.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&pane));
    }
    InPlaceEditor& Ipe() { return *pane.IPE(); }
    QStringList Texts() {
        return {Ipe().HeadingEditor().TextTarn(), Ipe().PageEditor().TextTarn(),
                Ipe().XrefEditor().TextTarn()};
    }
    TarnTextbox::TarnTextbox& Active() { return *pane.ActiveEditBoxObj(); }
    // The selected text of the active box.
    QString Selected() { return Active().SelText(); }
};

} // namespace

// The editor opens over the current line with the heading's texts, the caret at the end of the
// heading and the focus in it; it lies at the level's indent, as high as the line, as wide as
// the preview up to the scroll bar. Closing it commits once and hides it.
TEST(PaneEditing, OpensOverTheCurrentLineAndCloses) {
    Editing x;
    EXPECT_FALSE(x.pane.Editing());
    EXPECT_EQ(x.pane.EditSelStart(), -1);
    EXPECT_EQ(x.pane.EditSelLength(), 0);
    x.pane.ToggleTextEditMode();
    ASSERT_TRUE(x.Ipe().isVisible());
    EXPECT_TRUE(x.pane.Editing());
    EXPECT_EQ(x.Texts(), QStringList({"Heading 000", "1, 15", "see Fruit; see also Pears"}));
    EXPECT_EQ(x.pane.ActiveEditBox(), acIPHeading);
    EXPECT_TRUE(x.Ipe().HeadingEditor().CurrentRichTextBox().hasFocus());
    EXPECT_EQ(x.pane.EditSelStart(), 11);
    EXPECT_EQ(x.pane.EditSelLength(), 0);
    EXPECT_EQ(x.pane.EditStrip()->EditRecNo(), x.recs[0]);

    const LineRecord& line = x.Current();
    const QRect r = x.Ipe().geometry();
    EXPECT_EQ(r.left(), x.State().mFirstIndents[size_t(line.Level + 1)] + 4);
    EXPECT_EQ(r.top(), line.TopY);
    EXPECT_EQ(r.right() + 1, x.pane.Preview()->width() - x.pane.ScrollBar()->width());
    EXPECT_EQ(r.height(), qint32(x.pane.TextHeight(" ")) * line.LineCount + 2);
    EXPECT_FALSE(x.Ipe().HeadingEditor().Multiline());
    // The focus layout widens the heading box.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !x.Ipe().Animating(); }, 2000));
    // Ten rounded steps end within 5 pixels of 70 %.
    EXPECT_NEAR(x.Ipe().HeadingEditor().width(), r.width() * 0.7, 5);

    x.pane.ToggleTextEditMode();
    EXPECT_FALSE(x.Ipe().isVisible());
    EXPECT_EQ(x.pane.Commits.size(), 1u);
    EXPECT_TRUE(x.pane.Preview()->hasFocus());
}

// The keys open and close the editor: F2 and Enter toggle it, Esc puts the typed text back.
TEST(PaneEditing, KeysOpenRevertAndClose) {
    Editing x;
    x.Key(Qt::Key_F2);
    ASSERT_TRUE(x.Ipe().isVisible());
    QTest::keyClicks(&x.Ipe().HeadingEditor().CurrentRichTextBox(), "xy");
    EXPECT_EQ(x.Texts()[0], "Heading 000xy");
    EXPECT_TRUE(x.pane.EditStrip()->HeadingChanged());
    QTest::keyClick(&x.Ipe().HeadingEditor().CurrentRichTextBox(), Qt::Key_Escape);
    EXPECT_EQ(x.Texts()[0], "Heading 000");
    EXPECT_TRUE(x.pane.EscapePressed());
    QTest::keyClick(&x.Ipe().HeadingEditor().CurrentRichTextBox(), Qt::Key_Return);
    EXPECT_FALSE(x.Ipe().isVisible());
    EXPECT_EQ(x.pane.Commits.size(), 1u);
}

// A new heading's placeholder opens selected whole, so typing replaces it; the same texts in
// other letter cases are ordinary headings.
TEST(PaneEditing, PlaceholdersOpenSelected) {
    struct Case {
        const char* heading;
        bool whole;
    };
    const Case cases[] = {
        {"<Edit Me>", true},  {"<New Sub 2>", true},  {"<New Sub", true},
        {"<edit me>", false}, {"<new sub 2>", false}, {"<Edit Me> too", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.heading);
        Editing x(Records{{QString::fromLatin1(c.heading), "9"}});
        qint32 level = 0;
        x.pane.GotoRecord(x.recs.back(), level, false, true);
        x.pane.ShowInplaceEditor();
        ASSERT_EQ(x.Texts()[0], c.heading);
        const int length = int(QString::fromLatin1(c.heading).size());
        EXPECT_EQ(x.pane.EditSelStart(), c.whole ? 0 : length);
        EXPECT_EQ(x.pane.EditSelLength(), c.whole ? length : 0);
    }
}

// Outside edit view, without lines, or while Clear runs, the editor does not open; Clear
// leaves the in-place boxes as they were.
TEST(PaneEditing, OpensOnlyInEditViewWithLines) {
    Pane browse(3, vmBrowse);
    browse.pane.SetEditInPlace(true);
    browse.pane.ShowInplaceEditor();
    EXPECT_FALSE(browse.pane.IPE()->isVisible());

    Editing x;
    x.pane.ShowInplaceEditor();
    x.pane.HideInPlaceEditor();
    x.pane.Clear();
    EXPECT_EQ(x.Texts()[0], "Heading 000");
    x.pane.ShowInplaceEditor();
    EXPECT_FALSE(x.Ipe().isVisible());
}

// When the host no longer finds the current record the seek error is shown once and the editor
// opens empty, with the focus in its heading box and nothing left of the heading edited before,
// so a commit cannot write the earlier record.
TEST(PaneEditing, LostRecordOpensEmptyWithoutStaleState) {
    Editing x;
    x.pane.ShowInplaceEditor();
    x.pane.HideInPlaceEditor();
    ASSERT_EQ(x.pane.EditStrip()->EditRecNo(), x.recs[0]);
    for (qint32 rec : x.recs)
        x.host.Lost.insert(rec);
    tests::ScriptedPrompts prompts;
    prompts.ExpectMessage(platform::vbOK);
    x.pane.ShowInplaceEditor();
    ASSERT_EQ(prompts.Messages().size(), 1u);
    EXPECT_EQ(prompts.Messages()[0].prompt,
              "An error occured while trying to seek the current record.");
    EXPECT_TRUE(x.Ipe().isVisible());
    EXPECT_EQ(x.Texts(), QStringList({"", "", ""}));
    EXPECT_TRUE(x.Ipe().HeadingEditor().CurrentRichTextBox().hasFocus());
    const GalleyEditStrip& strip = *x.pane.EditStrip();
    EXPECT_EQ(strip.EditRecNo(), 0);
    EXPECT_EQ(strip.EditHeading(), "");
    EXPECT_EQ(strip.SavedHeading(), "");
    EXPECT_EQ(strip.SavedPage(), "");
    EXPECT_EQ(strip.EntryPath(), "/y5n/a/y0");
}

// Tab walks heading, each locator, each cross-reference and back to the whole heading, telling
// the host as each box is left; Shift+Tab walks the boxes backwards; Ctrl+Tab moves nothing.
TEST(PaneEditing, TabOrderBetweenBoxesAndItems) {
    Editing x;
    x.pane.ShowInplaceEditor();
    x.Ipe().PageEditor().SetText("12,  15");
    struct Step {
        qint16 shift;
        int caret; // put in the active box first; -1 leaves it
        gleActiveControl box;
        const char* selected;
        const char* exit; // the Exit event heard, if any
    };
    const Step steps[] = {
        {0, -1, acIPPage, "", "Heading:Heading 000"},
        {0, 0, acIPPage, "15", nullptr},
        {0, -1, acIPXref, "", "Page:12,  15"},
        {0, 0, acIPXref, "see also Pears", nullptr},
        {0, -1, acIPHeading, "Heading 000", "Xref:see Fruit; see also Pears"},
        {2, -1, acIPHeading, "Heading 000", nullptr},
        {1, -1, acIPXref, "", "Heading:Heading 000"},
        {1, -1, acIPPage, "", "Xref:see Fruit; see also Pears"},
        {1, -1, acIPHeading, "Heading 000", "Page:12,  15"},
    };
    int i = 0;
    for (const Step& s : steps) {
        SCOPED_TRACE(testing::Message() << "step " << i++);
        x.host.Exits.clear();
        if (s.caret >= 0) x.Active().SetSelStart(s.caret);
        x.pane.MoveToNextEditBox(s.shift);
        EXPECT_EQ(x.pane.ActiveEditBox(), s.box);
        EXPECT_TRUE(x.Active().CurrentRichTextBox().hasFocus());
        if (*s.selected) {
            EXPECT_EQ(x.Selected(), s.selected);
        }
        EXPECT_EQ(x.host.Exits, s.exit ? QStringList{s.exit} : QStringList());
    }
    // A host that rewrites the text on leaving sees it in the box.
    x.host.Rewrite = "Fruit, dried";
    x.pane.MoveToNextEditBox(0);
    EXPECT_EQ(x.Texts()[0], "Fruit, dried");
    // The Tab key itself walks too.
    x.host.Rewrite.clear();
    QTest::keyClick(&x.Active().CurrentRichTextBox(), Qt::Key_Tab);
    EXPECT_EQ(x.pane.ActiveEditBox(), acIPXref);
}

// Without an open editor, in place, copy takes the whole heading as RTF and coded text, paste
// replaces it, delete and cut turn it into "<Edit Me>", each committed at once and the editor
// closed again. In an open editor they act on the selection or the character after the caret.
TEST(PaneEditing, ClipboardCommands) {
    Editing x{Records()};
    QClipboard& clipboard = *QApplication::clipboard();
    x.pane.CopyEditText();
    EXPECT_FALSE(x.Ipe().isVisible());
    ASSERT_NE(clipboard.mimeData(), nullptr);
    EXPECT_EQ(clipboard.mimeData()->text(), "Heading 000");
    const auto rtf = platform::RichTextBox::RtfOf(*clipboard.mimeData());
    ASSERT_TRUE(rtf.has_value());
    EXPECT_TRUE(rtf->startsWith("{\\rtf"));
    EXPECT_TRUE(rtf->contains("Heading 000"));
    ASSERT_EQ(x.pane.Commits.size(), 1u);
    EXPECT_EQ(x.pane.Commits[0][0], "Heading 000");

    // Styled text on the clipboard pastes with its style.
    auto* styled = new QMimeData;
    x.Ipe().HeadingEditor().SetTextTarn("/b1Pears/b0");
    const QString pears = x.Ipe().HeadingEditor().TextRTF();
    styled->setData("text/rtf", pears.toLatin1());
    styled->setText("Pears");
    clipboard.setMimeData(styled);
    x.pane.PasteEditText();
    EXPECT_FALSE(x.Ipe().isVisible());
    ASSERT_EQ(x.pane.Commits.size(), 2u);
    EXPECT_EQ(x.pane.Commits[1][0], "/b1Pears/b0");

    clipboard.setText("Plums");
    x.pane.PasteEditText();
    ASSERT_EQ(x.pane.Commits.size(), 3u);
    EXPECT_EQ(x.pane.Commits[2][0], "Plums");

    x.pane.DeleteEditText();
    ASSERT_EQ(x.pane.Commits.size(), 4u);
    EXPECT_EQ(x.pane.Commits[3][0], "<Edit Me>");

    x.pane.CutEditText();
    EXPECT_EQ(clipboard.text(), "Heading 000");
    ASSERT_EQ(x.pane.Commits.size(), 6u);
    EXPECT_EQ(x.pane.Commits[5][0], "<Edit Me>");

    // In an open editor: the character after the caret, then the selection; copy takes the
    // selection as coded text.
    x.pane.ShowInplaceEditor();
    TarnTextbox::TarnTextbox& heading = x.Ipe().HeadingEditor();
    heading.SetTextTarn("Ab/b1cd/b0e");
    heading.SetSelStart(1);
    heading.SetSelLength(0);
    x.pane.DeleteEditText();
    EXPECT_EQ(heading.TextTarn(), "A/b1cd/b0e");
    heading.SetSelStart(1);
    heading.SetSelLength(2);
    x.pane.CopyEditText();
    EXPECT_EQ(clipboard.text(), "/b1cd/b0");
    x.pane.CutEditText();
    EXPECT_EQ(heading.TextTarn(), "Ae");
    EXPECT_TRUE(x.Ipe().isVisible());
    EXPECT_EQ(x.pane.Commits.size(), 6u);
}

// Each line marks the labels its records carry in the label strip, lowest label leftmost, each
// mark half the width for two labels, framed in black with cut corners; a line without labels
// keeps the strip's face.
TEST(PaneLabels, MarksTheLabelsOfEachLine) {
    Pane x(3);
    x.host.Add("Heading 000", "20", 3);
    x.host.Add("Heading 000", "21", 1);
    x.host.Sort(x.pane.Engine());
    x.pane.SetLabelColor(1, 0x0000FF);
    x.pane.SetLabelColor(3, 0x00FF00);
    x.pane.Initialize();
    const auto pixel = [&](int px, int py) {
        const QImage& image = x.pane.LabelImage();
        const qreal ratio = image.devicePixelRatio();
        return platform::FromQColor(image.pixelColor(int(px * ratio), int(py * ratio)));
    };
    const quint32 face = platform::ResolveColor(platform::vbButtonFace);
    const LineRecord& labelled = x.Line(1);
    ASSERT_EQ(labelled.RecNo, x.recs[0]);
    const int mid = (labelled.TopY + labelled.BotY) / 2;
    EXPECT_EQ(pixel(5, mid), 0x0000FFu);
    EXPECT_EQ(pixel(15, mid), 0x00FF00u);
    EXPECT_EQ(pixel(1, mid), 0x000000u);
    EXPECT_EQ(pixel(21, mid), 0x000000u);
    EXPECT_EQ(pixel(1, labelled.TopY + 1), face);
    EXPECT_EQ(pixel(21, labelled.BotY - 1), face);
    const LineRecord& plain = x.Line(2);
    EXPECT_EQ(pixel(5, (plain.TopY + plain.BotY) / 2), face);
    EXPECT_EQ(pixel(1, (plain.TopY + plain.BotY) / 2), face);
}

// The heading a line stands for: its own, the merged deeper heading, or on a cross-reference
// line the heading that owns it, which GetCurrentHeading leaves empty.
TEST(PaneLookups, CurrentHeadingByLineKind) {
    Editing x(Records{{"Fruit\tapples", "3"}});
    const qint32 fruit = x.recs.back();
    struct Case {
        const char* name;
        qint32 level;
        qint32 merged;
        bool xref;
        const char* current;
        const char* get;
    };
    const Case cases[] = {
        {"own heading", 0, 0, false, "Fruit", "Fruit"},
        {"merged subheading", 0, fruit, false, "apples", "apples"},
        {"cross-reference line", 1, 0, true, "Fruit", ""},
    };
    qint32 level = 0;
    x.pane.GotoRecord(fruit, level, false, true);
    LineRecord& line = x.State().mPreview[size_t(x.pane.CurIdx())];
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        line.RecNo = fruit;
        line.Level = c.level;
        line.MergedRecNo = c.merged;
        line.XrefOwnLine = c.xref;
        EXPECT_EQ(x.pane.CurrentHeading(), c.current);
        EXPECT_EQ(x.pane.GetCurrentHeading(), c.get);
    }
    EXPECT_EQ(x.pane.CurHeadingText(), line.Text);
    x.State().mCurPos.LineIndex = 0;
    EXPECT_EQ(x.pane.CurHeadingText(), "");
    EXPECT_EQ(x.pane.CurrentHeading(), "");
}

// Two calls of GotoBookmark come back to the start; a bookmark the host no longer finds is
// reported and kept; a start the host no longer finds leaves no bookmark.
TEST(PaneLookups, GotoBookmarkSwapsWithTheStart) {
    Pane x(10);
    x.pane.SetBookmark(x.recs[3], false);
    EXPECT_TRUE(x.pane.Bookmarked());
    EXPECT_EQ(x.pane.GotoBookmark(), 0);
    EXPECT_EQ(x.pane.CurRec(), x.recs[3]);
    x.pane.GotoBookmark();
    EXPECT_EQ(x.pane.CurRec(), x.recs[0]);

    x.host.Lost.insert(x.recs[3]);
    tests::ScriptedPrompts prompts;
    prompts.ExpectMessage(platform::vbOK);
    x.pane.GotoBookmark();
    ASSERT_EQ(prompts.Messages().size(), 1u);
    EXPECT_EQ(prompts.Messages()[0].title, "Notice");
    EXPECT_EQ(prompts.Messages()[0].buttons, platform::vbInformation);
    EXPECT_EQ(x.pane.CurRec(), x.recs[0]);
    x.host.Lost.clear();

    x.host.Lost.insert(x.recs[0]);
    x.pane.GotoBookmark();
    EXPECT_EQ(x.pane.CurRec(), x.recs[3]);
    EXPECT_FALSE(x.pane.Bookmarked());
}

// Refilling keeps the current line; with the top record gone it starts over from the first
// record with line 1 current.
TEST(PaneLookups, RefreshPreviewArray) {
    Pane x(60);
    qint32 level = hlMainLevel;
    x.pane.GotoRecord(x.recs[30], level, false, true);
    x.pane.NextEntry();
    const qint32 top = x.Top();
    const qint32 index = x.pane.CurIdx();
    const qint32 current = x.pane.CurRec();
    ASSERT_NE(top, x.recs[0]);
    x.pane.RefreshPreviewArray();
    EXPECT_EQ(x.Top(), top);
    EXPECT_EQ(x.pane.CurIdx(), index);
    EXPECT_EQ(x.pane.CurRec(), current);
    x.host.Lost.insert(top);
    x.pane.RefreshPreviewArray();
    EXPECT_EQ(x.Top(), x.recs[0]);
    EXPECT_EQ(x.pane.CurIdx(), 1);
    EXPECT_EQ(x.pane.CurRec(), x.recs[0]);
}

// The column width is cut to the usable width; entries match level by level, exactly; the line
// at a position includes its bottom.
TEST(PaneLookups, ColumnWidthEntriesAndLines) {
    Pane x(5);
    const qint32 usable = x.pane.Preview()->width() - x.pane.ScrollBar()->width() - 6;
    for (const auto& [value, expected] :
         {std::pair{-1, usable}, {100000, usable}, {100, 100}, {usable, usable}}) {
        x.pane.SetColumnWidth(value);
        EXPECT_EQ(x.pane.ColumnWidth(), expected) << value;
    }
    struct Match {
        const char* a;
        const char* b;
        qint32 level;
        bool match;
    };
    x.State().mSubheadingLevels = 1;
    const Match matches[] = {
        {"Cats\tDogs", "Cats\tMice", 0, true},
        {"Cats\tDogs", "Cats\tMice", 1, false},
        {"Cats\tDogs", "Cats", 1, false},
        {"cats\tDogs", "Cats\tDogs", 0, false},
        {"Cats\tDogs", "Cats\tDogs", hlUnknownLevel, true},
        {"Cats\tDogs", "Cats", hlUnknownLevel, false},
        // Levels beyond the subheading levels are not compared.
        {"Cats\tDogs\tEels", "Cats\tDogs\tFish", hlUnknownLevel, true},
    };
    for (const Match& m : matches)
        EXPECT_EQ(x.pane.EntriesMatchToLevel(m.a, m.b, m.level), m.match)
            << m.a << " / " << m.b << " at " << m.level;
    const std::pair<const char*, qint32> deepest[] = {
        {"", -1},
        {"\tDogs", -1},
        {"Cats", 0},
        {"Cats\tDogs\t\tEels", 1},
        {"a\tb\tc\td\te\tf\tg", 9},
        {"a\tb\tc\td\te\tf\tg\th", 9},
    };
    for (const auto& [entry, expected] : deepest)
        EXPECT_EQ(GalleyPane::DeepestLevelOfEntry(QString::fromUtf8(entry)), expected) << entry;
    qint32 level = -9;
    qint32 rec = -1;
    x.pane.LineAtY(float(x.Line(1).BotY), level, rec);
    EXPECT_EQ(rec, x.Line(1).RecNo);
    x.pane.LineAtY(-5, level, rec);
    EXPECT_EQ(rec, 0);
}

// Without data the preview is one empty line with the scroll bar at 0; data ready again draws
// it with line 1 current.
TEST(PaneLookups, DataReady) {
    Pane x(60);
    x.pane.NextPage();
    ASSERT_GT(x.pane.ScrollBar()->maximum(), 0);
    x.pane.SetDataReady(false);
    EXPECT_EQ(x.State().mPreview.size(), 2u);
    EXPECT_EQ(x.State().mPreview[1].RecNo, 0);
    EXPECT_EQ(x.pane.ScrollBar()->value(), 0);
    EXPECT_EQ(x.pane.ScrollBar()->maximum(), 0);
    x.State().mCurPos.LineIndex = 0;
    QSignalSpy painted(&x.pane, &GalleyPane::Painted);
    x.pane.SetDataReady(true);
    EXPECT_EQ(painted.count(), 1);
    EXPECT_EQ(x.pane.CurIdx(), 1);
    EXPECT_GT(x.Lines(), 1);
}

// The close button, when shown, sits 16 pixels in from the top right corner, also after a
// resize.
TEST(PaneLookups, CloseButtonPlacement) {
    Pane x(3);
    x.pane.SetCloseButtonVisible(true);
    EXPECT_TRUE(x.pane.CloseButtonVisible());
    const QPushButton& button = *x.pane.CloseButton();
    EXPECT_EQ(button.geometry().topLeft(), QPoint(400 - button.width() - 16, 0));
    x.pane.resize(500, 300);
    EXPECT_EQ(button.geometry().topLeft(), QPoint(500 - button.width() - 16, 0));
    x.pane.SetCloseButtonVisible(false);
    EXPECT_FALSE(x.pane.CloseButtonVisible());
}
