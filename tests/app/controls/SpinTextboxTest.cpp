#include "app/controls/SpinTextbox.h"
#include "app/controls/SpinTextboxHost.h"
#include "platform/runtime/Numbers.h"
#include "platform/system/PropertyBag.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QImage>
#include <QLineEdit>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <limits>
#include <vector>

using namespace TarnIndex;

namespace {

class RecordingHost : public SpinTextboxHost {
public:
    void ScaleSystemChange(qint32& unit) override {
        changes.push_back(unit);
        if (replaceWith >= 0) unit = replaceWith;
    }
    std::vector<qint32> changes;
    qint32 replaceWith = -1;
};

// A box showing inches with the default settings, in the locale the test chooses.
class SpinTextboxTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::SetUserLocale(QLocale(QLocale::English, QLocale::UnitedStates));
    }
    void TearDown() override { platform::SetUserLocale(QLocale::system()); }

    void Make() {
        box = std::make_unique<SpinTextbox>();
        box->SetHost(&host);
        box->resize(80, 21);
    }
    void Type(const QString& text) {
        box->txtSpin()->clear();
        QTest::keyClicks(box->txtSpin(), text);
    }
    QString Shown() const { return box->txtSpin()->text(); }

    RecordingHost host;
    std::unique_ptr<SpinTextbox> box;
};

} // namespace

TEST_F(SpinTextboxTest, TypingAUnitAdoptsItWithOneEvent) {
    Make();
    Type(QStringLiteral("3 cm"));
    EXPECT_EQ(box->ScaleSystem(), suCentimetre);
    ASSERT_EQ(host.changes, std::vector<qint32>{suCentimetre});
    EXPECT_NEAR(box->GetValue(suInch), 3 / 2.54, 1e-4);
    EXPECT_EQ(host.changes.size(), 1u);
}

TEST_F(SpinTextboxTest, OneEventPerAdoptedUnit) {
    Make();
    Type(QStringLiteral("12 mm"));
    Type(QStringLiteral("10 pt"));
    Type(QStringLiteral("10 pt ")); // no suffix: keeps points
    Type(QStringLiteral("4 xyz"));  // names no unit
    EXPECT_EQ(host.changes, (std::vector<qint32>{suMillimetre, suPoint}));
    EXPECT_EQ(box->ScaleSystem(), suPoint);
    EXPECT_FLOAT_EQ(box->GetValue(suPoint), 4);
}

TEST_F(SpinTextboxTest, HostMayReplaceOrRefuseTheUnit) {
    Make();
    host.replaceWith = suPoint;
    Type(QStringLiteral("3 cm"));
    EXPECT_EQ(box->ScaleSystem(), suPoint);
    host.replaceWith = 0;
    Type(QStringLiteral("3 mm"));
    EXPECT_EQ(box->ScaleSystem(), suPoint);
}

TEST_F(SpinTextboxTest, SetValueConvertsAndReformats) {
    Make();
    box->SetScaleSystem(suMillimetre);
    box->SetValue(72, suPoint);
    EXPECT_EQ(Shown(), QStringLiteral("25.4 mm"));
    EXPECT_NEAR(box->GetValue(suInch), 1, 1e-6);
    EXPECT_TRUE(host.changes.empty());

    box->SetScaleSystem(suNone);
    box->SetValue(5, suNone);
    EXPECT_EQ(Shown(), QStringLiteral("5"));
    EXPECT_FLOAT_EQ(box->GetValue(suMillimetre), 5);
    Type(QStringLiteral("5 pt"));
    EXPECT_EQ(box->ScaleSystem(), suPoint);
}

TEST_F(SpinTextboxTest, StepsWithTheButtonsAndKeys) {
    Make();
    box->SetValue(1.5f, suInch);
    box->StepValue(0);
    EXPECT_EQ(Shown(), QStringLiteral("1.6\""));
    box->SetValue(1.95f, suInch);
    box->StepValue(0);
    EXPECT_EQ(Shown(), QStringLiteral("2.05\""));
    box->txtSpin()->setText(QStringLiteral("2.999"));
    box->StepValue(2);
    EXPECT_EQ(Shown(), QStringLiteral("3\""));

    box->SetDecimalPlaces(0);
    box->SetSpinIncrement(1);
    box->txtSpin()->setText(QStringLiteral("1"));
    QTest::keyClick(box->txtSpin(), Qt::Key_Up);
    EXPECT_EQ(Shown(), QStringLiteral("2\""));
    QTest::keyClick(box->txtSpin(), Qt::Key_Up);
    EXPECT_EQ(Shown(), QStringLiteral("3\""));
    QTest::keyClick(box->txtSpin(), Qt::Key_Down);
    EXPECT_EQ(Shown(), QStringLiteral("2\""));
    // Keyboard steps leave the drawn buttons alone.
    EXPECT_EQ(box->UpButtonState(), 1);
    EXPECT_EQ(box->DownButtonState(), 1);
}

