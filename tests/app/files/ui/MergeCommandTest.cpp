#include "app/files/ui/MergeCommand.h"
#include "app/data/Undo.h"
#include "tests/app/files/FileMenuFixture.h"

#include <QDir>

using namespace TarnIndex;

namespace {

class MergeCommand : public tests::FileMenuFixture {
protected:
    // The dialog's answer for several chosen files of the temporary home.
    QString Chosen(const QStringList& names) {
        return QString::number(names.size()) + u'\t' + home.Path() + u'\t' +
               names.join(QStringLiteral("; "));
    }
    QStringList Messages() {
        QStringList texts;
        for (const auto& m : prompts.Messages())
            texts << m.prompt;
        return texts;
    }
};

// Two files merged and undone twice: the second file's records go first, then the first's;
// neither source is written to. A name holding "; " is still one file.
TEST_F(MergeCommand, TwoFilesMergeInTheirOrderAndUndoOneFileAtATime) {
    const QString first = MakeIndex(QStringLiteral("Wrens; notes.tr7"), {"Wrens", "Apples"});
    const QString second = MakeIndex(QStringLiteral("Bees.tr7"), {"Bees"});
    MakeIndex(QStringLiteral("Birds.tr7"), {"Owls"});
    menu->OpenFile(path, true);
    const QByteArray firstBytes = tests::FileBytes(first);
    const QByteArray secondBytes = tests::FileBytes(second);

    prompts.ExpectOpenFile(
        Chosen({QStringLiteral("Wrens; notes.tr7"), QStringLiteral("Bees.tr7")}));
    MergeIndexFiles(window);
    ASSERT_EQ(prompts.FileRequests().size(), 1u);
    EXPECT_EQ(prompts.FileRequests()[0].title, QStringLiteral("Select File To Merge"));
    EXPECT_TRUE(Messages().isEmpty()) << Messages().join(u'\n').toStdString();
    db->ViewAsEntered(false);
    EXPECT_EQ(Headings(), (QStringList{"Owls", "Wrens", "Apples", "Bees"}));

    App::UndoObject().Undo_();
    EXPECT_EQ(Headings(), (QStringList{"Owls", "Wrens", "Apples"}));
    App::UndoObject().Undo_();
    EXPECT_EQ(Headings(), (QStringList{"Owls"}));
    EXPECT_EQ(tests::FileBytes(first), firstBytes);
    EXPECT_EQ(tests::FileBytes(second), secondBytes);
}

// What stops or skips a file, and the notices: the open index among the chosen files stops the
// merge at it, even through a symlinked folder; an empty index and a file that is no index are
// skipped; a cancelled dialog merges nothing and shows nothing.
TEST_F(MergeCommand, RefusedAndSkippedFilesAreNoticed) {
    const QString other = MakeIndex(QStringLiteral("Other.tr7"), {"Wrens"});
    MakeIndex(QStringLiteral("Empty.tr7"), {});
    MakeIndex(QStringLiteral("Birds.tr7"), {"Owls"});
    QFile text(home.File(QStringLiteral("Notes.tr7")));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write(QByteArray(4096, 'x'));
    text.close();
    ASSERT_TRUE(QFile::link(home.Path(), home.File(QStringLiteral("linked"))));
    menu->OpenFile(path, true);

    const struct {
        QStringList names;
        QStringList headings;
        QStringList messages;
    } cases[] = {
        {{"Empty.tr7", "Notes.tr7"},
         {"Owls"},
         {"The database you chose: 'Empty.tr7' is empty.",
          "The file: 'Notes.tr7' is not an index and was not merged."}},
        {{"Other.tr7", "linked/Birds.tr7", "Other.tr7"},
         {"Owls", "Wrens"},
         {"You cannot merge an index into itself."}},
    };
    for (const auto& c : cases) {
        tests::ScriptedPrompts answers;
        answers.ExpectOpenFile(Chosen(c.names));
        for (int i = 0; i < c.messages.size(); ++i)
            answers.ExpectMessage();
        MergeIndexFiles(window);
        QStringList shown;
        for (const auto& m : answers.Messages())
            shown << m.prompt;
        EXPECT_EQ(shown, c.messages);
        db->ViewAsEntered(false);
        EXPECT_EQ(Headings(), c.headings);
    }
    tests::ScriptedPrompts cancel;
    cancel.ExpectOpenFile(std::nullopt);
    MergeIndexFiles(window);
    EXPECT_EQ(Headings(), (QStringList{"Owls", "Wrens"}));
    EXPECT_TRUE(QFileInfo::exists(other));
}

TEST_F(MergeCommand, WithNoIndexOpenOnlyTheNoticeShows) {
    prompts.ExpectMessage();
    MergeIndexFiles(window);
    ASSERT_EQ(prompts.Messages().size(), 1u);
    EXPECT_EQ(prompts.Messages()[0].title, QStringLiteral("Notice"));
    EXPECT_TRUE(prompts.FileRequests().empty());
}

} // namespace
