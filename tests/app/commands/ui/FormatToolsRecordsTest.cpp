// The Format and Tools commands' work on many records, each checked against one Undo.
#include "tests/app/aids/AidFixture.h"
#include "tests/app/commands/CommandFixture.h"

#include "app/aids/AidObjects.h"
#include "app/commands/ui/AutoCompleteRebuild.h"
#include "app/commands/ui/FieldComboTypeAhead.h"
#include "app/commands/FormatAttributes.h"
#include "app/commands/PageStepping.h"
#include "app/commands/ui/frmPrefixSuffix.h"
#include "app/commands/ui/frmSelectField.h"
#include "app/config/IndexSettings.h"

namespace tests {
namespace {

using namespace TarnIndex;
using namespace Qt::Literals::StringLiterals;

class FormatToolsRecords : public CommandFixture {};

TEST_F(FormatToolsRecords, AttributeToggledOverAWholeFieldOfEachRecord) {
    const auto records = Records({"cats / Siamese | 12", "dogs / beagles | 3-5", "eels | 7"});
    CheckUndo(*db, u"italic locators"_s, [&] {
        ToggleAttributeInRecords({records[0], records[1]}, TarnTextbox::taItalic, 12);
    });
    EXPECT_EQ(Text(records[0]), u"cats / Siamese | /i112/i0"_s);
    EXPECT_EQ(Text(records[1]), u"dogs / beagles | /i13-5/i0"_s);
    EXPECT_EQ(Text(records[2]), u"eels | 7"_s);
    CheckUndo(*db, u"bold subheading"_s,
              [&] { ToggleAttributeInRecords({records[1]}, TarnTextbox::taBold, 3); });
    EXPECT_EQ(Text(records[1]), u"dogs / /b1beagles/b0 | /i13-5/i0"_s);
}

TEST_F(FormatToolsRecords, FieldChoicesAndAttributeCodes) {
    const auto names = [](const QString& command, int levels) {
        QStringList list;
        for (const auto& choice : frmSelectField::FieldList(command, levels))
            list << choice.Name + u'=' + QString::number(choice.Number);
        return list.join(u' ');
    };
    EXPECT_EQ(names(u"Promote"_s, 3), u"Sub1=2 Sub2=3 Sub3=4"_s);
    EXPECT_EQ(names(u"Demote"_s, 3), u"Main=1 Sub1=2 Sub2=3"_s);
    EXPECT_EQ(names(u"ShiftRight"_s, 3), u"Main=1 Sub1=2 Sub2=3"_s);
    EXPECT_EQ(names(u"All"_s, 3), u"Main=1 Sub1=2 Sub2=3 Sub3=4 Page=11"_s);
    EXPECT_EQ(names(u"Other"_s, 1), u"Main=1 Sub1=2"_s);
    // The window's own close leaves "Cancel", which must not become a field.
    for (const auto& [tag, number] : std::vector<std::pair<QString, int>>{
             {u"11"_s, 11}, {u"1"_s, 1}, {u"-1"_s, -1}, {u"Cancel"_s, -1}, {u"All"_s, -1}})
        EXPECT_EQ(frmSelectField::ChosenNumber(tag), number) << tag.toStdString();
    for (const auto& [name, field] : std::vector<std::pair<QString, int>>{{u"Main"_s, 2},
                                                                          {u"Sub1"_s, 3},
                                                                          {u"Sub6"_s, 8},
                                                                          {u"Page"_s, 12},
                                                                          {u"Sub7"_s, 0},
                                                                          {u"main"_s, 0},
                                                                          {u"Pag"_s, 0}})
        EXPECT_EQ(frmSuffixPrefix::FieldNumber(name), field) << name.toStdString();
    const QStringList list = {u"Main"_s, u"Sub1"_s, u"Sub2"_s, u"Page"_s};
    for (const auto& [typed, index] : std::vector<std::pair<QString, int>>{
             {u"s"_s, 1}, {u"SU"_s, 1}, {u"sub2"_s, 2}, {u"p"_s, 3}, {u"x"_s, -1}, {QString(), -1}})
        EXPECT_EQ(FieldCompletion(list, typed), index) << typed.toStdString();
    for (const auto& [text, code, starts] :
         std::vector<std::tuple<QString, QString, bool>>{{u"/b1/i1cats"_s, u"/i1"_s, true},
                                                         {u"/b1cats"_s, u"/b1"_s, true},
                                                         {u"cats/b1"_s, u"/b1"_s, false},
                                                         {u"/b"_s, u"/b"_s, false}})
        EXPECT_EQ(StartsWithAttr(text, code), starts) << text.toStdString();
    EXPECT_TRUE(IsFormatAttribute(TarnTextbox::taNote));
    EXPECT_FALSE(IsFormatAttribute(TarnTextbox::taFont2));
    EXPECT_FALSE(IsFormatAttribute(TarnTextbox::taColor4));
}

TEST_F(FormatToolsRecords, ChangingPageNumbersLeavesCrossReferences) {
    const auto records = Records({"cats | see also dogs", "dogs | 12-15n", "eels | 4"});
    // The records are marked, as the grid's marked rows are.
    for (qint32 record : records) {
        ASSERT_TRUE(Grid().FindRecord(record));
        Grid().SetSelected(true);
    }
    bool left = false;
    CheckUndo(*db, u"change page number"_s, [&] {
        left = ChangePageNumbers({records[0], records[1]}, u"7"_s);
    });
    EXPECT_TRUE(left);
    EXPECT_EQ(Text(records[0]), u"cats | see also dogs"_s);
    EXPECT_EQ(Text(records[1]), u"dogs | 7"_s);
    EXPECT_EQ(Text(records[2]), u"eels | 4"_s);
    // A leading number followed by text replaces the whole field.
    ChangePageNumbers({records[2]}, u"7a"_s);
    EXPECT_EQ(Text(records[2]), u"eels | 7a"_s);
}

TEST_F(FormatToolsRecords, PrefixesAndSuffixesJoinDirectly) {
    const auto records = Records({"cats / Siamese | 12", "dogs | see beagles", "eels / x | 4"});
    CheckUndo(*db, u"suffix"_s, [&] {
        frmSuffixPrefix::AddToRecords({records[0], records[1]}, 3, u" (pet)"_s, false);
    });
    EXPECT_EQ(Text(records[0]), u"cats / Siamese (pet) | 12"_s);
    EXPECT_EQ(Text(records[1]), u"dogs / (pet) | see beagles"_s);
    CheckUndo(*db, u"prefix"_s, [&] { frmSuffixPrefix::AddToRecords(records, 12, u"p"_s, true); });
    EXPECT_EQ(Text(records[1]), u"dogs / (pet) | psee beagles"_s);
    EXPECT_EQ(Text(records[2]), u"eels / x | p4"_s);
}

class AutoCompleteRebuildTest : public CommandFixture {
protected:
    void SetUp() override {
        CommandFixture::SetUp();
        bool rebuild = false;
        ASSERT_TRUE(App::AutoCompleteObj().Initialize(path, rebuild));
    }
    void TearDown() override {
        App::AutoCompleteObj().CloseDataSource();
        CommandFixture::TearDown();
    }
    std::string List() {
        return SqliteDump(path, u"SELECT Text, SearchKey, Frequency FROM AutoComplete "
                                "ORDER BY SearchKey || '', Text || ''"_s);
    }
    IndexSettings settings;
};

TEST_F(AutoCompleteRebuildTest, ListHoldsEachEnabledTextOnceWithItsCount) {
    Records({"cats / Siamese | 12", "cats / Persian | see also dogs", "Cats / Siamese / x | 3",
             "eels | see Fish"});
    App::AutoCompleteObj().Add(u"stale"_s);
    settings.AutoCompleteEnable = {};
    settings.AutoCompleteEnable[0] = true;
    settings.AutoCompleteEnable[1] = true;
    settings.AutoCompleteEnable[4] = true; // beyond the index's three levels
    UpdateAutoCompleteList(true, settings);
    EXPECT_EQ(List(), "Cats|cats|1\ncats|cats|2\neels|eels|1\nPersian|persian|1\n"
                      "Siamese|siamese|2\n");
    settings.AutoCompleteXrefs = true;
    settings.AutoCompleteEnable = {};
    UpdateAutoCompleteList(true, settings);
    EXPECT_EQ(List(), "dogs|dogs|1\nFish|fish|1\n");
}

TEST_F(AutoCompleteRebuildTest, TheQuestionCancelledKeepsTheList) {
    Records({"cats | 12"});
    App::AutoCompleteObj().Add(u"stale"_s);
    settings.AutoCompleteEnable[0] = true;
    prompts.ExpectMessage(platform::vbCancel);
    UpdateAutoCompleteList(false, settings);
    EXPECT_EQ(List(), "stale|stale|1\n");
    prompts.ExpectMessage(platform::vbOK);
    UpdateAutoCompleteList(false, settings);
    EXPECT_EQ(List(), "cats|cats|1\n");
}

TEST_F(FormatToolsRecords, NeighbouringDuplicatesAreRemovedInOneStep) {
    Records({"cats / Siamese | 12", "cats / Siamese | 12", "cats / Siamese | 12",
             "cats / Siamese | 12n", "dogs | 3"});
    IndexSettings settings;
    qint32 removed = 0;
    prompts.ExpectMessage();
    CheckUndo(*db, u"remove duplicates"_s, [&] { removed = RemoveDuplicateRecords(settings); });
    EXPECT_EQ(removed, 2);
    EXPECT_TRUE(settings.IndexHasChanged);
    ASSERT_EQ(prompts.Messages().size(), 1u);
    EXPECT_EQ(prompts.Messages()[0].prompt, u"2 duplicates were found and removed."_s);
    EXPECT_EQ(All(),
              (QStringList{u"cats / Siamese | 12"_s, u"cats / Siamese | 12n"_s, u"dogs | 3"_s}));
}

TEST_F(FormatToolsRecords, OneRecordShowsNoMessage) {
    Records({"cats | 12"});
    IndexSettings settings;
    EXPECT_EQ(RemoveDuplicateRecords(settings), 0);
    EXPECT_FALSE(settings.IndexHasChanged);
}

} // namespace
} // namespace tests
