// Opening, creating and closing the main window's index over real files: what each kind of file
// gives, the open-index list, the time worked, New over an index, and a close that fails.
#include "tests/app/files/FileMenuFixture.h"

#include "app/data/Undo.h"
#include "app/frame/FilesDialogs.h"
#include "app/frame/RecentFiles.h"
#include "app/main/MainTimers.h"
#include "platform/db/Connection.h"
#include "platform/jet/FakeJetDatabase.h"
#include "tests/app/data/OtherNames.h"
#include "tests/app/data/Unwritable.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

using TarnIndex::IndexFileKind;

namespace {

class FileMenuOpen : public tests::FileMenuFixture {};

// Each row of the failure table: a file that does not open leaves no index open (the one open
// before is closed) and the file byte for byte as it was, with the message of its kind.
TEST_F(FileMenuOpen, EachKindOfFileThatDoesNotOpenGivesItsMessage) {
    const QString jetFixture = QStringLiteral(TARN_TEST_DATA "/jet/testV1997.mdb");
    struct Case {
        const char* name;
        std::function<QString()> make; // the file offered
        const char* jetTable;          // the record table the Jet reader reports
        int answer;                    // to the one message, when there is one
        const char* message;           // how the message starts; null: none
        int buttons;
        const char* title;
    };
    // An index whose translation table cannot be opened or made: a view holds its name.
    const QString noAids = MakeIndex(QStringLiteral("NoAids.tr7"), {QStringLiteral("Wrens")});
    {
        auto broken = platform::db::DBEngine::OpenDatabase(noAids);
        broken->Link().Exec(QStringLiteral("DROP TABLE Translations"));
        broken->Link().Exec(QStringLiteral("CREATE VIEW Translations AS SELECT 1 AS ID"));
        broken->Close();
    }
    const Case cases[] = {
        {"missing", [&] { return home.File(QStringLiteral("Gone.tr7")); }, nullptr, platform::vbOK,
         "The file: '%1' does not exist.", platform::vbInformation, "Notice"},
        {"not an index",
         [&] {
             QFile file(home.File(QStringLiteral("Notes.tr7")));
             file.open(QIODevice::WriteOnly);
             file.write("Not a database at all.\n");
             return file.fileName();
         },
         nullptr, platform::vbOK,
         "The file: '%1' could not be opened. The file does exist, but it is not recognizable as "
         "a Tarn Index file and may be corrupt.",
         platform::vbInformation, "Notice"},
        {"empty file",
         [&] {
             QFile file(home.File(QStringLiteral("Empty.tr7")));
             file.open(QIODevice::WriteOnly);
             return file.fileName();
         },
         nullptr, platform::vbOK, "The file: '%1' could not be opened.", platform::vbInformation,
         "Notice"},
        {"Jet file without a record table",
         [&] {
             QFile::copy(jetFixture, home.File(QStringLiteral("Other.mdb")));
             return home.File(QStringLiteral("Other.mdb"));
         },
         nullptr, platform::vbOK,
         "The file: '%1' could not be opened. The file does exist, but it is not recognizable as "
         "a Tarn Index file and may be corrupt.",
         platform::vbInformation, "Notice"},
        {"database without a record table",
         [&] {
             auto plain =
                 platform::db::DBEngine::CreateDatabase(home.File(QStringLiteral("Plain.tr7")));
             plain->Execute(QStringLiteral("CREATE TABLE Notes (Line text)"));
             plain->Close();
             return home.File(QStringLiteral("Plain.tr7"));
         },
         nullptr, platform::vbOK,
         "The file: '%1' could not be opened. The file does exist, but it is not recognizable as "
         "a Tarn Index file and may be corrupt.",
         platform::vbInformation, "Notice"},
        {"database of another program that holds no table",
         [&] {
             const QString file = home.File(QStringLiteral("Foreign.tr7"));
             auto foreign = platform::db::DBEngine::CreateDatabase(file);
             foreign->Link().Exec(QStringLiteral("PRAGMA application_id = 1179406660"));
             foreign->Link().Exec(QStringLiteral("PRAGMA user_version = 3"));
             foreign->Close();
             return file;
         },
         nullptr, platform::vbOK,
         "The file: '%1' could not be opened. The file does exist, but it is not recognizable as "
         "a Tarn Index file and may be corrupt.",
         platform::vbInformation, "Notice"},
        {"version 5",
         [&] {
             QFile::copy(jetFixture, home.File(QStringLiteral("Old.trx")));
             return home.File(QStringLiteral("Old.trx"));
         },
         "Tarn Index v50d", platform::vbOK,
         "The file you are trying to open is a version 5.0 file and cannot be opened with the "
         "beta version of Tarn Index v7.0",
         platform::vbOKOnly, "Tarn Index Pro"},
        {"version 6, conversion declined",
         [&] {
             QFile::copy(jetFixture, home.File(QStringLiteral("Six.trx")));
             return home.File(QStringLiteral("Six.trx"));
         },
         "Tarn Index v60", platform::vbNo,
         "The index you are trying to open was created with version 6.0 of Tarn Index. Would "
         "you like Tarn Index to convert the index to v7.0 format so that you can open it?\r\n\r\n"
         "The original index will remain unaltered. A new index will be created and the original "
         "index's entries and settings will be copied into the new index. \r\n\r\nDo you wish to "
         "convert the index?",
         platform::vbYesNo + platform::vbQuestion, "Convert v6.0 Index to v7.0?"},
        {"aid tables cannot be prepared", [&] { return noAids; }, nullptr, platform::vbOK,
         "Translation Table Initialization Error: ", platform::vbCritical + platform::vbOKOnly,
         "Error"},
    };
    const QString current = MakeIndex(QStringLiteral("Current.tr7"), {QStringLiteral("Birds")});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        menu->OpenFile(current);
        ASSERT_TRUE(db->IsOpen());
        const QString file = c.make();
        menu->OpenJet = [&](const QString& path) {
            auto jet = std::make_shared<platform::FakeJetDatabase>(path);
            if (c.jetTable)
                jet->AddTable(QString::fromLatin1(c.jetTable), {{QStringLiteral("Entry")}});
            return jet;
        };
        const size_t before = prompts.Messages().size();
        const QByteArray bytes = tests::FileBytes(file);
        if (c.message) prompts.ExpectMessage(c.answer);
        menu->OpenFile(file);
        EXPECT_FALSE(db->IsOpen());
        // The file offered is left as it was.
        EXPECT_TRUE(tests::FileBytes(file) == bytes);
        ASSERT_EQ(prompts.Messages().size(), before + (c.message ? 1 : 0));
        if (c.message) {
            const platform::MessageRequest& shown = prompts.Messages().back();
            EXPECT_TRUE(shown.prompt.startsWith(
                QString::fromUtf8(c.message).replace(QStringLiteral("%1"), file)))
                << shown.prompt.toStdString();
            EXPECT_EQ(shown.buttons, c.buttons);
            EXPECT_EQ(shown.title, QString::fromLatin1(c.title));
        }
        EXPECT_EQ(OpenList(), QString());
        EXPECT_TRUE(QFileInfo::exists(file) || QString::fromLatin1(c.name) == "missing");
        // Nothing of the file stays open: no aid table holds it and another copy may take it.
        EXPECT_FALSE(TarnIndex::App::AcronymsObj().DataSrc().DatabaseObj());
        EXPECT_FALSE(TarnIndex::SavedSearchesObject().IsOpen());
        EXPECT_FALSE(TarnIndex::IndexHeldElsewhere(file));
    }
}

