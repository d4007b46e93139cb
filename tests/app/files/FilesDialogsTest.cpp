#include "app/files/FilesDialogs.h"
#include "tests/support/ScriptedPrompts.h"

#include <gtest/gtest.h>

namespace {

TEST(FilesDialogs, RemembersTheFolderOfAConfirmedChoice) {
    tests::ScriptedPrompts prompts;
    TarnIndex::FilesDialogs::SetRememberedFolder({});
    const auto show = [] {
        return TarnIndex::FilesDialogs::ShowOpenFileDialog(
            QStringLiteral("Open"), 0x101C, QStringLiteral("acr"), QStringLiteral("/start"), {},
            QStringLiteral("Acronyms:*.acr"), 1, 0, {}, 0, 0, {}, QStringLiteral("OK"));
    };
    prompts.ExpectOpenFile(QStringLiteral("/data/lists/a.acr"));
    EXPECT_EQ(show(), QStringLiteral("/data/lists/a.acr"));
    EXPECT_EQ(TarnIndex::FilesDialogs::RememberedFolder(), QStringLiteral("/data/lists"));
    prompts.ExpectOpenFile(std::nullopt);
    EXPECT_EQ(show(), QString());
    EXPECT_EQ(TarnIndex::FilesDialogs::RememberedFolder(), QStringLiteral("/data/lists"));
    ASSERT_EQ(prompts.FileRequests().size(), 2u);
    EXPECT_EQ(prompts.FileRequests()[0].startFolder, QStringLiteral("/start"));
    EXPECT_EQ(prompts.FileRequests()[1].startFolder, QStringLiteral("/data/lists"));
    TarnIndex::FilesDialogs::SetRememberedFolder({});
}

} // namespace
