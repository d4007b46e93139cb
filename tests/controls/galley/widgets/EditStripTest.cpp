// The editor strip of the formatted index: loading the current line's heading, locators and
// cross-references, the seek error, reverting a box, the events of typing and entering the boxes
// in each mode, the keys passed on, the layout of the strip and its drawing.
#include "tests/controls/galley/GalleyFixture.h"
#include "tests/support/ScriptedPrompts.h"

#include "controls/galley/GalleyColors.h"
#include "controls/galley/widgets/GalleyEditStrip.h"
#include "controls/textbox/TarnTextbox.h"
#include "controls/textbox/TarnTextboxHost.h"
#include "platform/richtext/RichTextBox.h"

#include <QImage>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using namespace Galley;

namespace {

// The box events the host hears, as "Event:text".
struct RecordingHost : MemoryIndexHost {
    QStringList heard;
    void HeadingTextChanged(QString& t) override { heard << "HeadingTextChanged:" + t; }
    void PageTextChanged(QString& t) override { heard << "PageTextChanged:" + t; }
    void XrefTextChanged(QString& t) override { heard << "XrefTextChanged:" + t; }
    void EnterHeadingTextbox(QString& t) override { heard << "EnterHeadingTextbox:" + t; }
    void EnterPageTextbox(QString& t) override { heard << "EnterPageTextbox:" + t; }
    void EnterXrefTextbox(QString& t) override { heard << "EnterXrefTextbox:" + t; }
};

// A small index and a strip 600 pixels wide over it, in edit view.
struct Strip {
    tests::GalleySetup s;
    RecordingHost host;
    QWidget window;
    GalleyEditStrip* strip = nullptr;
    qint32 apples = 0, cherries = 0, bananas = 0, green = 0, sweet = 0, fresh = 0, grapes = 0;

    Strip() {
        apples = host.Add("/b1Apples/b0 pie", "12");
        host.Add("/b1Apples/b0 pie", "see Fruit");
        host.Add("/b1Apples/b0 pie", "15");
        host.Add("/b1Apples/b0 pie", "See also Pears");
        bananas = host.Add("bananas", "");
        green = host.Add("bananas\tgreen", "7");
        cherries = host.Add("cherries", "see Fruit");
        sweet = host.Add("dates\tdried\tsweet", "3, 4, 5");
        fresh = host.Add("figs\tfresh", "see Fruit");
        grapes = host.Add("grapes", "");
        s.index.SetSubheadingLevels(3);
        s.Apply(PresetRTF);
        s.engine.SetHost(&host);
        host.Sort(s.engine);
        strip = new GalleyEditStrip(&window, s.engine);
        strip->SetFontsAndColors(*s.index.Fonts(), 10);
        window.resize(600, 200);
        strip->resize(600, strip->StripHeight());
    }
    GalleyState& State() { return s.engine.State(); }
    // Makes a line of the given shape the current line and loads the boxes.
    void Load(LineRecord line) {
        State().mPreview = std::vector<LineRecord>(2);
        State().mPreview[1] = line;
        State().mCurPos.LineIndex = 1;
        strip->LoadEditBoxes();
    }
    QStringList Texts() {
        return {strip->txtHeading().TextTarn(), strip->txtPage().TextTarn(),
                strip->txtXrefs().TextTarn()};
    }
};

LineRecord Line(qint32 RecNo, qint32 Level) {
    LineRecord line;
    line.RecNo = RecNo;
    line.Level = Level;
    return line;
}

const QString Dash = QStringLiteral("/y4/b1 \u2014  /b0/y0/y5");

} // namespace

