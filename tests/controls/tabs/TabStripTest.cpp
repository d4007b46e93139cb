#include "controls/tabs/Common.h"
#include "controls/tabs/Tarn_TabStrip.h"
#include "platform/runtime/Error.h"
#include "platform/system/PropertyBag.h"
#include "tests/controls/tabs/TestStrip.h"
#include "tests/support/ErrorNumberOf.h"

#include <QApplication>
#include <QDialog>
#include <QFocusEvent>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

using namespace TarnTabCtrl;
using tests::TestStrip;

namespace {

QStringList Events(std::initializer_list<const char*> events) {
    QStringList list;
    for (const char* e : events)
        list << QString::fromLatin1(e);
    return list;
}

// A dialog holding one strip read from stored properties and shown.
struct StripDialog {
    explicit StripDialog(const QString& captions, int count) {
        platform::PropertyBag bag;
        bag.SetValues(
            {{QStringLiteral("Captions"), captions}, {QStringLiteral("TabCount"), count}});
        strip->ReadProperties(bag);
        dialog->show();
    }
    std::unique_ptr<QDialog> dialog = std::make_unique<QDialog>();
    TestStrip* strip = new TestStrip(dialog.get());
};

void GiveFocus(QWidget* widget) {
    QFocusEvent in(QEvent::FocusIn, Qt::TabFocusReason);
    QApplication::sendEvent(widget, &in);
}

// Hover polling reads the cursor through this position for the rest of a test.
struct InjectedCursor {
    InjectedCursor() {
        SetCursorPosFunction([this] { return position; });
    }
    ~InjectedCursor() { SetCursorPosFunction({}); }
    void Over(QWidget* widget) { position = widget->mapToGlobal(widget->rect().center()); }
    void Away() { position = QPoint(-1000, -1000); }
    QPoint position{-1000, -1000};
};

} // namespace

TEST(TabStrip, StartUpInitializesThenChoosesTheStartupTabWithoutSaving) {
    StripDialog d(QStringLiteral("Find\tReplace"), 2);
    EXPECT_EQ(d.strip->TakeEvents(),
              Events({"Initialized", "LoadSettings(1,Find)", "TabClick(1,Find)"}));
    EXPECT_EQ(d.strip->Tab(0)->State(), tsSelected);
    EXPECT_EQ(d.strip->Tab(1)->State(), tsNormal);
    EXPECT_EQ(d.strip->Tab(1)->Caption(), QStringLiteral("Replace"));
}

TEST(TabStrip, PressesChooseATabOnce) {
    StripDialog d(QStringLiteral("Find\tReplace"), 2);
    d.strip->TakeEvents();
    QTest::mousePress(d.strip->Tab(1), Qt::LeftButton);
    EXPECT_EQ(d.strip->TakeEvents(),
              Events({"SaveSettings(1,Find)", "LoadSettings(2,Replace)", "TabClick(2,Replace)"}));
    EXPECT_EQ(d.strip->Tab(1)->State(), tsSelected);
    EXPECT_EQ(d.strip->Tab(0)->State(), tsNormal);
    QTest::mousePress(d.strip->Tab(1), Qt::RightButton);
    EXPECT_TRUE(d.strip->TakeEvents().isEmpty());
    EXPECT_EQ(d.strip->CurrentTab(), 2);
    EXPECT_EQ(d.strip->Caption(), QStringLiteral("Replace"));
}

TEST(TabStrip, CurrentTabChoosesEvenTheCurrentOne) {
    StripDialog d(QStringLiteral("Find\tReplace"), 2);
    d.strip->TakeEvents();
    d.strip->SetCurrentTab(1);
    EXPECT_EQ(d.strip->TakeEvents(),
              Events({"SaveSettings(1,Find)", "LoadSettings(1,Find)", "TabClick(1,Find)"}));
    for (qint16 ignored : {0, 3, -1})
        d.strip->SetCurrentTab(ignored);
    EXPECT_TRUE(d.strip->TakeEvents().isEmpty());
}

TEST(TabStrip, ArrowsMoveOnlyTheFocusMarkAndEnterChooses) {
    StripDialog d(QStringLiteral("One\tTwo\tThree"), 3);
    d.strip->TakeEvents();
    GiveFocus(d.strip);
    EXPECT_TRUE(d.strip->Tab(0)->HasFocus());
    QTest::keyClick(d.strip, Qt::Key_Right);
    QTest::keyClick(d.strip, Qt::Key_Right);
    QTest::keyClick(d.strip, Qt::Key_Right);
    EXPECT_TRUE(d.strip->TakeEvents().isEmpty());
    EXPECT_FALSE(d.strip->Tab(0)->HasFocus());
    EXPECT_TRUE(d.strip->Tab(2)->HasFocus());
    EXPECT_EQ(d.strip->FocusIndex(), 2);
    // The chosen tab is still the one whose page is shown.
    EXPECT_EQ(d.strip->CurrentTab(), 1);
    EXPECT_EQ(d.strip->Caption(), QStringLiteral("One"));
    EXPECT_EQ(d.strip->Tab(0)->State(), tsSelected);
    QTest::keyClick(d.strip, Qt::Key_Return);
    EXPECT_EQ(d.strip->TakeEvents(),
              Events({"SaveSettings(1,One)", "LoadSettings(3,Three)", "TabClick(3,Three)"}));
    for (int i = 0; i < 3; ++i)
        EXPECT_FALSE(d.strip->Tab(i)->HasFocus()) << i;
    EXPECT_EQ(d.strip->CurrentTab(), 3);
}

