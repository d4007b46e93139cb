#include "IndexFixture.h"

#include "app/data/Undo.h"
#include "platform/db/DBEngine.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"

#include <QFile>
#include <QFileInfo>

using namespace TarnIndex;

TEST(UndoJournalPath, IsTheIndexBaseNameWithUndo) {
    struct Case {
        const char* index;
        const char* journal;
    } cases[] = {
        {"/work/Birds.tr7", "/work/Birds.undo"},
        {"/work/Birds.old.tr7", "/work/Birds.old.undo"},
        {"/home/a.b/book", "/home/a.b/book.undo"},
        {"/home/u/.idx/Birds", "/home/u/.idx/Birds.undo"},
        // A name with nothing before its first "." keeps it whole, so such files do not share
        // one journal.
        {"/home/u/.hidden", "/home/u/.hidden.undo"},
        {"/home/u/.hidden.tr7", "/home/u/.hidden.undo"},
        {"/work/Birds.undo", ""},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Undo::JournalPathFor(QString::fromUtf8(c.index)), QString::fromUtf8(c.journal))
            << c.index;
}

class UndoJournal : public tests::IndexFixture {
protected:
    QString Journal() const { return home.File(QStringLiteral("Birds.undo")); }
};

TEST_F(UndoJournal, CreatedEmptyWithItsTablesAndDeletedAtClose) {
    Undo undo;
    ASSERT_TRUE(undo.CreateUndoDatabase(path));
    EXPECT_EQ(undo.JournalPath(), Journal());
    ASSERT_TRUE(undo.GroupCursor() && undo.StepCursor() && undo.ItemCursor());
    EXPECT_EQ(undo.GroupCursor()->Index(), QStringLiteral("IDKey"));
    EXPECT_EQ(undo.ItemCursor()->Index(), QStringLiteral("UndoIDKey"));
    for (const auto& cursor : {undo.GroupCursor(), undo.StepCursor(), undo.ItemCursor()})
        EXPECT_EQ(cursor->RecordCount(), 0);
    auto& steps = *undo.StepCursor();
    steps.AddNew();
    steps.Fields(QStringLiteral("Description")).SetValue(QStringLiteral("Add"));
    steps.Update();

    undo.CloseUndoDatabase();
    EXPECT_FALSE(QFileInfo::exists(Journal()));
    EXPECT_FALSE(undo.StepCursor());
}

TEST_F(UndoJournal, ALeftOverJournalIsReplaced) {
    {
        Undo earlier;
        ASSERT_TRUE(earlier.CreateUndoDatabase(path));
        earlier.StepCursor()->AddNew();
        earlier.StepCursor()->Update();
        // Left behind as a crash would leave it: closed, not deleted, lock gone.
        earlier.JournalDatabase()->Close();
        QFile::copy(Journal(), Journal() + QStringLiteral(".keep"));
    }
    ASSERT_TRUE(QFile::rename(Journal() + QStringLiteral(".keep"), Journal()));
    Undo undo;
    ASSERT_TRUE(undo.CreateUndoDatabase(path));
    EXPECT_EQ(undo.StepCursor()->RecordCount(), 0);
}

