#include "TextboxFixture.h"

#include "platform/system/PropertyBag.h"

#include <QApplication>
#include <QImage>

namespace tests {
namespace {

using TarnTextbox::XPTheme;

TEST_F(TextboxTest, BorderColourFollowsThemeAndEnabled) {
    struct Case {
        XPTheme theme;
        bool enabled;
        quint32 expected;
    };
    const Case cases[] = {
        {XPTheme::Auto, true, 0x00B99D7Fu},   {XPTheme::Blue, true, 0x00B99D7Fu},
        {XPTheme::Silver, true, 0x00B99D7Fu}, {XPTheme::Green, true, 0x0054C190u},
        {XPTheme::Green, false, 0x00BAC7C9u}, {XPTheme::Auto, false, 0x00BAC7C9u},
    };
    for (const Case& c : cases) {
        box->SetEnabled(c.enabled);
        box->SetXPTheme(c.theme);
        EXPECT_EQ(box->BorderColor(), c.expected) << int(c.theme) << c.enabled;
    }
    EXPECT_EQ(box->XPThemeColor(), "Blue");
}

// A box a host builds in code and shows, with no call that sets its properties up or loads
// them, draws the theme's border all round; disabled by its one call, the disabled border.
TEST(TextboxBuiltInCode, DrawsTheThemeBorder) {
    const struct {
        bool enabled;
        QColor border;
    } cases[] = {{true, QColor(127, 157, 185)}, {false, QColor(201, 199, 186)}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.enabled ? "enabled" : "disabled");
        TarnTextbox::TarnTextbox box;
        if (!c.enabled) box.SetEnabled(false);
        box.resize(120, 30);
        box.show();
        QApplication::processEvents();
        const QImage image = box.grab().toImage();
        const double ratio = image.devicePixelRatio();
        for (const QPoint corner : {QPoint(0, 0), QPoint(60, 0), QPoint(0, 15), QPoint(119, 15),
                                    QPoint(60, 29), QPoint(119, 29)}) {
            const QPoint pixel(int(corner.x() * ratio), int(corner.y() * ratio));
            EXPECT_EQ(image.pixelColor(pixel).name(), c.border.name())
                << corner.x() << "," << corner.y();
        }
    }
}

TEST_F(TextboxTest, DefaultsAreNotWritten) {
    platform::PropertyBag bag;
    box->WriteProperties(bag);
    EXPECT_TRUE(bag.Values().isEmpty()) << bag.Values().keys().join(",").toStdString();
}

TEST_F(TextboxTest, PropertiesRoundTrip) {
    box->SetActOnFonts(false);
    box->SetAllowEdits(TarnTextbox::EditsNotAllowed);
    box->SetBackColor(0x00112233u);
    box->SetFontName("Courier New");
    box->SetFontSize(11);
    box->SetNoteColor(0x00445566u);
    box->SetMultiline(true);
    box->SetScrollBars(TarnTextbox::ScrollBars::Vertical);
    box->SetXPTheme(XPTheme::Green);
    box->SetSmartQuotes(true);
    box->SetPasteTextOnly(true);
    box->SetShowEditorOnShiftF2(true);
    box->SetRecognizeTabs(true);
    box->SetTextTarn("/b1x/b0 y");
    platform::PropertyBag bag;
    box->WriteProperties(bag);
    EXPECT_EQ(bag.ReadProperty("FontSize", {}).toString(), "11.0000");
    EXPECT_EQ(bag.ReadProperty("TextTarn", {}).toString(), "/b1x/b0 y");

    TarnTextbox::TarnTextbox loaded;
    loaded.ReadProperties(bag);
    EXPECT_FALSE(loaded.ActOnFonts());
    EXPECT_EQ(loaded.AllowEdits(), TarnTextbox::EditsNotAllowed);
    EXPECT_EQ(loaded.BackColor(), 0x00112233u);
    EXPECT_EQ(loaded.FontName(), "Courier New");
    EXPECT_FLOAT_EQ(loaded.FontSize(), 11.0f);
    EXPECT_EQ(loaded.NoteColor(), 0x00445566u);
    EXPECT_TRUE(loaded.Multiline());
    EXPECT_EQ(loaded.ScrollBars(), TarnTextbox::ScrollBars::Vertical);
    EXPECT_EQ(loaded.BorderColor(), 0x0054C190u);
    EXPECT_TRUE(loaded.SmartQuotes());
    EXPECT_TRUE(loaded.PasteTextOnly());
    EXPECT_TRUE(loaded.ShowEditorOnShiftF2());
    EXPECT_TRUE(loaded.RecognizeTabs());
    EXPECT_EQ(loaded.TextTarn(), "/b1x/b0 y");
}

TEST_F(TextboxTest, TextTarnWinsOverText) {
    platform::PropertyBag bag;
    bag.WriteProperty("Text", "plain", QString());
    bag.WriteProperty("TextTarn", "/i1coded/i0", QString());
    box->ReadProperties(bag);
    EXPECT_EQ(box->TextTarn(), "/i1coded/i0");

    platform::PropertyBag textOnly;
    textOnly.WriteProperty("Text", "plain", QString());
    box->ReadProperties(textOnly);
    EXPECT_EQ(box->Text(), "");
}

TEST_F(TextboxTest, LayoutLeavesTheBorder) {
    box->resize(100, 40);
    EXPECT_EQ(box->Box(0).geometry(), QRect(1, 2, 98, 36));
    box->SetBorderStyle(TarnTextbox::BorderNone);
    EXPECT_EQ(box->Box(0).geometry(), QRect(0, 0, 99, 39));
    EXPECT_EQ(box->Box(1).geometry(), box->Box(0).geometry());
    box->SetBorderStyle(TarnTextbox::BorderSingle);
    box->resize(100, 3);
    EXPECT_EQ(box->Box(0).geometry().height(), 0);
}

TEST_F(TextboxTest, PersistedSettersNotifyUnderTheirNames) {
    QSignalSpy changed(box.get(), &TarnTextbox::TarnTextbox::PropertyChanged);
    box->SetTextTarn("x");
    box->SetSmartQuotes(true);
    box->SetBackColor(0);
    ASSERT_EQ(changed.count(), 3);
    EXPECT_EQ(changed.at(0).at(0).toString(), "TextTarn");
    EXPECT_EQ(changed.at(1).at(0).toString(), "SmartQuotes");
    EXPECT_EQ(changed.at(2).at(0).toString(), "BackColor");
}

} // namespace
} // namespace tests
