// Save As, compacting, repairing, restoring, deleting and renaming index files and printing the
// generated index, over real files: the open index by any path is never a target, and a target
// is replaced only by a whole, checked file.
#include "tests/app/files/FileMenuFixture.h"

#include "app/files/ui/FileManagementMenu.h"
#include "app/files/ui/frmImportIndexOptions.h"
#include "app/files/ui/IndexMenu.h"
#include "app/frame/ui/SystemPrinter.h"
#include "tests/app/data/Unwritable.h"
#include "tests/support/ScriptedDialogs.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QThread>

#include <sys/mount.h>

namespace {

QByteArray Bytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

void Write(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// Birds.tr7 with one record, open; a second index Other.tr7 beside it, closed.
class FileCommands : public tests::FileMenuFixture {
protected:
    void SetUp() override {
        FileMenuFixture::SetUp();
        other = MakeIndex(QStringLiteral("Other.tr7"), {QStringLiteral("Herons")});
        index = MakeIndex(QStringLiteral("Birds.tr7"), {QStringLiteral("Owls")});
        menu->OpenFile(index);
        ASSERT_TRUE(db->IsOpen());
        management = std::make_unique<TarnIndex::FileManagementMenu>(window, db, *menu);
        menu->RepairIndex = [this](const QString& path) { management->RepairIndex(path); };
        window.calls.clear();
    }
    void TearDown() override {
        menu->RepairIndex = {};
        FileMenuFixture::TearDown();
        management.reset();
    }
    // The open index's path and its one heading.
    void ExpectOpen(const QString& path, const QString& heading) {
        ASSERT_TRUE(db->IsOpen());
        EXPECT_EQ(db->FullPath(), path);
        EXPECT_EQ(Headings(), QStringList{heading});
    }
    QStringList Titles() const {
        QStringList titles;
        for (const auto& message : prompts.Messages())
            titles << message.title;
        return titles;
    }
    // A folder link to the home, through which the open index is reached by another path.
    QString Linked() {
        const QString link = home.File(QStringLiteral("Linked"));
        if (!QFileInfo(link).isSymLink()) EXPECT_TRUE(QFile::link(home.Path(), link));
        return link;
    }

    QString index;
    QString other;
    std::unique_ptr<TarnIndex::FileManagementMenu> management;
};

// ---- Save As

class FileSaveAs : public FileCommands {
protected:
    // The one error box of a failed copy; the earlier file at the target and the source open.
    void ExpectSaveAsFailed(const QString& target) {
        ASSERT_EQ(prompts.Messages().size(), 1u);
        EXPECT_TRUE(prompts.Messages()[0].prompt.startsWith(
            QStringLiteral("SaveAs failed because of the following error: ")));
        EXPECT_TRUE(prompts.Messages()[0].prompt.endsWith(
            QStringLiteral("\r\n\r\nTarn Index will reopen the original index.")));
        EXPECT_EQ(prompts.Messages()[0].title, QStringLiteral("Error"));
        EXPECT_EQ(Bytes(target), QByteArray("an earlier file"));
        ExpectOpen(index, QStringLiteral("Owls"));
    }
};

// A new name and an existing other index alike receive a whole copy, which becomes the open
// index; the source keeps its record.
TEST_F(FileSaveAs, CopiesTheIndexWholeAndOpensTheCopy) {
    for (const QString& target : {home.File(QStringLiteral("New.tr7")), other}) {
        SCOPED_TRACE(target.toStdString());
        if (db->FullPath() != index) menu->OpenFile(index);
        prompts.ExpectSaveFile(target);
        menu->SaveAs();
        ExpectOpen(target, QStringLiteral("Owls"));
    }
    EXPECT_TRUE(prompts.Messages().empty());
    ASSERT_EQ(prompts.SaveRequests().size(), 2u);
    EXPECT_EQ(prompts.SaveRequests()[0].title, QStringLiteral("Save File As"));
    EXPECT_EQ(prompts.SaveRequests()[0].buttonCaption, QStringLiteral("Save"));
    // No temporary file stays beside the copies.
    EXPECT_TRUE(QDir(home.Path())
                    .entryList({QStringLiteral(".*.tr7.*")}, QDir::Files | QDir::Hidden)
                    .isEmpty());
    menu->OpenFile(index);
    ExpectOpen(index, QStringLiteral("Owls"));
}

// The open index reached by a linked folder or through "../" is the open index: the notice, and
// the file is neither deleted nor copied over itself.
TEST_F(FileSaveAs, TheOpenIndexByAnyPathIsRefused) {
    QDir().mkpath(home.File(QStringLiteral("Sub")));
    for (const QString& path : {index, Linked() + QStringLiteral("/Birds.tr7"),
                                home.File(QStringLiteral("Sub/../Birds.tr7"))}) {
        SCOPED_TRACE(path.toStdString());
        prompts.ExpectSaveFile(path);
        prompts.ExpectMessage();
        menu->SaveAs();
        ExpectOpen(index, QStringLiteral("Owls"));
    }
    ASSERT_EQ(prompts.Messages().size(), 3u);
    EXPECT_EQ(prompts.Messages()[0].prompt, QStringLiteral("You can not save a file to itself."));
    EXPECT_EQ(prompts.Messages()[0].title, QStringLiteral("Notice"));
    EXPECT_EQ(prompts.Beeps(), 3);
    EXPECT_EQ(window.calls.count(QStringLiteral("ClearViews")), 0);
}

// A copy that cannot be written keeps the file at the target and opens the source again.
TEST_F(FileSaveAs, AFailedCopyKeepsTheTargetAndReopensTheSource) {
    const QString folder = home.File(QStringLiteral("Locked"));
    QDir().mkpath(folder);
    const QString target = folder + QStringLiteral("/Kept.tr7");
    Write(target, "an earlier file");
    {
        tests::Unwritable locked(folder);
        prompts.ExpectSaveFile(target);
        prompts.ExpectMessage();
        menu->SaveAs();
    }
    ExpectSaveAsFailed(target);
}

// An index another copy of the program works in is not replaced.
TEST_F(FileSaveAs, AnIndexAnotherCopyHoldsIsNotReplaced) {
    tests::HoldingCopy holder(other);
    ASSERT_TRUE(holder.Started());
    const QByteArray before = Bytes(other);
    prompts.ExpectSaveFile(other);
    prompts.ExpectMessage();
    menu->SaveAs();
    ASSERT_EQ(prompts.Messages().size(), 1u);
    EXPECT_TRUE(prompts.Messages()[0].prompt.contains(QStringLiteral("another copy")));
    EXPECT_EQ(Bytes(other), before);
    ExpectOpen(index, QStringLiteral("Owls"));
}

// A small file system of its own (tmpfs, which needs the right to mount), so that a copy runs out
// of space.
class SmallDisk {
public:
    SmallDisk(const QString& folder, qint64 bytes) : m_folder(folder) {
        QDir().mkpath(folder);
        const QByteArray options = "size=" + QByteArray::number(bytes);
        m_mounted = ::mount("tmpfs", QFile::encodeName(folder).constData(), "tmpfs", 0,
                            options.constData()) == 0;
    }
    ~SmallDisk() {
        if (m_mounted) ::umount2(QFile::encodeName(m_folder).constData(), MNT_DETACH);
    }
    bool Mounted() const { return m_mounted; }

private:
    QString m_folder;
    bool m_mounted = false;
};

// A full disk: Save As keeps the file at the target, and Compact keeps the index; no part-written
// file stays.
TEST_F(FileSaveAs, AFullDiskKeepsTheTargetAndTheIndex) {
    const qint64 size = QFileInfo(index).size();
    const QString folder = home.File(QStringLiteral("Small"));
    SmallDisk disk(folder, size + size / 2);
    if (!disk.Mounted()) GTEST_SKIP() << "no right to mount a small file system";
    const QString target = folder + QStringLiteral("/Kept.tr7");
    Write(target, "an earlier file");
    const QString filler = folder + QStringLiteral("/Filler");
    Write(filler, QByteArray(size, 'f'));
    prompts.ExpectSaveFile(target);
    prompts.ExpectMessage();
    menu->SaveAs();
    ExpectSaveAsFailed(target);

    menu->CloseFile();
    QFile::remove(target);
    QFile::remove(filler);
    const QString onDisk = folder + QStringLiteral("/Birds.tr7");
    ASSERT_TRUE(QFile::copy(index, onDisk));
    const QByteArray before = Bytes(onDisk);
    prompts.ExpectMessage();
    menu->Compact(onDisk);
    ASSERT_EQ(prompts.Messages().size(), 2u);
    EXPECT_TRUE(prompts.Messages()[1].prompt.startsWith(QStringLiteral("Compaction failed.\r\n")));
    EXPECT_EQ(Bytes(onDisk), before);
    EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden),
              QStringList{QStringLiteral("Birds.tr7")});
}