// An index whose pages are damaged is told as an index but the data layer does not open it: the
// program beeps and offers the repair, which runs when it exists, and the file is left byte for
// byte as it was. Pages of records overwritten in the middle, and a last page zeroed (whose loss
// shows only once the index's settings are read), are refused alike.
TEST_F(FileMenuOpen, ADamagedIndexIsOfferedForRepair) {
    QStringList headings;
    for (int i = 0; i < 400; ++i)
        headings << QStringLiteral("Heading number %1 of a damaged index").arg(i);
    const struct {
        const char* name;
        // Where the damage starts, in pages from the start (negative: from the end), and how many
        // pages it spans, with the byte written over them.
        qint64 page;
        qint64 pages;
        char fill;
    } cases[] = {
        {"Middle.tr7", 4, 3, '\xA5'},
        {"LastPage.tr7", -1, 1, '\0'},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString index = MakeIndex(QString::fromLatin1(c.name), headings);
        {
            QFile file(index);
            ASSERT_TRUE(file.open(QIODevice::ReadWrite));
            ASSERT_GT(file.size(), 8 * 4096);
            file.seek(c.page >= 0 ? c.page * 4096 : file.size() + c.page * 4096);
            file.write(QByteArray(c.pages * 4096, c.fill));
        }
        const QByteArray damaged = tests::FileBytes(index);
        ASSERT_EQ(TarnIndex::ProbeIndexFile(index).Kind, IndexFileKind::Version7);
        QStringList repaired;
        menu->RepairIndex = [&](const QString& path) { repaired << path; };
        const size_t before = prompts.Messages().size();
        const int beeps = prompts.Beeps();
        for (const int answer : {platform::vbNo, platform::vbYes}) {
            prompts.ExpectMessage(answer);
            menu->OpenFile(index);
            EXPECT_FALSE(db->IsOpen());
            EXPECT_TRUE(tests::FileBytes(index) == damaged);
            EXPECT_FALSE(QFileInfo::exists(TarnIndex::Undo::JournalPathFor(index)));
        }
        ASSERT_EQ(prompts.Messages().size(), before + 2);
        EXPECT_TRUE(prompts.Messages()[before].prompt.startsWith(
            QStringLiteral("Tarn Index could not open the database '%1'. Possible reasons are:")
                .arg(index)))
            << prompts.Messages()[before].prompt.toStdString();
        EXPECT_EQ(prompts.Messages()[before].buttons, platform::vbYesNo + platform::vbQuestion);
        EXPECT_EQ(prompts.Beeps(), beeps + 2);
        EXPECT_EQ(repaired, QStringList{index});
    }
}

// A version-6 index is converted only when the conversion reports success; until then Yes opens
// nothing.
TEST_F(FileMenuOpen, AVersion6IndexOpensOnlyThroughItsConversion) {
    const QString six = home.File(QStringLiteral("Six.trx"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(TARN_TEST_DATA "/jet/testV1997.mdb"), six));
    menu->OpenJet = [](const QString& path) {
        auto jet = std::make_shared<platform::FakeJetDatabase>(path);
        jet->AddTable(QStringLiteral("Tarn Index v60"), {{QStringLiteral("Entry")}});
        jet->AddTable(QStringLiteral("Tarn Index v60d"), {{QStringLiteral("Entry")}});
        return jet;
    };
    prompts.ExpectMessage(platform::vbYes);
    menu->OpenFile(six);
    EXPECT_FALSE(db->IsOpen());

    bool readV60d = false;
    menu->ConvertV6Index = [&](QString& FileName, bool HasV60d) {
        readV60d = HasV60d;
        FileName = MakeIndex(QStringLiteral("Six.tr7"), {QStringLiteral("Owls")});
        return true;
    };
    prompts.ExpectMessage(platform::vbYes);
    prompts.ExpectMessage();               // the first sort
    prompts.ExpectMessage(platform::vbNo); // no AutoComplete update
    menu->OpenFile(six);
    ASSERT_TRUE(db->IsOpen());
    EXPECT_TRUE(readV60d);
    EXPECT_EQ(db->FullPath(), home.File(QStringLiteral("Six.tr7")));
    EXPECT_EQ(OpenList(), home.File(QStringLiteral("Six.tr7")));
    EXPECT_EQ(prompts.Messages()[2].prompt,
              QStringLiteral("Tarn Index will now sort this index for the first time. Click OK "
                             "to continue."));
}

TEST_F(FileMenuOpen, TellsTheKindOfAFileFromItsBytesAndTables) {
    const QString index = MakeIndex(QStringLiteral("Birds.tr7"), {});
    EXPECT_EQ(TarnIndex::ProbeIndexFile(index).Kind, IndexFileKind::Version7);
    const QString jet = home.File(QStringLiteral("Win.tr7"));
    QFile::copy(QStringLiteral(TARN_TEST_DATA "/jet/testV1997.mdb"), jet);
    EXPECT_EQ(TarnIndex::ProbeIndexFile(jet).Kind, IndexFileKind::NoRecordTable);
    const struct {
        QStringList tables;
        IndexFileKind kind;
        bool v60d;
    } tables[] = {
        {{"Index_70"}, IndexFileKind::JetIndex, false},
        {{"tarn index v60"}, IndexFileKind::Version6, false},
        {{"Tarn Index v60", "Tarn Index v60d"}, IndexFileKind::Version6, true},
        {{"Tarn Index v50"}, IndexFileKind::Version5, false},
        {{"Acronyms_60"}, IndexFileKind::NoRecordTable, false},
    };
    for (const auto& row : tables) {
        const TarnIndex::IndexFileProbe probe = TarnIndex::KindFromTables(row.tables);
        EXPECT_EQ(probe.Kind, row.kind) << row.tables.join(u',').toStdString();
        EXPECT_EQ(probe.HasV60d, row.v60d);
    }
}

