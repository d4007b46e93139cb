// The word at the caret of a text box and the word delimiters.
#include "app/commands/ui/TypingAids.h"
#include "controls/textbox/TarnTextbox.h"

#include <gtest/gtest.h>

namespace {

using TarnIndex::Application::GetWordAtCursor;
using TarnIndex::Application::IsWordDelimiter;

struct WordCase {
    const char* name;
    QString text;
    int selStart;
    int selLength;
    QString word;
};

class WordAtCursorTest : public ::testing::TestWithParam<WordCase> {};

TEST_P(WordAtCursorTest, TakesTheSelectionOrTheWordAroundTheCaret) {
    const WordCase& c = GetParam();
    TarnTextbox::TarnTextbox box;
    box.SetText(c.text);
    box.SetSelStart(c.selStart);
    box.SetSelLength(c.selLength);
    EXPECT_EQ(GetWordAtCursor(box), c.word);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WordAtCursorTest,
    ::testing::Values(
        // At the end of a text of several words: everything after the first word.
        WordCase{"AtTheEnd", "foo bar baz", 11, 0, "bar baz"},
        WordCase{"InsideAWord", "foo bar baz", 5, 0, "bar"},
        WordCase{"BeforeAWord", "foo bar baz", 4, 0, "bar"},
        // Before a delimiter: the word that follows it.
        WordCase{"RightAfterAWord", "foo bar baz", 3, 0, "bar"},
        WordCase{"AtTheStart", "foo bar baz", 0, 0, "foo"},
        WordCase{"Selection", "foo bar baz", 2, 5, "o bar"}, WordCase{"Empty", "", 0, 0, ""},
        // Without a space the whole text, punctuation and all.
        WordCase{"NoSpace", "cats,dogs", 2, 0, "cats,dogs"},
        WordCase{"NoSpaceAtTheEnd", "cats", 4, 0, "cats"},
        // Punctuation ends a word; the hyphen and the right quotes do not.
        WordCase{"Punctuation", "see (wild) cats", 7, 0, "wild"},
        WordCase{"Hyphen", "a well-known cat", 4, 0, "well-known"},
        WordCase{"LeftQuote", "a \u201Cquoted\u201D word", 5, 0, "quoted\u201D"}),
    [](const ::testing::TestParamInfo<WordCase>& info) { return std::string(info.param.name); });

TEST(WordDelimiterTest, ThirtyOneDistinctCharactersSeparateWords) {
    const QString delimiters =
        QStringLiteral(" \"',:;`~()*&^%$#@!{}[]|\\/?.<>") + QChar(0x201C) + QChar(0x2018);
    ASSERT_EQ(delimiters.size(), 31);
    for (const QChar ch : delimiters)
        EXPECT_TRUE(IsWordDelimiter(ch)) << int(ch.unicode());
    for (const QChar ch : {QChar('-'), QChar(0x201D), QChar(0x2019), QChar('a'), QChar('0'),
                           QChar('_'), QChar('+'), QChar('='), QChar('\t')})
        EXPECT_FALSE(IsWordDelimiter(ch)) << int(ch.unicode());
}

} // namespace