// ---- Save As of the grouped records

class FileSaveGrouped : public FileSaveAs {
protected:
    void SetUp() override {
        FileSaveAs::SetUp();
        db->GridRS()->AddEntry(QStringLiteral("Herons"), QStringLiteral("2"));
        db->GridRS()->AddEntry(QStringLiteral("Ducks"), QStringLiteral("3"));
    }
    void Group(const QString& condition) {
        qint32 error = 0;
        ASSERT_TRUE(db->GroupOnSQL(condition, error)) << error;
        ASSERT_TRUE(db->Grouped());
    }
    // The records of an index file by number, with their IDs, headings, initials, group flags
    // and dates.
    static QStringList Records(const QString& file) {
        QStringList records;
        auto database = platform::db::DBEngine::OpenDatabaseReadOnly(file);
        auto rows = database->OpenRecordset(
            QStringLiteral("SELECT * FROM Index_70 ORDER BY Record"), platform::db::dbOpenDynaset);
        if (!(rows->BOF() && rows->EOF_()))
            for (rows->MoveFirst(); !rows->EOF_(); rows->MoveNext())
                records << QStringLiteral("%1 %2 %3 %4 %5 %6")
                               .arg(rows->Fields(QStringLiteral("ID")).Value().toString(),
                                    rows->Fields(QStringLiteral("Record")).Value().toString(),
                                    rows->Fields(QStringLiteral("Entry")).Value().toString(),
                                    rows->Fields(QStringLiteral("Creator")).Value().toString(),
                                    rows->Fields(QStringLiteral("Selected")).Value().toString(),
                                    rows->Fields(QStringLiteral("Created")).Value().toString());
        rows->Close();
        database->Close();
        return records;
    }
};

