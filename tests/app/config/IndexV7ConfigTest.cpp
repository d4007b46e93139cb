#include "app/config/IndexSettings.h"
#include "app/config/IndexV7Config.h"
#include "app/config/IndexViewHost.h"
#include "app/config/ProgramConfigV7.h"
#include "app/config/iSearchData.h"
#include "core/format/iCrossRefInfo.h"
#include "core/format/iDocumentInfo.h"
#include "core/format/iIndexInfo.h"
#include "core/format/iLocatorInfo.h"
#include "core/format/iSortingInfo.h"
#include "platform/db/DBEngine.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/runtime/Error.h"
#include "tests/support/ListPane.h"
#include "tests/support/ScriptedPrompts.h"

#include <QRegularExpression>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <vector>

using namespace TarnIndex;

namespace {

using FakePane = tests::ListPane;

class IndexV7ConfigTest : public ::testing::Test {
protected:
    QString stored() {
        auto rs = db->OpenRecordset("Index_Configuration", platform::db::dbOpenTable);
        rs->MoveFirst();
        return rs->Fields("Data").Value().toString();
    }
    void store(const std::vector<std::array<QString, 3>>& entries) {
        ProgramConfigV7 config;
        qint16 code = 0;
        ASSERT_TRUE(config.OpenFromDatabase(*db, "Index_Configuration", "Data", code));
        for (const auto& e : entries)
            config.PutEntry(e[0], e[1], e[2], code);
        config.CloseFromDatabase();
    }
    static int entryCount(const QString& text) {
        int count = 0;
        for (const QString& line : text.split("\r\n"))
            if (!line.startsWith('[') && line.contains('=')) ++count;
        return count;
    }

