#include "tests/app/main/QuillFixture.h"

#include "app/config/IndexSettings.h"
#include "app/data/RecordColumns.h"
#include "app/data/TNP7Filter.h"
#include "app/data/Undo.h"
#include "app/files/Files.h"
#include "app/files/ui/IndexMenu.h"
#include "core/format/iDocumentInfo.h"
#include "core/format/iLocatorInfo.h"
#include "platform/runtime/DateSerial.h"
#include "platform/system/SpecialFolders.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <sys/stat.h>
#include <unistd.h>

using TarnIndex::App::UndoObject;

namespace {

QStringList Words(std::initializer_list<const char*> words) {
    QStringList list;
    for (const char* word : words)
        list << QString::fromUtf8(word);
    return list;
}

} // namespace

TEST_F(QuillFixture, RowAndCellCommandsMoveTheGridAndReplyWhereItIs) {
    AddAnimals();
    StartServer();
    const QString first = Reply({QStringLiteral("FirstRow")});
    EXPECT_EQ(first.toLongLong(), GridRow());
    EXPECT_EQ(Reply({QStringLiteral("GetFirstRowRecNo")}), first);
    const QString second = Reply({QStringLiteral("NextRow")});
    EXPECT_NE(second, first);
    EXPECT_EQ(Reply({QStringLiteral("PreviousRow")}), first);
    const QString last = Reply({QStringLiteral("LastRow")});
    EXPECT_EQ(last.toLongLong(), GridRow());
    EXPECT_EQ(Reply({QStringLiteral("GetCurrRowRecNo")}), last);
    EXPECT_EQ(Reply({QStringLiteral("CurRowRecNo")}), last);

    // The first and last record numbers leave the grid, and the cursor behind it, where they were.
    Reply({QStringLiteral("FirstRow")});
    EXPECT_EQ(Reply({QStringLiteral("GetLastRowRecNo")}), last);
    EXPECT_EQ(GridRow(), first.toLongLong());
    EXPECT_EQ(DB().GridRS()->Record(), first.toInt());

    const QString firstCell = Reply({QStringLiteral("FirstCell")});
    EXPECT_EQ(firstCell.toInt(), window->Grid()->FieldNo());
    const QString nextCell = Reply({QStringLiteral("NextCell")});
    EXPECT_NE(nextCell, firstCell);
    EXPECT_EQ(Reply({QStringLiteral("GetCellFieldNo")}), nextCell);
    EXPECT_EQ(Reply({QStringLiteral("PreviousCell")}), firstCell);
    const QString lastCell = Reply({QStringLiteral("LastCell")});
    EXPECT_EQ(lastCell.toInt(), window->Grid()->FieldNo());
}

TEST_F(QuillFixture, RecordCommandsReadTheCurrentRowsRecord) {
    platform::SetClock([] { return QDateTime(QDate(2006, 7, 4), QTime(0, 0, 0)); });
    AddRecords({{"Cats|wild", "12"}});
    platform::SetClock({});
    StartServer();
    Reply({QStringLiteral("GotoRecord"), QStringLiteral("1")});
    EXPECT_EQ(Reply({QStringLiteral("GetEntry")}), QStringLiteral("Cats\twild\t"));
    EXPECT_EQ(Reply({QStringLiteral("GetLocator")}), QStringLiteral("12"));
    EXPECT_EQ(Reply({QStringLiteral("GetLabel")}), QStringLiteral("0"));
    EXPECT_EQ(Reply({QStringLiteral("CurRowCreator")}), QStringLiteral("ABC"));
    // Midnight is written out, in the one fixed form whatever the regional settings.
    EXPECT_EQ(Reply({QStringLiteral("CurRowDateCreated")}), QStringLiteral("7/4/2006 12:00:00 AM"));
    EXPECT_EQ(Reply({QStringLiteral("CurRowDateEdited")}), QStringLiteral("7/4/2006 12:00:00 AM"));
    EXPECT_EQ(Reply({QStringLiteral("Subheadings")}).toInt(),
              window->IndexConfig().IndexInfo().SubheadingLevels());
    EXPECT_EQ(Reply({QStringLiteral("GetSortOrder")}).toInt(), DB().SortMethod());
}