// A number that is not finite is never written nor returned: the step or write fails and the
// text stays as it was.
TEST_F(SpinTextboxTest, NumbersBeyondTheRangeNeverBecomeInfinity) {
    Make();
    box->txtSpin()->setText(QStringLiteral("1e308\""));
    box->StepValue(0);
    const QString stepped = Shown();
    EXPECT_EQ(stepped, QStringLiteral("1") + QString(308, u'0') + QStringLiteral("\""));
    box->StepValue(0);
    EXPECT_EQ(Shown(), stepped);
    EXPECT_EQ(box->GetValue(suInch), 0) << "beyond single precision";

    box->txtSpin()->setText(QStringLiteral("1e999\""));
    for (int mode : {0, 1, 2}) {
        box->StepValue(mode);
        EXPECT_EQ(Shown(), QStringLiteral("1e999\"")) << mode;
    }
    box->SetText(QStringLiteral("-1e999"));
    EXPECT_EQ(Shown(), QStringLiteral("1e999\""));

    box->SetValue(1.5f, suInch);
    box->SetValue(std::numeric_limits<float>::infinity(), suInch);
    box->SetScaleSystem(suPoint);
    box->SetValue(3e38f, suInch); // 72 times that is no single
    EXPECT_EQ(Shown(), QStringLiteral("1.5\""));
    box->SetScaleSystem(suInch);
    box->txtSpin()->setText(QStringLiteral("3e38\""));
    EXPECT_EQ(box->GetValue(suPoint), 0);
    EXPECT_FLOAT_EQ(box->GetValue(suInch), 3e38f);
    box->txtSpin()->setText(QStringLiteral("1e39\""));
    box->ScaleValue();
    EXPECT_EQ(Shown(), QStringLiteral("1e39\""));

    box->SetDecimalPlaces(400);
    box->txtSpin()->setText(QStringLiteral("1.5\""));
    box->StepValue(2);
    EXPECT_EQ(Shown(), QStringLiteral("1.5\""));
}

TEST_F(SpinTextboxTest, RefusesNegativeResultsWhenNotAllowed) {
    Make();
    box->SetAllowNegative(false);
    box->txtSpin()->setText(QStringLiteral("0\""));
    QSignalSpy changes(box.get(), &SpinTextbox::Change);
    box->StepValue(1);
    EXPECT_EQ(Shown(), QStringLiteral("0\""));
    EXPECT_EQ(changes.count(), 0);

    box->SetValue(-1.234f, suInch);
    EXPECT_EQ(Shown(), QStringLiteral("-1.234\""));
    box->SetSelText(QStringLiteral("-5"));
    EXPECT_EQ(Shown(), QStringLiteral("-1.234\""));
}

TEST_F(SpinTextboxTest, DecimalCommaIsReadAndWritten) {
    platform::SetUserLocale(QLocale(QLocale::German, QLocale::Germany));
    Make();
    ASSERT_TRUE(box->DecimalComma());
    Type(QStringLiteral("1,5 mm"));
    EXPECT_FLOAT_EQ(box->GetValue(suMillimetre), 1.5f);
    EXPECT_EQ(box->Text(), QStringLiteral("1.5 mm"));
    box->StepValue(0);
    EXPECT_EQ(Shown(), QStringLiteral("1,6 mm"));
    box->SetValue(25.4f, suMillimetre);
    EXPECT_EQ(Shown(), QStringLiteral("25,4 mm"));
}

TEST_F(SpinTextboxTest, EmsFollowTheFont) {
    Make();
    box->SetScaleSystem(suEm);
    box->txtSpin()->setText(QStringLiteral("2 em"));
    const double m = QFontMetricsF(box->font()).horizontalAdvance(QStringLiteral("M")) / 96.0;
    EXPECT_NEAR(box->GetValue(suInch), 2 * m, 1e-4);
    QFont bigger = box->font();
    bigger.setPointSizeF(bigger.pointSizeF() * 3);
    box->SetFont(bigger);
    EXPECT_GT(box->GetValue(suInch), 4 * m);
}

