// The formatted-index pane on the offscreen platform over records in memory: its persisted
// properties and layout, the highlight of the current line in the picture, positioning on a
// record, the navigation keys, the wheel, the scroll bar and the mouse, and a screenshot when run
// under Xvfb.
#include "tests/controls/galley/widgets/PaneFixture.h"

#include "controls/galley/widgets/GalleyEditStrip.h"
#include "controls/galley/widgets/GalleyPane.h"
#include "controls/textbox/TarnTextbox.h"
#include "platform/draw/Conversions.h"
#include "platform/richtext/RichTextBox.h"
#include "platform/system/PropertyBag.h"
#include "platform/system/SystemColors.h"
#include "platform/system/VirtualKeys.h"

#include <QApplication>
#include <QDir>
#include <QPushButton>
#include <QScrollBar>
#include <QSet>
#include <QSignalSpy>
#include <QTest>
#include <QWheelEvent>
#include <gtest/gtest.h>

using namespace Galley;

namespace {

// The system's colours as the running application has them.
quint32 Highlight() {
    return platform::ResolveColor(platform::vbHighlight);
}
quint32 Background() {
    return platform::ResolveColor(platform::vbWindowBackground);
}

} // namespace

// A new pane is disabled, in edit view, without data; the persisted properties come back as
// they were saved, and values equal to their defaults are not stored.
TEST(Pane, PersistedPropertiesRoundTrip) {
    GalleyPane fresh;
    EXPECT_FALSE(fresh.Enabled());
    EXPECT_FALSE(fresh.DataReady());
    EXPECT_EQ(fresh.Mode(), vmMaster);
    EXPECT_TRUE(fresh.AbsPositioning());
    EXPECT_TRUE(fresh.ShowLabels());

    platform::PropertyBag defaults;
    fresh.WriteProperties(defaults);
    EXPECT_TRUE(defaults.Values().isEmpty() ||
                !defaults.Contains(QStringLiteral("AbsPositioning")));

    GalleyPane first;
    first.SetAbsPositioning(false);
    first.SetShowLabels(false);
    first.SetReactToMouseWheel(false);
    first.SetCommasInsideQuotes(true);
    first.SetBackgroundColor(0x102030);
    first.SetTextColor(0x405060);
    first.SetHiddenTextColor(0x0000FF);
    first.SetMode(vmSlave);
    first.SetFontName(QStringLiteral("Courier New"));
    first.SetIgnoredWordList(QStringLiteral("a,the"));
    platform::PropertyBag bag;
    first.WriteProperties(bag);
    EXPECT_EQ(bag.ReadProperty(QStringLiteral("FontName"), QString()).toString(),
              QStringLiteral("Courier New"));

    GalleyPane second;
    second.ReadProperties(bag);
    EXPECT_FALSE(second.AbsPositioning());
    EXPECT_FALSE(second.ShowLabels());
    EXPECT_FALSE(second.ReactToMouseWheel());
    EXPECT_TRUE(second.CommasInsideQuotes());
    EXPECT_EQ(second.BackgroundColor(), 0x102030u);
    EXPECT_EQ(second.TextColor(), 0x405060u);
    EXPECT_EQ(second.HiddenTextColor(), 0x0000FFu);
    EXPECT_EQ(second.EditStrip()->txtHeading().HideColor(), 0x0000FFu);
    EXPECT_EQ(second.Mode(), vmSlave);
    EXPECT_EQ(second.FontName(), QStringLiteral("Courier New"));
    EXPECT_EQ(second.IgnoredWordList(), QStringLiteral("a,the"));
}

// A setter given the value already held marks nothing changed; the others do.
TEST(Pane, UnchangedValuesAreNotMarked) {
    GalleyPane pane;
    QSignalSpy changed(&pane, &GalleyPane::PropertyChanged);
    pane.SetMode(vmMaster);
    pane.SetAbsPositioning(true);
    EXPECT_EQ(changed.count(), 0);
    pane.SetMode(vmSlave);
    pane.SetAbsPositioning(false);
    ASSERT_EQ(changed.count(), 2);
    EXPECT_EQ(changed[0][0].toString(), QStringLiteral("Mode"));
    EXPECT_EQ(changed[1][0].toString(), QStringLiteral("AbsPositioning"));
}

