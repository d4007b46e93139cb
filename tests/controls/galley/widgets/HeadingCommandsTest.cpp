// The case and character-style commands on heading text: in the box being edited, and on the
// current line's heading when editing in place with the in-place editor closed.
#include "tests/controls/galley/widgets/PaneFixture.h"
#include "tests/support/ScriptedPrompts.h"

#include "controls/galley/widgets/GalleyEditStrip.h"
#include "controls/textbox/TarnTextbox.h"
#include "core/text/TarnIndexColors.h"
#include "core/text/TarnIndexFonts.h"

#include <gtest/gtest.h>

using namespace Galley;

namespace {

TEST(ConvertCase, EachActionOnItsSelection) {
    struct Case {
        gleConversionTypes action;
        QString text;
        qint16 start, length;
        QString result;
    };
    const Case cases[] = {
        {glToUpper, "apple pie", 0, 5, "APPLE pie"},
        {glToUpper, "apple pie", 0, 0, "APPLE PIE"},
        {glToLower, "APPLE PIE", 6, 3, "APPLE pie"},
        {glChangeCase, "aPPLE", 0, 0, "Apple"},
        {glFirstToUpper, "apple pie", 6, 3, "apple Pie"},
        // A letter whose capital is two letters keeps its length: the text after the selection
        // is never reached.
        {glToUpper, "\u00DFx", 0, 1, "\u00DFx"},
        {glFirstToLower, "Apple Pie", 0, 0, "apple Pie"},
        {glTitleCase, "apple of pie", 0, 0, "Apple of Pie"},
        {glInitialCap, "apple pie", 6, 3, "Apple pie"},
        {gleConversionTypes(99), "apple", 0, 0, ""},
    };
    GalleyEngine engine;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        EXPECT_EQ(engine.Edits().ConvertCase(c.action, c.text, c.start, c.length), c.result);
    }
}

struct CommandPane {
    MemoryIndexHost host;
    tests::PaneSettings settings;
    GalleyPane pane;
    qint32 apples = 0;

    CommandPane() {
        apples = host.Add("apples", "3");
        host.Add("pears", "5");
        tests::ShowPane(pane, host, settings, vmMaster);
        pane.SetCurrentRecord(apples, 0, false);
        host.ClearEvents();
    }
    TarnTextbox::TarnTextbox& Heading() { return pane.EditStrip()->txtHeading(); }
};

// In the strip's heading box the conversion changes the selection only, keeps it selected and
// leaves the commit to later.
TEST(HeadingCommands, CaseInTheBoxBeingEdited) {
    CommandPane x;
    x.pane.SetActiveEditBox(acHeading);
    x.Heading().SetSelStart(1);
    x.Heading().SetSelLength(3);
    gleConversionTypes upper = glToUpper;
    x.pane.ApplyTextCaseConversionToHeadingText(upper);
    EXPECT_EQ(x.Heading().TextTarn(), "aPPLes");
    EXPECT_EQ(x.Heading().SelStart(), 1);
    EXPECT_EQ(x.Heading().SelLength(), 3);
    EXPECT_TRUE(x.pane.EditStrip()->HeadingChanged());
    EXPECT_TRUE(x.host.Events().isEmpty());
}

// With the in-place editor closed the whole heading is renamed at once; a cross-reference line
// gets the notice instead.
TEST(HeadingCommands, CaseOnTheCurrentLine) {
    CommandPane x;
    x.pane.SetEditInPlace(true);
    x.pane.SetCurrentRecord(x.apples, 0, false);
    gleConversionTypes upper = glToUpper;
    x.pane.ApplyTextCaseConversionToHeadingText(upper);
    EXPECT_EQ(x.host.Events().value(0),
              QStringLiteral("CMDDoEdit 10 %1 0 0 0 APPLES|0|0").arg(x.apples));

    x.host.ClearEvents();
    x.pane.Engine().State().mPreview[size_t(x.pane.LineIndex())].XrefOwnLine = true;
    tests::ScriptedPrompts prompts;
    prompts.ExpectMessage();
    x.pane.ApplyTextCaseConversionToHeadingText(upper);
    EXPECT_EQ(prompts.Beeps(), 1);
    ASSERT_EQ(prompts.Messages().size(), 1u);
    EXPECT_EQ(prompts.Messages()[0].prompt, "To apply formatting to a cross-reference, you must "
                                            "bring up the in-place editor.");
    EXPECT_EQ(prompts.Messages()[0].title, "Notice");
    EXPECT_TRUE(x.host.Events().isEmpty());
}

// Styles toggle on the selection; a font toggles back to the default font, a colour does not
// toggle; plain clears every attribute but a colour of its own (ignored, hidden and note text
// are colours 1 to 3 of the box).
TEST(HeadingCommands, StylesInTheBoxBeingEdited) {
    CommandPane x;
    TarnTextbox::TarnTextbox& box = x.Heading();
    x.pane.SetActiveEditBox(acHeading);
    box.SetSelStart(0);
    box.SetSelLength(6);
    const QString before = box.TextTarn();
    auto apply = [&](gleStyleTypes style) { x.pane.ApplyStyleToHeadingText(style); };
    apply(glBold);
    EXPECT_TRUE(box.SelBold());
    apply(glBold);
    EXPECT_EQ(box.TextTarn(), before);

    const TarnTextbox::TarnText& text = x.pane.Engine().State().mText;
    apply(gleStyleTypes(glFont1 + 2));
    EXPECT_EQ(box.SelFontName(), text.Fonts()->Font(3));
    apply(gleStyleTypes(glFont1 + 2));
    EXPECT_EQ(box.SelFontName(), text.Fonts()->Font(0));

    apply(gleStyleTypes(glColor1 + 4));
    apply(gleStyleTypes(glColor1 + 4));
    EXPECT_EQ(box.SelColor(), text.Colors()->Color(5));

    for (gleStyleTypes s : {glItalic, glUnderline, glStrikeOut, glSuperscript})
        apply(s);
    apply(glPlain);
    EXPECT_FALSE(box.SelItalic());
    EXPECT_FALSE(box.SelUnderline());
    EXPECT_FALSE(box.SelStrikeOut());
    EXPECT_FALSE(box.SelSuperscript());
    EXPECT_EQ(box.SelColor(), text.Colors()->Color(5));
    // Ignored, hidden and note text are shown in their own colours, which plain takes away.
    for (gleStyleTypes s : {glIgnoreText, glHideText, glNoteText}) {
        apply(s);
        apply(glPlain);
        EXPECT_FALSE(box.SelIgnore() || box.SelHide() || box.SelNote());
    }
    EXPECT_TRUE(x.host.Events().isEmpty());
}

// With the in-place editor closed the styled heading goes to the host, and nothing is left
// marked as changed.
TEST(HeadingCommands, StyleOnTheCurrentLine) {
    CommandPane x;
    x.pane.SetEditInPlace(true);
    x.pane.SetCurrentRecord(x.apples, 0, false);
    gleStyleTypes bold = glBold;
    x.pane.ApplyStyleToHeadingText(bold);
    const QString styled = x.Heading().TextTarn();
    EXPECT_NE(styled, "apples");
    EXPECT_EQ(x.host.Events().value(0),
              QStringLiteral("CMDDoEdit 10 %1 0 0 0 %2|0|0").arg(x.apples).arg(styled));
    EXPECT_FALSE(x.pane.EditStrip()->HeadingChanged());
}

} // namespace
