#include "tests/controls/grid/GridFixture.h"
#include "tests/support/TempHome.h"

#include "controls/textbox/TarnTextbox.h"

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QMimeData>
#include <QRegularExpression>

#include <sys/stat.h>

namespace {

using namespace tests;
using ::Ledger::Bookmark;
using Bookmarks = QList<Bookmark>;

// Record commands on marked rows, with the record clipboard in a temporary home.
class GridRecordClipboard : public GridTest {
protected:
    void Mark(const Bookmarks& records, ::Ledger::srSelectTypes type = ::Ledger::srMarkKeyboard) {
        ::Ledger::SelectedRecords& marked = grid->GetSelectedRecords();
        marked.SelectedRecs() = records;
        marked.SetSelType(type);
    }
    Bookmarks Marked() { return grid->GetSelectedRecords().SelectedRecs(); }
    Bookmarks Order() const { return Bookmarks(host.order.begin(), host.order.end()); }
    QString Value(Bookmark record, int field) const {
        return host.values.value(record).value(field - 1).toString();
    }
    QByteArray ClipboardFile() const {
        QFile file(grid->ClipboardFileName());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }

    TempHome home;
    ScriptedPrompts prompts;
};

// Fields 2 and 4 of five travel; a TAB and a line break inside a value shift nothing, and a grid
// with another layout takes the values in its own clipboard fields' order.
TEST_F(GridRecordClipboard, CopyAndPasteCarryTheClipboardFieldsWhole) {
    Init(4, {{"A", 10}, {"B", 10}, {"C", 10}, {"D", 10}, {"E", 10}});
    for (int i : {1, 3, 5})
        F(i).SetClipboard(false);
    host.SetValue(2, 2, QStringLiteral("tab\there"));
    host.SetValue(3, 4, QStringLiteral("two\r\nlines \\t"));
    Mark({3, 2, 4});
    ASSERT_TRUE(grid->CopySelectedRecords());
    EXPECT_EQ(QApplication::clipboard()->text(), grid->ClipboardMarkerLine());
    EXPECT_TRUE(grid->ClipboardMarkerLine().startsWith(u"<<TarnGrid Records>>\t"));
    EXPECT_TRUE(grid->ClipboardMarkerLine().endsWith(u"TarnGrid.tmp\r\n"));
    EXPECT_EQ(ClipboardFile().count("\r\n"), 3) << ClipboardFile().constData();
    EXPECT_EQ(QFileInfo(grid->ClipboardFileName()).permissions() & 0x0777,
              QFileDevice::ReadUser | QFileDevice::WriteUser);
    EXPECT_EQ(Events(), (QStringList{"BeforeCopyRecords", "AfterCopyRecords"}));

    host.ClearLog();
    grid->PasteRecords();
    EXPECT_EQ(Order(), (Bookmarks{1, 2, 3, 4, 5, 6, 7}));
    EXPECT_EQ(Value(5, 2), QStringLiteral("r3f2"));
    EXPECT_EQ(Value(5, 4), QStringLiteral("two\r\nlines \\t"));
    EXPECT_EQ(Value(6, 2), QStringLiteral("tab\there"));
    EXPECT_EQ(Value(6, 4), QStringLiteral("r2f4"));
    EXPECT_TRUE(host.values.value(7).value(0).isNull()) << "fields off the clipboard keep nothing";
    EXPECT_EQ(host.Count("DBSaveField"), 6);
    EXPECT_EQ(Marked(), (Bookmarks{5, 6, 7}));
    EXPECT_EQ(grid->RowBookmark(), 5);
    EXPECT_EQ(host.log.filter(u"AfterPasteRecords"), (QStringList{"AfterPasteRecords(5 6 7)"}));
    EXPECT_EQ(host.log.filter(u"NewRecordCount(2)").size(), 1);

    // Another grid of the same label, with three fields all on the clipboard.
    GridTestHost other;
    TestLedger second;
    other.Attach(second);
    second.resize(400, 200);
    other.Fill({{"X", 10}, {"Y", 10}, {"Z", 10}}, 1);
    second.InitFromUserDB();
    second.PasteRecords();
    ASSERT_EQ(other.order.size(), 4u);
    EXPECT_EQ(other.values.value(2), (QVector<QVariant>{"r3f2", "two\r\nlines \\t", ""}));
    EXPECT_EQ(other.values.value(3), (QVector<QVariant>{"tab\there", "r2f4", ""}));
}

// The pasted records are the ones the host created, wherever its order puts them: a Delete that
// follows removes them and nothing else.
TEST_F(GridRecordClipboard, PasteMarksTheCreatedRecordsInASortedView) {
    Init(6);
    Mark({2, 3});
    ASSERT_TRUE(grid->CopySelectedRecords());
    host.appendAtFront = true;
    grid->PasteRecords();
    EXPECT_EQ(Order(), (Bookmarks{8, 7, 1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(Marked(), (Bookmarks{7, 8}));
    EXPECT_EQ(grid->RowBookmark(), 7);
    host.ClearLog();
    Key(Qt::Key_Delete);
    EXPECT_EQ(Order(), (Bookmarks{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(host.log.filter(u"DBDeleteCurrentRec"),
              (QStringList{"DBDeleteCurrentRec(7)", "DBDeleteCurrentRec(8)"}));
}

// A host that refuses the new record gets no values: none reach the record it rests on.
TEST_F(GridRecordClipboard, PasteSavesNothingWhereTheHostRefusedTheRecord) {
    for (const char* refusal : {"BeforeAppend", "DBAppendBlank"}) {
        SCOPED_TRACE(refusal);
        Init(3);
        Mark({1, 2});
        ASSERT_TRUE(grid->CopySelectedRecords());
        host.cancel = QStringList{QString::fromLatin1(refusal)};
        host.ClearLog();
        grid->PasteRecords();
        host.cancel.clear();
        EXPECT_EQ(Order(), (Bookmarks{1, 2, 3}));
        EXPECT_EQ(host.Count("DBSaveField"), 0);
        EXPECT_EQ(Value(3, 1), QStringLiteral("r3f1"));
        EXPECT_EQ(host.log.filter(u"PasteRecords"),
                  (QStringList{"BeforePasteRecords(2)", "AfterPasteRecords()"}));
    }
}

// The host hears of a paste before the first record is made; a cancel there makes none.
TEST_F(GridRecordClipboard, BeforePasteRecordsComesBeforeTheAppends) {
    Init(3);
    Mark({1, 2, 3});
    ASSERT_TRUE(grid->CopySelectedRecords());
    host.ClearLog();
    grid->PasteRecords();
    const QStringList log =
        host.log.filter(QRegularExpression(QStringLiteral("PasteRecords|DBAppendBlank")));
    ASSERT_FALSE(log.isEmpty());
    EXPECT_EQ(log.first(), QStringLiteral("BeforePasteRecords(3)"));
    EXPECT_EQ(log.last(), QStringLiteral("AfterPasteRecords(4 5 6)"));

    host.cancel = QStringList{QStringLiteral("BeforePasteRecords")};
    host.ClearLog();
    grid->PasteRecords();
    host.cancel.clear();
    EXPECT_EQ(host.Count("DBAppendBlank"), 0);
    EXPECT_EQ(Order(), (Bookmarks{1, 2, 3, 4, 5, 6}));
}

// A marked record that vanished is skipped and reported; the record the source rests on is
// neither copied nor deleted in its place.
TEST_F(GridRecordClipboard, AVanishedMarkedRecordIsSkippedAndReported) {
    Init(6);
    Mark({2, 3, 4});
    host.Remove(3);
    prompts.ExpectMessage();
    ASSERT_TRUE(grid->CopySelectedRecords());
    EXPECT_EQ(ClipboardFile(), QByteArray("r2f1\tr2f2\tr2f3\r\nr4f1\tr4f2\tr4f3\r\n"));
    ASSERT_EQ(prompts.Messages().size(), 1u);
    EXPECT_TRUE(prompts.Messages()[0].prompt.contains(u"could no longer be found"));

    prompts.ExpectMessage();
    bool currentRow = false;
    grid->DeleteSelectedRecords(currentRow);
    EXPECT_EQ(Order(), (Bookmarks{1, 5, 6}));
    EXPECT_EQ(prompts.Messages().size(), 2u);
    EXPECT_TRUE(Marked().isEmpty());
}

TEST_F(GridRecordClipboard, CutCopiesThenDeletesAndNeverDeletesUncopiedRecords) {
    Init(5);
    Mark({2, 3});
    grid->CutSelectedRecords();
    EXPECT_EQ(Order(), (Bookmarks{1, 4, 5}));
    EXPECT_EQ(ClipboardFile().count("\r\n"), 2);
    EXPECT_EQ(
        Events().filter(QRegularExpression("Cut|Copy|Delete")),
        (QStringList{"BeforeCutRecords(2 3)", "BeforeCopyRecords", "AfterCopyRecords",
                     "BeforeDeleteSelectedRecords(2 3)", "AfterDeleteRecords", "AfterCutRecords"}));

    // With record copy off, or the copy refused, nothing is deleted.
    grid->SetHandleCopyRec(false);
    Mark({4});
    grid->CutSelectedRecords();
    grid->SetHandleCopyRec(true);
    host.cancel = QStringList{"BeforeCopyRecords"};
    grid->CutSelectedRecords();
    EXPECT_EQ(Order(), (Bookmarks{1, 4, 5}));
}

// Deleting the top and the current record together puts both on the record the source rests on
// after the last deletion, or the one before it past the end.
TEST_F(GridRecordClipboard, DeletingTheTopAndCurrentRecordsTogether) {
    struct Case {
        Bookmarks marked;
        Bookmark top, current, expected;
    };
    for (const Case& c : {Case{{3, 4}, 3, 4, 5}, Case{{9, 10}, 9, 10, 8}, Case{{5}, 5, 6, 6}}) {
        SCOPED_TRACE(c.expected);
        Init(10);
        grid->NewCurrentRow(c.current, c.top, -1, 2);
        ASSERT_EQ(grid->TopRowBookmark(), c.top);
        Mark(c.marked);
        Key(Qt::Key_Delete);
        EXPECT_EQ(grid->TopRowBookmark(), c.expected);
        EXPECT_EQ(grid->RowBookmark(), c.expected);
        EXPECT_EQ(grid->GridCol(), 1);
        EXPECT_EQ(grid->ColValue(1).toString(), QStringLiteral("r%1f1").arg(c.expected));
        EXPECT_EQ(host.Count("NewRecordCount(3)"), 1);
    }
}

TEST_F(GridRecordClipboard, DeletingEveryRecordLeavesTheNewRowOfAnEmptyGrid) {
    Init(3);
    Mark({1, 2, 3});
    bool currentRow = false;
    grid->DeleteSelectedRecords(currentRow);
    EXPECT_TRUE(host.order.empty());
    EXPECT_EQ(grid->RowBookmark(), 0);
    EXPECT_TRUE(grid->Appending());

    // The current record alone, and a refused delete.
    Init(3);
    grid->NewCurrentRow(2, 1, -1, 1);
    currentRow = true;
    host.cancel = QStringList{"BeforeDeleteSelectedRecords"};
    grid->DeleteSelectedRecords(currentRow);
    EXPECT_EQ(Order(), (Bookmarks{1, 2, 3}));
    host.cancel.clear();
    grid->DeleteSelectedRecords(currentRow);
    EXPECT_EQ(Order(), (Bookmarks{1, 3}));
    EXPECT_EQ(grid->RowBookmark(), 3);
}

// The keys: a column cannot be copied or cut; Del empties it; the options hand keys back.
TEST_F(GridRecordClipboard, KeysActOnMarkedRowsAndColumns) {
    Init(3);
    F(2).SetSelected(true);
    Mark({}, ::Ledger::srMarkColumn);
    prompts.ExpectMessage();
    prompts.ExpectMessage();
    Key(Qt::Key_C, Qt::ControlModifier);
    Key(Qt::Key_X, Qt::ControlModifier);
    ASSERT_EQ(prompts.Messages().size(), 2u);
    EXPECT_EQ(prompts.Messages()[0].prompt, QStringLiteral("You cannot 'Copy' a column"));
    EXPECT_EQ(prompts.Messages()[1].prompt, QStringLiteral("You cannot 'Cut' a column"));
    EXPECT_EQ(host.Count("BeforeCopyRecords"), 0);

    host.ClearLog();
    Key(Qt::Key_Delete);
    EXPECT_EQ(Events().filter(QRegularExpression("Batch|DBSave")),
              (QStringList{"StartBatchEdit(8)", "BeforeBatchEdit(1,2)", "DBSaveField(2)=",
                           "BeforeBatchEdit(2,2)", "DBSaveField(2)=", "BeforeBatchEdit(3,2)",
                           "DBSaveField(2)=", "EndBatchEdit"}));
    EXPECT_EQ(Value(2, 2), QString());
    EXPECT_EQ(Value(2, 1), QStringLiteral("r2f1"));
    EXPECT_EQ(grid->ColValue(2).toString(), QString()) << "the current row shows it";

    // Record copy off: marked rows are not copied.
    grid->SetHandleCopyRec(false);
    F(2).SetSelected(false);
    Mark({1});
    QApplication::clipboard()->setText(QStringLiteral("plain"));
    Key(Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(host.Count("BeforeCopyRecords"), 0);
    EXPECT_FALSE(grid->CopySelectedRecords());
}

// Grids of different labels never exchange records; any label's marker is recognised.
TEST_F(GridRecordClipboard, OnlyTheGridsOwnMarkerPastesRecords) {
    Init(3);
    Mark({1});
    ASSERT_TRUE(grid->CopySelectedRecords());
    const QString marker = grid->ClipboardMarkerLine();
    grid->SetClipboardLabel(QStringLiteral("Other"));
    EXPECT_TRUE(grid->ClipTextContainsGridRecords(marker));
    EXPECT_FALSE(grid->ClipTextContainsGridRecords(QStringLiteral("plain text")));
    Key(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(host.Count("DBAppendBlank"), 0);
    grid->SetClipboardLabel(QString());
    Key(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(host.Count("DBAppendBlank"), 1);
}

// The clipboard file is never written through a link planted at its name.
TEST_F(GridRecordClipboard, TheClipboardFileIsNotWrittenThroughALink) {
    Init(2);
    const QString target = home.File(QStringLiteral("victim"));
    {
        QFile victim(target);
        ASSERT_TRUE(victim.open(QIODevice::WriteOnly));
        victim.write("keep");
    }
    QFile::remove(grid->ClipboardFileName());
    ASSERT_TRUE(QFile::link(target, grid->ClipboardFileName()));
    Mark({1});
    EXPECT_EQ(ErrorNumberOf([&] { grid->CopySelectedRecords(); }), platform::errPathFileAccess);
    QFile victim(target);
    ASSERT_TRUE(victim.open(QIODevice::ReadOnly));
    EXPECT_EQ(victim.readAll(), QByteArray("keep"));
}

} // namespace

namespace {

using namespace tests;
using ::Ledger::Bookmark;

// Formatting a marked column: every record's cell, with progress; records the format leaves as
// they were are neither announced nor saved.
class GridBatchFormat : public GridTest {
protected:
    void MarkColumn(int field) {
        F(field).SetSelected(true);
        grid->GetSelectedRecords().SetSelType(::Ledger::srMarkColumn);
    }
    QStringList BatchEvents() const {
        QStringList events;
        for (const QString& entry : host.log)
            if (entry.contains(u"Batch") || entry.startsWith(u"CMD") ||
                entry.startsWith(u"DBSaveField"))
                events.append(entry);
        return events;
    }
};

TEST_F(GridBatchFormat, FormatsEveryRecordWithProgressAndSkipsUnchangedOnes) {
    Init(3);
    F(2).SetAllowRTF(true);
    host.SetValue(2, 2, QStringLiteral("/b1bold/b0"));
    MarkColumn(2);
    host.cancel = QStringList{"StartBatchEdit"};
    grid->SetSelBold(::Ledger::ssOn);
    EXPECT_EQ(
        BatchEvents(),
        (QStringList{"StartBatchEdit(0)", "CMDStartProgress(Applying Formatting...)",
                     "BeforeBatchEdit(1,2)", "DBSaveField(2)=/b1r1f2/b0", "AfterBatchEdit(1,2)",
                     "CMDUpdateProgress(33)", "CMDUpdateProgress(67)", "BeforeBatchEdit(3,2)",
                     "DBSaveField(2)=/b1r3f2/b0", "AfterBatchEdit(3,2)", "CMDUpdateProgress(100)",
                     "CMDStopProgress", "EndBatchEdit"}));
    EXPECT_EQ(host.values.value(2).value(1).toString(), QStringLiteral("/b1bold/b0"));
    EXPECT_EQ(grid->ColValue(2).toString(), QStringLiteral("/b1r1f2/b0")) << "the current row";

    // Toggling flips each cell by its own beginning.
    host.ClearLog();
    grid->SetSelBold(::Ledger::ssToggle);
    EXPECT_EQ(host.values.value(2).value(1).toString(), QStringLiteral("bold"));
    EXPECT_EQ(host.Count("DBSaveField"), 3);
}

TEST_F(GridBatchFormat, AColumnWithoutCodedTextOrRecordsFormatsNothing) {
    Init(2);
    MarkColumn(3);
    grid->SetSelItalic(::Ledger::ssOn);
    EXPECT_EQ(BatchEvents(), (QStringList{"StartBatchEdit(1)", "EndBatchEdit"}));

    // A host whose record count reads 0 while it has records gets percentages up to 100.
    host.ClearLog();
    F(3).SetAllowRTF(true);
    host.reportedCount = 0;
    std::vector<int> percentages;
    QObject::connect(grid.get(), &::Ledger::Ledger::CMDUpdateProgress,
                     [&](int p) { percentages.push_back(p); });
    host.values[1][2] = QString();
    grid->SetSelColor(3);
    EXPECT_EQ(percentages, (std::vector<int>{100, 100}));
    EXPECT_EQ(host.Count("BeforeBatchEdit"), 1) << "an empty cell stays empty";
}

} // namespace

namespace {

using namespace tests;

// One cell's text through the system clipboard.
class GridCellClipboard : public GridTest {
protected:
    void SetUp() override {
        GridTest::SetUp();
        QApplication::clipboard()->clear();
    }
    const QMimeData& Clip() const { return *QApplication::clipboard()->mimeData(); }
    bool ClipHasRtf() const { return Clip().hasFormat(QStringLiteral("text/rtf")); }
    void SetClip(const QString& text, const QString& rtf = {}) {
        auto* data = new QMimeData;
        data->setText(text);
        if (!rtf.isEmpty()) data->setData(QStringLiteral("text/rtf"), rtf.toLatin1());
        QApplication::clipboard()->setMimeData(data);
    }

    ScriptedPrompts prompts;
};

const QString PasteFailed = QStringLiteral(
    "An error occured while attempting to paste the contents of hte clipboard. Most likely the "
    "contents of the clipboard were not compatible with the data type for the current grid "
    "cell. The paste operation was probably unsuccessful.");

TEST_F(GridCellClipboard, CopyOffersRtfOnlyForCodedText) {
    Init(1, {{"Styled", 10}, {"Count", 3}});
    F(1).SetAllowRTF(true);
    grid->SetCellValue(QStringLiteral("/b1word/b0 more"));
    grid->SetHandleCopy(false);
    SetClip(QStringLiteral("kept"));
    Key(Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(Clip().text(), QStringLiteral("kept")) << "the grid does not copy";

    grid->SetHandleCopy(true);
    Key(Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(Clip().text(), QStringLiteral("word more"));
    ASSERT_TRUE(ClipHasRtf());
    EXPECT_TRUE(Clip().data(QStringLiteral("text/rtf")).contains("\\b"));

    grid->SetGridCol(2);
    Key(Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(Clip().text(), QStringLiteral("r1f2"));
    EXPECT_FALSE(ClipHasRtf());

    // The open editor gives its selection only.
    grid->SetGridCol(1);
    grid->SetAllowEdit(true);
    Key(Qt::Key_F2);
    ASSERT_TRUE(grid->Editing());
    grid->SetSelStart(1);
    grid->SetSelLength(2);
    grid->CopyCellText();
    EXPECT_EQ(Clip().text(), QStringLiteral("or"));
    EXPECT_TRUE(ClipHasRtf());
}

TEST_F(GridCellClipboard, CutCopiesAndEmptiesTheCell) {
    Init(1);
    grid->SetAllowEdit(true);
    Key(Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(Clip().text(), QStringLiteral("r1f1"));
    EXPECT_EQ(grid->CellValue().toString(), QString());
    EXPECT_TRUE(grid->RowModified());
}

// The clipboard's text converted to the cell's type; what does not convert leaves the value
// and says so, a date cell keeps its value silently.
TEST_F(GridCellClipboard, PasteConvertsToTheCellsType) {
    Init(1, {{"Int", 3}, {"Byte", 2}, {"Yes", 1}, {"When", 8}, {"Text", 10}});
    grid->SetAllowEdit(true);
    const struct {
        int field;
        const char* clip;
        const char* stored;
        bool message;
    } cases[] = {
        {1, "12", "12", false},
        {1, "twelve", "r1f1", true},
        {2, "300", "r1f2", true},
        {2, "7", "7", false},
        {3, "true", "True", false},
        {4, "12/01/2020", "r1f4", false},
        {5, "two\r\nlines\tand  a    gap", "two lines and a  gap", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.clip));
        grid->InitRowBuffer(0);
        grid->SetRowModified(false);
        grid->SetGridCol(grid->ColumnGivenFieldNo(c.field));
        SetClip(QString::fromLatin1(c.clip));
        if (c.message) prompts.ExpectMessage();
        const size_t before = prompts.Messages().size();
        Key(Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(grid->CellValue().toString(), QString::fromLatin1(c.stored));
        EXPECT_TRUE(grid->RowModified());
        ASSERT_EQ(prompts.Messages().size(), before + (c.message ? 1 : 0));
        if (c.message) {
            EXPECT_EQ(prompts.Messages().back().prompt, PasteFailed);
            EXPECT_EQ(prompts.Messages().back().title, QStringLiteral("Information"));
            EXPECT_EQ(prompts.Messages().back().buttons, platform::vbInformation);
        }
    }
}

TEST_F(GridCellClipboard, FormattedTextKeepsItsCodesUnlessTextOnly) {
    Init(1);
    F(1).SetAllowRTF(true);
    grid->SetAllowEdit(true);
    const QString rtf = QStringLiteral("{\\rtf1\\ansi  {\\b bold} and\\par next }");
    SetClip(QStringLiteral("bold and\nnext"), rtf);
    Key(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(grid->CellValue().toString(), QStringLiteral("/b1bold/b0 and next"));
    grid->SetPasteTextOnly(true);
    Key(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(grid->CellValue().toString(), QStringLiteral("bold and next"));
}

// With the editor open the editor pastes at its caret, unless the grid leaves pasting alone.
TEST_F(GridCellClipboard, TheOpenEditorPastesItself) {
    Init(1);
    grid->SetAllowEdit(true);
    Key(Qt::Key_F2);
    ASSERT_TRUE(grid->Editing());
    grid->SetSelStart(2);
    SetClip(QStringLiteral("XY"));
    grid->SetHandlePaste(false);
    grid->PasteIntoCell();
    EXPECT_EQ(grid->EditBox()->Text(), QStringLiteral("r1f1"));
    grid->SetHandlePaste(true);
    grid->PasteIntoCell();
    EXPECT_EQ(grid->EditBox()->Text(), QStringLiteral("r1XYf1"));
    EXPECT_EQ(prompts.Messages().size(), 0u);
}

TEST_F(GridCellClipboard, AColumnOrGridNotEditableTakesNothing) {
    Init(1);
    SetClip(QStringLiteral("new"));
    Key(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(grid->CellValue().toString(), QStringLiteral("r1f1")) << "the grid's AllowEdit";
    grid->SetAllowEdit(true);
    F(1).SetAllowEdit(false);
    Key(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(grid->CellValue().toString(), QStringLiteral("r1f1")) << "the column's";
    EXPECT_FALSE(grid->RowModified());

    // A clipboard with no text (a picture) leaves the cell as it was.
    F(1).SetAllowEdit(true);
    auto* picture = new QMimeData;
    picture->setData(QStringLiteral("image/png"), "png");
    QApplication::clipboard()->setMimeData(picture);
    Key(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(grid->CellValue().toString(), QStringLiteral("r1f1")) << "no text";
    EXPECT_FALSE(grid->RowModified());
}

// A paste on the new row makes it a record at once; one that failed adds no record.
TEST_F(GridCellClipboard, APasteOnTheNewRowAddsARecordOnlyWhenItWentIn) {
    Init(2, {{"Int", 3}, {"Text", 10}});
    grid->SetAllowEdit(true);
    grid->LastRow();
    Key(Qt::Key_Down);
    ASSERT_TRUE(grid->Appending());
    host.ClearLog();
    SetClip(QStringLiteral("many"));
    prompts.ExpectMessage();
    Key(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(host.Count("DBAppendBlank"), 0);
    EXPECT_TRUE(grid->Appending());
    EXPECT_FALSE(grid->RowModified());
    Key(Qt::Key_Up);
    EXPECT_EQ(host.order.size(), 2u) << "leaving the row adds nothing either";

    Key(Qt::Key_Down);
    SetClip(QStringLiteral("5"));
    Key(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(host.Count("DBAppendBlank"), 1);
    EXPECT_FALSE(grid->Appending());
    EXPECT_EQ(host.order.size(), 3u);
    EXPECT_EQ(host.values.value(host.order.back()).value(0).toString(), QStringLiteral("5"));
}

} // namespace