// The preview's height is its height, not its width; styles outside 0 to 6 read empty.
TEST(Pane, SmallProperties) {
    Pane x(5, vmSlave);
    for (const QSize size : {QSize(400, 300), QSize(250, 500)}) {
        x.pane.resize(size);
        x.pane.Resize();
        EXPECT_EQ(x.pane.PreviewWidth(), size.width() - 24);
        EXPECT_EQ(x.pane.PreviewHeight(), size.height());
    }
    EXPECT_EQ(x.pane.HeadingStyle(7), QString());
    EXPECT_EQ(x.pane.HeadingStyle(-1), QString());
    EXPECT_NE(x.pane.HeadingStyle(0), x.pane.SeparatorStyle());
    EXPECT_EQ(x.pane.LabelColor(0), 0u);
    EXPECT_EQ(x.pane.LabelColor(10), 0u);
    EXPECT_EQ(x.pane.GetCurrentEntry(0), QStringLiteral("Heading 000\t\t\t\t\t\t"));
}

// The label strip precedes the preview when shown; the lines that fit follow the line height,
// a cut last line counted among the lines in view.
TEST(Pane, LayoutAndLinesThatFit) {
    Pane x(5, vmSlave);
    EXPECT_EQ(x.pane.Preview()->x(), 24);
    EXPECT_TRUE(x.pane.LabelStrip()->isVisibleTo(&x.pane));
    x.pane.SetShowLabels(false);
    EXPECT_EQ(x.pane.Preview()->x(), 0);
    EXPECT_FALSE(x.pane.LabelStrip()->isVisibleTo(&x.pane));

    const int t = qRound(x.pane.TextHeight(QString()));
    ASSERT_GT(t, 0);
    for (const int height : {t * 10, t * 10 + t / 2}) {
        x.pane.resize(400, height);
        x.pane.Resize();
        EXPECT_EQ(x.State().mPageLines, 10) << height;
        EXPECT_EQ(x.State().mLines, height == t * 10 ? 10 : 11) << height;
    }
    // The scroll bar stands at the preview's right edge.
    EXPECT_EQ(x.pane.ScrollBar()->geometry().right(), x.pane.Preview()->width() - 1);
}

// The current line is drawn on the highlight colour, the others on the background; the
// highlight follows the current line.
TEST(Pane, CurrentLineIsHighlighted) {
    Pane x(60);
    ASSERT_GT(x.Lines(), 5);
    ASSERT_EQ(x.pane.LineIndex(), 1);
    EXPECT_EQ(x.LinePixel(1), Highlight());
    EXPECT_EQ(x.LinePixel(2), Background());
    x.Key(Qt::Key_Down);
    x.Key(Qt::Key_Down);
    EXPECT_EQ(x.pane.LineIndex(), 3);
    EXPECT_EQ(x.LinePixel(1), Background());
    EXPECT_EQ(x.LinePixel(3), Highlight());
    // Text is drawn: some pixel of the first line differs from its background.
    const LineRecord& line = x.Line(1);
    bool ink = false;
    for (int px = 5; px < 120 && !ink; ++px)
        for (int py = line.TextTop; py < line.TextBottom && !ink; ++py)
            ink = x.Pixel(px, py) != Background();
    EXPECT_TRUE(ink);
}

