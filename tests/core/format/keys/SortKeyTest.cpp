#include "core/format/CompareKeys.h"
#include "core/format/SectionGroups.h"
#include "core/format/SortingHost.h"
#include "tests/core/format/keys/KeysTestSupport.h"

#include <gtest/gtest.h>

using Galley::Sorting;
using namespace Qt::Literals::StringLiterals;

namespace {

// Answers ApplyTranslations by replacing whole texts, and counts the calls.
class TranslatingHost : public Galley::SortingHost {
public:
    void ApplyTranslations(QString& Field) override {
        ++calls;
        if (Field == u"Dr Who") Field = u"Doctor Who"_s;
        if (Field == u"Xmas, 25") Field = u"Christmas, 25"_s;
    }
    int calls = 0;
};

class SortKeys : public ::testing::Test {
protected:
    tests::KeyMaker maker;
    Sorting& sorter = *maker.sorter;
};

TEST_F(SortKeys, EmptyFieldGivesEmptyPieceWithoutAskingTheHost) {
    TranslatingHost host;
    sorter.SetHost(&host);
    EXPECT_EQ(maker.Piece(QString()), QString());
    EXPECT_EQ(host.calls, 0);
    EXPECT_EQ(maker.Piece(u"Dr Who"_s), maker.Piece(u"Doctor Who"_s));
    EXPECT_EQ(host.calls, 2);
}

TEST_F(SortKeys, KeyJoinsTheLevelPiecesWithTwoSpaces) {
    const QString key = maker.SortKey(u"Apple\tpie"_s);
    EXPECT_EQ(key, u"00Apple  pie"_s);
    // With a third level in use, an entry of two levels ends in an empty piece.
    sorter.SetSubheadingLevels(2);
    EXPECT_EQ(maker.SortKey(u"Apple\tpie"_s), u"00Apple  pie  "_s);
}

TEST_F(SortKeys, SectionNumberWithoutDefinitionsIsUnspecified) {
    EXPECT_EQ(sorter.GetAlphaSectionSortID(u"apple"_s), u"00"_s);
    EXPECT_EQ(maker.Piece(u"apple"_s, 0), u"00apple"_s);
}

TEST_F(SortKeys, AsciiKeepsCaseAndPunctuationOtherMethodsLowerCase) {
    EXPECT_EQ(maker.Piece(u"O'Hara, Scarlett"_s), u"O'Hara, Scarlett"_s);
    tests::UseWordByWord(sorter);
    EXPECT_EQ(maker.Piece(u"O'Hara, Scarlett"_s), u"ohara 2 scarlett"_s);
}

TEST_F(SortKeys, FullStopsOrderNameVariantsBeforeLongerWords) {
    tests::UseWordByWord(sorter);
    const QStringList ascending = {u"Smith (John)"_s, u"Smith, John"_s, u"Smith John"_s,
                                   u"Smithson"_s};
    for (qsizetype i = 0; i + 1 < ascending.size(); ++i)
        EXPECT_LT(Galley::CompareKeys(maker.Piece(ascending[i]), maker.Piece(ascending[i + 1])), 0)
            << ascending[i].toStdString();
    EXPECT_EQ(maker.Piece(u"Smith (John)"_s), u"smith 1john"_s);
}

TEST_F(SortKeys, OneEntryListsApply) {
    tests::UseWordByWord(sorter);
    sorter.SetFullStopChars(u","_s);
    EXPECT_EQ(maker.Piece(u"Smith, John"_s), u"smith 1 john"_s);
    sorter.SetIgnoredWordList(u"the"_s);
    EXPECT_EQ(maker.Piece(u"The Beatles"_s), u"beatles"_s);
    EXPECT_TRUE(sorter.FirstWordIsInIgnoredList(u"The end"_s));
}

struct IgnoredWordCase {
    QString heading;
    int level;
    QString piece;
};

class LeadingIgnoredWords : public ::testing::TestWithParam<IgnoredWordCase> {};

TEST_P(LeadingIgnoredWords, AreLeftOut) {
    tests::KeyMaker maker;
    EXPECT_EQ(maker.Piece(GetParam().heading, GetParam().level), GetParam().piece);
}

INSTANTIATE_TEST_SUITE_P(Sorting, LeadingIgnoredWords,
                         ::testing::Values(IgnoredWordCase{u"The Beatles"_s, 1, u"Beatles"_s},
                                           IgnoredWordCase{u"A to Z"_s, 1, u"Z"_s},
                                           IgnoredWordCase{u"The"_s, 1, u"The"_s},
                                           IgnoredWordCase{u"in the end"_s, 2, u"end"_s},
                                           IgnoredWordCase{u"Theatre"_s, 1, u"Theatre"_s},
                                           // Main headings keep them while NotInMainHead is set.
                                           IgnoredWordCase{u"The Beatles"_s, 0,
                                                           u"00The Beatles"_s}));

TEST_F(SortKeys, ManyLeadingIgnoredWordsAreAllLeftOut) {
    QString heading;
    for (int i = 0; i < 8000; ++i)
        heading += u"the "_s;
    EXPECT_EQ(maker.Piece(heading + u"end"_s), u"end"_s);
    // Nothing but ignored words: every one is left out but a lone one.
    EXPECT_EQ(maker.Piece(heading.trimmed()), QString());
}

TEST_F(SortKeys, IgnoredWordListSettings) {
    EXPECT_TRUE(sorter.FirstWordIsInIgnoredList(u"a history"_s));
    EXPECT_FALSE(sorter.FirstWordIsInIgnoredList(u"history"_s));
    sorter.SetNotInMainHead(false);
    EXPECT_EQ(maker.Piece(u"The Beatles"_s, 0), u"00Beatles"_s);
    sorter.SetUseIgnoreList(false);
    EXPECT_EQ(maker.Piece(u"The Beatles"_s, 1), u"The Beatles"_s);
    sorter.SetIgnoredWordList(QString());
    sorter.SetUseIgnoreList(true);
    EXPECT_EQ(maker.Piece(u"The Beatles"_s, 1), u"The Beatles"_s);
}

TEST_F(SortKeys, FormattingKeyMarksEachCharacter) {
    sorter.SetRecognizeFormatting(true);
    EXPECT_EQ(maker.Piece(u"/b1Apple/b0"_s), u"Apple  QAAAA"_s);
    EXPECT_EQ(maker.Piece(u"x/i1B/i0"_s), u"xB  0  R"_s);
    // Seeking ignores formatting.
    EXPECT_EQ(maker.Piece(u"/b1Apple/b0"_s, 1, true), u"Apple"_s);
}

TEST_F(SortKeys, TextInParenthesesLeftOut) {
    sorter.SetIgnoreTextInParens(true);
    EXPECT_EQ(maker.Piece(u"Smith (ed.) papers"_s), u"Smith  papers"_s);
    EXPECT_EQ(maker.Piece(u"x) Smith (ed. papers"_s), u"x) Smith "_s);
    EXPECT_EQ(maker.Piece(u"Smith (ed. papers"_s), u"Smith (ed. papers"_s);
    EXPECT_EQ(maker.Piece(u"Smith ed.) papers"_s), u"Smith ed.) papers"_s);
}

TEST_F(SortKeys, HiddenAndIgnoredTextSortValues) {
    // The hidden text sorts in place of the ignored written form.
    EXPECT_EQ(maker.Piece(u"/y1twelve/y0/y212/y0 Apostles"_s), u"12 Apostles"_s);
    EXPECT_EQ(maker.Piece(u"Apostles/y3 a note/y0"_s), u"Apostles"_s);
    // A main heading made of note text sorts as "aaa" and its text.
    EXPECT_EQ(maker.Piece(u"/y3note/y0"_s, 0), u"00aaanote"_s);
}

TEST_F(SortKeys, NameRules) {
    tests::UseWordByWord(sorter);
    sorter.SetNameIndex(true);
    EXPECT_EQ(maker.Piece(u"McDonald"_s), maker.Piece(u"MacDonald"_s));
    EXPECT_EQ(maker.Piece(u"M'Donald"_s), maker.Piece(u"MacDonald"_s));
    EXPECT_EQ(maker.Piece(u"St. Louis"_s), maker.Piece(u"Saint Louis"_s));
    // "St. Louis" stays two words: it files before "Saintes" word by word.
    EXPECT_LT(Galley::CompareKeys(maker.Piece(u"St. Louis"_s), maker.Piece(u"Saintes"_s)), 0);
    sorter.SetSortMethod(Galley::smASCII);
    EXPECT_EQ(maker.Piece(u"O'Brien"_s), u"OBrien"_s);
    EXPECT_EQ(maker.Piece(u"Stanley"_s), u"Stanley"_s);
}

TEST_F(SortKeys, LeadingSymbolsAndCharacterClasses) {
    tests::UseWordByWord(sorter);
    EXPECT_EQ(maker.Piece(u".NET framework"_s), u"net 3framework"_s);
    sorter.SetSortLeadingSymbols(true);
    EXPECT_EQ(maker.Piece(u".NET framework"_s), u".net 3framework"_s);
    sorter.SetSortMethod(Galley::smWordByWord_ISO);
    sorter.SetSpaceChars(u"-"_s);
    sorter.SetIgnoredChars(QString());
    sorter.SetFullStopChars(QString());
    EXPECT_EQ(maker.Piece(u"Rock & Roll"_s), u"rock ! roll"_s);
    EXPECT_EQ(maker.Piece(u"well-being"_s), u"well being"_s);
}

TEST_F(SortKeys, LeadingColonOfCapitalisedLevelIsDropped) {
    sorter.SetFontInitCaps(1, true);
    EXPECT_EQ(maker.Piece(u":apple"_s), u"apple"_s);
    EXPECT_EQ(maker.Piece(u":apple"_s, 2), u":apple"_s);
    EXPECT_EQ(tests::ErrorOf([&] { sorter.SetFontInitCaps(11, true); }),
              platform::errSubscriptOutOfRange);
    EXPECT_EQ(tests::ErrorOf([&] { maker.Piece(u"x"_s, 11); }), platform::errSubscriptOutOfRange);
}

struct KeySize {
    qint16 levels;
    qint16 stored;
    qint32 max;
    qint32 half;
};

class KeySizes : public ::testing::TestWithParam<KeySize> {};

TEST_P(KeySizes, FollowTheLevels) {
    Sorting s;
    s.SetSubheadingLevels(GetParam().levels);
    EXPECT_EQ(s.SubheadingLevels(), GetParam().stored);
    EXPECT_EQ(s.MaxKeySize(), GetParam().max);
    EXPECT_EQ(s.HalfMaxKeySize(), GetParam().half);
}

INSTANTIATE_TEST_SUITE_P(Sorting, KeySizes,
                         ::testing::Values(KeySize{0, 0, 251, 126}, KeySize{1, 1, 124, 62},
                                           KeySize{2, 2, 82, 41}, KeySize{3, 3, 61, 30},
                                           KeySize{4, 4, 49, 24}, KeySize{5, 5, 40, 20},
                                           KeySize{6, 6, 34, 17}, KeySize{9, 6, 34, 17},
                                           KeySize{-1, 0, 251, 126}));

TEST_F(SortKeys, KeysOfDeepIndexesStayWithinTheColumn) {
    sorter.SetSubheadingLevels(9);
    const QString level = QString(300, u'x');
    const QString entry = QStringList(9, level).join(u'\t');
    const QString key = maker.SortKey(entry);
    EXPECT_EQ(key.size(), 7 * 34 + 6 * 2);
    EXPECT_LE(key.size(), 253);
}

TEST_F(SortKeys, SortByPagePutsThePageKeyIntoItsLevel) {
    sorter.SetSortByPage(true);
    sorter.SetSortByPageLevel(Galley::psSub1);
    const QString key = maker.SortKey(u"Apple\tpie"_s, u"23"_s);
    EXPECT_EQ(key, u"00Apple  pie"_s + maker.PageKey(u"23"_s).left(62) + u"  "_s);
    // An empty level takes no page key.
    EXPECT_EQ(maker.SortKey(u"Apple"_s, u"23"_s), u"00Apple    "_s);
}

TEST_F(SortKeys, SplitEntryAndPageOrderKey) {
    std::vector<QString> flds;
    EXPECT_EQ(Sorting::SplitEntry(u"a\tb"_s, flds).size(), 7u);
    EXPECT_EQ(flds[1], u"b"_s);
    EXPECT_EQ(flds[6], QString());
    Sorting::SplitEntry(u"1\t2\t3\t4\t5\t6\t7\t8"_s, flds);
    EXPECT_EQ(flds.size(), 7u);
    EXPECT_EQ(flds[6], u"7"_s);
    Sorting::SplitEntry(u"Apple\tpie"_s, flds);
    EXPECT_EQ(sorter.MakePageOrderSortKey(flds, u"23"_s, 1, maker.locs),
              u"00Apple  "_s + maker.PageKey(u"23"_s) + u"pie"_s + QString(10, u' '));
    flds.resize(3);
    EXPECT_EQ(tests::ErrorOf([&] { sorter.MakePageOrderSortKey(flds, u"1"_s, 0, maker.locs); }),
              platform::errSubscriptOutOfRange);
}

class SectionGroupsOfKeys : public SortKeys {
protected:
    void SetUp() override {
        groups.CreateDefaultSections();
        std::vector<Galley::glSectionGroups> defs;
        for (const auto& g : groups)
            defs.push_back({g->Section, g->Members, g->Suppress, g->Protected});
        definitions = Galley::JoinSectionDefs(defs, 0);
    }
    Galley::SectionGroups groups;
    QString definitions;
};

TEST_F(SectionGroupsOfKeys, NumberTheMainHeadings) {
    for (int pass = 0; pass < 2; ++pass) {
        Sorting s;
        if (pass == 0)
            s.SetSectionDefinitions(definitions);
        else
            s.UpdateSectionGroups(groups);
        EXPECT_EQ(s.SectionInfoUBound(), 28);
        EXPECT_EQ(s.GetAlphaSectionSortID(u"(see)"_s), u"01"_s);
        EXPECT_EQ(s.GetAlphaSectionSortID(u"1990s"_s), u"02"_s);
        EXPECT_EQ(s.GetAlphaSectionSortID(u"apple"_s), u"03"_s);
        EXPECT_EQ(s.GetAlphaSectionSortID(u"Àpropos"_s), u"03"_s);
        EXPECT_EQ(s.GetAlphaSectionSortID(u"zebra"_s), u"28"_s);
        EXPECT_EQ(s.GetAlphaSectionSortID(u"\u03B1lpha"_s), u"00"_s);
    }
}

struct InitialCase {
    QString heading;
    QString section;
};

// Accented initials the groups do not list go with their base letters, not to "Unspecified".
TEST_F(SectionGroupsOfKeys, AccentedInitialsTakeTheirBaseLettersGroup) {
    sorter.UpdateSectionGroups(groups);
    tests::UseWordByWord(sorter);
    const InitialCase cases[] = {
        {u"\u010Capek"_s, u"05"_s},          // C with caron
        {u"\u0141\u00F3d\u017A"_s, u"14"_s}, // L with stroke
        {u"\u00D3lafur"_s, u"17"_s},         // O with acute, not a member of the o group
        {u"\u00FEorn"_s, u"22"_s},           // lower-case thorn: the t group lists the capital
        {u"\u00DEorn"_s, u"22"_s},           {u"\u00C6sir"_s, u"03"_s},
        {u"\u0434\u0430"_s, u"00"_s}, // no base letter in any group
    };
    for (const InitialCase& c : cases) {
        EXPECT_EQ(sorter.GetAlphaSectionSortID(c.heading), c.section) << c.heading.toStdString();
        EXPECT_TRUE(maker.Piece(c.heading, 0).startsWith(c.section)) << c.heading.toStdString();
    }
    // So they sort among the letters, after symbols and digits.
    EXPECT_LT(Galley::CompareKeys(maker.Piece(u"1990s"_s, 0), maker.Piece(u"\u010Capek"_s, 0)), 0);
    EXPECT_LT(Galley::CompareKeys(maker.Piece(u"Cabot"_s, 0), maker.Piece(u"\u010Capek"_s, 0)), 0);
    EXPECT_LT(Galley::CompareKeys(maker.Piece(u"\u010Capek"_s, 0), maker.Piece(u"Czech"_s, 0)), 0);
}

// The section number of a main-level line, with every option that can decide it, is the one
// its whole sort key starts with: whether the line's first word decides it or its runs are made.
TEST_F(SectionGroupsOfKeys, SectionOfALineIsTheOneItsKeyStartsWith) {
    sorter.UpdateSectionGroups(groups);
    TranslatingHost host;
    sorter.SetHost(&host);
    const QString locators = QStringList(QList<QString>(300, u"3-4"_s)).join(u", "_s);
    const QString lines[] = {
        u"Apple"_s,
        u"Apple, 3"_s,
        u"apple pie, 3, 9"_s,
        u"Mangoes, "_s + locators,
        u"x, 4"_s,
        u"and, 5"_s,
        u"and the rest, 5"_s,
        u"The Hague, 16"_s,
        u"the, 7"_s,
        u"Mc Kay, 1"_s,
        u"McKay, 1"_s,
        u"M'Kay, 3"_s,
        u"St Ives, 2"_s,
        u"St. Ives, 2"_s,
        u"Apple123, 4"_s,
        u"May 12, 1999"_s,
        u"Zebra/b1, 5"_s,
        u"\u00C9cole, 15"_s,
        u"(quietly) Kale, 17"_s,
        u"Kale (quietly), 17"_s,
        u"Xmas, 25"_s,
        u"Dr Who"_s,
        u":colon, 3"_s,
        u"12 Angry Men, 13"_s,
        u", 12, 45-47"_s,
        u"/b1Cherries/b0, 7"_s,
        u"/y3note/y0Hops, 12"_s,
    };
    for (const bool letterByLetter : {false, true}) {
        if (letterByLetter)
            tests::UseLetterByLetter(sorter);
        else
            tests::UseWordByWord(sorter);
        // No options; every option but date sorting; date sorting, which can join words.
        for (const int options : {0, 1, 2}) {
            sorter.SetSortArabic(options == 1);
            sorter.SetSortDates(options == 2);
            sorter.SetNameIndex(options == 1);
            sorter.SetNotInMainHead(options == 0);
            sorter.SetIgnoreTextInParens(options == 1);
            sorter.SetSortLeadingSymbols(options == 1);
            sorter.SetFontInitCaps(0, options == 1);
            for (const QString& line : lines)
                EXPECT_EQ(sorter.MainSectionSortID(line), maker.Piece(line, 0).left(2))
                    << line.toStdString() << (letterByLetter ? " letter" : " word") << " options "
                    << options;
        }
    }
    // The translation is made before the first word is looked at.
    EXPECT_EQ(sorter.MainSectionSortID(u"Xmas, 25"_s), sorter.GetAlphaSectionSortID(u"c"_s));
}

TEST_F(SectionGroupsOfKeys, Lookups) {
    sorter.SetSectionDefinitions(definitions);
    EXPECT_TRUE(sorter.SectionIsSuppressed(-1));
    EXPECT_TRUE(sorter.SectionIsSuppressed(29));
    EXPECT_FALSE(sorter.SectionIsSuppressed(3));
    EXPECT_EQ(sorter.SectionName(99), QString());
    EXPECT_EQ(sorter.SectionName(3), u"a"_s);
    QString section = u"x"_s, members = u"x"_s;
    bool suppress = true, isProtected = false;
    sorter.GetSectionInfo(0, section, members, suppress, isProtected);
    EXPECT_EQ(section, u"Unspecified"_s);
    EXPECT_EQ(members, QString()); // "(no members)" is emptied
    EXPECT_FALSE(suppress);
    EXPECT_TRUE(isProtected);
    sorter.GetSectionInfo(-1, section, members, suppress, isProtected);
    EXPECT_EQ(section, u"Unspecified"_s);
}

TEST(SortingChecks, WhitespaceAndIgnoredCharacters) {
    Sorting s;
    s.SetIgnoredChars(u"-'"_s);
    s.SetSpaceChars(u"/"_s);
    EXPECT_TRUE(Sorting::IsWhitespaceForIgnoredWords(u"word."_s));
    EXPECT_TRUE(Sorting::IsWhitespaceForIgnoredWords(u"(\u201C"_s));
    EXPECT_FALSE(Sorting::IsWhitespaceForIgnoredWords(u""_s));
    EXPECT_FALSE(Sorting::IsWhitespaceForIgnoredWords(u"a,"_s));
    EXPECT_TRUE(s.IsIgnoredChar(u"-"_s));
    EXPECT_FALSE(s.IsIgnoredChar(u"--"_s));
    EXPECT_TRUE(s.IsIgnoredCharOrSpaceChar(u" "_s));
    EXPECT_TRUE(s.IsIgnoredCharOrSpaceChar(u"/"_s));
    EXPECT_FALSE(s.IsIgnoredCharOrSpaceChar(u"a"_s));
}

} // namespace