// The open index is told through the connection that holds it: probing it leaves the engine's
// locks in place, so another copy still cannot take the file from under it.
TEST_F(FileMenuOpen, TellingTheOpenIndexUsesItsOwnConnection) {
    CreateAndOpen();
    EXPECT_EQ(TarnIndex::ProbeIndexFile(path).Kind, IndexFileKind::Version7);
    Add({{"Birds", "12"}});
    EXPECT_EQ(Grid().RecordCount(), 1);
}

// An index that another running copy works in is not opened, and its journal stays.
TEST_F(FileMenuOpen, AnIndexAnotherCopyHoldsIsNotOpened) {
    const QString index = MakeIndex(QStringLiteral("Shared.tr7"), {QStringLiteral("Birds")});
    tests::HoldingCopy other(index);
    ASSERT_TRUE(other.Started());
    const QString journal = TarnIndex::Undo::JournalPathFor(index);
    ASSERT_TRUE(QFileInfo::exists(journal));
    menu->OpenFile(index);
    EXPECT_FALSE(db->IsOpen());
    EXPECT_TRUE(prompts.Messages().empty());
    EXPECT_TRUE(QFileInfo::exists(journal));
    EXPECT_TRUE(TarnIndex::IndexHeldElsewhere(index));
}

// The same file under another name, a hard link beside it or a symbolic link in another folder,
// is the index another copy holds: it is not opened either, and no journal is made beside it.
TEST_F(FileMenuOpen, AnIndexAnotherCopyHoldsIsNotOpenedByAnotherName) {
    const QString index = MakeIndex(QStringLiteral("Shared.tr7"), {QStringLiteral("Birds")});
    const tests::OtherNames names(index);
    tests::HoldingCopy other(index);
    ASSERT_TRUE(other.Started());
    for (const QString& name : {names.hardLink, names.symLink}) {
        SCOPED_TRACE(name.toStdString());
        menu->OpenFile(name);
        EXPECT_FALSE(db->IsOpen());
        EXPECT_TRUE(prompts.Messages().empty());
        EXPECT_FALSE(QFileInfo::exists(TarnIndex::Undo::JournalPathFor(name)));
        EXPECT_TRUE(TarnIndex::IndexHeldElsewhere(name));
    }
}

TEST_F(FileMenuOpen, OpensAnIndexIntoTheWindow) {
    const QString index = MakeIndex(QStringLiteral("Birds.tr7"), {QStringLiteral("Owls")});
    TarnIndex::Application::ElapsedTime() = {1, 2, 3};
    TarnIndex::ProgramPreferences().StartInDataEntryView = true;
    menu->OpenFile(index);
    ASSERT_TRUE(db->IsOpen());
    EXPECT_EQ(Headings(), QStringList{QStringLiteral("Owls")});
    EXPECT_EQ(window.calls, (QStringList{"ClearViews", "PrepareViews", "BuildIndexToolbars",
                                         "ShowStartView(1)", "SetDataReady(1)"}));
    EXPECT_EQ(window.settings.PreviewMode, 1);
    EXPECT_EQ(platform::ProgramTitle(), QStringLiteral("Tarn Index Pro [Birds.tr7]"));
    EXPECT_EQ(menu->IndexBasePath(), home.File(QStringLiteral("Birds")));
    EXPECT_EQ(TarnIndex::TheRecentFileList().RecentFile(1), index);
    EXPECT_EQ(TarnIndex::Application::ElapsedTime().Seconds, 0);
    EXPECT_EQ(OpenList(), index);
}

// A new index file that was made but never opened holds no table yet: opening it makes the
// record table, and it opens like any other.
TEST_F(FileMenuOpen, AnIndexMadeButNeverOpenedOpens) {
    const QString file = home.File(QStringLiteral("Fresh.tr7"));
    qint32 error = -1;
    ASSERT_TRUE(db->CreateIndexDatabase(file, error)) << error;
    EXPECT_EQ(TarnIndex::ProbeIndexFile(file).Kind, IndexFileKind::Version7);
    menu->OpenFile(file, true);
    ASSERT_TRUE(db->IsOpen());
    EXPECT_TRUE(prompts.Messages().empty());
    db->GridRS()->AddEntry(QStringLiteral("Owls"), QStringLiteral("4"));
    EXPECT_EQ(Headings(), QStringList{QStringLiteral("Owls")});
}

// The list names each open index by its canonical path: the same file reached through a link is
// listed; the first open of a run that meets a listed path ends silently, later ones say so.
TEST_F(FileMenuOpen, TheOpenIndexListKeepsOneIndexFromBeingOpenedTwice) {
    const QString index = MakeIndex(QStringLiteral("Birds.tr7"), {QStringLiteral("Owls")});
    const QString upper = MakeIndex(QStringLiteral("BIRDS.tr7"), {QStringLiteral("Gulls")});
    const QString link = home.File(QStringLiteral("Linked"));
    ASSERT_TRUE(QFile::link(home.Path(), link));
    const QString elsewhere = home.File(QStringLiteral("Elsewhere.tr7"));
    TarnIndex::WriteText(QStringLiteral("Open Indexes"), QStringLiteral("OpenIndexes"),
                         elsewhere + u'\t' + index);
    // A new run of the program.
    menu = std::make_unique<TarnIndex::FileMenu>(window, db);
    menu->OpenFile(link + QStringLiteral("/Birds.tr7"));
    EXPECT_FALSE(db->IsOpen());
    EXPECT_TRUE(prompts.Messages().empty());

    prompts.ExpectMessage();
    menu->OpenFile(index);
    ASSERT_EQ(prompts.Messages().size(), 1u);
    EXPECT_EQ(prompts.Messages()[0].prompt,
              QStringLiteral("The file '%1' is already open. Please use your desktop's task bar "
                             "or window list to work with this index.")
                  .arg(index));
    EXPECT_FALSE(db->IsOpen());

    // A file whose name differs only in letter case is another file on Linux.
    menu->OpenFile(upper);
    ASSERT_TRUE(db->IsOpen());
    EXPECT_EQ(OpenList(), elsewhere + u'\t' + index + u'\t' + upper);

    // Closing removes its own entry, the first one only, and leaves no empty entry.
    TarnIndex::WriteText(QStringLiteral("Open Indexes"), QStringLiteral("OpenIndexes"),
                         upper + u'\t' + elsewhere + u'\t' + upper);
    menu->CloseFile();
    EXPECT_EQ(OpenList(), elsewhere + u'\t' + upper);
    TarnIndex::WriteText(QStringLiteral("Open Indexes"), QStringLiteral("OpenIndexes"), {});
    menu->OpenFile(upper);
    menu->CloseFile();
    EXPECT_EQ(OpenList(), QString());
}