// Drawing from a bookmark marks its line in light grey and keeps the current record; a
// disabled pane draws nothing and tells nothing.
TEST(Pane, DrawingFromABookmark) {
    Pane x(100);
    QSignalSpy painted(&x.pane, &GalleyPane::Painted);
    const qint32 current = x.pane.CurRec();
    x.pane.SetBookmark(x.recs[50], true);
    EXPECT_EQ(x.Top(), x.recs[50]);
    EXPECT_EQ(x.pane.CurRec(), current);
    EXPECT_EQ(x.LinePixel(1), 0xD0D0D0u);
    EXPECT_EQ(x.LinePixel(2), Background());
    EXPECT_EQ(painted.count(), 1);

    x.pane.SetEnabled(false);
    x.pane.DrawPreview(hlMainLevel, mc_Forward, false, 0);
    EXPECT_EQ(x.Top(), x.recs[50]);
    EXPECT_EQ(painted.count(), 1);
}

// The records of a selected heading are all highlighted, not the current line alone; a move
// clears the selection.
TEST(Pane, SelectedHeadingIsHighlighted) {
    Pane x(20);
    x.host.Heading = {x.Line(2).RecNo, x.Line(3).RecNo};
    x.pane.SelectHeading();
    EXPECT_EQ(x.LinePixel(1), Background());
    EXPECT_EQ(x.LinePixel(2), Highlight());
    EXPECT_EQ(x.LinePixel(3), Highlight());
    EXPECT_EQ(x.LinePixel(4), Background());
    x.Key(Qt::Key_Down);
    EXPECT_EQ(x.LinePixel(2), Highlight());
    EXPECT_EQ(x.LinePixel(3), Background());
}

// Showing a record centred puts it a quarter down the picture; by heading text, the closest
// entry at or after the path is shown; the current record is the whole record number.
TEST(Pane, PositioningOnARecord) {
    Pane x(500);
    x.pane.DisplayTopicByRecNo(x.recs[250], hlMainLevel, true);
    EXPECT_EQ(x.Current().RecNo, x.recs[250]);
    EXPECT_EQ(x.pane.CurRec(), x.recs[250]);
    const qint32 quarter = x.State().mPageLines / 4;
    EXPECT_NEAR(x.pane.LineIndex(), quarter + 1, 1);
    EXPECT_EQ(x.LinePixel(x.pane.LineIndex()), Highlight());

    x.pane.DisplayTopicByRecNo(x.recs[300], hlMainLevel, false);
    EXPECT_EQ(x.Top(), x.recs[300]);
    EXPECT_EQ(x.pane.LineIndex(), 1);

    qint32 level = 0;
    x.pane.GotoSpecificEntry(QStringLiteral("Heading 123x"), level);
    EXPECT_EQ(x.Current().RecNo, x.recs[124]);
    ASSERT_FALSE(x.announced.empty());
    EXPECT_EQ(x.announced.back().first, x.recs[124]);
}

// A time-delayed refresh leaves the rebuild of the lines for later: a move to a heading that
// follows builds them once for both; alone, the lines are built again, showing a record added
// since, when the pane is next read or the event loop runs, and only once.
TEST(Pane, TimeDelayedRefresh) {
    Pane x(60);
    GalleyState& state = x.State();
    const quint64 start = state.mFills;
    x.pane.Refresh(true);
    qint32 level = 0;
    x.pane.GotoSpecificEntry(QStringLiteral("Heading 030"), level);
    EXPECT_EQ(x.Current().RecNo, x.recs[30]);
    EXPECT_EQ(state.mFills, start + 1);

    const auto shows = [&x](qint32 RecNo) {
        for (qint32 i = 1; i <= x.Lines(); ++i)
            if (x.Line(i).RecNo == RecNo) return true;
        return false;
    };
    x.pane.MoveToFirst();
    const qint32 added = x.host.Add(QStringLiteral("Heading 001a"), QStringLiteral("7"));
    x.host.Sort(x.pane.Engine());
    ASSERT_FALSE(shows(added));

    struct Case {
        const char* name;
        bool eventLoop;
    };
    for (const Case& c : {Case{"read", false}, Case{"event loop", true}}) {
        SCOPED_TRACE(c.name);
        const quint64 before = state.mFills;
        x.pane.Refresh(true);
        x.pane.Refresh(true);
        EXPECT_EQ(state.mFills, before);
        if (c.eventLoop) {
            QCoreApplication::processEvents();
            EXPECT_EQ(state.mFills, before + 1);
        }
        EXPECT_TRUE(shows(added));
        EXPECT_EQ(state.mFills, before + 1);
        EXPECT_EQ(x.pane.CurRec(), x.Current().RecNo);
    }
}