// Yes to the question: the grid's records only, each with its number, initials, group flag and
// dates, replace an earlier index at the target; the new index opens with the source's options
// and the lists ticked in "Import Options".
TEST_F(FileSaveGrouped, TheGroupedRecordsAloneBecomeTheNewIndex) {
    Group(QStringLiteral("Record <> 2"));
    window.settings.IgnoreWordsList = QStringList{QStringLiteral("per")};
    QStringList grouped = Records(index);
    grouped.removeAt(1);
    tests::ScriptedDialogs dialogs;
    dialogs.Expect([](QDialog& dialog) {
        dynamic_cast<TarnIndex::frmImportIndexOptions&>(dialog).cmdOK()->click();
    });
    prompts.ExpectMessage(platform::vbYes);
    prompts.ExpectSaveFile(other);
    menu->SaveAs();
    ASSERT_EQ(prompts.Messages().size(), 1u);
    EXPECT_EQ(prompts.Messages()[0].prompt,
              QStringLiteral("Do you wish to save only the grouped records?"));
    EXPECT_EQ(prompts.Messages()[0].title, QStringLiteral("Please Verify"));
    EXPECT_EQ(prompts.Messages()[0].buttons, platform::vbYesNo + platform::vbQuestion);
    ASSERT_TRUE(db->IsOpen());
    EXPECT_EQ(db->FullPath(), other);
    EXPECT_EQ(Records(other), grouped);
    EXPECT_EQ(Records(index).size(), 3);
    EXPECT_EQ(window.settings.IgnoreWordsList, QStringList{QStringLiteral("per")});
    EXPECT_EQ(dialogs.Shown(), 1);
    EXPECT_TRUE(QDir(home.Path())
                    .entryList({QStringLiteral(".*.saving")}, QDir::Files | QDir::Hidden)
                    .isEmpty());
}