// Without an index every command that needs one gets the empty reply; the settings that live
// outside the index still answer.
TEST_F(QuillFixture, WithoutAnIndexCommandsGetTheEmptyReply) {
    StartServer(false);
    for (const QString& word : TarnIndex::QuillCommandTable::Words()) {
        if (word == u"TimeoutTest") continue;
        SCOPED_TRACE(word.toStdString());
        const QStringList reply = Run({word});
        if (word == u"GetSortOrder")
            EXPECT_EQ(reply, QStringList{QStringLiteral("-1")});
        else if (word == u"IndexPath" || word == u"BackupPath")
            EXPECT_EQ(reply.size(), 1);
        else if (word == u"GotoRecord" || word == u"PutEntry" || word == u"PutLocator" ||
                 word == u"PutLabel" || word == u"SetSortOrder" || word == u"SetFilter" ||
                 word == u"GroupOnRecNos" || word == u"BeginUndo")
            EXPECT_EQ(reply, QStringList{QStringLiteral("False")}); // refused: missing argument
        else if (word == u"AddRow")
            EXPECT_EQ(reply, QStringList{QStringLiteral("0")});
        else if (word == u"PutCellText" || word == u"Backup")
            EXPECT_EQ(reply, QStringList{QString()});
        else
            EXPECT_EQ(reply, QStringList{});
    }
    EXPECT_EQ(Run({QStringLiteral("GotoRecord"), QStringLiteral("1")}), QStringList{});
    EXPECT_EQ(Run({QStringLiteral("PutEntry"), QStringLiteral("x")}), QStringList{});
    EXPECT_EQ(Run({QStringLiteral("AddRow"), QStringLiteral("x"), QStringLiteral("1")}),
              QStringList{});
    EXPECT_EQ(Run({QStringLiteral("LoadIndexRows")}), QStringList{});
}