TEST_F(FileMenuOpen, CancellingTheOpenDialogKeepsTheIndexOpen) {
    const QString index = MakeIndex(QStringLiteral("Birds.tr7"), {QStringLiteral("Owls")});
    menu->OpenFile(index);
    window.calls.clear();
    prompts.ExpectOpenFile(std::nullopt);
    menu->OpenFile({});
    EXPECT_TRUE(db->IsOpen());
    EXPECT_TRUE(window.calls.isEmpty());
    ASSERT_EQ(prompts.FileRequests().size(), 1u);
    EXPECT_EQ(prompts.FileRequests()[0].title, QStringLiteral("Open File"));
    EXPECT_EQ(prompts.FileRequests()[0].buttonCaption, QStringLiteral("Open"));
}

class FileMenuClose : public tests::FileMenuFixture {};

TEST_F(FileMenuClose, AddsTheTimeWorkedWithCarries) {
    const struct {
        TarnIndex::WorkingTime stored, counted, total;
    } sums[] = {
        {{0, 0, 30}, {0, 0, 45}, {0, 1, 15}},
        {{0, 59, 0}, {0, 1, 0}, {1, 0, 0}},
        {{2, 59, 59}, {1, 59, 59}, {4, 59, 58}},
        {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}},
    };
    for (const auto& sum : sums) {
        TarnIndex::IndexSettings settings;
        settings.ElapsedHours = sum.stored.Hours;
        settings.ElapsedMinutes = sum.stored.Minutes;
        settings.ElapsedSeconds = sum.stored.Seconds;
        TarnIndex::FileMenu::AddTimeWorked(settings, sum.counted);
        EXPECT_EQ(settings.ElapsedHours, sum.total.Hours);
        EXPECT_EQ(settings.ElapsedMinutes, sum.total.Minutes);
        EXPECT_EQ(settings.ElapsedSeconds, sum.total.Seconds);
    }
}

// The time worked reaches the index's configuration and comes back at the next open.
TEST_F(FileMenuClose, StoresTheTimeWorkedInTheIndex) {
    const QString index = MakeIndex(QStringLiteral("Birds.tr7"), {QStringLiteral("Owls")});
    menu->OpenFile(index);
    TarnIndex::Application::ElapsedTime() = {0, 1, 45};
    menu->CloseFile();
    window.settings.ElapsedMinutes = 0;
    window.settings.ElapsedSeconds = 0;
    menu->OpenFile(index);
    EXPECT_EQ(window.settings.ElapsedMinutes, 1);
    EXPECT_EQ(window.settings.ElapsedSeconds, 45);
}

TEST_F(FileMenuClose, ClosingWithNoIndexOpenOnlyResetsTheWindow) {
    TarnIndex::WriteText(QStringLiteral("Open Indexes"), QStringLiteral("OpenIndexes"),
                         QStringLiteral("/x/a.tr7"));
    menu->CloseFile();
    EXPECT_EQ(window.calls, QStringList{"ClearViews"});
    EXPECT_TRUE(prompts.Messages().empty());
    EXPECT_EQ(OpenList(), QStringLiteral("/x/a.tr7"));
}

// No lock file of the old engine is deleted: an index named like one stays, and so does a
// journal file of the database engine beside it.
TEST_F(FileMenuClose, ClosingDeletesNoFileBesideTheIndex) {
    const QString index = MakeIndex(QStringLiteral("Notes.ldb"), {QStringLiteral("Owls")});
    const QString engineJournal = index + QStringLiteral("-journal");
    QFile(engineJournal).open(QIODevice::WriteOnly);
    menu->OpenFile(index);
    ASSERT_TRUE(db->IsOpen());
    menu->CloseFile();
    EXPECT_TRUE(QFileInfo::exists(index));
    menu->OpenFile(index);
    ASSERT_TRUE(db->IsOpen());
    EXPECT_EQ(Headings(), QStringList{QStringLiteral("Owls")});
}

// A close that fails part-way ends the command that called it, reported; the index stays open
// and nothing else is opened.
TEST_F(FileMenuClose, ACloseThatFailsEndsTheCommandThatCalledIt) {
    const QString first = MakeIndex(QStringLiteral("First.tr7"), {QStringLiteral("Owls")});
    const QString second = MakeIndex(QStringLiteral("Second.tr7"), {QStringLiteral("Gulls")});
    menu->OpenFile(first);
    window.failCommit = true;
    prompts.ExpectMessage();
    menu->OpenFile(second);
    ASSERT_EQ(prompts.Messages().size(), 1u);
    EXPECT_EQ(prompts.Messages()[0].title, QStringLiteral("Unexpected Error"));
    EXPECT_TRUE(prompts.Messages()[0].prompt.contains(QStringLiteral("Disk full")));
    ASSERT_TRUE(db->IsOpen());
    EXPECT_EQ(db->FullPath(), first);
    // Still open, it is still listed and titled as open.
    EXPECT_EQ(OpenList(), first);
    EXPECT_EQ(platform::ProgramTitle(), QStringLiteral("Tarn Index Pro [First.tr7]"));
}

// The label selector leaves with the index and comes back with the next one; the AutoComplete
// list stays with the index only when the index keeps it.
TEST_F(FileMenuClose, TheLabelSelectorAndTheAutoCompleteListFollowTheirSettings) {
    const QString index = MakeIndex(QStringLiteral("Birds.tr7"), {QStringLiteral("Owls")});
    TarnIndex::ProgramPreferences().ShowLabelSelector = true;
    for (const bool keep : {true, false}) {
        SCOPED_TRACE(keep);
        menu->OpenFile(index);
        EXPECT_EQ(window.calls.count(QStringLiteral("ShowLabelSelector")), 1);
        window.settings.AutoCompleteSaveAndRestore = keep;
        TarnIndex::App::AutoCompleteObj().AddWithoutCheck(QStringLiteral("Kestrels"), 1, -1);
        ASSERT_GT(TarnIndex::App::AutoCompleteObj().DataSrc().RecordCount(), 0);
        window.calls.clear();
        menu->CloseFile();
        EXPECT_EQ(window.calls.count(QStringLiteral("HideLabelSelector")), 1);
        EXPECT_TRUE(TarnIndex::ProgramPreferences().ShowLabelSelector);
        menu->OpenFile(index);
        EXPECT_EQ(TarnIndex::App::AutoCompleteObj().DataSrc().RecordCount() > 0, keep);
        menu->CloseFile();
        window.calls.clear();
    }
}