// An index that is not grouped is never asked; No to the question copies the whole file, group
// flags included.
TEST_F(FileSaveGrouped, NoOrNoGroupCopiesTheWholeFile) {
    const QString first = home.File(QStringLiteral("First.tr7"));
    prompts.ExpectSaveFile(first);
    menu->SaveAs();
    EXPECT_EQ(db->FullPath(), first);
    EXPECT_EQ(Records(first).size(), 3);
    EXPECT_TRUE(prompts.Messages().empty());

    menu->OpenFile(index);
    Group(QStringLiteral("Record <> 2"));
    const QStringList flagged = Records(index);
    const QString second = home.File(QStringLiteral("Second.tr7"));
    prompts.ExpectMessage(platform::vbNo);
    prompts.ExpectSaveFile(second);
    menu->SaveAs();
    EXPECT_EQ(db->FullPath(), second);
    EXPECT_EQ(Records(second), flagged);
    EXPECT_EQ(prompts.Messages().size(), 1u);
}

// The grouped records do not fit on the disk: the failure is shown, the earlier file at the
// target and the source stay, and no part-written file is left.
TEST_F(FileSaveGrouped, AFullDiskKeepsTheTargetAndTheSourceOpen) {
    const QString folder = home.File(QStringLiteral("Small"));
    SmallDisk disk(folder, 256 * 1024);
    if (!disk.Mounted()) GTEST_SKIP() << "no right to mount a small file system";
    for (int i = 0; i < 60; ++i)
        db->GridRS()->AddEntry(QStringLiteral("Heading %1 ").arg(i) + QString(5000, u'x'),
                               QString::number(i));
    Group(QStringLiteral("Record > 0"));
    const QString target = folder + QStringLiteral("/Kept.tr7");
    Write(target, "an earlier file");
    prompts.ExpectMessage(platform::vbYes);
    prompts.ExpectSaveFile(target);
    prompts.ExpectMessage();
    menu->SaveAs();
    ASSERT_EQ(prompts.Messages().size(), 2u);
    EXPECT_TRUE(prompts.Messages()[1].prompt.startsWith(
        QStringLiteral("SaveAs failed because of the following error: ")));
    EXPECT_EQ(prompts.Messages()[1].title, QStringLiteral("Error"));
    EXPECT_EQ(Bytes(target), QByteArray("an earlier file"));
    EXPECT_EQ(db->FullPath(), index);
    EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden),
              QStringList{QStringLiteral("Kept.tr7")});
}

// ---- Compact

class FileCompact : public FileCommands {};

// The index is compacted in place, opened again in the view it was in, and compact.mdb is gone.
TEST_F(FileCompact, CompactsTheOpenIndexAndReturnsToItsView) {
    TarnIndex::ProgramPreferences().StartInDataEntryView = true;
    window.mode = 0;
    prompts.ExpectMessage();
    menu->Compact();
    ASSERT_EQ(prompts.Messages().size(), 1u);
    EXPECT_EQ(prompts.Messages()[0].prompt, QStringLiteral("Compaction was successful."));
    EXPECT_EQ(prompts.Messages()[0].title, QStringLiteral("Notice"));
    EXPECT_EQ(window.calls.count(QStringLiteral("ToggleEditView")), 1);
    EXPECT_EQ(window.mode, 0);
    EXPECT_FALSE(QFileInfo::exists(home.File(QStringLiteral("compact.mdb"))));
    ExpectOpen(index, QStringLiteral("Owls"));
}