// Missing, extra and malformed arguments are refused before anything changes: the records, the
// journal and the grid's row stay as they were.
TEST_F(QuillFixture, MalformedArgumentsAreRefusedAndChangeNothing) {
    AddAnimals();
    StartServer();
    Reply({QStringLiteral("GotoRecord"), QStringLiteral("2")});
    const struct {
        QStringList command;
        QStringList reply;
    } cases[] = {
        {Words({"GotoRecord"}), {"False"}},
        {Words({"GotoRecord", "3", "4"}), {"False"}},
        {Words({"GotoRecord", "abc"}), {"False"}},
        {Words({"GotoRecord", "3x"}), {"False"}},
        {Words({"GotoRecord", "99999999999"}), {"False"}},
        {Words({"GotoRecord", "99"}), {"False"}},
        {Words({"GotoRecord", "0"}), {"False"}},
        {Words({"PutEntry"}), {"False"}},
        {Words({"PutEntry", "a", "b"}), {"False"}},
        {Words({"PutLocator"}), {"False"}},
        {Words({"PutLabel"}), {"False"}},
        {Words({"PutLabel", "abc"}), {"False"}},
        {Words({"PutLabel", "10"}), {"False"}},
        {Words({"PutLabel", "-1"}), {"False"}},
        {Words({"PutLabel", "2.5"}), {"False"}},
        {Words({"AddRow", "Zebras"}), {"0"}},
        {Words({"AddRow", "Zebras", "1", "2"}), {"0"}},
        {Words({"SetSortOrder", "1"}), {"False"}},
        {Words({"SetSortOrder", "1", "maybe"}), {"False"}},
        {Words({"SetFilter"}), {"False"}},
        {Words({"SetFilter", ""}), {"False"}},
        {Words({"GroupOnRecNos"}), {"False"}},
        {Words({"GroupOnRecNos", ""}), {"False"}},
        {Words({"GroupOnRecNos", "1,abc"}), {"False"}},
        {Words({"GroupOnRecNos", "1,,3"}), {"False"}},
        {Words({"GroupOnRecNos", "1,0"}), {"False"}},
        {Words({"GroupOnRecNos", "1,99"}), {"False"}},
        {Words({"GroupOnRecNos", "1", "3"}), {"False"}},
        {Words({"BeginUndo", "e", "Edit", "1"}), {"False"}},
        {Words({"BeginUndo", "X", "Edit", "1"}), {"False"}},
        {Words({"BeginUndo", "E", "Edit"}), {"False"}},
        {Words({"BeginUndo", "E", "Edit", "many"}), {"False"}},
        {Words({"PutCellText"}), {""}},
        {Words({"PutCellText", "a", "b"}), {""}},
        {Words({"Backup", ""}), {""}},
        {Words({"Backup"}), {""}},
        {Words({"FirstRow", "extra"}), {}},
        {Words({"DeleteCurRow", "extra"}), {}},
        {Words({"GetEntry", "extra"}), {}},
        {Words({"ClearFilter", "extra"}), {}},
        {Words({"EndUndo", "extra"}), {}},
        {Words({"BeginGroupUndo"}), {}},
        {Words({"BeginGroupUndo", "a", "b"}), {}},
        {Words({"GenerateIndex", "extra"}), {}},
        {Words({"firstrow"}), {}},
        {Words({"NoSuchWord"}), {}},
        {Words({"UpdateRecords"}), {}},
    };
    for (const auto& c : cases) {
        tests::CheckUndo(
            DB(), c.command.join(u'|'),
            [&] {
                EXPECT_EQ(Run(c.command), c.reply) << c.command.join(u'|').toStdString();
                EXPECT_EQ(GridRow(), 2);
            },
            false);
    }
    for (qint16 label = 1; label <= 9; ++label)
        EXPECT_FALSE(DB().Filter().Labeled(label));
    EXPECT_FALSE(DB().Grouped());
}

// Each changing command is one undoable action: Undo brings the records back, Redo repeats it.
TEST_F(QuillFixture, ChangingCommandsAreOneUndoableActionEach) {
    AddAnimals();
    StartServer();
    Reply({QStringLiteral("GotoRecord"), QStringLiteral("3")});
    const struct {
        QStringList command;
        QString reply;
    } cases[] = {
        {Words({"PutEntry", "Lynxes\tbobtailed"}), "True"},
        {Words({"PutLocator", "70-72"}), "True"},
        {Words({"PutLabel", "4"}), "True"},
        {Words({"PutLabel", "0"}), "True"},
        {Words({"AddRow", "Zebras\tstriped", "40"}), "6"},
    };
    for (const auto& c : cases)
        tests::CheckUndo(DB(), c.command.join(u'|'), [&] { EXPECT_EQ(Reply(c.command), c.reply); });

    Reply({QStringLiteral("GotoRecord"), QStringLiteral("3")});
    EXPECT_EQ(Reply({QStringLiteral("PutLabel"), QStringLiteral("7")}), QStringLiteral("True"));
    EXPECT_EQ(Reply({QStringLiteral("GetLabel")}), QStringLiteral("7"));
    // The grid's row shows the stored value at once.
    EXPECT_EQ(window->Grid()->ColValue(TarnIndex::gfLabel).toInt(), 7);
    EXPECT_EQ(Reply({QStringLiteral("PutLabel"), QStringLiteral("0")}), QStringLiteral("True"));
    EXPECT_EQ(Reply({QStringLiteral("GetLabel")}), QStringLiteral("0"));
    EXPECT_EQ(Reply({QStringLiteral("PutLocator"), QStringLiteral("71")}), QStringLiteral("True"));
    EXPECT_EQ(window->Grid()->ColValue(TarnIndex::gfPage).toString(), QStringLiteral("71"));
}

