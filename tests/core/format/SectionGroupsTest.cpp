#include "core/format/SectionGroups.h"
#include "core/format/SectionDefinitions.h"
#include "platform/runtime/Error.h"

#include "tests/core/format/FormatTestSupport.h"

#include <gtest/gtest.h>

using namespace Galley;

TEST(SectionGroups, DefaultSections) {
    SectionGroups groups;
    groups.Add("Mine", "xyz", true, false);
    groups.CreateDefaultSections();
    ASSERT_EQ(groups.Count(), 29);
    EXPECT_EQ(groups.Item(1)->Section, "Unspecified");
    EXPECT_EQ(groups.Item(1)->Members, "(no members)");
    EXPECT_EQ(groups.Item(2)->Members, "()[]{}<>*&^%$#@!~?");
    EXPECT_EQ(groups.Item(3)->Members, "0123456789");
    EXPECT_EQ(groups.Item(4)->Section, "a");
    EXPECT_EQ(groups.Item("E")->Section, "e");
    EXPECT_EQ(groups.Item("o")->Members, QString::fromUtf8("oòôõöøœ"));
    EXPECT_EQ(groups.Item("s")->Members, QString::fromUtf8("sšß"));
    EXPECT_EQ(groups.Item("t")->Members, QString::fromUtf8("tÞ"));
    EXPECT_EQ(groups.Item("y")->Members, QString::fromUtf8("yÿ"));
    EXPECT_EQ(groups.Item(29)->Section, "z");
    for (const auto& group : groups) {
        EXPECT_FALSE(group->Suppress) << group->Section.toStdString();
        EXPECT_TRUE(group->Protected) << group->Section.toStdString();
    }
}

TEST(SectionGroups, KeysIgnoreCaseAndErrorsLeaveTheList) {
    SectionGroups groups;
    groups.CreateDefaultSections();
    EXPECT_EQ(tests::ErrorOf([&] { groups.Add("Numbers", "", false, false); }),
              SectionGroups::errDuplicateKey);
    EXPECT_EQ(tests::ErrorOf([&] { groups.Add("A", "", false, false); }),
              SectionGroups::errDuplicateKey);
    EXPECT_EQ(groups.Count(), 29);
    EXPECT_EQ(tests::ErrorOf([&] { groups.Item(0); }), platform::errSubscriptOutOfRange);
    EXPECT_EQ(tests::ErrorOf([&] { groups.Item(30); }), platform::errSubscriptOutOfRange);
    EXPECT_EQ(tests::ErrorOf([&] { groups.Item("Greek"); }), platform::errInvalidProcedureCall);
    EXPECT_EQ(tests::ErrorOf([&] { groups.Remove("Greek"); }), platform::errInvalidProcedureCall);

    auto greek = groups.Add("Greek", QString::fromUtf8("αβγ"), true, false);
    greek->Members += "δ";
    EXPECT_EQ(groups.Item("GREEK")->Members, QString::fromUtf8("αβγδ"));
    groups.Remove("numbers");
    groups.Remove(1);
    EXPECT_EQ(groups.Count(), 28);
    EXPECT_EQ(groups.Item(1)->Section, "Symbols");
}

TEST(SectionGroups, GetIndex) {
    SectionGroups groups;
    groups.CreateDefaultSections();
    EXPECT_EQ(groups.GetIndex("b"), QVariant(5));
    EXPECT_EQ(groups.GetIndex("B"), QVariant(-1));
    EXPECT_EQ(groups.GetIndex("Numbers"), QVariant(3));
    EXPECT_EQ(groups.GetIndex("1abc"), QVariant("1abc"));
    EXPECT_EQ(groups.GetIndex("(x"), QVariant("(x"));
    EXPECT_EQ(groups.GetIndex(3), QVariant(3));
}