// An index whose saved-search table never opened with it (as when the window opened it by its
// own path) closes without touching the saved searches: storing that table's twenty unread slots
// lost them and made the next open warn that they could not be read.
TEST_F(FileMenuClose, AClosedIndexWithoutItsSavedSearchTableKeepsTheSavedSearches) {
    const QString index = MakeIndex(QStringLiteral("Birds.tr7"), {QStringLiteral("Owls")});
    TarnIndex::SavedSearches& searches = TarnIndex::SavedSearchesObject();
    menu->OpenFile(index);
    ASSERT_TRUE(searches.EditSearch(1, QStringLiteral("Owls"), 0, false, QStringLiteral("owl")));
    menu->CloseFile();
    const QString saved = TarnIndex::ProgramPreferences().SavedSearches;
    ASSERT_TRUE(saved.contains(QStringLiteral("Owls")));

    menu->OpenFile(index);
    searches.CloseDataSource();
    menu->CloseFile();
    EXPECT_EQ(TarnIndex::ProgramPreferences().SavedSearches, saved);
    menu->OpenFile(index);
    EXPECT_TRUE(prompts.Messages().empty());
    ASSERT_TRUE(searches.LocateByIndex(1));
    EXPECT_EQ(searches.Name(), QStringLiteral("Owls"));
}

// A recent-file entry opens its index; an empty one does nothing.
TEST_F(FileMenuClose, RecentFilesOpenTheirIndex) {
    const QString index = MakeIndex(QStringLiteral("Birds.tr7"), {QStringLiteral("Owls")});
    menu->LastFile(2);
    EXPECT_FALSE(db->IsOpen());
    EXPECT_TRUE(window.calls.isEmpty());
    menu->LastFile(1);
    ASSERT_TRUE(db->IsOpen());
    EXPECT_EQ(db->FullPath(), index);
}

class FileMenuNew : public tests::FileMenuFixture {};

// New over an existing index replaces it with an empty one and opens it.
TEST_F(FileMenuNew, NewOverAnIndexReplacesIt) {
    const QString index = MakeIndex(QStringLiteral("Birds.tr7"), {QStringLiteral("Owls")});
    menu->OpenFile(index);
    prompts.ExpectSaveFile(index);
    menu->NewFile({}, {});
    ASSERT_TRUE(db->IsOpen());
    EXPECT_EQ(db->FullPath(), index);
    EXPECT_TRUE(Headings().isEmpty());
    ASSERT_EQ(prompts.SaveRequests().size(), 1u);
    EXPECT_EQ(prompts.SaveRequests()[0].title, QStringLiteral("Create New Index"));
    EXPECT_EQ(prompts.SaveRequests()[0].buttonCaption, QStringLiteral("Create"));
    EXPECT_TRUE(prompts.Messages().empty());
}

// An index another copy works in is not replaced, and the index open here stays open.
TEST_F(FileMenuNew, NewOverAnIndexAnotherCopyHoldsIsRefused) {
    const QString current = MakeIndex(QStringLiteral("Current.tr7"), {QStringLiteral("Owls")});
    const QString shared = MakeIndex(QStringLiteral("Shared.tr7"), {QStringLiteral("Gulls")});
    menu->OpenFile(current);
    tests::HoldingCopy other(shared);
    ASSERT_TRUE(other.Started());
    prompts.ExpectSaveFile(shared);
    prompts.ExpectMessage();
    menu->NewFile({}, {});
    ASSERT_EQ(prompts.Messages().size(), 1u);
    EXPECT_EQ(prompts.Messages()[0].title, QStringLiteral("Notice"));
    EXPECT_EQ(db->FullPath(), current);
    EXPECT_EQ(Headings(), QStringList{QStringLiteral("Owls")});
}

TEST_F(FileMenuNew, ACreateThatFailsIsShownAsAnErrorNotice) {
    prompts.ExpectSaveFile(home.File(QStringLiteral("No such folder/Birds.tr7")));
    prompts.ExpectMessage();
    menu->NewFile({}, {});
    ASSERT_EQ(prompts.Messages().size(), 1u);
    EXPECT_EQ(prompts.Messages()[0].prompt,
              QStringLiteral("(FileManagement) Attempt to create a new index failed."));
    EXPECT_EQ(prompts.Messages()[0].title, QStringLiteral("Error Notice"));
    EXPECT_FALSE(db->IsOpen());
}

// New with the templates folder's "default.tp7": the new index takes the template's options and
// aid lists, with no time worked, and stores them.
class FileMenuNewTemplate : public tests::FileMenuFixture {
protected:
    void SetUp() override {
        FileMenuFixture::SetUp();
        templates = home.File(QStringLiteral("Templates"));
        QDir().mkpath(templates);
        TarnIndex::ProgramPreferences().TemplateFolder = templates + u'/';
        // The index open before New, with a record of its own.
        current = MakeIndex(QStringLiteral("Current.tr7"), {QStringLiteral("Owls")});
    }
    // An index of ours with options, an acronym and time worked of its own serves as the
    // template at Path.
    void MakeTemplate(const QString& Path) {
        const QString made = MakeIndex(QStringLiteral("Made.tr7"), {QStringLiteral("Herons")});
        menu->OpenFile(made);
        window.settings.AutoCompleteIgnoreCase = true;
        window.settings.IgnoreWordsList = QStringList{QStringLiteral("per")};
        window.settings.ElapsedHours = 5;
        window.settings.ElapsedMinutes = 6;
        window.settings.ElapsedSeconds = 7;
        TarnIndex::App::AcronymsObj().AddNew(QStringLiteral("UN"),
                                             QStringLiteral("United Nations"));
        menu->CloseFile();
        ASSERT_TRUE(QFile::rename(made, Path));
    }
    // New, from the current index, of "Birds.tr7"; the window starts from a fresh settings
    // object so that nothing the test set up in memory reads as loaded.
    QString NewBirds() {
        menu->OpenFile(current);
        window.settings = TarnIndex::IndexSettings();
        const QString birds = home.File(QStringLiteral("Birds.tr7"));
        prompts.ExpectSaveFile(birds);
        menu->NewFile({}, {});
        return birds;
    }
    // What the new index holds once opened again from its file.
    void ReopenFromFile(const QString& Path) {
        menu->CloseFile();
        window.settings = TarnIndex::IndexSettings();
        menu->OpenFile(Path, true);
        ASSERT_TRUE(db->IsOpen());
    }
    QStringList Acronyms(const QString& Path) {
        return tests::Column(Path, QStringLiteral("SELECT Acronym FROM Acronyms"));
    }