// "GotoRecord" checks that the view holds the record before the grid moves.
TEST_F(QuillFixture, GotoRecordMovesOnlyToARecordOfTheView) {
    AddAnimals();
    StartServer();
    EXPECT_EQ(Reply({QStringLiteral("GotoRecord"), QStringLiteral("4")}), QStringLiteral("True"));
    EXPECT_EQ(GridRow(), 4);
    EXPECT_EQ(Reply({QStringLiteral("GroupOnRecNos"), QStringLiteral("1, 3 ,5")}),
              QStringLiteral("True"));
    EXPECT_EQ(DB().GridRS()->RecordCount(), 3);
    const qint64 row = GridRow();
    EXPECT_EQ(Reply({QStringLiteral("GotoRecord"), QStringLiteral("2")}), QStringLiteral("False"));
    EXPECT_EQ(GridRow(), row);
    EXPECT_EQ(DB().GridRS()->Record(), row);
    EXPECT_EQ(Reply({QStringLiteral("GotoRecord"), QStringLiteral("5")}), QStringLiteral("True"));
    EXPECT_EQ(GridRow(), 5);
}

TEST_F(QuillFixture, GroupOnRecNosSelectsExactlyTheNamedRecordsOrNothing) {
    AddAnimals();
    StartServer();
    ASSERT_EQ(Reply({QStringLiteral("GroupOnRecNos"), QStringLiteral("2,4")}),
              QStringLiteral("True"));
    EXPECT_TRUE(DB().Grouped());
    EXPECT_EQ(DB().GridRS()->RecordCount(), 2);
    const std::string selected = "SELECT Record FROM Index_70 WHERE Selected ORDER BY Record";
    EXPECT_EQ(tests::SqliteDump(path, QString::fromStdString(selected)), "2\n4\n");

    // A list naming a missing record leaves the group and the flags as they were.
    EXPECT_EQ(Reply({QStringLiteral("GroupOnRecNos"), QStringLiteral("1,42")}),
              QStringLiteral("False"));
    EXPECT_TRUE(DB().Grouped());
    EXPECT_EQ(DB().GridRS()->RecordCount(), 2);
    EXPECT_EQ(tests::SqliteDump(path, QString::fromStdString(selected)), "2\n4\n");
}

TEST_F(QuillFixture, SetFilterSetsTheCriteriaItNames) {
    AddAnimals();
    StartServer();
    TarnIndex::TNP7Filter& filter = DB().Filter();
    EXPECT_EQ(
        Reply({QStringLiteral("SetFilter"), QStringLiteral("[label]=2,4, x,12[Creator]=abcd")}),
        QStringLiteral("True"));
    for (qint16 label = 1; label <= 9; ++label)
        EXPECT_EQ(filter.Labeled(label), label == 2 || label == 4) << label;
    EXPECT_TRUE(filter.FilterOnLabeled());
    EXPECT_TRUE(filter.FilterOnCreator());
    EXPECT_EQ(filter.CreatorInitials(), QStringLiteral("ABC"));
    EXPECT_FALSE(filter.FilterOnEditor());

    EXPECT_EQ(Reply({QStringLiteral("SetFilter"), QStringLiteral("[LABEL]=NONE")}),
              QStringLiteral("True"));
    EXPECT_FALSE(filter.FilterOnLabeled());
    EXPECT_FALSE(filter.FilterOnCreator());
    EXPECT_FALSE(filter.Labeled(2));

    EXPECT_EQ(Reply({QStringLiteral("SetFilter"), QStringLiteral("[Editor]=xy")}),
              QStringLiteral("True"));
    EXPECT_EQ(Reply({QStringLiteral("ClearFilter")}), QStringLiteral("True"));
    EXPECT_FALSE(filter.FilterOnEditor());
}