TEST(SectionDefinitions, DefaultGroupsTextForm) {
    SectionGroups groups;
    groups.CreateDefaultSections();
    std::vector<glSectionGroups> array;
    for (const auto& g : groups)
        array.push_back({g->Section, g->Members, g->Suppress, g->Protected});
    const QString text = JoinSectionDefs(array, 0);
    EXPECT_TRUE(text.startsWith("Unspecified::(no members)::False::True\tSymbols::"));
    EXPECT_TRUE(text.endsWith(QString::fromUtf8("\tz::zž::False::True")));
    EXPECT_EQ(text.count('\t'), 28);
    EXPECT_EQ(JoinSectionDefs(array, 28), QString::fromUtf8("z::zž::False::True"));
    EXPECT_EQ(JoinSectionDefs(array, 29), "");

    std::vector<glSectionGroups> read;
    SplitSectionDefs(text, read, 0);
    ASSERT_EQ(read.size(), 29u);
    for (std::size_t i = 0; i < read.size(); ++i) {
        EXPECT_EQ(read[i].Section, array[i].Section);
        EXPECT_EQ(read[i].Members, array[i].Members);
        EXPECT_EQ(read[i].Protected, true);
    }
}

TEST(SectionDefinitions, ReadingOffsetsAndEmptyPieces) {
    std::vector<glSectionGroups> read(5);
    SplitSectionDefs("", read, 0);
    ASSERT_EQ(read.size(), 1u);
    EXPECT_EQ(read[0].Section, "");

    SplitSectionDefs("A::a::TRUE::0", read, 0);
    ASSERT_EQ(read.size(), 1u);
    EXPECT_EQ(read[0].Section, "A");
    EXPECT_TRUE(read[0].Suppress);
    EXPECT_FALSE(read[0].Protected);

    SplitSectionDefs("A::a::False::True\tB::b::1::False\t\tC::c::False::False", read, 1);
    ASSERT_EQ(read.size(), 3u);
    EXPECT_EQ(read[0].Section, "");
    EXPECT_EQ(read[1].Section, "A");
    EXPECT_EQ(read[2].Section, "B");
    EXPECT_TRUE(read[2].Suppress);
}

// A member list with "::" in it, or ending in ":", must read back as it was written.
TEST(SectionDefinitions, MembersHoldingTheSeparatorReadBack) {
    const std::vector<glSectionGroups> written = {
        {"Colons", "abc:", false, true}, {"Pairs", "a::b", true, false},
        {"Lead", ":x", false, false},    {"Only", ":", true, true},
        {"Empty", "", false, true},      {"Many", "::::", true, false},
    };
    std::vector<glSectionGroups> read;
    SplitSectionDefs(JoinSectionDefs(written, 0), read, 0);
    ASSERT_EQ(read.size(), written.size());
    for (std::size_t i = 0; i < written.size(); ++i) {
        EXPECT_EQ(read[i].Section, written[i].Section);
        EXPECT_EQ(read[i].Members, written[i].Members) << written[i].Section.toStdString();
        EXPECT_EQ(read[i].Suppress, written[i].Suppress);
        EXPECT_EQ(read[i].Protected, written[i].Protected);
    }
}

TEST(SectionDefinitions, DamagedFlagsStopWithATypeError) {
    struct Case {
        const char* text;
        std::size_t groupsRead;
    } cases[] = {
        {"A::a::False::True\tB::b::maybe::True", 2},
        {"A::a::False::True\tB::b", 2},
        {"A::a::False", 1},
        {"A", 1},
    };
    for (const auto& c : cases) {
        std::vector<glSectionGroups> read;
        EXPECT_EQ(tests::ErrorOf([&] { SplitSectionDefs(QString::fromUtf8(c.text), read, 0); }),
                  platform::errTypeMismatch)
            << c.text;
        EXPECT_EQ(read.size(), c.groupsRead) << c.text;
        EXPECT_EQ(read[0].Section, "A") << c.text;
    }
}