// A compact.mdb already in the folder fails the compaction: the notice, the index closed and
// unchanged, and that file kept.
TEST_F(FileCompact, AnExistingCompactFileFailsTheCompaction) {
    const QString temporary = home.File(QStringLiteral("compact.mdb"));
    Write(temporary, "someone's file");
    prompts.ExpectMessage();
    menu->Compact();
    ASSERT_EQ(prompts.Messages().size(), 1u);
    EXPECT_TRUE(prompts.Messages()[0].prompt.startsWith(QStringLiteral("Compaction failed.\r\n")));
    EXPECT_FALSE(db->IsOpen());
    EXPECT_EQ(Bytes(temporary), QByteArray("someone's file"));
    menu->OpenFile(index);
    ExpectOpen(index, QStringLiteral("Owls"));
}

// ---- Repair

class FileRepair : public FileCommands {};

// A damaged index offered for repair by Open is either repaired into a sound index or left
// byte for byte as it was; nothing is left beside it.
TEST_F(FileRepair, ADamagedIndexIsRepairedOrLeftAsItWas) {
    menu->CloseFile();
    QStringList headings;
    for (int i = 0; i < 400; ++i)
        headings << QStringLiteral("Heading number %1 of a damaged index").arg(i);
    const QString big = MakeIndex(QStringLiteral("Big.tr7"), headings);
    const QByteArray whole = Bytes(big);
    ASSERT_GT(whole.size(), 8 * 4096);
    struct Damage {
        const char* name;
        QByteArray bytes;
    };
    QByteArray overwritten = whole;
    overwritten.replace(4 * 4096, 3 * 4096, QByteArray(3 * 4096, '\xA5'));
    const Damage damages[] = {{"truncated", whole.left(whole.size() - 3 * 4096)},
                              {"pages overwritten", overwritten}};
    for (const Damage& damage : damages) {
        SCOPED_TRACE(damage.name);
        Write(big, damage.bytes);
        prompts.ExpectMessage(platform::vbYes);
        prompts.ExpectMessage();
        const size_t asked = prompts.Messages().size();
        menu->OpenFile(big);
        ASSERT_EQ(prompts.Messages().size(), asked + 2);
        const QString outcome = prompts.Messages().back().prompt;
        if (outcome == QLatin1String("Repair was successful.")) {
            menu->OpenFile(big);
            EXPECT_TRUE(db->IsOpen());
            EXPECT_TRUE(db->DatabaseObject()->Sound());
            menu->CloseFile();
        } else {
            EXPECT_EQ(outcome, QStringLiteral("Attempted repair was unsuccessful."));
            EXPECT_EQ(Bytes(big), damage.bytes);
        }
        EXPECT_FALSE(QFileInfo::exists(big + u'x'));
        EXPECT_FALSE(db->IsOpen());
    }
}

// Repairing the open index closes it, repairs it and opens it again.
TEST_F(FileRepair, RepairingTheOpenIndexOpensItAgain) {
    prompts.ExpectOpenFile(Linked() + QStringLiteral("/Birds.tr7"));
    prompts.ExpectMessage();
    management->Repair();
    ASSERT_EQ(prompts.Messages().size(), 1u);
    EXPECT_EQ(prompts.Messages()[0].prompt, QStringLiteral("Repair was successful."));
    EXPECT_EQ(prompts.Beeps(), 1);
    EXPECT_EQ(prompts.FileRequests()[0].title, QStringLiteral("Repair File"));
    ExpectOpen(index, QStringLiteral("Owls"));
}

// A repair copy's name already taken fails the compaction: no title, no beep, both files kept.
TEST_F(FileRepair, ATakenRepairCopyNameLeavesTheFileAlone) {
    const QString copy = other + u'x';
    Write(copy, "stale");
    const QByteArray before = Bytes(other);
    prompts.ExpectMessage();
    management->RepairIndex(other);
    ASSERT_EQ(prompts.Messages().size(), 1u);
    EXPECT_EQ(prompts.Messages()[0].prompt, QStringLiteral("Attempted repair was unsuccessful."));
    // The program's own title, not "Notice".
    EXPECT_TRUE(prompts.Messages()[0].title.startsWith(QStringLiteral("Tarn Index Pro")));
    EXPECT_EQ(prompts.Beeps(), 0);
    EXPECT_EQ(Bytes(other), before);
    EXPECT_EQ(Bytes(copy), QByteArray("stale"));
    ExpectOpen(index, QStringLiteral("Owls"));
}

// ---- Restore

