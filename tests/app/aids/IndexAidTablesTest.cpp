#include "app/aids/Acronyms.h"
#include "app/aids/AidObjects.h"
#include "app/aids/AutoComplete.h"
#include "app/aids/AutoEntry.h"
#include "app/aids/IndexAidTables.h"
#include "app/aids/Macros.h"
#include "app/aids/SavedSearches.h"
#include "app/aids/Translations.h"
#include "app/config/PreferenceStore.h"
#include "app/data/AppGlobals.h"
#include "app/data/Data_Generic.h"
#include "tests/app/aids/AidFixture.h"
#include "tests/app/data/IndexFixture.h"

#include <functional>

namespace {

namespace App = TarnIndex::App;

// An open index in the program's slot, with every aid object closed at the end.
class IndexAidTablesTest : public tests::IndexFixture {
protected:
    void SetUp() override {
        IndexFixture::SetUp();
        CreateAndOpen();
        App::DB() = db;
        TarnIndex::ProgramPreferences().Macros = "^c\tCopy";
    }
    void TearDown() override {
        App::AcronymsObj().CloseDataSource();
        App::TranslationsObj().CloseDataSource();
        App::AutoCompleteObj().CloseDataSource();
        App::AutoEntryObj().CloseDataSource();
        App::MacrosObj().CloseDataSource();
        TarnIndex::SavedSearchesObject().CloseDataSource();
        TarnIndex::ProgramPreferences().Macros.clear();
        App::DB().reset();
        IndexFixture::TearDown();
    }
};

TEST_F(IndexAidTablesTest, EveryAidOpensAndTheMacrosComeFromTheSettings) {
    bool upgraded = false;
    ASSERT_TRUE(TarnIndex::Initializers::InitIndexTables(upgraded));
    // A new table needs no rebuild of the auto-completion list.
    EXPECT_FALSE(upgraded);
    EXPECT_EQ(App::MacrosObj().LookupMacro(1), "^c");
    EXPECT_EQ(App::MacrosObj().LookupHint(1), "Copy");
    // The default of R gives way to the setting's empty record.
    EXPECT_EQ(App::MacrosObj().LookupMacro(18), "");
    EXPECT_EQ(tests::SqliteDump(path, "SELECT name FROM sqlite_master WHERE type = 'table' AND "
                                      "name IN ('Acronyms', 'Translations', 'AutoComplete', "
                                      "'AutoEntry', 'Macros') ORDER BY name"),
              "Acronyms\nAutoComplete\nAutoEntry\nMacros\nTranslations\n");
    EXPECT_TRUE(TarnIndex::SavedSearchesObject().DataSrc().RecordsetObj() != nullptr);
}

TEST_F(IndexAidTablesTest, AnAidThatDoesNotOpenStopsTheLaterOnes) {
    // A view holds the translation table's name: the table can be neither opened nor made.
    tests::SqliteDump(path, "CREATE VIEW Translations AS SELECT 1 AS x");
    prompts.ExpectMessage();
    bool upgraded = false;
    EXPECT_FALSE(TarnIndex::Initializers::InitIndexTables(upgraded));
    const platform::MessageRequest& box = prompts.Messages().back();
    EXPECT_TRUE(box.prompt.startsWith("Translation Table Initialization Error: "));
    EXPECT_GT(box.prompt.size(), QString("Translation Table Initialization Error: ").size());
    EXPECT_EQ(box.title, "Error");
    EXPECT_EQ(box.buttons, platform::vbCritical | platform::vbOKOnly);
    EXPECT_TRUE(App::AcronymsObj().DataSrc().RecordsetObj() != nullptr);
    EXPECT_TRUE(App::AutoEntryObj().DataSrc()->DatabaseName().isEmpty());
    EXPECT_TRUE(App::MacrosObj().DataSrc()->DatabaseName().isEmpty());
    EXPECT_TRUE(TarnIndex::SavedSearchesObject().DataSrc().DatabaseName().isEmpty());
}

// Closing the automatic entries or the macros passes over any failure silently: an error pending
// from before stays pending. The other aids close as trapping operations, which start afresh.
TEST_F(IndexAidTablesTest, ClosingTheAutomaticEntriesOrTheMacrosKeepsThePendingError) {
    bool upgraded = false;
    ASSERT_TRUE(TarnIndex::Initializers::InitIndexTables(upgraded));
    const struct {
        const char* aid;
        std::function<void()> close;
        bool kept;
    } cases[] = {
        {"AutoEntry", [] { App::AutoEntryObj().CloseDataSource(); }, true},
        {"Macros", [] { App::MacrosObj().CloseDataSource(); }, true},
        {"Acronyms", [] { App::AcronymsObj().CloseDataSource(); }, false},
    };
    for (const auto& c : cases) {
        TarnIndex::SetPendingError(5, "Earlier", "Invalid procedure call or argument");
        c.close();
        EXPECT_EQ(TarnIndex::PendingError().Number, c.kept ? 5 : 0) << c.aid;
        EXPECT_EQ(TarnIndex::PendingError().Source, c.kept ? "Earlier" : "") << c.aid;
    }
    TarnIndex::ClearPendingError();
}

} // namespace