// Each kind of current line loads its heading, its entry's locators and cross-references, and
// the heading path drawn above the boxes.
TEST(EditStrip, LoadsTheCurrentLine) {
    struct Case {
        const char* name;
        LineRecord line;
        qint32 editRec;
        qint32 editLevel;
        QStringList texts;
        QString path;
        bool noLocators;
    };
    Strip x;
    QSignalSpy restore(x.strip, &GalleyEditStrip::RestoreFocusRequested);
    LineRecord merged = Line(x.bananas, 0);
    merged.MergedRecNo = x.green;
    LineRecord below = Line(x.fresh, 2);
    below.XrefBelowHeading = true;
    LineRecord own = Line(x.cherries, 0);
    own.XrefOwnLine = true;
    const Case cases[] = {
        {"main heading with both",
         Line(x.apples, 0),
         x.apples,
         0,
         {"/b1Apples/b0 pie", "12, 15", "see Fruit; see also Pears"},
         "/y5/b1Apples/b0 pie/y0",
         false},
        {"locators only",
         Line(x.sweet, 2),
         x.sweet,
         2,
         {"sweet", "3, 4, 5", ""},
         "/y5dates/y0" + Dash + "dried/y0" + Dash + "sweet/y0",
         false},
        {"cross-reference only",
         Line(x.cherries, 0),
         x.cherries,
         0,
         {"cherries", "", "see Fruit"},
         "/y5cherries/y0",
         false},
        {"merged deeper heading", merged, x.green, 1, {"green", "7", ""}, "/y5bananas/y0", false},
        {"cross-reference line",
         below,
         x.fresh,
         1,
         {"fresh", "", "see Fruit"},
         "/y5figs/y0" + Dash + "fresh/y0",
         false},
        {"own cross-reference line at the main level",
         own,
         x.cherries,
         0,
         {"cherries", "", "see Fruit"},
         "/y5cherries/y0",
         false},
        {"neither", Line(x.grapes, 0), x.grapes, 0, {"grapes", "", ""}, "/y5grapes/y0", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        x.strip->SetHeadingChanged(true);
        x.Load(c.line);
        EXPECT_EQ(x.Texts(), c.texts);
        EXPECT_EQ(x.strip->EditRecNo(), c.editRec);
        EXPECT_EQ(x.strip->EditLevel(), c.editLevel);
        EXPECT_EQ(x.strip->EntryPath(), c.path);
        EXPECT_EQ(x.strip->NoLocators(), c.noLocators);
        EXPECT_EQ(x.strip->SavedPage(), c.texts[1]);
        EXPECT_EQ(x.strip->SavedXrefs(), c.texts[2]);
        EXPECT_FALSE(x.strip->HeadingChanged());
        // The heading is selected whole, ready to be typed over.
        EXPECT_EQ(x.strip->txtHeading().SelStart(), 0);
        EXPECT_EQ(x.strip->txtHeading().SelLength(), x.strip->txtHeading().Text().size());
    }
    // Filling the boxes is not typing: the host hears nothing. The pane gives the focus back
    // after each load.
    EXPECT_EQ(x.host.heard, QStringList());
    EXPECT_EQ(restore.count(), qsizetype(std::size(cases)));
    // The edited heading path is cut to the edited level, and the entry's locator items keep
    // their records.
    x.Load(Line(x.sweet, 2));
    EXPECT_EQ(x.strip->EditHeading(), "dates\tdried\tsweet");
    x.Load(Line(x.apples, 0));
    ASSERT_EQ(x.State().mEditLocators.size(), 4u);
    EXPECT_EQ(x.State().mEditLocators[3].Kind, 2);
    EXPECT_EQ(x.State().mEditLocators[3].Text, "Pears");
    EXPECT_EQ(x.State().mEditLocators[3].RecNo, x.apples + 3);
}

// A current line whose record the host no longer finds is reported once and leaves the boxes
// empty, the flags and the record edited before cleared, so no commit can write to it.
TEST(EditStrip, SeekErrorEmptiesTheBoxes) {
    Strip x;
    x.Load(Line(x.apples, 0));
    x.strip->SetLocatorsChanged(true);
    tests::ScriptedPrompts prompts;
    prompts.ExpectMessage(platform::vbOK);
    QSignalSpy restore(x.strip, &GalleyEditStrip::RestoreFocusRequested);
    x.Load(Line(999, 0));
    EXPECT_EQ(restore.count(), 0);
    ASSERT_EQ(prompts.Messages().size(), 1u);
    EXPECT_EQ(prompts.Messages()[0].prompt,
              "An error occured while trying to seek the current record.");
    EXPECT_EQ(prompts.Messages()[0].buttons, platform::vbOKOnly);
    EXPECT_EQ(x.Texts(), QStringList({"", "", ""}));
    EXPECT_FALSE(x.strip->LocatorsChanged());
    EXPECT_EQ(x.strip->EditRecNo(), 0);
    EXPECT_EQ(x.strip->SavedHeading(), "");
    EXPECT_EQ(x.strip->SavedPage(), "");
}

// Outside edit view, while the pane paints, and with in-place editing the boxes stay as they
// are.
TEST(EditStrip, LoadsOnlyInEditView) {
    Strip x;
    x.Load(Line(x.apples, 0));
    const QStringList loaded = x.Texts();
    const std::function<void(bool)> settings[] = {
        [&](bool on) { x.State().mMode = on ? vmSlave : vmMaster; },
        [&](bool on) { x.State().mMode = on ? vmBrowse : vmMaster; },
        [&](bool on) { x.strip->SetPainting(on); },
        [&](bool on) { x.strip->SetEditInPlace(on); },
    };
    for (size_t i = 0; i < std::size(settings); ++i) {
        settings[i](true);
        x.Load(Line(x.cherries, 0));
        EXPECT_EQ(x.Texts(), loaded) << i;
        settings[i](false);
    }
    x.Load(Line(x.cherries, 0));
    EXPECT_EQ(x.Texts()[0], "cherries");
}

// Escape puts back the text as it was loaded, formatting included, into the active box only;
// a revert can be repeated.
TEST(EditStrip, RevertRestoresTheLoadedText) {
    Strip x;
    x.Load(Line(x.apples, 0));
    for (auto* box : {&x.strip->txtHeading(), &x.strip->txtPage(), &x.strip->txtXrefs()})
        box->SetTextTarn("typed");
    x.strip->SetActiveEditBox(acHeading);
    x.strip->RevertEditBox();
    EXPECT_EQ(x.Texts(), QStringList({"/b1Apples/b0 pie", "typed", "typed"}));
    x.strip->SetActiveEditBox(acXref);
    x.strip->RevertEditBox();
    x.strip->RevertEditBox();
    EXPECT_EQ(x.Texts(), QStringList({"/b1Apples/b0 pie", "typed", "see Fruit; see also Pears"}));
    // An in-place box is the pane's: it is reverted when the pane passes it.
    TarnTextbox::TarnTextbox inPlace;
    inPlace.SetTextTarn("typed");
    x.strip->SetActiveEditBox(acIPPage);
    x.strip->RevertEditBox();
    EXPECT_EQ(inPlace.TextTarn(), "typed");
    x.strip->RevertEditBox(&inPlace);
    EXPECT_EQ(inPlace.TextTarn(), "12, 15");
    EXPECT_EQ(x.strip->txtPage().TextTarn(), "typed");
}

// Typing in the heading box counts only in edit view; typing in the locator and
// cross-reference boxes counts in every mode.
TEST(EditStrip, TypingIsReportedByMode) {
    for (gleViewModes mode : {vmMaster, vmSlave, vmBrowse}) {
        SCOPED_TRACE(int(mode));
        Strip x;
        x.Load(Line(x.cherries, 0));
        x.State().mMode = mode;
        QTest::keyClick(&x.strip->txtHeading().Box(0), Qt::Key_End);
        QTest::keyClicks(&x.strip->txtHeading().Box(0), "s");
        QTest::keyClick(&x.strip->txtPage().Box(0), Qt::Key_9);
        QTest::keyClicks(&x.strip->txtXrefs().Box(0), "x");
        QStringList expected;
        if (mode == vmMaster) expected << "HeadingTextChanged:cherriess";
        expected << "PageTextChanged:9"
                 << "XrefTextChanged:xsee Fruit";
        EXPECT_EQ(x.host.heard, expected);
        EXPECT_EQ(x.strip->HeadingChanged(), mode == vmMaster);
        EXPECT_TRUE(x.strip->LocatorsChanged());
        EXPECT_TRUE(x.strip->XrefsChanged());
    }
}

// Entering a box makes it the active box, selects its first locator or cross-reference and
// tells the host its text.
TEST(EditStrip, EnteringSelectsTheFirstItem) {
    struct Case {
        gleActiveControl box;
        const char* text;
        int selLength; // of the locator and cross-reference boxes
        const char* event;
    };
    const Case cases[] = {
        {acPage, "12, 15, 18", 2, "EnterPageTextbox"},
        {acPage, "12", 2, "EnterPageTextbox"},
        {acPage, "", 0, "EnterPageTextbox"},
        {acXref, "see Fruit; see also Pears", 9, "EnterXrefTextbox"},
        {acXref, "see Fruit", 9, "EnterXrefTextbox"},
        {acHeading, "cherries", 8, "EnterHeadingTextbox"},
    };
    Strip x;
    x.window.show();
    x.window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&x.window));
    TarnTextbox::TarnTextbox* boxes[] = {&x.strip->txtHeading(), &x.strip->txtPage(),
                                         &x.strip->txtXrefs()};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        x.Load(Line(x.cherries, 0));
        TarnTextbox::TarnTextbox& box = *boxes[c.box];
        box.SetTextTarn(c.text);
        box.SetSelStart(1);
        x.host.heard.clear();
        x.window.setFocus();
        box.SetFocus();
        EXPECT_EQ(x.strip->ActiveEditBox(), c.box);
        if (c.box != acHeading) {
            EXPECT_EQ(box.SelStart(), 0);
            EXPECT_EQ(box.SelLength(), c.selLength);
        }
        EXPECT_EQ(x.host.heard, QStringList(QString::fromLatin1(c.event) + ":" + c.text));
    }
}