// Down and Up move the current line and tell the host; at the bottom of the picture Down
// scrolls just far enough for the next line; at the last line of the index it stays.
TEST(Pane, EntryKeys) {
    Pane x(60);
    x.Key(Qt::Key_Down);
    EXPECT_EQ(x.pane.LineIndex(), 2);
    ASSERT_EQ(x.announced.size(), 1u);
    EXPECT_EQ(x.announced[0], std::make_pair(x.Line(2).RecNo, qint32(hlUnknownLevel)));
    x.Key(Qt::Key_Up);
    EXPECT_EQ(x.pane.LineIndex(), 1);

    const qint32 last = x.LastWhole();
    const qint32 next = x.Line(last + 1).RecNo;
    const qint32 top = x.Top();
    while (x.pane.LineIndex() < last)
        x.Key(Qt::Key_Down);
    EXPECT_EQ(x.Top(), top);
    x.Key(Qt::Key_Down);
    EXPECT_EQ(x.Current().RecNo, next);
    EXPECT_NE(x.Top(), top);
    EXPECT_EQ(x.pane.LineIndex(), x.LastWhole());

    x.Key(Qt::Key_End, Qt::ControlModifier);
    const qint32 end = x.Current().RecNo;
    EXPECT_EQ(end, x.recs.back());
    x.announced.clear();
    x.Key(Qt::Key_Down);
    EXPECT_EQ(x.Current().RecNo, end);
    EXPECT_EQ(x.announced.size(), 1u);
    x.Key(Qt::Key_Home, Qt::ControlModifier);
    EXPECT_EQ(x.Current().RecNo, x.recs.front());
    EXPECT_EQ(x.pane.LineIndex(), 1);
}

// Page Down first moves to the last whole line, then scrolls so that line is the top; Page Up
// first moves to the top line, then scrolls back a page.
TEST(Pane, PageKeys) {
    Pane x(200);
    const qint32 last = x.LastWhole();
    const qint32 lastRec = x.Line(last).RecNo;
    x.Key(Qt::Key_PageDown);
    EXPECT_EQ(x.pane.LineIndex(), last);
    x.Key(Qt::Key_PageDown);
    EXPECT_EQ(x.Top(), lastRec);
    EXPECT_EQ(x.pane.LineIndex(), x.LastWhole());
    x.Key(Qt::Key_PageUp);
    EXPECT_EQ(x.pane.LineIndex(), 1);
    EXPECT_EQ(x.Top(), lastRec);
    x.Key(Qt::Key_PageUp);
    EXPECT_EQ(x.pane.LineIndex(), 1);
    EXPECT_LT(x.State().mPreview.size(), 300u);
    EXPECT_EQ(x.Top(), x.recs.front());
    x.Key(Qt::Key_PageUp);
    EXPECT_EQ(x.Top(), x.recs.front());

    // Shift+Page Down selects the records of the lines passed.
    x.Key(Qt::Key_PageDown, Qt::ShiftModifier);
    EXPECT_GE(x.State().mSelectedRecs.size(), size_t(last));
}