    QTemporaryDir dir;
    std::shared_ptr<platform::db::Database> db =
        platform::db::DBEngine::CreateDatabase(dir.filePath("index.tr7"));
    tests::ScriptedPrompts prompts;
    FakePane pane;
    IndexSettings settings;
};

TEST_F(IndexV7ConfigTest, SaveThenLoadGivesBackEveryKeyAndSetting) {
    IndexSettings& s = settings;
    s.DocumentInfo().SetHideStartStopCodes(false);
    s.SortingInfo().SetIgnoredChars("-'");
    s.LocatorInfo().MainSeeXrefInfo()->SetPlacement(Galley::Xrefs_AsSubheading);
    s.UserCodes = "codes";
    s.ColOrder70 = "3;2";
    s.RowHeight = 3;
    s.KeepEqualWidthCols = false;
    s.PreviewMode = 2;
    s.CurrentPage = "xii";
    s.EntriesPerPage = 7.5f;
    // The page counters run past the 16-bit range in a large index.
    s.AveragePageCount = 40000;
    s.EntriesThisPage = 70000;
    s.ElapsedHours = 12;
    s.ElapsedSeconds = 59;
    s.IndexHasChanged = false;
    s.StyleTemplate = "Chicago=16";
    s.AutoCapsEnable = {true, false, true, false, false, false, true};
    s.AutoCompleteEnable = {};
    s.RepeatFieldsEnable = {false, true, false, false, false, false, false};
    s.RepeatFieldsEnablePage = false;
    s.AutoEntrySub2 = false;
    s.IgnoreWordsUse = false;
    s.IgnoreWordsList = {"of", " the", ""};
    s.SmartSwapList = {"[and]"};
    s.SortMode = 2;
    for (int i = 0; i < 3; ++i) {
        s.RecentSearches[i] = std::make_shared<iSearchData>();
        s.RecentSearches[i]->SetFindDataCount(qint16(i + 1));
    }
    s.RecentSearchCount = 3;
    pane.groups = {{"Numbers", "0123456789", true, false}, {"B", "Bb", false, true}};

    IndexV7Config(pane).SaveIndexConfiguration(*db, s);
    const QString saved = stored();
    EXPECT_EQ(entryCount(saved), 45); // no replacements to write
    EXPECT_TRUE(saved.startsWith(" \r\n\r\n[Index]\r\n")) << saved.toStdString();
    EXPECT_TRUE(saved.contains("\r\nConfig=Numbers|0123456789|True|False\tB|Bb|False|True\r\n"));

    IndexSettings loaded;
    FakePane loadedPane;
    ASSERT_TRUE(IndexV7Config(loadedPane).GetIndexConfiguration(*db, loaded));
    EXPECT_TRUE(prompts.Messages().empty());
    EXPECT_FALSE(loaded.ResortRequired);
    EXPECT_EQ(loaded.DocumentInfo().All(), s.DocumentInfo().All());
    EXPECT_EQ(loaded.SortingInfo().All(), s.SortingInfo().All());
    EXPECT_EQ(loaded.LocatorInfo().All(), s.LocatorInfo().All());
    EXPECT_EQ(loaded.IndexInfo().All(), s.IndexInfo().All());
    EXPECT_EQ(loaded.UserCodes, s.UserCodes);
    EXPECT_EQ(loaded.ColOrder70, s.ColOrder70);
    EXPECT_EQ(loaded.RowHeight, 3);
    EXPECT_FALSE(loaded.KeepEqualWidthCols);
    EXPECT_EQ(loaded.PreviewMode, 2);
    EXPECT_EQ(loaded.CurrentPage, "xii");
    EXPECT_FLOAT_EQ(loaded.EntriesPerPage, 7.5f);
    EXPECT_EQ(loaded.AveragePageCount, 40000);
    EXPECT_EQ(loaded.EntriesThisPage, 70000);
    EXPECT_EQ(loaded.ElapsedHours, 12);
    EXPECT_EQ(loaded.ElapsedSeconds, 59);
    EXPECT_FALSE(loaded.IndexHasChanged);
    EXPECT_EQ(loaded.StyleTemplate, "Chicago=16");
    EXPECT_EQ(loaded.AutoCapsEnable, s.AutoCapsEnable);
    EXPECT_EQ(loaded.AutoCompleteEnable, s.AutoCompleteEnable);
    EXPECT_EQ(loaded.RepeatFieldsEnable, s.RepeatFieldsEnable);
    EXPECT_FALSE(loaded.RepeatFieldsEnablePage);
    EXPECT_FALSE(loaded.AutoEntrySub2);
    EXPECT_FALSE(loaded.IgnoreWordsUse);
    EXPECT_EQ(loaded.IgnoreWordsList, s.IgnoreWordsList);
    EXPECT_EQ(loaded.SmartSwapList, s.SmartSwapList);
    EXPECT_EQ(loaded.SortMode, 2);
    ASSERT_EQ(loaded.RecentSearchCount, 3);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(loaded.RecentSearches[i]->All(), s.RecentSearches[i]->All());
    EXPECT_EQ(loadedPane.groups.size(), 2u);
    EXPECT_EQ(loadedPane.groups[0].Members, "0123456789");
    EXPECT_TRUE(loadedPane.groups[0].Suppress);
    EXPECT_TRUE(loadedPane.groups[1].Protected);
    // The load added only the empty replacements key; saving again changes nothing further.
    EXPECT_EQ(entryCount(stored()), 46);
    const QString afterLoad = stored();
    IndexV7Config(loadedPane).SaveIndexConfiguration(*db, loaded);
    EXPECT_EQ(stored(), afterLoad);
}

TEST_F(IndexV7ConfigTest, AnEmptyConfigurationIsCompletedWithDefaultsAndWrittenBack) {
    ASSERT_TRUE(IndexV7Config(pane).GetIndexConfiguration(*db, settings));
    EXPECT_TRUE(prompts.Messages().empty());
    const QString text = stored();
    EXPECT_EQ(entryCount(text), 46);
    EXPECT_TRUE(text.startsWith(" \r\n\r\n[Index]\r\nService Pack=0\r\n")) << text.toStdString();
    EXPECT_TRUE(text.contains("[Ignore Words]\r\nUse=True\r\n"));
    EXPECT_TRUE(settings.ResortRequired);
    EXPECT_EQ(settings.IgnoreWordsList.size(), 24);
    EXPECT_EQ(settings.SmartSwapList.at(2), "[and]");
    EXPECT_EQ(settings.AutoCompleteEnable, IndexSettings::LevelFlags({1, 1, 1, 1, 1, 1, 1}));
    EXPECT_EQ(settings.RepeatFieldsEnable, IndexSettings::LevelFlags({1, 0, 0, 0, 0, 0, 0}));
    EXPECT_TRUE(settings.RepeatFieldsEnablePage);
    EXPECT_EQ(settings.RowHeight, 1);
    EXPECT_EQ(settings.PreviewMode, 1);
    EXPECT_FLOAT_EQ(settings.EntriesPerPage, 20);
    EXPECT_EQ(settings.CurrentPage, "0");
    EXPECT_EQ(pane.groups.size(), 2u); // the pane's defaults, now stored
    EXPECT_TRUE(text.contains("Config=Symbols|(no members)|False|True\tA|Aa|False|False"));
    EXPECT_EQ(settings.RecentSearchCount, 0);

    IndexSettings fresh;
    ASSERT_TRUE(IndexV7Config(pane).GetIndexConfiguration(*db, fresh, true));
    EXPECT_FALSE(fresh.ResortRequired);
}

TEST_F(IndexV7ConfigTest, ServicePackDecidesTheResort) {
    struct Case {
        QString stored;
        bool newIndex;
        bool resort;
    } cases[] = {{"3", false, true}, {"4", false, false}, {"3", true, false}};
    for (const Case& c : cases) {
        store({{"Index", "Service Pack", c.stored}});
        IndexSettings s;
        IndexV7Config(pane).GetIndexConfiguration(*db, s, c.newIndex);
        EXPECT_EQ(s.ResortRequired, c.resort) << c.stored.toStdString() << c.newIndex;
    }
}

TEST_F(IndexV7ConfigTest, EachDamagedGroupIsReportedByNameAndTheRestLoads) {
    settings.AutoCapsEnable = {false, false, true, true, true, true, true};
    settings.RowHeight = 9;
    store({{"AutoCaps", "Enable", "True,True"},
           {"Grid", "RowHeight", "x"},
           {"Section Groups", "Config", "A|Aa|True|False\tB|Bb|maybe|False\tC|Cc|False|False"},
           {"SmartSwap", "Use", "False"},
           {"TimeKeeping", "Hours", "5"}});
    prompts.ExpectMessage();
    prompts.ExpectMessage();
    prompts.ExpectMessage();
    IndexV7Config(pane).GetIndexConfiguration(*db, settings);

    const auto& boxes = prompts.Messages();
    ASSERT_EQ(boxes.size(), 3u);
    const char* groups[] = {"section group", "AutoCaps", "elapsed time"};
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(boxes[i].prompt.startsWith(
            QString("An error occured during loading of the index's previously saved %1 "
                    "settings:\r\n\r\n(13) ")
                .arg(groups[i])))
            << boxes[i].prompt.toStdString();
        EXPECT_TRUE(boxes[i].prompt.endsWith(
            "\r\nPlease verify your index's configuration before generating an index."));
        EXPECT_EQ(boxes[i].title, "Warning");
    }
    EXPECT_EQ(settings.AutoCapsEnable, IndexSettings::LevelFlags({1, 1, 1, 1, 1, 1, 1}));
    EXPECT_EQ(settings.RowHeight, 9);
    ASSERT_EQ(pane.groups.size(), 1u);
    EXPECT_EQ(pane.groups[0].Section, "A");
    EXPECT_FALSE(settings.SmartSwapUse);
    EXPECT_EQ(settings.ElapsedHours, 5);
}