// A program stopped while it built a journal left a file made by this engine with none or only
// some of the journal's tables, or a half-built file under the building name: the next open
// replaces them.
TEST_F(UndoJournal, AHalfMadeJournalIsReplaced) {
    const struct {
        const char* name;
        QStringList tables;
    } cases[] = {
        {"no tables", {}},
        {"some tables",
         {QStringLiteral("CREATE TABLE [Group] (ID counter, Description text(40))"),
          QStringLiteral("CREATE TABLE [Undo] (ID counter)")}},
    };
    const QString building = home.File(QStringLiteral(".Birds.undo.new"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (const QString& file : {Journal(), building}) {
            auto made = platform::db::DBEngine::CreateDatabase(file);
            for (const QString& statement : c.tables)
                made->Execute(statement);
            made->Close();
        }
        Undo undo;
        ASSERT_TRUE(undo.CreateUndoDatabase(path));
        EXPECT_EQ(undo.StepCursor()->RecordCount(), 0);
        EXPECT_EQ(undo.ItemCursor()->Index(), QStringLiteral("UndoIDKey"));
        EXPECT_FALSE(QFileInfo::exists(building));
        undo.CloseUndoDatabase();
        EXPECT_FALSE(QFileInfo::exists(Journal()));
    }
}

// A database of this engine that holds other tables than the journal's is no journal.
TEST_F(UndoJournal, AnIndexInThePlaceOfTheJournalIsLeftAlone) {
    auto other = platform::db::DBEngine::CreateDatabase(Journal());
    other->Execute(QStringLiteral("CREATE TABLE [Group] (ID counter)"));
    other->Execute(QStringLiteral("CREATE TABLE [Index_70] (Record integer)"));
    other->Close();

    prompts.ExpectMessage();
    Undo undo;
    EXPECT_FALSE(undo.CreateUndoDatabase(path));
    EXPECT_TRUE(QFileInfo::exists(Journal()));
}

// A journal damaged past its header (it is not synced while in use, so a power loss can do
// that) is still known by its header and replaced; a damaged database that this engine did not
// make is left alone.
TEST_F(UndoJournal, ADamagedJournalIsKnownByItsHeader) {
    for (const bool ours : {true, false}) {
        {
            Undo earlier;
            ASSERT_TRUE(earlier.CreateUndoDatabase(path));
            earlier.JournalDatabase()->Close();
            ASSERT_TRUE(QFile::copy(Journal(), Journal() + QStringLiteral(".keep")));
        }
        QFile damaged(Journal() + QStringLiteral(".keep"));
        ASSERT_TRUE(damaged.open(QIODevice::ReadWrite));
        if (!ours) {
            damaged.seek(68);
            damaged.write(QByteArray(4, '\0'));
        }
        damaged.seek(100);
        damaged.write(QByteArray(4000, '\x5a'));
        damaged.close();
        ASSERT_TRUE(QFile::rename(damaged.fileName(), Journal()));

        if (!ours) prompts.ExpectMessage();
        Undo undo;
        ASSERT_EQ(undo.CreateUndoDatabase(path), ours);
        if (ours) {
            EXPECT_EQ(undo.StepCursor()->RecordCount(), 0);
            undo.CloseUndoDatabase();
        }
        EXPECT_EQ(QFileInfo::exists(Journal()), !ours);
        QFile::remove(Journal());
    }
}

TEST_F(UndoJournal, AFileThatIsNoJournalIsLeftAloneAndTheOpenFails) {
    QFile stranger(Journal());
    ASSERT_TRUE(stranger.open(QIODevice::WriteOnly));
    stranger.write("the indexer's notes");
    stranger.close();

    prompts.ExpectMessage();
    Undo undo;
    EXPECT_FALSE(undo.CreateUndoDatabase(path));
    ASSERT_EQ(prompts.Messages().size(), 1u);
    EXPECT_EQ(prompts.Messages()[0].title, QStringLiteral("Error"));
    EXPECT_TRUE(prompts.Messages()[0].prompt.contains(QStringLiteral("Birds.undo")));
    ASSERT_TRUE(stranger.open(QIODevice::ReadOnly));
    EXPECT_EQ(stranger.readAll(), QByteArray("the indexer's notes"));
    stranger.close();

    // Through the database object the index does not open either.
    prompts.ExpectMessage();
    qint32 error = -1;
    ASSERT_TRUE(db->CreateIndexDatabase(path, error));
    EXPECT_FALSE(db->OpenDB(path, nullptr, error));
    EXPECT_EQ(error, 0);
    EXPECT_FALSE(db->IsOpen());
    EXPECT_FALSE(App::GridRS());
    EXPECT_TRUE(QFileInfo::exists(Journal()));
}

TEST_F(UndoJournal, ALiveJournalOfAnotherOpenerIsNotDeleted) {
    Undo first;
    ASSERT_TRUE(first.CreateUndoDatabase(path));
    first.StepCursor()->AddNew();
    first.StepCursor()->Update();

    prompts.ExpectMessage();
    Undo second;
    EXPECT_FALSE(second.CreateUndoDatabase(path));
    ASSERT_EQ(prompts.Messages().size(), 1u);
    EXPECT_EQ(prompts.Messages()[0].title, QStringLiteral("Notice"));
    second.CloseUndoDatabase();

    EXPECT_TRUE(QFileInfo::exists(Journal()));
    EXPECT_EQ(first.StepCursor()->RecordCount(), 1);
}

TEST_F(UndoJournal, AnIndexWhoseJournalWouldBeItselfIsRefused) {
    Undo undo;
    EXPECT_FALSE(undo.CreateUndoDatabase(Journal()));
    EXPECT_FALSE(QFileInfo::exists(Journal()));
}
