// The Unicode translation generator and the character map.
#include "app/aids/UnicodeTranslation.h"
#include "app/aids/ui/frmCharMap.h"
#include "app/aids/ui/frmSpellDialog.h"
#include "app/aids/ui/frmUnicode.h"
#include "tests/support/ScriptedPrompts.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

using TarnIndex::frmCharMap;
using TarnIndex::frmUnicode;

// ---- Unicode translation generator

TEST(UnicodeTranslationTest, ValuesAreReadAsHexadecimalAndWrittenAsRtfExpectsThem) {
    struct Case {
        const char* value;
        const char* number; // null: refused
    };
    const Case cases[] = {
        {"20AC", "8364"},   {"0x20ac", "8364"}, {"0X20AC", "8364"},  {"e9", "233"},
        {"7FFF", "32767"},  {"8000", "-32768"}, {"FB01", "-1279"},   {"FFFF", "-1"},
        {"20AG", nullptr},  {"1F600", nullptr}, {"0", nullptr},      {"0x", nullptr},
        {"D800", nullptr},  {"DFFF", nullptr},  {"U+20AC", nullptr}, {"&H20AC", nullptr},
        {" 20AC", nullptr}, {"+20AC", nullptr}, {"", nullptr},       {"１２", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        const auto code = TarnIndex::ParseUnicodeValue(QString::fromUtf8(c.value));
        if (!c.number) {
            EXPECT_FALSE(code.has_value());
            continue;
        }
        ASSERT_TRUE(code.has_value());
        EXPECT_EQ(TarnIndex::UnicodeEscapeNumber(*code).toStdString(), c.number);
    }
    EXPECT_EQ(TarnIndex::ComposeUnicodeTranslation(0x20AC, QStringLiteral("?"),
                                                   QStringLiteral("euro"), QStringLiteral("euro")),
              QStringLiteral("/y1{\\u8364 ?}/y0/y2euro/y0{euro}"));
}

class UnicodeGenerator : public ::testing::Test {
protected:
    void Fill(const char* text, const char* value, const char* sortAs, const char* displayAs) {
        form.txtText()->setText(QString::fromUtf8(text));
        form.txtValue()->setText(QString::fromUtf8(value));
        form.txtDisplayAs()->setText(QString::fromUtf8(displayAs));
        form.txtSortAs()->setText(QString::fromUtf8(sortAs));
    }
    tests::ScriptedPrompts prompts;
    frmUnicode form;
};

TEST_F(UnicodeGenerator, OKGivesTheTriggerAndTheTranslation) {
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Unicode Character Translation Generator"));
    EXPECT_EQ(form.txtAlternateChar()->text(), QStringLiteral("?"));
    Fill("[euro]", "20AC", "euro", "euro");
    form.OKButton()->click();
    EXPECT_EQ(form.result(), QDialog::Accepted);
    EXPECT_EQ(form.Tag(), QStringLiteral("[euro]\t/y1{\\u8364 ?}/y0/y2euro/y0{euro}"));
}

TEST_F(UnicodeGenerator, AnEmptyAlternateCharacterKeepsTheSpace) {
    Fill("[fi]", "0xfb01", "fi", "fi");
    form.txtAlternateChar()->clear();
    form.OKButton()->click();
    EXPECT_EQ(form.Tag(), QStringLiteral("[fi]\t/y1{\\u-1279 }/y0/y2fi/y0{fi}"));
}

TEST_F(UnicodeGenerator, SortAsIsCopiedOnlyWhileDisplayAsIsEmpty) {
    QTest::keyClicks(form.txtSortAs(), QStringLiteral("euro"));
    EXPECT_EQ(form.txtDisplayAs()->text(), QStringLiteral("e"));
    form.txtDisplayAs()->clear();
    form.txtSortAs()->setText(QStringLiteral("pasted"));
    EXPECT_EQ(form.txtDisplayAs()->text(), QStringLiteral("pasted"));
}

TEST_F(UnicodeGenerator, AValueThatNamesNoCharacterIsRefusedAndTheDialogStays) {
    for (const char* value : {"20AG", "1F600", "", "D83D"}) {
        SCOPED_TRACE(value);
        Fill("[x]", value, "x", "x");
        prompts.ExpectMessage();
        form.OKButton()->click();
        EXPECT_NE(form.result(), QDialog::Accepted);
        EXPECT_TRUE(form.Tag().isEmpty());
    }
    ASSERT_EQ(prompts.Messages().size(), 4u);
    EXPECT_EQ(prompts.Messages().back().title, QStringLiteral("Notice"));
    // Corrected, it goes through.
    form.txtValue()->setText(QStringLiteral("20ac"));
    form.OKButton()->click();
    EXPECT_EQ(form.result(), QDialog::Accepted);
}

TEST_F(UnicodeGenerator, CancelAndEscapeGiveAnEmptyResult) {
    Fill("[euro]", "20AC", "euro", "euro");
    form.OKButton()->click();
    ASSERT_FALSE(form.Tag().isEmpty());
    form.CancelButton()->click();
    EXPECT_TRUE(form.Tag().isEmpty());
    form.OKButton()->click();
    QTest::keyClick(&form, Qt::Key_Escape);
    EXPECT_TRUE(form.Tag().isEmpty());
}

// ---- Spell-check dialog

// Clicks the dialog's button of that caption once the dialog is shown.
void ClickWhenShown(TarnIndex::frmSpellDialog& dialog, const QString& caption) {
    QTimer::singleShot(0, &dialog, [&dialog, caption] {
        for (QPushButton* button : dialog.findChildren<QPushButton*>())
            if (button->text() == caption) button->click();
    });
}

TEST(SpellDialog, ButtonsGiveTheirAnswersWithTheChosenSuggestion) {
    TarnIndex::frmSpellDialog dialog;
    const QString text = QStringLiteral("Raptors\tBrids of prey");
    const QStringList suggestions = {QStringLiteral("Birds"), QStringLiteral("Brides")};
    struct Case {
        const char* caption;
        TarnIndex::SpellAnswer::Kind kind;
    };
    const Case cases[] = {{"&Change", TarnIndex::SpellAnswer::Change},
                          {"Change A&ll", TarnIndex::SpellAnswer::ChangeAll},
                          {"I&gnore All", TarnIndex::SpellAnswer::IgnoreAll},
                          {"&Add", TarnIndex::SpellAnswer::Add},
                          {"Cancel", TarnIndex::SpellAnswer::Cancel}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption);
        ClickWhenShown(dialog, QString::fromLatin1(c.caption));
        const TarnIndex::SpellAnswer answer = dialog.Ask(text, 8, 5, suggestions);
        EXPECT_EQ(answer.Action, c.kind);
        if (c.kind == TarnIndex::SpellAnswer::Change) EXPECT_EQ(answer.Replacement, "Birds");
    }
    // A suggestion chosen from the list is the replacement.
    QTimer::singleShot(0, &dialog, [&dialog] {
        dialog.findChild<QListWidget*>(QStringLiteral("lstSuggestions"))->setCurrentRow(1);
    });
    ClickWhenShown(dialog, QStringLiteral("&Change"));
    EXPECT_EQ(dialog.Ask(text, 8, 5, suggestions).Replacement, QStringLiteral("Brides"));
}