    QString templates;
    QString current;
};

// The template's options and lists, read from the folder however its preference ends, reach the
// new index's file with its time worked at 0; no message is shown (no resort is asked for).
TEST_F(FileMenuNewTemplate, TheDefaultTemplateGivesTheNewIndexItsOptions) {
    const QString spelled[] = {templates + u'/', templates};
    for (const QString& folder : spelled) {
        SCOPED_TRACE(folder.toStdString());
        TarnIndex::ProgramPreferences().TemplateFolder = folder;
        const QString path = templates + QStringLiteral("/default.tp7");
        QFile::remove(path);
        MakeTemplate(path);
        const QByteArray bytes = tests::FileBytes(path);
        const QString birds = NewBirds();
        ASSERT_TRUE(db->IsOpen());
        EXPECT_EQ(db->FullPath(), birds);
        EXPECT_TRUE(Headings().isEmpty());
        EXPECT_TRUE(prompts.Messages().empty());
        EXPECT_EQ(Acronyms(birds), QStringList{QStringLiteral("UN")});
        ReopenFromFile(birds);
        EXPECT_TRUE(window.settings.AutoCompleteIgnoreCase);
        EXPECT_EQ(window.settings.IgnoreWordsList, QStringList{QStringLiteral("per")});
        EXPECT_EQ(window.settings.ElapsedHours, 0);
        EXPECT_EQ(window.settings.ElapsedMinutes, 0);
        EXPECT_EQ(window.settings.ElapsedSeconds, 0);
        EXPECT_EQ(tests::FileBytes(path), bytes);
        menu->CloseFile();
    }
}

