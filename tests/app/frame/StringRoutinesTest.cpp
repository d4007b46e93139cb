#include "app/data/ApplicationErrors.h"
#include "app/frame/ObjectModel.h"
#include "app/frame/RegistrySubs.h"
#include "app/frame/StringRoutines.h"

#include "tests/support/ErrorNumberOf.h"

#include <QStringList>
#include <gtest/gtest.h>

using namespace TarnIndex;

TEST(CharCodes, EncodeAndDecodeBack) {
    struct Case {
        QString text;
        QString encoded;
    };
    const Case cases[] = {
        {QStringLiteral("a~b\t\u00E9"), QStringLiteral("a~~b~009~233")},
        {QStringLiteral("\r\n"), QStringLiteral("~013~010")},
        {QStringLiteral(" plain }"), QStringLiteral(" plain }")},
        {QStringLiteral("\u20AC\u007F"), QStringLiteral("~128~127")},
        {QString(QChar(0)), QStringLiteral("~000")},
        {QString(), QString()},
        // Outside the Windows-1252 page: written as the characters themselves.
        {QStringLiteral("\u0151\u4E2D"), QStringLiteral("\u0151\u4E2D")},
        {QString::fromUtf8("x\xF0\x9F\x98\x80~"), QString::fromUtf8("x\xF0\x9F\x98\x80~~")},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(StringRoutines::EncodeCharCodes(c.text), c.encoded) << c.encoded.toStdString();
        int error = -1;
        EXPECT_EQ(StringRoutines::DecodeCharCodes(c.encoded, &error), c.text)
            << c.encoded.toStdString();
        EXPECT_EQ(error, 0);
    }
}

TEST(CharCodes, DecodeOfTextsWrittenByHand) {
    const std::pair<const char*, const char*> cases[] = {
        {"~065~066", "AB"}, {"x~~y", "x~y"},          {"~~~~", "~~"},
        {"~~065", "~065"},  {"no codes", "no codes"},
    };
    for (const auto& [text, decoded] : cases) {
        int error = -1;
        EXPECT_EQ(StringRoutines::DecodeCharCodes(QString::fromLatin1(text), &error),
                  QString::fromLatin1(decoded))
            << text;
        EXPECT_EQ(error, 0) << text;
    }
}

TEST(CharCodes, MalformedCodeGivesTheTextBackWithError1000) {
    for (const char* text :
         {"ab~1", "ab~12x", "~", "~0", "~065~9", "~300", "~256", "~999", "a~ 12", "~1a2"}) {
        int error = 0;
        EXPECT_EQ(StringRoutines::DecodeCharCodes(QString::fromLatin1(text), &error),
                  QString::fromLatin1(text))
            << text;
        EXPECT_EQ(error, aeInvalidCharacterCode) << text;
    }
}

TEST(StringRoutines, ReplaceAllIsCaseSensitive) {
    EXPECT_EQ(StringRoutines::ReplaceAll(QStringLiteral("aXbXc"), QStringLiteral("X"),
                                         QStringLiteral("--")),
              QStringLiteral("a--b--c"));
    EXPECT_EQ(StringRoutines::ReplaceAll(QStringLiteral("aXbx"), QStringLiteral("x"),
                                         QStringLiteral("y")),
              QStringLiteral("aXby"));
    EXPECT_EQ(StringRoutines::ReplaceAll(QStringLiteral("aaa"), QStringLiteral("aa"),
                                         QStringLiteral("b")),
              QStringLiteral("ba"));
}