TEST_F(SpinTextboxTest, PressUsesThePaintedSplitOfTheButtons) {
    Make();
    box->show();
    // 21 pixels high with a border: the strip is 19 high, upper button rows 0-9, lower 10-18.
    ASSERT_EQ(box->picSpin()->height(), 19);
    const struct {
        int y;
        const char* expected;
        int pressed;
    } cases[] = {
        {0, "1.1\"", 1}, {8, "1.1\"", 1}, {9, "1.1\"", 1}, {10, "0.9\"", 2}, {18, "0.9\"", 2}};
    for (const auto& c : cases) {
        box->txtSpin()->setText(QStringLiteral("1\""));
        QTest::mousePress(box->picSpin(), Qt::LeftButton, {}, QPoint(5, c.y));
        EXPECT_EQ(Shown(), QString::fromUtf8(c.expected)) << c.y;
        EXPECT_EQ(box->LastPressed(), c.pressed) << c.y;
        EXPECT_EQ(c.pressed == 1 ? box->UpButtonState() : box->DownButtonState(), 2);
        QTest::mouseRelease(box->picSpin(), Qt::LeftButton, {}, QPoint(5, c.y));
        EXPECT_EQ(box->UpButtonState(), 1);
        EXPECT_EQ(box->DownButtonState(), 1);
        EXPECT_FALSE(box->tmrSpin()->isActive());
    }
}