class FileRestore : public FileCommands {};

// Restoring over the open index asks only whether its contents may be lost, then opens the copy.
TEST_F(FileRestore, RestoresOverTheOpenIndexAndOpensIt) {
    prompts.ExpectOpenFile(other);
    prompts.ExpectOpenFile(index);
    prompts.ExpectMessage(platform::vbYes);
    prompts.ExpectMessage();
    management->Restore();
    EXPECT_EQ(Titles(), (QStringList{QStringLiteral("Please Respond"), QStringLiteral("Notice")}));
    EXPECT_EQ(prompts.Messages()[1].prompt,
              QStringLiteral("Index has been successfully restored and will now be opened."));
    ExpectOpen(index, QStringLiteral("Herons"));
}

// A file is never restored onto itself, by whatever path: nothing is closed or changed.
TEST_F(FileRestore, AFileIsNotRestoredOntoItself) {
    const QByteArray before = Bytes(other);
    prompts.ExpectOpenFile(other);
    prompts.ExpectOpenFile(Linked() + QStringLiteral("/Other.tr7"));
    prompts.ExpectMessage();
    management->Restore();
    ASSERT_EQ(prompts.Messages().size(), 1u);
    EXPECT_EQ(prompts.Messages()[0].title, QStringLiteral("Notice"));
    EXPECT_TRUE(prompts.Messages()[0].prompt.endsWith(QStringLiteral("Restore failed.")));
    EXPECT_EQ(Bytes(other), before);
    ExpectOpen(index, QStringLiteral("Owls"));
}

// Another existing index is replaced only when the warning is answered Yes, and a copy that
// fails keeps it whole.
TEST_F(FileRestore, AnExistingTargetIsKeptUnlessReplacedWhole) {
    const QString folder = home.File(QStringLiteral("Locked"));
    QDir().mkpath(folder);
    const QString target = folder + QStringLiteral("/Kept.tr7");
    Write(target, "an earlier index");
    for (const int answer : {platform::vbNo, platform::vbYes}) {
        SCOPED_TRACE(answer);
        tests::Unwritable locked(folder);
        prompts.ExpectOpenFile(other);
        prompts.ExpectOpenFile(target);
        prompts.ExpectMessage(answer);
        if (answer == platform::vbYes) prompts.ExpectMessage();
        management->Restore();
        EXPECT_EQ(Bytes(target), QByteArray("an earlier index"));
    }
    EXPECT_EQ(Titles(), (QStringList{QStringLiteral("Warning"), QStringLiteral("Warning"),
                                     QStringLiteral("Warning")}));
    EXPECT_EQ(prompts.Messages()[0].buttons, platform::vbYesNo + platform::vbCritical);
    EXPECT_TRUE(prompts.Messages()[2].prompt.contains(QStringLiteral("The restore has failed.")));
    ExpectOpen(index, QStringLiteral("Owls"));
}

// ---- Delete and Rename

class FileDeleteRename : public FileCommands {
protected:
    // Book.tr7 with the files the program keeps beside it and files of the user's that share
    // its name.
    QString MakeBook(const QString& folder) {
        QDir().mkpath(folder);
        const QString book = folder + QStringLiteral("/Book.tr7");
        EXPECT_TRUE(QFile::copy(other, book));
        for (const char* name :
             {"Book.undo", "Book.tr7-journal", "Book.LDB", "Book.gTXT", "Book.gRTF", "Book.docx",
              "Book2.tr7", "Book (20240305-1030).tr7backup"})
            Write(folder + u'/' + QLatin1String(name), "x");
        return book;
    }
    QStringList Left(const QString& folder) const {
        return QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    }
};

// Delete removes the index and the program's files beside it; the user's files stay.
TEST_F(FileDeleteRename, DeleteRemovesOnlyTheIndexAndItsCompanions) {
    const QString folder = home.File(QStringLiteral("Books"));
    const QString book = MakeBook(folder);
    prompts.ExpectOpenFile(book);
    prompts.ExpectMessage(platform::vbYes);
    management->Delete();
    EXPECT_EQ(Titles(), QStringList{QStringLiteral("Please Confirm")});
    EXPECT_EQ(Left(folder),
              (QStringList{QStringLiteral("Book (20240305-1030).tr7backup"),
                           QStringLiteral("Book.docx"), QStringLiteral("Book2.tr7")}));
    ExpectOpen(index, QStringLiteral("Owls"));
}