// Without a template file in the folder (none there, a folder of that name, a name in another
// letter case, no templates folder set) the new index has the program's defaults.
TEST_F(FileMenuNewTemplate, WithoutTheTemplateTheNewIndexHasTheDefaults) {
    struct Case {
        const char* name;
        std::function<void()> arrange;
    };
    const QString path = templates + QStringLiteral("/default.tp7");
    const Case cases[] = {
        {"no template", [] {}},
        {"a folder of that name", [&] { QDir().mkpath(path); }},
        {"another letter case", [&] { MakeTemplate(templates + QStringLiteral("/Default.tp7")); }},
        {"no templates folder",
         [&] {
             MakeTemplate(path);
             TarnIndex::ProgramPreferences().TemplateFolder.clear();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QDir(templates).removeRecursively();
        QDir().mkpath(templates);
        TarnIndex::ProgramPreferences().TemplateFolder = templates + u'/';
        c.arrange();
        const QString birds = NewBirds();
        ASSERT_TRUE(db->IsOpen());
        EXPECT_EQ(db->FullPath(), birds);
        EXPECT_TRUE(prompts.Messages().empty());
        EXPECT_TRUE(Acronyms(birds).isEmpty());
        ReopenFromFile(birds);
        EXPECT_FALSE(window.settings.AutoCompleteIgnoreCase);
        EXPECT_NE(window.settings.IgnoreWordsList, QStringList{QStringLiteral("per")});
        menu->CloseFile();
    }
}

// A template that cannot be read is reported as an error notice naming it; the new index stays
// open with the program's defaults, and neither the template nor the index closed before
// changes.
TEST_F(FileMenuNewTemplate, AnUnreadableTemplateIsReportedAndLosesNothing) {
    const QString path = templates + QStringLiteral("/default.tp7");
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("not a database at all, just some words");
    }
    const QByteArray bytes = tests::FileBytes(path);
    prompts.ExpectMessage();
    const QString birds = NewBirds();
    ASSERT_EQ(prompts.Messages().size(), 1u);
    EXPECT_EQ(prompts.Messages()[0].title, QStringLiteral("Error Notice"));
    EXPECT_TRUE(prompts.Messages()[0].prompt.contains(QStringLiteral("default.tp7")))
        << prompts.Messages()[0].prompt.toStdString();
    ASSERT_TRUE(db->IsOpen());
    EXPECT_EQ(db->FullPath(), birds);
    EXPECT_EQ(tests::FileBytes(path), bytes);
    ReopenFromFile(birds);
    EXPECT_FALSE(window.settings.AutoCompleteIgnoreCase);
    ReopenFromFile(current);
    EXPECT_EQ(Headings(), QStringList{QStringLiteral("Owls")});
}

class FileMenuBackup : public tests::FileMenuFixture {
protected:
    void SetUp() override {
        FileMenuFixture::SetUp();
        backups = home.File(QStringLiteral("Backups"));
        QDir().mkpath(backups);
        TarnIndex::ProgramPreferences().BackupFolder = backups + u'/';
        index = MakeIndex(QStringLiteral("Birds.tr7"), {QStringLiteral("Owls")});
        menu->OpenFile(index);
        ASSERT_TRUE(db->IsOpen());
        window.calls.clear();
    }
    // The index and its record, open again after the backup.
    void ExpectIndexBack() {
        ASSERT_TRUE(db->IsOpen());
        EXPECT_EQ(db->FullPath(), index);
        EXPECT_EQ(Headings(), QStringList{QStringLiteral("Owls")});
    }
    // The records a backup holds, opened as an index of its own.
    QStringList HeadingsOf(const QString& backup) {
        menu->CloseFile();
        const QString copy = home.File(QStringLiteral("Check.tr7"));
        QFile::remove(copy);
        EXPECT_TRUE(QFile::copy(backup, copy));
        menu->OpenFile(copy, true);
        return db->IsOpen() ? Headings() : QStringList{QStringLiteral("<not opened>")};
    }

    QString backups;
    QString index;
};

TEST_F(FileMenuBackup, DefaultNamesCarryTheDateAndTime) {
    const struct {
        const char* name;
        QDateTime when;
        const char* expected;
    } names[] = {
        {"Smith", {QDate(2024, 3, 3), QTime(14, 7)}, "Smith (20240303-1407)"},
        {"Smith", {QDate(2024, 11, 23), QTime(9, 5)}, "Smith (20241123-0905)"},
        {"Smith", {QDate(2025, 1, 1), QTime(0, 0)}, "Smith (20250101-0000)"},
        {"My  Index", {QDate(2024, 3, 3), QTime(23, 59)}, "My  Index (20240303-2359)"},
    };
    for (const auto& row : names)
        EXPECT_EQ(TarnIndex::FileMenu::DefaultBackupName(QString::fromUtf8(row.name), row.when),
                  QString::fromUtf8(row.expected));
}

// The backup is asked for in the backup folder under its default name, written as a whole copy
// of the closed index, and the index is open again afterwards.
TEST_F(FileMenuBackup, CopiesTheClosedIndexAndOpensItAgain) {
    TarnIndex::FilesDialogs::SetRememberedFolder(home.Path());
    const QString target = backups + QStringLiteral("/Birds (20240305-1030).tr7backup");
    prompts.ExpectSaveFile(target);
    EXPECT_EQ(menu->Backup(), target);
    ASSERT_EQ(prompts.SaveRequests().size(), 1u);
    const platform::FileRequest& asked = prompts.SaveRequests()[0];
    EXPECT_EQ(asked.title, QStringLiteral("Specify Backup File Name"));
    EXPECT_EQ(asked.buttonCaption, QStringLiteral("Backup"));
    EXPECT_EQ(asked.fileName, QStringLiteral("Birds (20240305-1030)"));
    EXPECT_EQ(QDir(asked.startFolder).absolutePath(), backups);
    EXPECT_EQ(TarnIndex::FilesDialogs::RememberedFolder(), home.Path());
    EXPECT_EQ(TarnIndex::ProgramPreferences().BackupName, QStringLiteral("Birds (20240305-1030)"));
    ExpectIndexBack();
    EXPECT_TRUE(prompts.Messages().empty());
    EXPECT_EQ(HeadingsOf(target), QStringList{QStringLiteral("Owls")});
    // No temporary file is left beside it.
    EXPECT_EQ(QDir(backups).entryList(QDir::Files | QDir::Hidden).size(), 1);
    TarnIndex::FilesDialogs::SetRememberedFolder({});
}

// The view is switched back once when the index opens in the other view, and not at all when it
// opens in the view it was in.
TEST_F(FileMenuBackup, ReturnsToTheViewItWasIn) {
    for (const bool dataEntryStart : {true, false}) {
        SCOPED_TRACE(dataEntryStart);
        TarnIndex::ProgramPreferences().StartInDataEntryView = dataEntryStart;
        window.mode = 0;
        window.calls.clear();
        const QString target = backups + QStringLiteral("/View%1.tr7backup").arg(dataEntryStart);
        EXPECT_EQ(menu->Backup(target), target);
        EXPECT_EQ(window.calls.count(QStringLiteral("ToggleEditView")), dataEntryStart ? 1 : 0);
        EXPECT_EQ(window.mode, 0);
    }
}

// The backup's reopen asks nothing: a resort flag left from an earlier open that did not finish
// through the File menu is not taken for the reopened index's.
TEST_F(FileMenuBackup, TheReopenAsksForNoResort) {
    window.settings.ResortRequired = true;
    const QString target = backups + QStringLiteral("/Quiet.tr7backup");
    EXPECT_EQ(menu->Backup(target), target);
    ExpectIndexBack();
    EXPECT_TRUE(prompts.Messages().empty());
    EXPECT_FALSE(window.settings.ResortRequired);
}

// A caller's path that names an existing file is left alone: nothing happens and the result is
// empty; a new path is written and returned, even one differing from the index only in case.
TEST_F(FileMenuBackup, ACallersPathIsUsedAsItIs) {
    const QString existing = backups + QStringLiteral("/Old.tr7backup");
    {
        QFile file(existing);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("old backup");
    }
    EXPECT_EQ(menu->Backup(existing), QString());
    EXPECT_TRUE(window.calls.isEmpty());
    EXPECT_EQ(menu->Backup(index), QString());
    EXPECT_EQ(menu->Backup(home.File(QStringLiteral("Backups/../Birds.tr7"))), QString());
    ExpectIndexBack();

    const QString upper = home.File(QStringLiteral("BIRDS.TR7"));
    EXPECT_EQ(menu->Backup(upper), upper);
    ExpectIndexBack();
    EXPECT_TRUE(prompts.Messages().empty());
    EXPECT_EQ(HeadingsOf(upper), QStringList{QStringLiteral("Owls")});
}

// The index reached through a linked folder is the index: the notice, then the dialog again; the
// index is neither deleted nor copied over itself.
TEST_F(FileMenuBackup, TheIndexItselfIsRefusedByAnyPath) {
    const QString link = home.File(QStringLiteral("Linked"));
    ASSERT_TRUE(QFile::link(home.Path(), link));
    prompts.ExpectSaveFile(link + QStringLiteral("/Birds.tr7"));
    prompts.ExpectMessage();
    prompts.ExpectSaveFile(home.File(QStringLiteral("Backups/../Birds.tr7")));
    prompts.ExpectMessage();
    prompts.ExpectSaveFile(std::nullopt);
    EXPECT_EQ(menu->Backup(), QString());
    ASSERT_EQ(prompts.Messages().size(), 2u);
    EXPECT_EQ(prompts.Messages()[0].prompt,
              QStringLiteral("The source and destination paths are the same. Please choose a "
                             "different destination path."));
    EXPECT_EQ(prompts.Messages()[0].title, QStringLiteral("Notice"));
    EXPECT_EQ(prompts.Beeps(), 2);
    EXPECT_EQ(window.calls.count(QStringLiteral("ClearViews")), 0);
    ExpectIndexBack();
}

// A copy that fails keeps the earlier backup whole, says so, and the index opens again.
TEST_F(FileMenuBackup, AFailedCopyKeepsTheOldBackup) {
    const QString target = backups + QStringLiteral("/Birds.tr7backup");
    {
        QFile file(target);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("old backup");
    }
    {
        tests::Unwritable locked(backups);
        prompts.ExpectSaveFile(target);
        prompts.ExpectMessage();
        EXPECT_EQ(menu->Backup(), target);
    }
    ASSERT_EQ(prompts.Messages().size(), 1u);
    EXPECT_EQ(prompts.Messages()[0].title, QStringLiteral("Warning"));
    EXPECT_EQ(prompts.Messages()[0].buttons, platform::vbExclamation);
    EXPECT_TRUE(prompts.Messages()[0].prompt.startsWith(QStringLiteral("Error 70: ")));
    EXPECT_TRUE(
        prompts.Messages()[0].prompt.endsWith(QStringLiteral("\r\n\r\nYour backup has failed.")));
    QFile file(target);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("old backup"));
    ExpectIndexBack();
}

