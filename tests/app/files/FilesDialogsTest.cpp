#include "app/frame/FilesDialogs.h"
#include "tests/support/ScriptedPrompts.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using namespace TarnIndex;

QString ShowOpen(const QString& initDir, qint32 flags = 4124) {
    return FilesDialogs::ShowOpenFileDialog(
        QStringLiteral("Open"), flags, QStringLiteral("acr"), initDir, QStringLiteral("a.acr"),
        QStringLiteral("Acronyms:*.acr"), 2, -1, {}, 0, 0, {}, QStringLiteral("Open"));
}

QString ShowSave(const QString& initDir, qint32 flags = 30) {
    return FilesDialogs::ShowSaveFileDialog(
        QStringLiteral("Save"), flags, QStringLiteral("txt"), initDir, QStringLiteral("Report"),
        QStringLiteral("Text:*.txt"), -1, {}, 0, 0, {}, QStringLiteral("Save"));
}

// The wrappers pass their arguments to the dialog and hand back its answer unchanged; the
// remembered folder is the dialog's to apply and store.
TEST(FilesDialogs, OpenPassesItsSettingsAndTheAnswer) {
    tests::ScriptedPrompts prompts;
    FilesDialogs::SetRememberedFolder({});
    prompts.ExpectOpenFile(QStringLiteral("/data/lists/a.acr"));
    EXPECT_EQ(ShowOpen(QStringLiteral("/start")), QStringLiteral("/data/lists/a.acr"));
    prompts.ExpectOpenFile(QStringLiteral("3\t/data\ta.tr7; b.tr7; c.tr7"));
    EXPECT_EQ(ShowOpen(QStringLiteral("/start"), 4636),
              QStringLiteral("3\t/data\ta.tr7; b.tr7; c.tr7"));
    prompts.ExpectOpenFile(std::nullopt);
    EXPECT_EQ(ShowOpen(QStringLiteral("/start"), 4636), QString());
    EXPECT_EQ(FilesDialogs::RememberedFolder(), QString());

    ASSERT_EQ(prompts.FileRequests().size(), 3u);
    const platform::FileRequest& first = prompts.FileRequests()[0];
    EXPECT_EQ(first.startFolder, QStringLiteral("/start"));
    EXPECT_EQ(first.title, QStringLiteral("Open"));
    EXPECT_EQ(first.fileName, QStringLiteral("a.acr"));
    EXPECT_EQ(first.defaultExtension, QStringLiteral("acr"));
    EXPECT_EQ(first.selectedFilter, 2);
    EXPECT_EQ(first.requireExtension, -1);
    EXPECT_EQ(first.flags, 0) << "bits other than 2 and 512 are ignored";
    EXPECT_EQ(prompts.FileRequests()[1].flags, platform::fdAllowMultiSelect);
}

TEST(FilesDialogs, SaveStartsInAnExistingFolderEvenWhenItHoldsNoFile) {
    QTemporaryDir empty;
    tests::ScriptedPrompts prompts;
    const QString chosen = empty.path() + QStringLiteral("/Report.txt");
    prompts.ExpectSaveFile(chosen);
    EXPECT_EQ(ShowSave(empty.path()), chosen);
    prompts.ExpectSaveFile(std::nullopt);
    EXPECT_EQ(ShowSave(empty.path() + QStringLiteral("/missing"), 4636 | 2), QString());

    ASSERT_EQ(prompts.SaveRequests().size(), 2u);
    const platform::FileRequest& first = prompts.SaveRequests()[0];
    EXPECT_EQ(first.startFolder, empty.path());
    EXPECT_EQ(first.selectedFilter, 1);
    EXPECT_EQ(first.flags, platform::fdOverwritePrompt);
    EXPECT_EQ(prompts.SaveRequests()[1].startFolder, QDir::currentPath());
    EXPECT_EQ(prompts.SaveRequests()[1].flags, platform::fdOverwritePrompt)
        << "save style has no multiple selection";
}

} // namespace