// The keys typed into the boxes go to the pane's key handler.
TEST(EditStrip, KeysGoToThePane) {
    struct Keys : TarnTextbox::TarnTextboxHost {
        QList<int> down;
        QList<int> typed;
        void KeyDown(int& KeyCode, int& Shift) override {
            down << KeyCode;
            (void)Shift;
            if (KeyCode == 0x1B) KeyCode = 0;
        }
        void KeyPress(int& KeyAscii) override { typed << KeyAscii; }
    } keys;
    Strip x;
    x.strip->SetKeyHandler(&keys);
    for (auto* box : {&x.strip->txtHeading(), &x.strip->txtPage(), &x.strip->txtXrefs()})
        QTest::keyClick(&box->Box(0), Qt::Key_A);
    QTest::keyClick(&x.strip->txtPage().Box(0), Qt::Key_Escape);
    EXPECT_EQ(keys.down, QList<int>({0x41, 0x41, 0x41, 0x1B}));
    EXPECT_EQ(keys.typed, QList<int>({'a', 'a', 'a'}));
}

// The rectangles follow the strip's width: the heading box across the strip, the locator and
// cross-reference boxes sharing it, the halves rounded to even; laying out again changes
// nothing.
TEST(EditStrip, LayoutFollowsTheWidth) {
    struct Case {
        int width;
        int half;
    };
    Strip x;
    x.window.show();
    for (const Case c : {Case{600, 285}, Case{601, 286}, Case{603, 286}, Case{604, 287}}) {
        SCOPED_TRACE(c.width);
        x.strip->resize(c.width, x.strip->height());
        const int height = x.strip->StripHeight();
        const auto& r = x.strip->EditorLayout();
        using S = GalleyEditStrip;
        const int inner = c.width - 24;
        EXPECT_EQ(r[S::erHeading].Left, 12);
        EXPECT_EQ(r[S::erHeading].Right, 12 + inner);
        EXPECT_EQ(r[S::erPage].Right, 12 + c.half);
        EXPECT_EQ(r[S::erXrefs].Left, 18 + c.half);
        EXPECT_EQ(r[S::erXrefs].Right, 18 + 2 * c.half);
        const int h = r[S::erHeading].Bottom - r[S::erHeading].Top;
        EXPECT_EQ(r[S::erPage].Bottom - r[S::erPage].Top, h);
        EXPECT_EQ(r[S::erHeading].Top, 12 + h + 2);
        EXPECT_EQ(r[S::erEntryPath].Top, 12 + (h + 5) / 10);
        EXPECT_EQ(r[S::erEntryPath].Left, r[S::erHeadingCaption].Right + 6);
        EXPECT_EQ(r[S::erPageCaption].Top, r[S::erHeading].Bottom + 4);
        EXPECT_EQ(r[S::erXrefsCaption].Top, r[S::erPageCaption].Top);
        EXPECT_EQ(r[S::erXrefsCaption].Left, 20 + c.half);
        EXPECT_EQ(r[S::erPage].Top, r[S::erPageCaption].Bottom + 2);
        EXPECT_EQ(height, r[S::erPage].Bottom + 13);
        const QRect box = x.strip->txtXrefs().geometry();
        EXPECT_EQ(box, QRect(r[S::erXrefs].Left, r[S::erXrefs].Top, c.half - 1, h - 1));
        EXPECT_EQ(x.strip->lblXRefs().pos(),
                  QPoint(r[S::erXrefsCaption].Left, r[S::erXrefsCaption].Top));
        EXPECT_EQ(x.strip->lblXRefs().font().family(), x.State().mText.DefaultFont());
        x.strip->resize(c.width, height + 1);
        x.strip->resize(c.width, height);
        EXPECT_EQ(x.strip->txtXrefs().geometry(), box);
    }
}

