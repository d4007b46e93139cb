// The main window over a generated index of 100,000 records: opening the index until the window
// has painted it (beside opening it with its views and no window), and one record typed into the
// grid's new row ("Cats", Tab, "12", or a "see" reference) and the row left with Down, without
// paint events (the grid's own drawing into its picture is counted), an edited row left with the
// data-entry checks on and off, and one key typed into the grid's cell editor and into the
// formatted-index pane's heading box in its edit view until the box has repainted.
#include "app/config/IndexSettings.h"
#include "app/config/PreferenceStore.h"
#include "app/data/TNP7DB.h"
#include "app/data/TNP7Recordset.h"
#include "app/files/ui/IndexMenu.h"
#include "app/main/BrowsePane.h"
#include "app/main/frmMain.h"
#include "app/search/ui/ViewMenu.h"
#include "bench/RunBenchmarks.h"
#include "bench/data/IndexGenerator.h"
#include "bench/data/OpenWithViews.h"
#include "bench/grid/TypingCycle.h"
#include "bench/main/BenchWindow.h"
#include "controls/galley/widgets/GalleyEditStrip.h"
#include "controls/galley/widgets/GalleyPane.h"
#include "controls/grid/Ledger.h"
#include "platform/runtime/DateSerial.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

namespace {

void BM_OpenIndexToPaintedWindow(benchmark::State& state) {
    const QString path = bench::Generated(int(state.range(0))).path;
    bench::BenchWindow bench;
    for (auto _ : state) {
        bench.window->OpenIndex(path);
        benchmark::DoNotOptimize(bench.window->grab());
        state.PauseTiming();
        bench.window->CloseIndex();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OpenIndexToPaintedWindow)->Arg(100000)->Unit(benchmark::kMillisecond);

// The same open without a window, in the same run: the window's share is the difference.
void BM_OpenWithViews(benchmark::State& state) {
    bench::TimeOpenWithViews(state);
}
BENCHMARK(BM_OpenWithViews)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_TypeRecordAndLeaveRow(benchmark::State& state) {
    // Each run types into its own copy of the generated index: the records a run adds under the
    // typed heading do not pile up for the runs after it.
    QTemporaryDir copy;
    const QString path = copy.filePath(QStringLiteral("Typing.tr7"));
    if (!QFile::copy(bench::Generated(int(state.range(0))).path, path))
        state.SkipWithError("the generated index could not be copied");
    bench::BenchWindow bench;
    bench.window->OpenIndex(path);
    // The generated records were keyed without the index's section groups; resorting keys them
    // as the window keys a typed record, so the typed heading lands among its neighbours.
    TarnIndex::TheIndexMenu().ResortIndex(false);
    // Arg 1 types a "see" reference to the index's first heading under a heading of its own, which
    // the row's check looks up among the saved records.
    QString heading = QStringLiteral("Cats");
    QString page = QStringLiteral("12");
    if (state.range(1) != 0) {
        TarnIndex::TNP7Recordset& cursor = *bench.window->mDB()->GridRS();
        cursor.MoveFirst();
        heading = QStringLiteral("Zebu");
        page = QStringLiteral("see ") + cursor.Main();
    }
    Ledger::Ledger& grid = *bench.window->Grid();
    QWidget* editor = bench::PrepareNewRow(grid);
    if (!editor) state.SkipWithError("the new row is not current");
    for (auto _ : state) {
        bench::TypeRecordAndLeaveRow(grid, editor, heading, page);
    }
    bench.window->CloseIndex();
}
BENCHMARK(BM_TypeRecordAndLeaveRow)
    ->Args({100000, 0})
    ->Args({100000, 1})
    ->Unit(benchmark::kMillisecond);

// An edited record's row left with every data-entry check on: its page changed to a "see also"
// reference to the index's first heading (the target check finds it), with the next-page
// reminder, double-space removal, the page-range check and the repeated heading and page of the
// new row. Arg 1 switches the checks on; arg 0 leaves the row with them off. Only leaving the
// row is timed.
void BM_LeaveEditedRowWithChecks(benchmark::State& state) {
    const QString path = bench::Generated(int(state.range(0))).path;
    const bool checks = state.range(1) != 0;
    TarnIndex::WriteBoolean(QStringLiteral("Editing Options"), QStringLiteral("Verify Cross-Refs"),
                            checks);
    TarnIndex::WriteBoolean(QStringLiteral("Editing Options"), QStringLiteral("Next Page Reminder"),
                            checks);
    bench::BenchWindow bench;
    bench.window->OpenIndex(path);
    TarnIndex::IndexSettings& settings = bench.window->IndexConfig();
    settings.RepeatFieldsEnable[0] = checks;
    settings.RepeatFieldsEnablePage = checks;
    TarnIndex::TNP7Recordset& cursor = *bench.window->mDB()->GridRS();
    cursor.MoveFirst();
    const QString reference = QStringLiteral("see also ") + cursor.Main();
    cursor.MoveLast();
    const qint32 record = cursor.Record();
    Ledger::Ledger& grid = *bench.window->Grid();
    grid.SetColumnOrder(
        QStringLiteral("2;12;-1;-1;-1;-1;-1;-1;-1;-1;-1;-1;-1;-1;-1;-1;-1;-1;-1;-1"));
    grid.SetVisibleColumns(QStringLiteral("0;-1;0;0;0;0;0;0;0;0;0;-1;0;0;0;0;0;0;0;0"));
    QWidget* editor = &grid.EditBox()->CurrentRichTextBox();
    for (auto _ : state) {
        state.PauseTiming();
        grid.SetRowBookmark(record);
        grid.LastCell();
        QTest::keyClicks(grid.picGrid(), reference.left(1));
        QTest::keyClicks(editor, reference.mid(1));
        state.ResumeTiming();
        QTest::keyClick(editor, Qt::Key_Down);
    }
    if (!grid.Appending()) state.SkipWithError("the row was not left");
    bench.window->CloseIndex();
}
BENCHMARK(BM_LeaveEditedRowWithChecks)
    ->Args({100000, 0})
    ->Args({100000, 1})
    ->Unit(benchmark::kMillisecond);

// Notes the paint events of a widget and of every widget inside it.
class PaintWatch : public QObject {
public:
    explicit PaintWatch(QWidget& widget) {
        widget.installEventFilter(this);
        for (QWidget* child : widget.findChildren<QWidget*>())
            child->installEventFilter(this);
    }
    bool painted = false;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) painted = true;
        return false;
    }
};