// After the arrows, a press and the closing of the window saved the shown page under the
// focused tab's number.
TEST(TabStrip, SavingAfterTheArrowsNamesTheShownTab) {
    StripDialog d(QStringLiteral("One\tTwo\tThree"), 3);
    GiveFocus(d.strip);
    QTest::keyClick(d.strip, Qt::Key_Right);
    d.strip->TakeEvents();
    QTest::mousePress(d.strip->Tab(2), Qt::LeftButton);
    EXPECT_EQ(d.strip->TakeEvents(),
              Events({"SaveSettings(1,One)", "LoadSettings(3,Three)", "TabClick(3,Three)"}));
    GiveFocus(d.strip);
    QTest::keyClick(d.strip, Qt::Key_Left);
    d.dialog->close();
    EXPECT_EQ(d.strip->TakeEvents(), Events({"SaveSettings(3,Three)"}));
}

TEST(TabStrip, ClosingTheWindowSavesOnceAndDeletingRaisesNothing) {
    auto d = std::make_unique<StripDialog>(QStringLiteral("Find\tReplace"), 2);
    QStringList log;
    QObject::connect(d->strip, &Tarn_TabStrip::SaveSettings,
                     [&log](qint16 n, const QString& c) { log << QString::number(n) + c; });
    d->dialog->accept();
    EXPECT_EQ(log, QStringList{QStringLiteral("1Find")});
    d.reset();
    EXPECT_EQ(log.size(), 1);
}

TEST(TabStrip, TabCountChanges) {
    StripDialog d(QStringLiteral("A\tB\tC"), 3);
    d.strip->TakeEvents();
    for (qint16 ignored : {51, 0, 3})
        d.strip->SetTabCount(ignored);
    EXPECT_EQ(d.strip->CaptionsText(), QStringLiteral("A\tB\tC"));
    d.strip->SetTabCount(5);
    EXPECT_EQ(d.strip->CaptionsText(), QStringLiteral("A\tB\tC\tTab 4\tTab 5"));
    EXPECT_EQ(d.strip->Tab(4)->Caption(), QStringLiteral("Tab 5"));
    d.strip->SetCurrentTab(5);
    d.strip->DisableTab(1);
    d.strip->TakeEvents();
    d.strip->SetTabCount(2);
    EXPECT_TRUE(d.strip->TakeEvents().isEmpty());
    EXPECT_EQ(d.strip->CurrentTab(), 2);
    EXPECT_EQ(d.strip->Tab(1)->State(), tsSelected);
    EXPECT_TRUE(d.strip->Tab(1)->Enabled());
    EXPECT_EQ(d.strip->Tab(2), nullptr);
    EXPECT_EQ(d.strip->CaptionsText(), QStringLiteral("A\tB"));
    EXPECT_EQ(tests::ErrorNumberOf([&] { d.strip->DisableTab(2); }),
              platform::errControlArrayElement);
    d.strip->SetTabSpacing(0);
    EXPECT_EQ(d.strip->TabSpacing(), 9);
}

TEST(TabStrip, ReadingMoreTabsThanCaptionsNamesOnlyTheNewOnes) {
    StripDialog d(QStringLiteral("Find\tReplace"), 4);
    EXPECT_EQ(d.strip->CaptionsText(), QStringLiteral("Find\tReplace\tTab 3\tTab 4"));
    StripDialog empty(QString(), 1);
    EXPECT_EQ(empty.strip->Tab(0)->Caption(), QString());
}

TEST(TabStrip, HoverThroughTheCursorPosition) {
    InjectedCursor cursor;
    StripDialog d(QStringLiteral("Find\tReplace"), 2);
    d.strip->TakeEvents();
    Tarn_Tab* second = d.strip->Tab(1);
    cursor.Over(second);
    second->PollHover();
    EXPECT_TRUE(second->IsHovered());
    EXPECT_EQ(d.strip->TakeEvents(), Events({"TabHover(2,Replace)"}));
    second->PollHover();
    EXPECT_TRUE(d.strip->TakeEvents().isEmpty());
    cursor.Away();
    second->PollHover();
    EXPECT_FALSE(second->IsHovered());
    // The selected tab shows no hover look.
    cursor.Over(d.strip->Tab(0));
    d.strip->Tab(0)->PollHover();
    EXPECT_FALSE(d.strip->Tab(0)->IsHovered());
    EXPECT_TRUE(d.strip->TakeEvents().isEmpty());
}