TEST(StringRoutines, ReplacePairedDelimiters) {
    struct Case {
        const char* text;
        const char* open;
        const char* close;
        const char* openWith;
        const char* closeWith;
        const char* expected;
    };
    const Case cases[] = {
        {"x[y]z[w", "[", "]", "{", "}", "x{y}zw"},
        {"[a][b]", "[", "]", "{", "}", "{a}{b}"},
        {"a]b[c", "[", "]", "{", "}", "abc"},
        {"[[a]]", "[", "]", "{", "}", "{a}"},
        {"/b1bold/b0 x/b1", "/b1", "/b0", "{\\b ", "}", "{\\b bold} x"},
        {"[a]", "[", "]", "[[", "]]", "a"},
        {"[]", "[", "]", "<", ">", "<>"},
        {"abc", "", "]", "{", "}", "abc"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(StringRoutines::ReplacePairedDelimiters(
                      QString::fromLatin1(c.text), QString::fromLatin1(c.open),
                      QString::fromLatin1(c.close), QString::fromLatin1(c.openWith),
                      QString::fromLatin1(c.closeWith)),
                  QString::fromLatin1(c.expected))
            << c.text;
}

TEST(StringRoutines, SplitField) {
    const std::tuple<const char*, int, const char*> cases[] = {
        {"a,b", 1, "b"}, {"a,b", 0, "a"}, {"a,b", 5, ""},   {"a,b", -1, ""},
        {"", 0, ""},     {"a,,c", 1, ""}, {"a<>b", 1, "b"},
    };
    for (const auto& [text, index, expected] : cases) {
        const QString delimiter =
            QString::fromLatin1(text).contains(u'<') ? QStringLiteral("<>") : QStringLiteral(",");
        EXPECT_EQ(StringRoutines::SplitField(QString::fromLatin1(text), index, delimiter),
                  QString::fromLatin1(expected))
            << text << " " << index;
    }
}

TEST(StringRoutines, Splice) {
    const std::tuple<int, int, const char*, const char*> cases[] = {
        {2, 3, "XY", "aXYef"}, {1, 0, "Z", "Zabcdef"}, {7, 0, "!", "abcdef!"}, {1, 6, "", ""}};
    for (const auto& [start, length, insert, expected] : cases)
        EXPECT_EQ(StringRoutines::Splice(QStringLiteral("abcdef"), start, length,
                                         QString::fromLatin1(insert)),
                  QString::fromLatin1(expected));
    for (const auto& [start, length] : {std::pair{0, 1}, std::pair{5, 3}, std::pair{8, 0}})
        EXPECT_EQ(tests::ErrorNumberOf(
                      [&] { StringRoutines::Splice(QStringLiteral("abcdef"), start, length, {}); }),
                  platform::errInvalidProcedureCall)
            << start << " " << length;
}

TEST(StringRoutines, SplitToArray) {
    QStringList target{QStringLiteral("old")};
    StringRoutines::SplitToArray(QStringLiteral("a||b"), QStringLiteral("|"), target);
    EXPECT_EQ(target, (QStringList{QStringLiteral("a"), QString(), QStringLiteral("b")}));
    StringRoutines::SplitToArray(QString(), QStringLiteral("|"), target);
    EXPECT_TRUE(target.isEmpty());
}

TEST(ObjectModel, FirstLetterPosition) {
    const std::pair<const char*, bool> cases[] = {
        {"/b1Apple", true},   {"/i1/b1Zed", true},   {"Apple", true}, {"/b1apple", false},
        {"12. lower", false}, {"123", false},        {"", false},     {"/x1abc", false},
        {"(/b1)Upper", true}, {"\xE9tude Z", false},
    };
    for (const auto& [text, upper] : cases)
        EXPECT_EQ(ObjectModel::FirstLetterPosition(QString::fromLatin1(text)), upper) << text;
}

TEST(RegistrySubs, ExpandEnvironmentText) {
    qputenv("TARN_EXPAND_TEST", "abc");
    qunsetenv("TARN_EXPAND_UNSET");
    const std::pair<const char*, const char*> cases[] = {
        {"%TARN_EXPAND_TEST%/bin", "abc/bin"},
        {"a%TARN_EXPAND_TEST%b%TARN_EXPAND_TEST%", "aabcbabc"},
        {"%TARN_EXPAND_UNSET%/x", "%TARN_EXPAND_UNSET%/x"},
        {"100%", "100%"},
        {"%%", "%%"},
        {"50% of %TARN_EXPAND_TEST%", "50% of %TARN_EXPAND_TEST%"},
        {"", ""},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(RegistrySubs::ExpandEnvironmentText(QString::fromLatin1(text)),
                  QString::fromLatin1(expected))
            << text;
    qunsetenv("TARN_EXPAND_TEST");
}