// Where a key is typed: the grid's cell editor on the new row, or the heading box of the
// formatted-index pane's edit strip in the edit view.
enum class TypedInto { GridCell, PaneEditBox };

// One letter typed, from its key event until the box that shows it has repainted (the event
// loop runs until a paint event reaches the box). Every twelfth letter the box is emptied again
// with untimed backspaces, so the text stays short.
void BM_KeyToRepaint(benchmark::State& state, TypedInto into) {
    const QString path = bench::Generated(int(state.range(0))).path;
    bench::BenchWindow bench;
    bench.window->OpenIndex(path);
    QWidget* box = nullptr;
    if (into == TypedInto::GridCell) {
        box = bench::PrepareNewRow(*bench.window->Grid());
        if (box) QTest::keyClicks(bench.window->Grid()->picGrid(), QStringLiteral("C"));
    } else {
        // The pane's heading box in its edit view: the in-place editor that F2 opens, as the
        // program starts, or the strip below the pane.
        TarnIndex::TheViewMenu().ToggleEditView();
        QApplication::processEvents();
        Galley::GalleyPane* pane = bench.window->Preview();
        if (pane && pane->Mode() == Galley::vmMaster) {
            if (pane->EditInPlace()) QTest::keyClick(pane, Qt::Key_F2);
            QApplication::processEvents();
            TarnTextbox::TarnTextbox* heading = pane->HeadingTextboxObj();
            if (heading && heading->isVisible()) box = &heading->CurrentRichTextBox();
            if (box) {
                box->setFocus();
                // The box takes what is typed: one untimed letter shows in the heading.
                const QString before = heading->Text();
                QTest::keyClick(box, Qt::Key_Z);
                if (heading->Text() == before)
                    box = nullptr;
                else
                    QTest::keyClick(box, Qt::Key_Backspace);
            }
        }
    }
    if (!box) {
        state.SkipWithError("no box to type into");
        return;
    }
    QApplication::processEvents();
    PaintWatch watch(*box);
    const QString letters = QStringLiteral("abcdefghijkl");
    int typed = 0;
    for (auto _ : state) {
        watch.painted = false;
        QTest::keyClick(box, letters.at(typed % letters.size()).toLatin1());
        for (int loops = 0; !watch.painted && loops < 100; ++loops)
            QApplication::processEvents();
        if (!watch.painted) {
            state.SkipWithError("the box was not repainted");
            break;
        }
        if (++typed % letters.size() == 0) {
            state.PauseTiming();
            for (int i = 0; i < letters.size(); ++i)
                QTest::keyClick(box, Qt::Key_Backspace);
            QApplication::processEvents();
            state.ResumeTiming();
        }
    }
    bench.window->CloseIndex();
}
BENCHMARK_CAPTURE(BM_KeyToRepaint, grid_cell, TypedInto::GridCell)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_KeyToRepaint, pane_edit_box, TypedInto::PaneEditBox)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    // As the program does at start-up: date conversions need not read the zone file each time.
    platform::CacheLocalTimeZone();
    return bench::RunBenchmarks<QApplication>(argc, argv);
}