TEST_F(QuillFixture, SetSortOrderSwitchesTheViewOrder) {
    AddAnimals();
    StartServer();
    for (const char* order : {"1", "2", "0"}) {
        EXPECT_EQ(Reply({QStringLiteral("SetSortOrder"), QString::fromLatin1(order),
                         QStringLiteral("False")}),
                  QStringLiteral("True"));
        EXPECT_EQ(Reply({QStringLiteral("GetSortOrder")}), QString::fromLatin1(order));
    }
    // Another order changes nothing and is not refused.
    EXPECT_EQ(Reply({QStringLiteral("SetSortOrder"), QStringLiteral("7"), QStringLiteral("true")}),
              QStringLiteral("True"));
    EXPECT_EQ(Reply({QStringLiteral("GetSortOrder")}), QStringLiteral("0"));
}

// The client's steps and groups are closed by its own end commands, never the program's.
TEST_F(QuillFixture, EndUndoAndEndGroupUndoCloseOnlyWhatTheClientOpened) {
    AddAnimals();
    StartServer();
    TarnIndex::Undo& undo = UndoObject();
    Reply({QStringLiteral("GotoRecord"), QStringLiteral("1")});
    const QString before = Dump();
    EXPECT_EQ(Reply({QStringLiteral("BeginGroupUndo"), QStringLiteral("Client changes")}),
              QStringLiteral("True"));
    EXPECT_EQ(undo.GroupDepth(), 1);
    EXPECT_EQ(Reply({QStringLiteral("PutLocator"), QStringLiteral("13")}), QStringLiteral("True"));
    EXPECT_EQ(Reply({QStringLiteral("NextRow")}).isEmpty(), false);
    EXPECT_EQ(Reply({QStringLiteral("PutLocator"), QStringLiteral("14")}), QStringLiteral("True"));
    EXPECT_EQ(Reply({QStringLiteral("EndGroupUndo")}), QStringLiteral("True"));
    EXPECT_EQ(undo.GroupDepth(), 0);
    EXPECT_EQ(Reply({QStringLiteral("EndGroupUndo")}), QStringLiteral("True"));
    EXPECT_EQ(undo.GroupDepth(), 0);
    undo.Undo_();
    EXPECT_EQ(Dump(), before) << "the group is one action";

    // A group the program holds open is not the client's to close.
    undo.BeginGroup(QStringLiteral("Program"));
    EXPECT_EQ(Reply({QStringLiteral("EndGroupUndo")}), QStringLiteral("True"));
    EXPECT_EQ(Reply({QStringLiteral("EndUndo")}), QStringLiteral("True"));
    EXPECT_EQ(undo.GroupDepth(), 1);
    undo.EndGroup();

    EXPECT_EQ(Reply({QStringLiteral("BeginUndo"), QStringLiteral("E"), QStringLiteral("Client"),
                     QStringLiteral("2")}),
              QStringLiteral("True"));
    EXPECT_TRUE(undo.Undoing());
    EXPECT_EQ(Reply({QStringLiteral("EndUndo")}), QStringLiteral("True"));
    EXPECT_FALSE(undo.Undoing());
}

// A command never writes over the indexer's typing: the grid's pending edit is committed first.
TEST_F(QuillFixture, PendingGridEditsAreCommittedBeforeACommand) {
    StartServer();
    TypeCats12();
    EXPECT_EQ(Reply({QStringLiteral("PutLabel"), QStringLiteral("3")}), QStringLiteral("True"));
    window->Grid()->CommitAll();
    EXPECT_TRUE(Dump().startsWith(QStringLiteral("1|Cats\t|12|"))) << Dump().toStdString();
    EXPECT_EQ(Reply({QStringLiteral("GetLabel")}), QStringLiteral("3"));
    EXPECT_EQ(Reply({QStringLiteral("GetLocator")}), QStringLiteral("12"));
}