// Ctrl+Alt moves tell the host nothing until Ctrl or Alt is let go, which tells it once.
TEST(Pane, CtrlAltMovesTellOnRelease) {
    Pane x(60);
    const Qt::KeyboardModifiers ctrlAlt = Qt::ControlModifier | Qt::AltModifier;
    x.Send(QEvent::KeyPress, Qt::Key_Control, Qt::NoModifier);
    x.Send(QEvent::KeyPress, Qt::Key_Alt, Qt::ControlModifier);
    for (int i = 0; i < 3; ++i) {
        x.Send(QEvent::KeyPress, Qt::Key_Down, ctrlAlt);
        x.Send(QEvent::KeyRelease, Qt::Key_Down, ctrlAlt);
    }
    EXPECT_EQ(x.pane.LineIndex(), 4);
    EXPECT_TRUE(x.announced.empty());
    x.Send(QEvent::KeyRelease, Qt::Key_Control, ctrlAlt);
    ASSERT_EQ(x.announced.size(), 1u);
    EXPECT_EQ(x.announced[0].first, x.Current().RecNo);
    x.Send(QEvent::KeyRelease, Qt::Key_Alt, Qt::AltModifier);
    EXPECT_EQ(x.announced.size(), 1u);

    // A Ctrl+Alt key that is not a move leaves nothing to tell.
    x.Send(QEvent::KeyPress, Qt::Key_Control, Qt::NoModifier);
    x.Send(QEvent::KeyPress, Qt::Key_Alt, Qt::ControlModifier);
    x.Send(QEvent::KeyRelease, Qt::Key_Alt, ctrlAlt);
    x.Send(QEvent::KeyRelease, Qt::Key_Control, Qt::ControlModifier);
    EXPECT_EQ(x.announced.size(), 1u);
}

// The host sees every key first: a key it clears does nothing; in data-entry view the pane
// acts on no key and passes no character, and the host still sees the keys.
TEST(Pane, HostSeesKeysFirst) {
    Pane x(60);
    x.host.ClearKeys = true;
    x.Key(Qt::Key_Down, Qt::ShiftModifier);
    EXPECT_EQ(x.pane.LineIndex(), 1);
    EXPECT_EQ(x.pane.ShiftState(), stUp);
    EXPECT_EQ(x.host.KeyDowns, 2); // Shift, then Down

    x.host.ClearKeys = false;
    x.pane.SetMode(vmSlave);
    x.Key(Qt::Key_Down);
    x.Key(Qt::Key_A);
    EXPECT_EQ(x.pane.LineIndex(), 1);
    EXPECT_EQ(x.host.KeyDowns, 4);
    EXPECT_EQ(x.host.KeyPresses, 0);

    // Characters that never reach a box while the pane is active.
    x.pane.SetMode(vmMaster);
    for (const qint16 c : {92, 13, 9, 27, 28}) {
        qint16 ascii = c;
        x.pane.KeyPress(ascii);
        EXPECT_EQ(ascii, 0) << c;
    }
    qint16 a = 'a';
    x.pane.KeyPress(a);
    EXPECT_EQ(a, 'a');
}

// Esc sets the Escape flag, which one reading clears, so it cancels one operation only.
TEST(Pane, EscapeFlagIsClearedAfterUse) {
    Pane x(5);
    EXPECT_FALSE(x.pane.EscapePressed());
    x.Key(Qt::Key_Escape);
    EXPECT_TRUE(x.pane.EscapePressed());
    EXPECT_FALSE(x.pane.EscapePressed());
}

// The wheel scrolls three lines a notch, adding up smaller turns and counting every notch of a
// fast turn; at the top it stays; switched off it does nothing.
TEST(Pane, WheelScrollsThreeLinesANotch) {
    Pane x(200);
    const qint32 fourth = x.Line(4).RecNo;
    x.Wheel(-60);
    EXPECT_EQ(x.Top(), x.recs.front());
    x.Wheel(-60);
    EXPECT_EQ(x.Top(), fourth);
    const qint32 tenth = x.Line(7).RecNo;
    x.Wheel(-240);
    EXPECT_EQ(x.Top(), tenth);
    x.Wheel(120);
    EXPECT_EQ(x.Top(), x.recs[6]);
    x.Wheel(480);
    EXPECT_EQ(x.Top(), x.recs.front());
    x.pane.SetReactToMouseWheel(false);
    x.Wheel(-120);
    EXPECT_EQ(x.Top(), x.recs.front());
}

