#include "app/data/ApplicationErrors.h"

#include "tests/support/ErrorNumberOf.h"
#include "tests/support/ScriptedPrompts.h"

#include <gtest/gtest.h>

using namespace TarnIndex;

TEST(ErrorText, EveryCodeHasItsText) {
    const std::pair<int, const char*> texts[] = {
        {482, "No printer is set up. To print into a PDF file instead, choose Print to File "
              "(PDF) in Print Setup on the File menu."},
        {1000, "Invalid 3 digit character code encountered.\r\n\r\nCharacter codes must have "
               "three digits."},
        {1001, "(Acronyms) Unable to open index database."},
        {1002, "(Acronyms) Requested edit would have resulted in a duplicate Acronym."},
        {1003, "(Acronyms) Change failed."},
        {1005, "(Acronyms) Read failed."},
        {1006, "(Acronyms) Write failed."},
        {1007, "(Acronyms) Append Failed."},
        {1008, "(Acronyms) The bookmark was bad or no longer exists."},
        {1009, "(Acronyms) Could not open acronym table."},
        {1010, "(Acronyms) Could not determine field count."},
        {1011, "(Acronyms) Could not determine field name."},
        {1012, "(Acronyms) Could not determine field type."},
        {1013, "(Acronyms) Could not seek last modified record."},
        {1014, "(Acronyms) Could not open dynaset."},
        {1015, "(FileManagement) Attempt to create a new index failed."},
        {1016, "(IndexData) Attempt to create a new table failed."},
        {1017, "(AutoComplete) AutoComplete Table has not been opened or is no longer valid."},
        {1018, "(AutoComplete) Attempt to add AutoComplete entry failed."},
        {1019, "(AutoComplete) Attempt to update the AutoComplete list failed."},
        {1020, "(AutoComplete) Resorting of AutoComplete database failed."},
        {1021, "Attempt to merge data failed."},
        {1022, "Attempt to rebuild the database query failed."},
        {1101, "(Configuration) A missing section could not be added."},
        {1102, "(Configuration) A missing key could not be added, or the configuration is not "
               "open for writing."},
        {1103, "(Configuration) The configuration file could not be written."},
        {1104, "(Configuration) The configuration is not open."},
    };
    tests::ScriptedPrompts prompts;
    for (const auto& [code, text] : texts)
        EXPECT_EQ(Errors::ErrorText(qint16(code)), QString::fromLatin1(text)) << code;
    EXPECT_TRUE(prompts.Messages().empty());
}

TEST(ErrorText, UnknownCodeIsReportedAndGivesEmptyText) {
    for (int code : {1004, 0, 999, 1023, -1000}) {
        tests::ScriptedPrompts prompts;
        prompts.ExpectMessage();
        EXPECT_EQ(Errors::ErrorText(qint16(code)), QString()) << code;
        ASSERT_EQ(prompts.Messages().size(), 1u);
        EXPECT_EQ(prompts.Messages()[0].prompt,
                  QStringLiteral("An undetermined application error has occured. If this problem "
                                 "persists, please seek technical support."));
        EXPECT_EQ(prompts.Messages()[0].buttons, platform::vbOKOnly);
    }
}

TEST(RaiseApplicationError, CarriesCodeSourceAndText) {
    try {
        Errors::RaiseApplicationError(aeCreateIndexFailed, QStringLiteral("Create New Index"));
        FAIL();
    } catch (const platform::Error& e) {
        EXPECT_EQ(e.Number(), 1015);
        EXPECT_EQ(e.Source(), QStringLiteral("Create New Index"));
        EXPECT_EQ(e.Description(),
                  QStringLiteral("(FileManagement) Attempt to create a new index failed."));
    }
}

TEST(ShowUnexpectedError, NamesTheErrorAndWhereItOccurred) {
    struct Case {
        int number;
        const char* description;
        const char* expected;
    };
    const Case cases[] = {
        {53, "",
         "The following unexpected error occured:\r\n\r\nError number: 53\r\nSource: Importer\r\n"
         "Error Description: File not found\r\n\r\nOccurred in:\r\n   Module: Import\r\n"
         "   Procedure: ReadFile"},
        {53, "While importing",
         "The following unexpected error occured:\r\n\r\nError number: 53\r\nSource: Importer\r\n"
         "Error Description: File not found\r\n\r\nOccurred in:\r\n   Module: Import\r\n"
         "   Procedure: ReadFile\r\n\r\nDescription: While importing"},
        {0, "Nothing raised",
         "The following unexpected error occured:\r\n\r\nOccurred in:\r\n   Module: Import\r\n"
         "   Procedure: ReadFile\r\n\r\nDescription: Nothing raised"},
    };
    for (const Case& c : cases) {
        tests::ScriptedPrompts prompts;
        prompts.ExpectMessage();
        Errors::ShowUnexpectedError(
            platform::Error(c.number, QStringLiteral("Importer"), QStringLiteral("File not found")),
            QStringLiteral("Import"), QStringLiteral("ReadFile"),
            QString::fromLatin1(c.description));
        ASSERT_EQ(prompts.Messages().size(), 1u);
        EXPECT_EQ(prompts.Messages()[0].prompt, QString::fromLatin1(c.expected));
        EXPECT_EQ(prompts.Messages()[0].title, QStringLiteral("Unexpected Error"));
        EXPECT_EQ(prompts.Messages()[0].buttons, platform::vbExclamation | platform::vbOKOnly);
        EXPECT_EQ(prompts.Beeps(), 1);
    }
}

TEST(ShowLevelNotice, TextByLevelOrMessage) {
    struct Case {
        int level;
        const char* message;
        const char* expected;
    };
    const Case cases[] = {
        {0, "", "You cannot 'Promote' text in the main heading."},
        {-1, "", "You cannot 'Promote' text in the Page Field."},
        {3, "", "You cannot 'Promote' text in the lowest heading level."},
        {0, "The grid Marquee cannot be in Page field when selecting a heading.",
         "The grid Marquee cannot be in Page field when selecting a heading."},
    };
    for (const Case& c : cases) {
        tests::ScriptedPrompts prompts;
        prompts.ExpectMessage();
        Errors::ShowLevelNotice(QStringLiteral("Promote"), c.level, QString::fromLatin1(c.message));
        ASSERT_EQ(prompts.Messages().size(), 1u);
        EXPECT_EQ(prompts.Messages()[0].prompt, QString::fromLatin1(c.expected));
        EXPECT_EQ(prompts.Messages()[0].title, QStringLiteral("Notice"));
        EXPECT_EQ(prompts.Messages()[0].buttons, platform::vbInformation | platform::vbOKOnly);
        EXPECT_EQ(prompts.Beeps(), 1);
    }
}