namespace {

// A file's inode and size, read without opening it.
std::pair<ino_t, off_t> Identity(const QString& path) {
    struct stat info {};
    ::stat(QFile::encodeName(path).constData(), &info);
    return {info.st_ino, info.st_size};
}

} // namespace

TEST_F(QuillFixture, GenerateIndexWritesBesideTheIndexNeverOverIt) {
    AddAnimals();
    StartServer();
    const QString output = Reply({QStringLiteral("GenerateIndex")});
    EXPECT_EQ(output, TarnIndex::IndexMenu::OutputFilePath());
    EXPECT_NE(QFileInfo(output).absoluteFilePath(), QFileInfo(path).absoluteFilePath());
    EXPECT_TRUE(QFileInfo::exists(output));

    auto& codes = *window->IndexConfig().DocumentInfo().StartStopCodes();
    const QString dump = Dump();
    for (const char* extension : {"tr7", "TR7", "x/../Birds.tr7", "/../elsewhere", "undo"}) {
        codes.FileExt = QString::fromLatin1(extension);
        EXPECT_EQ(Reply({QStringLiteral("GenerateIndex")}), QString()) << extension;
        EXPECT_EQ(Dump(), dump);
    }
    // The output's name leading to the index or its journal by a link is refused too.
    codes.FileExt = QStringLiteral("rtf");
    const QString linked = TarnIndex::IndexMenu::OutputFilePath();
    const QString journal = TarnIndex::Undo::JournalPathFor(path);
    for (const bool hard : {false, true})
        for (const QString& target : {path, journal}) {
            QFile::remove(linked);
            const auto [inode, size] = Identity(target);
            ASSERT_TRUE(hard ? ::link(QFile::encodeName(target).constData(),
                                      QFile::encodeName(linked).constData()) == 0
                             : QFile::link(target, linked));
            EXPECT_EQ(Reply({QStringLiteral("GenerateIndex")}), QString())
                << hard << target.toStdString();
            EXPECT_EQ(Dump(), dump);
            EXPECT_EQ(Identity(target), std::make_pair(inode, size));
        }
    // So is a link to a file not made yet in a folder below the per-user data folder (that of
    // the running copies' lock files), which stays unmade.
    const QString instances = platform::TarnUserDataFolder() + QStringLiteral("/Instances");
    ASSERT_TRUE(QDir().mkpath(instances));
    const QString probe = instances + QStringLiteral("/probe.txt");
    QFile::remove(linked);
    ASSERT_TRUE(QFile::link(probe, linked));
    EXPECT_EQ(Reply({QStringLiteral("GenerateIndex")}), QString());
    EXPECT_FALSE(QFileInfo::exists(probe));
    EXPECT_EQ(Dump(), dump);
    QFile::remove(linked);
}

// The grid's deletion journals the record; Undo brings it back (marked, as the grid restores
// deleted rows).
TEST_F(QuillFixture, DeleteCurRowDeletesTheRowsRecordUndoably) {
    AddAnimals();
    StartServer();
    Reply({QStringLiteral("GotoRecord"), QStringLiteral("2")});
    const QString next = Reply({QStringLiteral("DeleteCurRow")});
    EXPECT_NE(next, QStringLiteral("2"));
    EXPECT_EQ(next.toLongLong(), GridRow());
    EXPECT_EQ(Rows(), "1|Cats/wild/|12|0|0\n3|Bobcats/|7|0|0\n4|Dogs/|9|0|0\n5|Cattle/|20|0|0\n");
    UndoObject().Undo_();
    EXPECT_EQ(Rows(), "1|Cats/wild/|12|0|0\n2|Apes/|3|0|-1\n3|Bobcats/|7|0|0\n4|Dogs/|9|0|0\n"
                      "5|Cattle/|20|0|0\n");
}