TEST_F(SpinTextboxTest, HoldingRepeatsThroughTheTimer) {
    Make();
    box->show();
    box->txtSpin()->setText(QStringLiteral("1\""));
    QSignalSpy repeats(box.get(), &SpinTextbox::SpinRepeat);
    QTest::mousePress(box->picSpin(), Qt::LeftButton, {}, QPoint(5, 2));
    EXPECT_EQ(Shown(), QStringLiteral("1.1\""));
    EXPECT_TRUE(box->tmrSpin()->isActive());
    EXPECT_EQ(box->tmrSpin()->interval(), 300);

    box->tmrSpin_Timer();
    EXPECT_EQ(repeats.count(), 1);
    EXPECT_EQ(Shown(), QStringLiteral("1.2\""));
    EXPECT_EQ(box->tmrSpin()->interval(), 75);
    EXPECT_TRUE(box->tmrSpin()->isActive());
    box->tmrSpin_Timer();
    EXPECT_EQ(repeats.count(), 2);
    EXPECT_EQ(Shown(), QStringLiteral("1.3\""));
    EXPECT_EQ(box->txtSpin()->selectedText(), QString());

    QTest::mouseRelease(box->picSpin(), Qt::LeftButton, {}, QPoint(5, 2));
    EXPECT_FALSE(box->tmrSpin()->isActive());
    EXPECT_EQ(box->UpButtonState(), 1);

    // A double click steps once more in the last direction, so it steps twice in all.
    box->txtSpin()->setText(QStringLiteral("1\""));
    QTest::mousePress(box->picSpin(), Qt::LeftButton, {}, QPoint(5, 15));
    QTest::mouseRelease(box->picSpin(), Qt::LeftButton, {}, QPoint(5, 15));
    QMouseEvent doubleClick(QEvent::MouseButtonDblClick, QPointF(5, 15),
                            box->picSpin()->mapToGlobal(QPointF(5, 15)), Qt::LeftButton,
                            Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(box->picSpin(), &doubleClick);
    EXPECT_EQ(Shown(), QStringLiteral("0.8\""));
}

TEST_F(SpinTextboxTest, FrameColourFollowsThemeAndEnabledState) {
    Make();
    EXPECT_EQ(box->FrameColor(), 0x00B99D7Fu); // no theme service: blue
    box->SetXPTheme(2);
    EXPECT_EQ(box->FrameColor(), 0x0054C190u);
    box->SetXPTheme(3);
    EXPECT_EQ(box->FrameColor(), 0x00B99D7Fu);
    box->SetXPTheme(5);
    EXPECT_EQ(box->FrameColor(), 0x00B99D7Fu);
    box->SetEnabled(false);
    EXPECT_EQ(box->FrameColor(), 0x00BAC7C9u);
    box->SetEnabled(true);
    box->SetXPTheme(2);
    EXPECT_EQ(box->FrameColor(), 0x0054C190u);

    // The frame is painted in that colour.
    box->show();
    const QImage image = box->grab().toImage();
    EXPECT_EQ(image.pixelColor(0, 10), QColor(144, 193, 84));
    EXPECT_EQ(image.pixelColor(40, 20), QColor(144, 193, 84));
}

TEST_F(SpinTextboxTest, LayoutPlacesTheParts) {
    Make();
    box->txtSpin()->setText(QString());
    box->show();
    EXPECT_EQ(box->picSpin()->geometry(), QRect(63, 1, 16, 19));
    EXPECT_EQ(box->txtSpin()->geometry().topLeft(), QPoint(1, 2));
    EXPECT_EQ(box->txtSpin()->width(), 62);
    EXPECT_EQ(Shown(), QStringLiteral("0"));
    box->SetBorderStyle(0);
    EXPECT_EQ(box->picSpin()->geometry(), QRect(63, 0, 16, 21));
    EXPECT_EQ(box->txtSpin()->geometry(), QRect(0, 0, 63, 20));
}

TEST_F(SpinTextboxTest, PropertiesSurviveSavingAndLoading) {
    Make();
    box->SetBorderStyle(0);
    box->SetBackColor(0x123456u);
    box->SetScaleSystem(suMillimetre);
    box->SetDecimalPlaces(0);
    box->SetSpinIncrement(0.05f);
    box->SetAllowNegative(false);
    box->txtSpin()->setText(QStringLiteral("12 mm"));
    platform::PropertyBag bag;
    box->WriteProperties(bag);
    EXPECT_FALSE(bag.Contains(QStringLiteral("XPTheme")));
    EXPECT_FALSE(bag.Contains(QStringLiteral("SpinDelay")));

    SpinTextbox loaded;
    loaded.ReadProperties(bag);
    EXPECT_EQ(loaded.BorderStyle(), 0);
    EXPECT_EQ(loaded.BackColor(), 0x123456u);
    EXPECT_EQ(loaded.ScaleSystem(), suMillimetre);
    EXPECT_EQ(loaded.DecimalPlaces(), 0);
    EXPECT_FLOAT_EQ(loaded.SpinIncrement(), 0.05f);
    EXPECT_FALSE(loaded.AllowNegative());
    EXPECT_EQ(loaded.txtSpin()->text(), QStringLiteral("12 mm"));

    QSignalSpy initialised(&loaded, &SpinTextbox::PropertiesInitialized);
    loaded.InitProperties();
    EXPECT_EQ(initialised.count(), 1);
    EXPECT_EQ(loaded.XPTheme(), 1);
    EXPECT_EQ(loaded.ScaleSystem(), suInch);
}

TEST_F(SpinTextboxTest, TextAssignmentDropsTheUnitAndReformats) {
    Make();
    box->txtSpin()->setText(QStringLiteral("2\""));
    QSignalSpy named(box.get(), &SpinTextbox::PropertyChanged);
    box->SetText(QStringLiteral("1.256 cm"));
    EXPECT_EQ(Shown(), QStringLiteral("1.26\""));
    EXPECT_EQ(box->ScaleSystem(), suInch);
    ASSERT_GE(named.count(), 1);
    EXPECT_EQ(named.at(0).at(0).toString(), QStringLiteral("Text"));
    EXPECT_TRUE(host.changes.empty());
}

TEST_F(SpinTextboxTest, FocusFromTheKeyboardSelectsAllButNotFromTheButtons) {
    QWidget form;
    auto* before = new QLineEdit(&form);
    auto* spin = new SpinTextbox(&form);
    spin->move(0, 40);
    form.show();
    form.activateWindow();
    if (!QTest::qWaitForWindowActive(&form)) GTEST_SKIP() << "no active window";
    spin->txtSpin()->setText(QStringLiteral("1.5\""));

    QTest::mousePress(spin->picSpin(), Qt::LeftButton, {}, QPoint(5, 2));
    QTest::mouseRelease(spin->picSpin(), Qt::LeftButton, {}, QPoint(5, 2));
    EXPECT_TRUE(spin->txtSpin()->hasFocus());
    EXPECT_EQ(spin->txtSpin()->selectedText(), QString());

    before->setFocus();
    QTest::keyClick(before, Qt::Key_Tab);
    ASSERT_TRUE(spin->txtSpin()->hasFocus());
    EXPECT_EQ(spin->txtSpin()->selectedText(), QStringLiteral("1.6\""));
}