// A close that fails copies nothing: the index stays open and no backup is written.
TEST_F(FileMenuBackup, NothingIsCopiedWhenTheCloseFails) {
    const QString target = backups + QStringLiteral("/Birds.tr7backup");
    window.failCommit = true;
    prompts.ExpectMessage();
    EXPECT_EQ(menu->Backup(target), QString());
    EXPECT_FALSE(QFileInfo::exists(target));
    EXPECT_TRUE(db->IsOpen());
}

TEST_F(FileMenuBackup, NothingHappensWithNoIndexOpen) {
    menu->CloseFile();
    window.calls.clear();
    EXPECT_EQ(menu->Backup(), QString());
    EXPECT_TRUE(prompts.SaveRequests().empty());
    EXPECT_TRUE(window.calls.isEmpty());
}

class FileMenuStates : public tests::FileMenuFixture {
protected:
    bool Enabled(const char* band, const char* tool) {
        return TarnIndex::Application::BandTool(QString::fromLatin1(band),
                                                QString::fromLatin1(tool))
            .Enabled();
    }
};

// With no index open only New, Open, Import, File Management, the recent files, Exit and
// Preferences (every copy of it, or it would not run) can be chosen (Merge not); with one open
// every File tool and every standard button can.
TEST_F(FileMenuStates, FollowWhetherAnIndexIsOpen) {
    const struct {
        const char* band;
        const char* tool;
        bool closed; // enabled with no index open
    } tools[] = {
        {"FileBand", "miNew", true},
        {"FileBand", "miOpen", true},
        {"FileBand", "miImport", true},
        {"FileBand", "miFileManagement", true},
        {"FileBand", "miRecent1", true},
        {"FileBand", "miExit", true},
        {"FileBand", "miClose", false},
        {"FileBand", "miSaveAs", false},
        {"FileBand", "miBackup", false},
        {"FileBand", "miCompact", false},
        {"FileBand", "miExport", false},
        {"FileBand", "miPrintdraft", false},
        {"FileBand", "miPrintSetup", false},
        {"FileManagementBand", "miMerge", false},
        {"MainMenu", "miEdit", false},
        {"MainMenu", "miLabels", false},
        {"MainMenu", "miUtilities", false},
        {"MainMenu", "miFile", true},
        {"tbStandard", "miNew", true},
        {"tbStandard", "miOpen", true},
        {"tbStandard", "miCut", false},
        {"tbStandard", "miPreferences", true},
        {"OptionsBand", "miPreferences", true},
        {"OptionsBand", "miIndexOptions", false},
    };
    const QString index = MakeIndex(QStringLiteral("Birds.tr7"), {});
    // Tools the operation does not touch keep their state.
    TarnIndex::Application::BandTool(QStringLiteral("FileManagementBand"),
                                     QStringLiteral("miRename"))
        .SetEnabled(false);
    for (const bool open : {false, true, false}) {
        SCOPED_TRACE(open);
        if (open)
            menu->OpenFile(index);
        else
            menu->CloseFile();
        ASSERT_EQ(db->IsOpen(), open);
        for (const auto& tool : tools)
            EXPECT_EQ(Enabled(tool.band, tool.tool), open || tool.closed) << tool.tool;
        EXPECT_EQ(bars.ToolByName(QStringLiteral("miIndexOptions")).Enabled(), open);
        EXPECT_FALSE(Enabled("FileManagementBand", "miRename"));
    }
}

// Ctrl+P prints a draft unless the preference gives it to Duplicate and Swap; Embed and the
// hidden import tool never show.
TEST_F(FileMenuStates, CtrlPFollowsItsPreference) {
    for (const bool toDupSwap : {false, true, false}) {
        TarnIndex::ProgramPreferences().AssignCtrlPToDupSwap = toDupSwap;
        menu->UpdateMenus();
        EXPECT_EQ(bars.ToolByName(QStringLiteral("miPrintdraft")).Shortcuts(),
                  toDupSwap ? QStringList() : QStringList{QStringLiteral("Ctrl+P")});
        EXPECT_FALSE(Enabled("FileBand", "miClose"));
        EXPECT_FALSE(
            TarnIndex::Application::BandTool(QStringLiteral("MainMenu"), QStringLiteral("miEmbed"))
                .Visible());
        EXPECT_FALSE(TarnIndex::Application::BandTool(QStringLiteral("FileManagementBand"),
                                                      QStringLiteral("miImportWordDoc"))
                         .Visible());
    }
}

// Disable switches the whole menu off and Enable brings each tool back as it was.
TEST_F(FileMenuStates, DisableAndEnableRestoreTheMenu) {
    menu->UpdateMenus();
    menu->Disable();
    EXPECT_FALSE(Enabled("MainMenu", "miFile"));
    EXPECT_FALSE(Enabled("FileBand", "miOpen"));
    menu->Enable();
    EXPECT_TRUE(Enabled("MainMenu", "miFile"));
    EXPECT_TRUE(Enabled("FileBand", "miOpen"));
    EXPECT_FALSE(Enabled("FileBand", "miClose"));
}

// The XML backup writes its four lines whatever the index holds, refuses the index itself and
// opens the index again.
TEST_F(FileMenuBackup, TheXmlBackupWritesItsShell) {
    const QString shell = backups + QStringLiteral("/Birds.ibk");
    prompts.ExpectSaveFile(index);
    prompts.ExpectMessage();
    prompts.ExpectSaveFile(shell);
    menu->XML_Backup();
    ASSERT_EQ(prompts.SaveRequests().size(), 2u);
    EXPECT_EQ(prompts.SaveRequests()[0].fileName, QStringLiteral("Birds.ibk"));
    EXPECT_EQ(prompts.SaveRequests()[0].buttonCaption, QStringLiteral("OK"));
    QFile file(shell);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(
        file.readAll(),
        QByteArray("<?xml version=\"1.0\"?>\r\n<!DOCTYPE idx:index PUBLIC \"-//VORLANE//INDEX "
                   "XML\" \"index-xml.dtd\">\r\n<idx:index creator=\"Tarn Index "
                   "7.0\">\r\n</idx:index>\r\n"));
    EXPECT_EQ(TarnIndex::ProgramPreferences().BackupName, QStringLiteral("Birds"));
    ExpectIndexBack();
}

} // namespace