TEST_F(QuillFixture, CellTextGoesThroughTheGridsEditBuffer) {
    AddAnimals();
    StartServer();
    Reply({QStringLiteral("GotoRecord"), QStringLiteral("4")});
    Reply({QStringLiteral("FirstCell")});
    const QString text = Reply({QStringLiteral("GetCellText")});
    EXPECT_EQ(text, window->Grid()->CellValue().toString());
    EXPECT_EQ(Reply({QStringLiteral("PutCellText"), QStringLiteral("Wolves")}),
              QStringLiteral("Wolves"));
    EXPECT_TRUE(window->Grid()->RowModified());
}

TEST_F(QuillFixture, SettingsCommandsAnswerFromThePreferencesAndTheIndex) {
    AddAnimals();
    StartServer();
    EXPECT_EQ(Reply({QStringLiteral("IndexPath")}), TarnIndex::ProgramPreferences().IndexFolder);
    EXPECT_EQ(Reply({QStringLiteral("BackupPath")}), TarnIndex::ProgramPreferences().BackupFolder);

    EXPECT_EQ(Reply({QStringLiteral("SetConfigForWordEmbed")}), QStringLiteral("True"));
    TarnIndex::IndexSettings& settings = window->IndexConfig();
    for (int section : {1, 2})
        EXPECT_EQ(settings.LocatorInfo().SectionInfo(section)->InputDelim(), QStringLiteral("X"));
    EXPECT_EQ(settings.DocumentInfo().OutputFormat(), Galley::PresetRTFSpaces);
    EXPECT_EQ(settings.UserCodes, settings.DocumentInfo().StartStopCodes()->All());
}

// "Backup" goes through the File menu: the index is copied to the path given and open again
// afterwards, and nothing on the way asks the indexer anything, even for an index the window
// opened by its own path. A path naming a file that exists and an empty path make no backup; a
// backup that needed an answer (here a copy into a missing folder, which reports its failure)
// gets the empty reply and shows nothing.
TEST_F(QuillFixture, BackupCopiesTheIndexThroughTheFileMenuAndAsksNothing) {
    AddAnimals();
    StartServer();
    window->ConnectFileMenu();
    const std::string records = Rows();
    const QString target = home.File(QStringLiteral("Birds copy.tr7"));
    const auto bytes = [](const QString& file) {
        QFile read(file);
        return read.open(QIODevice::ReadOnly) ? read.readAll() : QByteArray();
    };
    const auto indexIsBack = [&] {
        ASSERT_TRUE(DB().IsOpen());
        EXPECT_TRUE(TarnIndex::Files::SameFile(DB().FullPath(), path));
        EXPECT_EQ(Rows(), records);
    };

    EXPECT_EQ(Reply({QStringLiteral("Backup"), target}), target);
    EXPECT_EQ(tests::SqliteDump(target, QStringLiteral("SELECT Record, replace(Entry, char(9), "
                                                       "'/'), Page, Label, Selected FROM "
                                                       "Index_70 ORDER BY Record")),
              records);
    indexIsBack();

    const QByteArray before = bytes(target);
    const struct {
        const char* name;
        QString path;
    } refused[] = {
        {"existing file", target},
        {"the index itself", path},
        {"no path", QString()},
        {"missing folder", home.File(QStringLiteral("Gone/Birds copy.tr7"))},
    };
    for (const auto& row : refused) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(Reply({QStringLiteral("Backup"), row.path}), QString());
        indexIsBack();
    }
    EXPECT_EQ(bytes(target), before);
    EXPECT_FALSE(QFileInfo::exists(home.File(QStringLiteral("Gone"))));
    EXPECT_TRUE(prompts.Messages().empty());
    EXPECT_TRUE(prompts.SaveRequests().empty());
    // The server goes on answering.
    EXPECT_EQ(Reply({QStringLiteral("GetSortOrder")}).toInt(), DB().SortMethod());
}