// The open index reached through a linked folder is the open index: one question, closed, then
// deleted.
TEST_F(FileDeleteRename, DeletingTheOpenIndexByAnyPathClosesItFirst) {
    prompts.ExpectOpenFile(Linked() + QStringLiteral("/Birds.tr7"));
    prompts.ExpectMessage(platform::vbYes);
    management->Delete();
    EXPECT_EQ(Titles(), QStringList{QStringLiteral("Please Respond")});
    EXPECT_FALSE(db->IsOpen());
    EXPECT_FALSE(QFileInfo::exists(index));
    EXPECT_TRUE(QFileInfo::exists(other));
}

// An index another copy holds is not deleted.
TEST_F(FileDeleteRename, AnIndexAnotherCopyHoldsIsNotDeleted) {
    tests::HoldingCopy holder(other);
    ASSERT_TRUE(holder.Started());
    prompts.ExpectOpenFile(other);
    prompts.ExpectMessage(platform::vbYes);
    prompts.ExpectMessage();
    management->Delete();
    EXPECT_TRUE(prompts.Messages()[1].prompt.contains(QStringLiteral("another copy")));
    EXPECT_TRUE(QFileInfo::exists(other));
}

// Rename moves the index to another folder and its three companions with it; the journal and the
// user's files stay. The open index is opened again under its new name.
TEST_F(FileDeleteRename, RenameCarriesTheCompanionsAlong) {
    const QString folder = home.File(QStringLiteral("Books"));
    const QString book = MakeBook(folder);
    const QString moved = home.File(QStringLiteral("Moved"));
    QDir().mkpath(moved);
    prompts.ExpectOpenFile(book);
    prompts.ExpectSaveFile(moved + QStringLiteral("/Novel.tr7"));
    management->Rename();
    EXPECT_EQ(Left(moved),
              (QStringList{QStringLiteral("Novel.LDB"), QStringLiteral("Novel.gRTF"),
                           QStringLiteral("Novel.gTXT"), QStringLiteral("Novel.tr7")}));
    EXPECT_TRUE(Left(folder).contains(QStringLiteral("Book.undo")));
    EXPECT_TRUE(Left(folder).contains(QStringLiteral("Book.docx")));

    prompts.ExpectOpenFile(index);
    prompts.ExpectMessage(platform::vbYes);
    prompts.ExpectSaveFile(other);
    prompts.ExpectMessage();
    prompts.ExpectSaveFile(home.File(QStringLiteral("Owls.tr7")));
    management->Rename();
    EXPECT_EQ(Titles(), (QStringList{QStringLiteral("Please Respond"), QStringLiteral("Notice")}));
    ExpectOpen(home.File(QStringLiteral("Owls.tr7")), QStringLiteral("Owls"));
    EXPECT_FALSE(QFileInfo::exists(index));
}

// A rename that fails is reported, and the companions stay with the index.
TEST_F(FileDeleteRename, AFailedRenameIsReportedAndMovesNothing) {
    const QString folder = home.File(QStringLiteral("Books"));
    const QString book = MakeBook(folder);
    {
        tests::Unwritable locked(folder);
        prompts.ExpectOpenFile(book);
        prompts.ExpectSaveFile(home.File(QStringLiteral("Novel.tr7")));
        prompts.ExpectMessage();
        management->Rename();
    }
    EXPECT_EQ(Titles(), QStringList{QStringLiteral("Error")});
    EXPECT_TRUE(Left(folder).contains(QStringLiteral("Book.tr7")));
    EXPECT_TRUE(Left(folder).contains(QStringLiteral("Book.gTXT")));
    EXPECT_FALSE(QFileInfo::exists(home.File(QStringLiteral("Novel.tr7"))));
}

// ---- Print Draft

class FilePrintDraft : public FileCommands {};