// Scrolling at both ends of the index: past the top stays at the top, past the bottom shows
// the last record at the top.
TEST(Pane, ScrollingAtBothEnds) {
    Pane x(100);
    x.pane.ScrollBackward(glOneLine, 1);
    EXPECT_EQ(x.Top(), x.recs.front());
    x.pane.ScrollBackward(glOnePage, 1);
    EXPECT_EQ(x.Top(), x.recs.front());
    x.pane.ScrollToBottom();
    EXPECT_EQ(x.Top(), x.recs.back());
    x.pane.ScrollForward(glOneLine);
    EXPECT_EQ(x.Top(), x.recs.back());
    x.pane.ScrollForward(glOnePage);
    EXPECT_EQ(x.Top(), x.recs.back());
    x.pane.ScrollToTop();
    EXPECT_EQ(x.Top(), x.recs.front());
}

// With absolute positioning the bar is the top record's position: a step of one or two scrolls
// a line or a page, a jump asks the host for the record there.
TEST(Pane, AbsoluteScrollBar) {
    Pane x(300);
    QScrollBar& bar = *x.pane.ScrollBar();
    EXPECT_EQ(bar.minimum(), 0);
    EXPECT_EQ(bar.maximum(), 299);
    EXPECT_EQ(bar.value(), 0);
    const qint32 second = x.Line(2).RecNo;
    bar.setValue(1);
    EXPECT_EQ(x.Top(), second);
    EXPECT_EQ(bar.value(), 1);
    const qint32 last = x.Line(x.Lines()).RecNo;
    bar.setValue(3);
    EXPECT_EQ(x.Top(), last);
    QSignalSpy values(&x.pane, &GalleyPane::NewScrollValue);
    bar.setValue(150);
    EXPECT_EQ(x.Top(), x.recs[150]);
    EXPECT_EQ(bar.value(), 150);
    ASSERT_EQ(values.count(), 1);
    EXPECT_EQ(values[0][0].toInt(), 150);

    // Dragging the box only tells the heading there; letting it go draws from it.
    QSignalSpy scrolling(&x.pane, &GalleyPane::Scrolling);
    bar.setSliderDown(true);
    bar.setSliderPosition(200);
    ASSERT_EQ(scrolling.count(), 1);
    EXPECT_EQ(scrolling[0][0].toInt(), 200);
    EXPECT_EQ(scrolling[0][1].toString(), QStringLiteral("Heading 200"));
    EXPECT_EQ(x.Top(), x.recs[150]);
    bar.setSliderDown(false);
    EXPECT_EQ(x.Top(), x.recs[200]);
    bar.setValue(0);
    EXPECT_EQ(x.Top(), x.recs.front());
}

// Record positions beyond 32,767 reach the host and the top record whole.
TEST(Pane, ScrollBarPositionsAre32Bit) {
    Pane x(40000);
    QScrollBar& bar = *x.pane.ScrollBar();
    EXPECT_EQ(bar.maximum(), 39999);
    QSignalSpy values(&x.pane, &GalleyPane::NewScrollValue);
    bar.setValue(35000);
    EXPECT_EQ(x.Top(), x.recs[35000]);
    EXPECT_EQ(bar.value(), 35000);
    ASSERT_EQ(values.count(), 1);
    EXPECT_EQ(values[0][0].toInt(), 35000);
    const LineRecord& second = x.Line(2);
    QTest::mouseClick(x.pane.Preview(), Qt::LeftButton, Qt::NoModifier,
                      QPoint(40, (second.TopY + second.BotY) / 2));
    EXPECT_EQ(x.pane.CurRec(), x.recs[35001]);
    EXPECT_GT(x.pane.CurRec(), 32767);
}