TEST(TabStrip, DisabledStripIgnoresHoverButStillChooses) {
    InjectedCursor cursor;
    StripDialog d(QStringLiteral("Find\tReplace"), 2);
    d.strip->SetEnabled(false);
    d.strip->TakeEvents();
    cursor.Over(d.strip->Tab(1));
    d.strip->Tab(1)->PollHover();
    EXPECT_TRUE(d.strip->TakeEvents().isEmpty());
    QTest::mousePress(d.strip->Tab(1), Qt::LeftButton);
    EXPECT_EQ(d.strip->TakeEvents(),
              Events({"SaveSettings(1,Find)", "LoadSettings(2,Replace)", "TabClick(2,Replace)"}));
}

TEST(TabStrip, DisabledTabIgnoresPressesAndHover) {
    InjectedCursor cursor;
    StripDialog d(QStringLiteral("Find\tReplace"), 2);
    d.strip->DisableTab(1);
    d.strip->TakeEvents();
    cursor.Over(d.strip->Tab(1));
    d.strip->Tab(1)->PollHover();
    QTest::mousePress(d.strip->Tab(1), Qt::LeftButton);
    EXPECT_TRUE(d.strip->TakeEvents().isEmpty());
    EXPECT_EQ(d.strip->CurrentTab(), 1);
}

TEST(TabStrip, BestPositionOverAFrame) {
    struct Case {
        TabStyleEnums style;
        qint32 top, left;
    } cases[] = {{tsMac, 1012, 2100}, {tsIE7, 840, 450}};
    for (const Case& c : cases) {
        QWidget host;
        QWidget frame(&host);
        frame.setGeometry(20, 80, 400, 100); // Left 300, Top 1200, Width 6000 twips
        TestStrip strip(&host);
        strip.SetStyle(c.style);
        strip.resize(160, 25); // 2400 x 375 twips
        // The layout fits the width to the tabs: one tab of 160 pixels in all.
        strip.widths.insert(QStringLiteral("Tab 1"), c.style == tsMac ? 134 : 142);
        strip.Refresh();
        ASSERT_EQ(strip.width(), 160);
        qint32 top = 0, left = 0;
        strip.CalculateBestTabStripPosition(&frame, top, left);
        EXPECT_EQ(top, c.top) << c.style;
        EXPECT_EQ(left, c.left) << c.style;
    }
}

TEST(TabStrip, StoredPropertiesReadBack) {
    TestStrip strip;
    strip.SetTabCount(3);
    strip.SetStyle(tsBeveled);
    strip.SetTabColor(0x123456);
    strip.SetStartupTab(2);
    platform::PropertyBag bag;
    strip.WriteProperties(bag);
    for (const char* key :
         {"Backcolor", "SelectedColor", "TabColor", "HoverColor", "OutlineColor", "Font", "Style",
          "Captions", "TabCount", "AutoSize", "TabSpacing", "Enabled", "StartupTab"})
        EXPECT_TRUE(bag.Contains(QString::fromLatin1(key))) << key;
    TestStrip copy;
    copy.ReadProperties(bag);
    EXPECT_EQ(copy.TabCount(), 3);
    EXPECT_EQ(copy.Style(), tsBeveled);
    EXPECT_EQ(copy.TabColor(), 0x123456u);
    EXPECT_EQ(copy.StartupTab(), 2);
    EXPECT_EQ(copy.CaptionsText(), QStringLiteral("Tab 1\tTab 2\tTab 3"));
    EXPECT_EQ(copy.Font().name, strip.Font().name);
}

TEST(TabButton, StoredPropertiesReadBackAndTheArrowFlagsAreReadOnly) {
    Tarn_Tab tab;
    tab.SetCaption(QStringLiteral("Find"));
    tab.SetTabStyle(tsIE7);
    tab.SetDownColor(0x010203);
    tab.SetNextTab(true);
    platform::PropertyBag bag;
    tab.WriteProperties(bag);
    EXPECT_FALSE(bag.Contains(QStringLiteral("NextTab")));
    bag.WriteProperty(QStringLiteral("PreviousTab"), true, QVariant());
    Tarn_Tab copy;
    copy.setObjectName(QStringLiteral("tabFind"));
    copy.ReadProperties(bag);
    EXPECT_EQ(copy.Caption(), QStringLiteral("Find"));
    EXPECT_EQ(copy.TabStyle(), tsIE7);
    EXPECT_EQ(copy.DownColor(), 0x010203u);
    EXPECT_TRUE(copy.PreviousTab());
    EXPECT_FALSE(copy.NextTab());
    Tarn_Tab fresh;
    fresh.setObjectName(QStringLiteral("tabNew"));
    fresh.ReadProperties(platform::PropertyBag());
    EXPECT_EQ(fresh.Caption(), QStringLiteral("tabNew"));
    EXPECT_EQ(fresh.TabStyle(), tsMac);
}