TEST_F(IndexV7ConfigTest, MoreThanTwentyRecentSearchesFillTheTwentySlots) {
    QStringList records;
    for (int i = 0; i < 23; ++i)
        records << iSearchData().All();
    store({{"Find/Replace", "Recent Searches", records.join("<RecentSearches>")}});
    prompts.ExpectMessage();
    IndexV7Config(pane).GetIndexConfiguration(*db, settings);
    EXPECT_EQ(settings.RecentSearchCount, 20);
    ASSERT_EQ(prompts.Messages().size(), 1u);
    EXPECT_TRUE(prompts.Messages()[0].prompt.contains("'recent searches'"));

    settings.RecentSearchCount = 25; // a caller past the slots is held to them
    IndexV7Config(pane).SaveIndexConfiguration(*db, settings);
    EXPECT_EQ(settings.RecentSearchCount, 20);
}

// Values holding line breaks or a list's separators are stored escaped: the save succeeds, the
// text keeps its lines and every value reads back as it was, again at every later save.
TEST_F(IndexV7ConfigTest, ValuesThatWouldBreakTheTextAreStoredEscapedAndReadBack) {
    const auto headerCount = [](const QString& text) {
        return text.split("\r\n").filter(QRegularExpression("^\\[")).size();
    };
    IndexV7Config(pane).SaveIndexConfiguration(*db, settings);
    IndexSettings first;
    ASSERT_TRUE(IndexV7Config(pane).GetIndexConfiguration(*db, first)); // adds the recent lists
    const int entries = entryCount(stored());
    const qsizetype headers = headerCount(stored());
    struct Case {
        const char* name;
        std::function<void(IndexSettings&, FakePane&)> set;
        std::function<void(IndexSettings&, IndexSettings&, const FakePane&)> check;
    } cases[] = {
        {"start code holding CR LF",
         [](IndexSettings& s, FakePane&) {
             s.DocumentInfo().StartStopCodes()->DocOn = "<doc>\r\n";
             s.DocumentInfo().StartStopCodes()->SepStart = "\n";
             s.UserCodes = s.DocumentInfo().StartStopCodes()->All();
         },
         [](IndexSettings& s, IndexSettings& l, const FakePane&) {
             EXPECT_EQ(l.DocumentInfo().StartStopCodes()->DocOn, "<doc>\r\n");
             EXPECT_EQ(l.DocumentInfo().All(), s.DocumentInfo().All());
             EXPECT_EQ(l.UserCodes, s.UserCodes);
         }},
        {"line break in a text",
         [](IndexSettings& s, FakePane&) { s.CurrentPage = "1\r\n[Index]"; },
         [](IndexSettings&, IndexSettings& l, const FakePane&) {
             EXPECT_EQ(l.CurrentPage, "1\r\n[Index]");
         }},
        {"comma and line break in listed words",
         [](IndexSettings& s, FakePane&) {
             s.IgnoreWordsList = {"a,b", "c\nd"};
             s.SmartSwapList = {"x", "y,z"};
         },
         [](IndexSettings&, IndexSettings& l, const FakePane&) {
             EXPECT_EQ(l.IgnoreWordsList, QStringList({"a,b", "c\nd"}));
             EXPECT_EQ(l.SmartSwapList, QStringList({"x", "y,z"}));
         }},
        {"bar, tab and line break in section groups",
         [](IndexSettings&, FakePane& p) {
             p.groups = {{"A|B", "a\tb", true, false}, {"C\r\n", "c", false, true}};
         },
         [](IndexSettings&, IndexSettings&, const FakePane& p) {
             ASSERT_EQ(p.groups.size(), 2u);
             EXPECT_EQ(p.groups[0].Section, "A|B");
             EXPECT_EQ(p.groups[0].Members, "a\tb");
             EXPECT_TRUE(p.groups[0].Suppress);
             EXPECT_EQ(p.groups[1].Section, "C\r\n");
             EXPECT_TRUE(p.groups[1].Protected);
         }},
        {"recent search holding the list separator",
         [](IndexSettings& s, FakePane&) {
             s.RecentSearches[0] = std::make_shared<iSearchData>();
             s.RecentSearches[0]->SetName("a<RecentSearches>b\r\n");
             s.RecentSearches[1] = std::make_shared<iSearchData>();
             s.RecentSearches[1]->SetName("plain");
             s.RecentSearchCount = 2;
             s.RecentReplaces[0] = std::make_shared<iSearchData>();
             s.RecentReplaces[0]->SetName("<RecentReplaces>");
             s.RecentReplaceCount = 1;
         },
         [](IndexSettings& s, IndexSettings& l, const FakePane&) {
             ASSERT_EQ(l.RecentSearchCount, 2);
             EXPECT_EQ(l.RecentSearches[0]->Name(), "a<RecentSearches>b\r\n");
             EXPECT_EQ(l.RecentSearches[0]->All(), s.RecentSearches[0]->All());
             EXPECT_EQ(l.RecentSearches[1]->Name(), "plain");
             ASSERT_EQ(l.RecentReplaceCount, 1);
             EXPECT_EQ(l.RecentReplaces[0]->Name(), "<RecentReplaces>");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        IndexSettings s;
        FakePane p;
        c.set(s, p);
        for (int save = 0; save < 2; ++save) {
            IndexV7Config(p).SaveIndexConfiguration(*db, s);
            const QString text = stored();
            EXPECT_EQ(entryCount(text), entries);
            EXPECT_EQ(headerCount(text), headers) << text.toStdString();
            IndexSettings loaded;
            FakePane loadedPane;
            ASSERT_TRUE(IndexV7Config(loadedPane).GetIndexConfiguration(*db, loaded));
            EXPECT_TRUE(prompts.Messages().empty());
            c.check(s, loaded, loadedPane);
        }
    }
}

TEST_F(IndexV7ConfigTest, SeePlacementsAreConverted) {
    struct Case {
        Galley::XrefPlacement main, sub1, mainAfter, sub1After;
    } cases[] = {
        {Galley::Xrefs_First, Galley::Xrefs_Bottom, Galley::Xrefs_AfterHeading,
         Galley::Xrefs_AsSubheading},
        {Galley::Xrefs_Bottom, Galley::Xrefs_Last, Galley::Xrefs_AsSubheading,
         Galley::Xrefs_AfterHeading},
        {Galley::Xrefs_AsSubheading, Galley::Xrefs_Last, Galley::Xrefs_AsSubheading,
         Galley::Xrefs_Last},
    };
    for (const Case& c : cases) {
        IndexSettings s;
        s.LocatorInfo().MainSeeXrefInfo()->SetPlacement(c.main);
        s.LocatorInfo().Sub1SeeXRefInfo()->SetPlacement(c.sub1);
        IndexV7Config(pane).SaveIndexConfiguration(*db, s);
        IndexSettings loaded;
        IndexV7Config(pane).GetIndexConfiguration(*db, loaded);
        EXPECT_EQ(loaded.LocatorInfo().MainSeeXrefInfo()->Placement(), c.mainAfter);
        EXPECT_EQ(loaded.LocatorInfo().Sub1SeeXRefInfo()->Placement(), c.sub1After);
    }
}

} // namespace