// The boxes take the index's default font and size and the engine's colour table.
TEST(EditStrip, FontsAndColoursOfTheBoxes) {
    Strip x;
    TarnTextbox::TarnIndexFonts fonts;
    fonts.SetDefaultFont("Liberation Mono");
    TarnTextbox::TarnIndexColors colors;
    colors.SetColor(6, 0x123456);
    x.s.engine.SetFontsAndColors(fonts, 13, colors);
    x.strip->SetFontsAndColors(fonts, 13);
    for (auto* box : {&x.strip->txtHeading(), &x.strip->txtPage(), &x.strip->txtXrefs()}) {
        EXPECT_EQ(box->FontName(), "Liberation Mono");
        EXPECT_EQ(box->FontSize(), 13.0f);
        EXPECT_EQ(box->Colors().Color(6), 0x123456u);
        EXPECT_EQ(box->Colors().Color(5), 0x505050u);
    }
}

// The strip is shaded in two bands, framed sunken, and shows the heading path in colour 5.
TEST(EditStrip, DrawsTheShadedStrip) {
    Strip x;
    x.Load(Line(x.sweet, 2));
    const QImage image = x.strip->grab().toImage();
    const int w = x.strip->width();
    const int ht = x.strip->height();
    const int fifth = qRound(ht / 5.0);
    const auto at = [&](int px, int py) { return image.pixel(px, py) & 0xFFFFFF; };
    const auto rgb = [](quint32 color) {
        return quint32(((color & 0xFF) << 16) | (color & 0xFF00) | ((color >> 16) & 0xFF));
    };
    const auto shade = [&](quint32 a, quint32 b, int y, int y0, int y1) {
        float f = float(y - y0) / float(y1 - y0);
        return rgb(ScaleColor(a, b, f));
    };
    EXPECT_EQ(at(5, 1), shade(0xE0CCC0, 0xE8E8E8, 1, 0, fifth));
    EXPECT_EQ(at(5, fifth), rgb(0xE8E8E8));
    EXPECT_EQ(at(5, ht - 3), shade(0xE8E8E8, 0xD0BCB0, ht - 3, fifth, ht));
    EXPECT_EQ(at(5, 0), 0u);
    EXPECT_EQ(at(0, ht / 2), 0u);
    EXPECT_EQ(at(w - 1, ht / 2), rgb(0x808080));
    EXPECT_EQ(at(w / 2, ht - 1), rgb(0x808080));
    // Somewhere in the path's rectangle a pixel has the path's own colour.
    const auto& r = x.strip->EditorLayout()[GalleyEditStrip::erEntryPath];
    int inColour = 0;
    for (int py = r.Top; py < r.Bottom; ++py)
        for (int px = r.Left; px < r.Right; ++px)
            inColour += at(px, py) == 0x505050u;
    EXPECT_GT(inColour, 0);
}