// With relative positioning the bar has seven positions and returns to the middle after each
// move; its ends show the top and the last record.
TEST(Pane, RelativeScrollBar) {
    Pane x(300);
    x.pane.SetAbsPositioning(false);
    QScrollBar& bar = *x.pane.ScrollBar();
    EXPECT_EQ(bar.minimum(), 1);
    EXPECT_EQ(bar.maximum(), 7);
    const qint32 second = x.Line(2).RecNo;
    bar.setValue(5);
    EXPECT_EQ(x.Top(), second);
    EXPECT_EQ(bar.value(), 4);
    bar.setValue(7);
    EXPECT_EQ(x.Top(), x.recs.back());
    bar.setValue(1);
    EXPECT_EQ(x.Top(), x.recs.front());
}

// A press on a line makes it current and tells the host twice; the right button then asks for
// the context menu; with the mouse ignored nothing is selected.
TEST(Pane, MousePressSelectsTheLine) {
    Pane x(60);
    QSignalSpy menu(&x.pane, &GalleyPane::ShowContextMenu);
    QSignalSpy click(&x.pane, &GalleyPane::Click);
    const LineRecord& third = x.Line(3);
    const QPoint at(40, (third.TopY + third.BotY) / 2);
    QTest::mouseClick(x.pane.Preview(), Qt::LeftButton, Qt::NoModifier, at);
    EXPECT_EQ(x.pane.LineIndex(), 3);
    EXPECT_EQ(click.count(), 1);
    ASSERT_EQ(x.announced.size(), 2u);
    EXPECT_EQ(x.announced[0], std::make_pair(third.RecNo, qint32(hlMainLevel)));
    EXPECT_EQ(x.announced[1], std::make_pair(third.RecNo, qint32(hlUnknownLevel)));
    EXPECT_EQ(menu.count(), 0);

    const LineRecord& fifth = x.Line(5);
    QTest::mouseClick(x.pane.Preview(), Qt::RightButton, Qt::NoModifier,
                      QPoint(40, (fifth.TopY + fifth.BotY) / 2));
    EXPECT_EQ(x.pane.LineIndex(), 5);
    EXPECT_EQ(menu.count(), 1);

    x.pane.SetIgnoreMouse(true);
    QTest::mouseClick(x.pane.Preview(), Qt::LeftButton, Qt::NoModifier, at);
    EXPECT_EQ(x.pane.LineIndex(), 5);
    EXPECT_EQ(click.count(), 3);
}

// Moving down never loops on records the host no longer finds: the current record lost keeps
// the current line; the new top lost ends the scroll with the lines built.
TEST(Pane, NextEntryEndsWhenTheHostLosesRecords) {
    Pane x(60, vmBrowse);
    x.host.Lost.insert(x.Current().RecNo);
    x.Key(Qt::Key_Down);
    EXPECT_EQ(x.pane.LineIndex(), 1);
    x.host.Lost.clear();

    const qint32 last = x.LastWhole();
    while (x.pane.LineIndex() < last)
        x.Key(Qt::Key_Down);
    const qint32 next = x.Line(last + 1).RecNo;
    for (qint32 i = 2; i <= 4; ++i)
        x.host.Lost.insert(x.Line(i).RecNo);
    x.Key(Qt::Key_Down);
    EXPECT_EQ(x.Current().RecNo, next);
}