// ---- Character map

TEST(CharacterMapCells, OnlyCharacterCellsHaveACode) {
    struct Case {
        int x, y;
        int code; // -1: no cell
    };
    const Case cases[] = {
        {0, 0, 32},      {21, 21, 32},    {22, 0, 33},    {351, 0, 47},
        {0, 22, 48},     {351, 307, 255}, {0, 132, 128},  {352, 0, -1},
        {357, 100, -1},  {0, 308, -1},    {100, 313, -1}, {-1, 5, -1},
        {330, 110, -1}, // 127
        {22, 132, -1},   {286, 132, -1},  {330, 132, -1}, {0, 154, -1},
        {286, 154, -1}, // 81 8D 8F 90 9D
        {308, 154, 158},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
        const auto code = frmCharMap::CodeAt(c.x, c.y);
        EXPECT_EQ(code.value_or(-1), c.code);
    }
}

class CharacterMap : public ::testing::Test {
protected:
    CharacterMap()
        : form({QStringLiteral("Liberation Serif"), QStringLiteral("Liberation Sans"),
                QStringLiteral("Liberation Mono"), QStringLiteral("DejaVu Sans")},
               [this](const QString& text, int font) {
                   inserted << QStringLiteral("%1@%2").arg(text).arg(font);
               }) {}
    void Click(int x, int y) {
        QTest::mouseClick(form.picChars(), Qt::LeftButton, {}, QPoint(x, y));
    }