// Without a print command, or without a generated file while the index is unchanged, a notice
// ends the command.
TEST_F(FilePrintDraft, NoticesWhenNothingCanBePrinted) {
    struct Case {
        const char* command;
        const char* notice;
    } cases[] = {
        {"", "No word processor has been specified. Select 'Preferences' from the 'Options' menu "
             "and choose your word processor under 'Word Processor:' on the 'File Locations' tab "
             "(its command goes in 'Open Path:')."},
        {"/bin/true \"%1\"", "You have not generated your index yet."},
    };
    window.settings.IndexHasChanged = false;
    QFile::remove(TarnIndex::IndexMenu::OutputFilePath());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        TarnIndex::ProgramPreferences().WordProcessorPrintString = QString::fromUtf8(c.command);
        prompts.ExpectMessage();
        menu->PrintDraft();
        EXPECT_TRUE(prompts.Messages().back().prompt.startsWith(QString::fromUtf8(c.notice)));
        EXPECT_EQ(prompts.Messages().back().title, QStringLiteral("Notice"));
    }
    EXPECT_EQ(prompts.Beeps(), 2);
}

// The generated file is handed to the print command as one argument, whatever it holds.
TEST_F(FilePrintDraft, HandsTheGeneratedFileToThePrintCommand) {
    window.settings.IndexHasChanged = false;
    const QString generated = TarnIndex::IndexMenu::OutputFilePath();
    Write(generated, "the generated index");
    const QString printed = home.File(QStringLiteral("printed; $(echo no).rtf"));
    TarnIndex::ProgramPreferences().WordProcessorPrintString =
        QStringLiteral("/bin/cp \"%1\" \"") + printed + u'"';
    menu->PrintDraft();
    QElapsedTimer waited;
    waited.start();
    while (!QFileInfo::exists(printed) && waited.elapsed() < 10000)
        QThread::msleep(20);
    QThread::msleep(50);
    EXPECT_EQ(Bytes(printed), QByteArray("the generated index"));
    EXPECT_TRUE(prompts.Messages().empty());
}

// Print Setup: the printer chosen becomes the one the program prints on, and the next setup
// dialog opens on it; "Print to File (PDF)" makes the PDF file the program's printer until a
// printer is chosen again; Cancel or an empty choice changes nothing.
TEST_F(FilePrintDraft, PrintSetupChoosesTheProgramsPrinter) {
    TarnIndex::SetCurrentPrinterName({});
    const QString pdf = QStringLiteral("/tmp/index.pdf");
    struct Case {
        std::optional<platform::PrinterChoice> answer;
        const char* current;
        QString file;
    } cases[] = {
        {platform::PrinterChoice{QStringLiteral("Office Laser")}, "Office Laser", {}},
        {std::nullopt, "Office Laser", {}},
        {platform::PrinterChoice{}, "Office Laser", {}},
        {platform::PrinterChoice{QString(), pdf}, "Office Laser", pdf},
        {std::nullopt, "Office Laser", pdf},
        {platform::PrinterChoice{QStringLiteral("Hall Inkjet")}, "Hall Inkjet", {}},
    };
    for (const Case& c : cases) {
        prompts.ExpectPrinter(c.answer);
        menu->PrintSetup();
        EXPECT_EQ(TarnIndex::CurrentPrinterName(), QString::fromUtf8(c.current));
        EXPECT_EQ(TarnIndex::PrintFile(), c.file);
    }
    ASSERT_EQ(prompts.PrinterRequests().size(), 6u);
    EXPECT_EQ(prompts.PrinterRequests()[0].printer, QString());
    EXPECT_EQ(prompts.PrinterRequests()[1].printer, QStringLiteral("Office Laser"));
    // The dialog opens on the file while the program prints to it.
    EXPECT_TRUE(prompts.PrinterRequests()[3].outputFile.isEmpty());
    EXPECT_EQ(prompts.PrinterRequests()[4].outputFile, pdf);
    EXPECT_EQ(prompts.PrinterRequests()[5].outputFile, pdf);
    TarnIndex::SetCurrentPrinterName({});
}

} // namespace