// In edit view the editor strip takes the bottom of the pane and holds the current line's texts;
// Esc puts the loaded text back, keys typed into its boxes move through the index; in
// data-entry view the preview has the whole height.
TEST(Pane, EditorStripFollowsTheCurrentLine) {
    Pane x(60);
    GalleyEditStrip& strip = *x.pane.EditStrip();
    ASSERT_TRUE(strip.isVisibleTo(&x.pane));
    EXPECT_EQ(strip.geometry().bottom(), x.pane.height() - 1);
    EXPECT_EQ(x.pane.PreviewHeight(), x.pane.height() - strip.height());
    EXPECT_EQ(strip.txtHeading().TextTarn(), QStringLiteral("Heading 000"));
    x.Key(Qt::Key_Down);
    EXPECT_EQ(strip.txtHeading().TextTarn(), QStringLiteral("Heading 001"));
    EXPECT_EQ(strip.txtPage().TextTarn(), QStringLiteral("2"));

    strip.txtHeading().SetTextTarn(QStringLiteral("typed"));
    x.Key(Qt::Key_Escape);
    EXPECT_EQ(strip.txtHeading().TextTarn(), QStringLiteral("Heading 001"));
    EXPECT_TRUE(x.pane.EscapePressed());

    QTest::keyClick(&strip.txtHeading(), Qt::Key_Down);
    EXPECT_EQ(x.pane.LineIndex(), 3);
    EXPECT_EQ(strip.txtHeading().TextTarn(), QStringLiteral("Heading 002"));

    x.pane.SetMode(vmSlave);
    EXPECT_FALSE(strip.isVisibleTo(&x.pane));
    EXPECT_EQ(x.pane.PreviewHeight(), x.pane.height());
}

// An empty index in edit view offers "<Edit Me>" selected in the heading box, so typing
// replaces it, with the hint above the boxes; other views leave the strip alone.
TEST(Pane, AnEmptyIndexOffersAHeadingToType) {
    Pane x(0);
    GalleyEditStrip& strip = *x.pane.EditStrip();
    strip.txtPage().SetTextTarn(QStringLiteral("stale"));
    x.pane.MoveToFirst();
    EXPECT_EQ(strip.txtHeading().TextTarn(), QStringLiteral("<Edit Me>"));
    EXPECT_EQ(strip.txtHeading().SelStart(), 0);
    EXPECT_EQ(strip.txtHeading().SelLength(), 9);
    EXPECT_EQ(strip.txtPage().TextTarn(), QString());
    EXPECT_TRUE(strip.EntryPath().startsWith(QStringLiteral("/y5Press Ctrl+; (Ctrl plus")));
    EXPECT_FALSE(strip.HeadingChanged()) << "filling the box is not typing";
    EXPECT_TRUE(x.announced.empty());

    QTest::keyClicks(&strip.txtHeading().Box(0), "Cats");
    EXPECT_EQ(strip.txtHeading().TextTarn(), QStringLiteral("Cats"));
    EXPECT_TRUE(strip.HeadingChanged());
    x.Key(Qt::Key_Escape);
    EXPECT_EQ(strip.txtHeading().TextTarn(), QStringLiteral("<Edit Me>"));

    Pane slave(0, vmSlave);
    slave.pane.MoveToFirst();
    EXPECT_EQ(slave.pane.EditStrip()->txtHeading().TextTarn(), QString());
}

// The close button tells the host and never keeps the focus.
TEST(Pane, CloseButton) {
    Pane x(3);
    QSignalSpy closed(&x.pane, &GalleyPane::CloseClicked);
    x.pane.CloseButton()->show();
    QTest::mouseClick(x.pane.CloseButton(), Qt::LeftButton);
    EXPECT_EQ(closed.count(), 1);
    EXPECT_EQ(x.pane.CloseButton()->focusPolicy(), Qt::NoFocus);
}

// Under Xvfb (TARN_SCREENSHOT_DIR set by the test run), the pane in a real window is saved as
// a picture for review.
TEST(PaneScreenshot, WritesThePane) {
    const QString dir = qEnvironmentVariable("TARN_SCREENSHOT_DIR");
    if (dir.isEmpty()) GTEST_SKIP() << "run under Xvfb to take the screenshot";
    Pane x(120);
    x.pane.DisplayTopicByRecNo(x.recs[40], hlMainLevel, true);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&x.pane));
    QApplication::processEvents();
    const QString path = QDir(dir).filePath(QStringLiteral("galley-pane.png"));
    ASSERT_TRUE(x.pane.grab().save(path));
    EXPECT_TRUE(QFileInfo::exists(path));
}