    tests::ScriptedPrompts prompts;
    QStringList inserted;
    frmCharMap form;
};

TEST_F(CharacterMap, StartsOnTheSecondAlternateFontWithNoMark) {
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Character Map"));
    EXPECT_TRUE(form.windowFlags() & Qt::Tool);
    EXPECT_EQ(form.cboFont()->currentIndex(), 2);
    EXPECT_EQ(form.txtChars()->font().family(), QStringLiteral("Liberation Mono"));
    EXPECT_FALSE(form.MarkedCode());
}

TEST_F(CharacterMap, CopyAppendsTheMarkedCharacterAndNothingWithoutAMark) {
    form.cmdCopy_Click(); // no mark: no space appended
    EXPECT_EQ(form.txtChars()->text(), QString());
    EXPECT_EQ(prompts.Beeps(), 1);
    Click(5, 137); // 80 hexadecimal: the euro sign in Windows-1252
    form.cmdCopy_Click();
    Click(5, 137); // the same cell again stays marked
    EXPECT_EQ(form.MarkedCode(), 128);
    form.cmdCopy_Click();
    EXPECT_EQ(form.txtChars()->text(), QStringLiteral("€€"));
    Click(355, 310); // past the cells: no mark, no copy
    EXPECT_FALSE(form.MarkedCode());
    form.cmdCopy_Click();
    Click(335, 115); // 127 is blank and takes no mark
    EXPECT_FALSE(form.MarkedCode());
    EXPECT_EQ(form.txtChars()->text(), QStringLiteral("€€"));
}

TEST_F(CharacterMap, AFontChangeRemovesTheMarkAndSetsTheBoxFont) {
    Click(30, 5);
    ASSERT_EQ(form.MarkedCode(), 33);
    form.cboFont()->setCurrentIndex(1);
    EXPECT_FALSE(form.MarkedCode());
    EXPECT_EQ(form.txtChars()->font().family(), QStringLiteral("Liberation Sans"));
}

TEST_F(CharacterMap, InsertHandsOverTheBoxTextAndLeavesItOnTheClipboard) {
    form.txtChars()->setText(QStringLiteral("§x"));
    QApplication::clipboard()->setText(QStringLiteral("other"));
    form.cmdInsert_Click();
    EXPECT_EQ(inserted, QStringList{QStringLiteral("§x@2")});
    EXPECT_EQ(form.Tag(), QStringLiteral("§x"));
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("§x"));
    EXPECT_TRUE(form.txtChars()->text().isEmpty());

    // An empty box inserts the marked character; with no mark nothing is inserted.
    form.cmdInsert_Click();
    EXPECT_EQ(inserted.size(), 1);
    Click(5 + 9 * 22, 5 + 12 * 22); // E9 hexadecimal
    form.cboFont()->setCurrentIndex(0);
    Click(5 + 9 * 22, 5 + 12 * 22);
    form.picChars_DblClick(); // Copy, then Insert
    EXPECT_EQ(inserted.last(), QStringLiteral("é@0"));
}

} // namespace
