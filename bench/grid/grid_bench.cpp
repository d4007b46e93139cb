// The record grid over a host that keeps its records in memory and counts the questions it is
// asked: what a page down costs the host at 10,000 and 100,000 records, the time of a full
// repaint of 40 rows, of marking every record and of formatting a marked column.
#include "controls/grid/Field.h"
#include "controls/grid/Fields.h"
#include "controls/grid/Ledger.h"
#include "controls/grid/LedgerHost.h"
#include "controls/grid/SelectedRecords.h"

#include "bench/RunBenchmarks.h"

#include <QApplication>
#include <QScrollBar>
#include <benchmark/benchmark.h>
#include <vector>

namespace {

using Ledger::Bookmark;

// Records 1..count in entry order; the position of record n is n - 1. Values are made on the
// fly: a number, three heading levels with codes as entries carry them, and a locator.
class CountingHost : public Ledger::LedgerHost {
public:
    explicit CountingHost(qint64 count) : m_count(count) {}

    qint64 calls = 0;

    void DBGotoAbsolutePosition(qint64& Index) override {
        ++calls;
        m_cursor = std::clamp<qint64>(Index, 0, m_count);
    }
    void DBGotoBookmark(Bookmark Bookmark, bool& Found) override {
        ++calls;
        Found = Bookmark >= 1 && Bookmark <= m_count;
        if (Found) m_cursor = Bookmark - 1;
    }
    void DBMoveFirst() override {
        ++calls;
        m_cursor = 0;
    }
    void DBMoveLast() override {
        ++calls;
        m_cursor = m_count - 1;
    }
    void DBMoveNext() override {
        ++calls;
        m_cursor = std::min(m_cursor + 1, m_count);
    }
    void DBMovePrevious() override {
        ++calls;
        m_cursor = std::max<qint64>(m_cursor - 1, -1);
    }
    void DBQueryAbsolutePosition(qint64& Index) override {
        ++calls;
        Index = m_cursor;
    }
    void DBQueryBOF(bool& IsBOF) override {
        ++calls;
        IsBOF = m_cursor < 0;
    }
    void DBQueryEOF(bool& IsEOF) override {
        ++calls;
        IsEOF = m_cursor >= m_count;
    }
    void DBQueryBookmark(Bookmark& Bookmark) override {
        ++calls;
        if (m_cursor >= 0 && m_cursor < m_count) Bookmark = m_cursor + 1;
    }
    void DBQueryCompareBookmarks(Bookmark& Bookmark1, Bookmark& Bookmark2,
                                 int& Comparison) override {
        ++calls;
        Comparison = Bookmark2 > Bookmark1 ? 1 : Bookmark2 < Bookmark1 ? -1 : 0;
    }
    void DBQueryField(int FieldNo, QVariant& Fld) override {
        ++calls;
        const qint64 n = m_cursor + 1;
        switch (FieldNo) {
        case 1:
            Fld = n;
            break;
        case 2:
            Fld = QStringLiteral("Heading %1 of the /i1index/i0").arg(n % 997);
            break;
        case 3:
            Fld = QStringLiteral("/b1sub%1/b0 and more words").arg(n % 37);
            break;
        case 4:
            Fld = n % 3 == 0 ? QStringLiteral("third level") : QString();
            break;
        default:
            Fld = QStringLiteral("%1-%2").arg(n % 400).arg(n % 400 + 3);
            break;
        }
    }
    void DBQueryFieldCount(int& FieldCount) override {
        ++calls;
        FieldCount = 5;
    }
    void DBQueryFieldName(int FieldNo, QString& FieldName) override {
        ++calls;
        static const char* const names[] = {"Record", "Heading", "Sub 1", "Sub 2", "Page"};
        FieldName = QString::fromLatin1(names[FieldNo - 1]);
    }
    void DBQueryFieldType(int FieldNo, qint32& FieldType) override {
        ++calls;
        FieldType = FieldNo == 1 ? 4 : 10;
    }
    void DBQueryLabeled(int&) override { ++calls; }
    // Saves are counted only: a host inside one transaction makes each one cheap.
    void DBSaveField(int, QVariant&) override { ++calls; }
    void DBQueryRecordCount(qint64& RecordCount) override {
        ++calls;
        RecordCount = m_count;
    }

private:
    qint64 m_count;
    qint64 m_cursor = -1;
};

constexpr int Rows = 40;

// A shown grid of 40 whole rows over `host`, with every field's text showing.
std::unique_ptr<Ledger::Ledger> ShowGrid(CountingHost& host) {
    auto grid = std::make_unique<Ledger::Ledger>();
    grid->SetHost(&host);
    grid->resize(1000, 2 + grid->HeadHeight() + Ledger::ScrollBarExtent + Rows * grid->RowHeight());
    grid->show();
    grid->InitFromUserDB();
    grid->SetColumnWidths(QStringLiteral("60;300;250;150;80"));
    return grid;
}

// One page toward the end, from the top again once the end is near.
void PageDown(benchmark::State& state, bool scrollBar) {
    const qint64 records = state.range(0);
    CountingHost host(records);
    auto grid = ShowGrid(host);
    grid->SetAbsPositioning(!scrollBar || state.range(1) != 0);
    const int page = grid->GridRows() - 1;
    qint64 pages = 0;
    host.calls = 0;
    for (auto _ : state) {
        if (grid->TopRowBookmark() > records - 2 * Rows) {
            state.PauseTiming();
            const qint64 before = host.calls;
            grid->ScrollDown(int(records));
            host.calls = before;
            state.ResumeTiming();
        }
        if (!scrollBar)
            grid->ScrollUp(page);
        else if (grid->AbsPositioning())
            grid->SetScrollValue(grid->ScrollValue() + page);
        else
            grid->scrVert()->triggerAction(QScrollBar::SliderPageStepAdd);
        ++pages;
    }
    state.counters["host_calls_per_page"] = double(host.calls) / double(pages);
    state.counters["rows"] = grid->GridRows();
}

void BM_PageDownScrollUp(benchmark::State& state) {
    PageDown(state, false);
}
BENCHMARK(BM_PageDownScrollUp)
    ->Args({10000, 0})
    ->Args({100000, 0})
    ->Repetitions(5)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond);

// Through the scroll bar: absolute positions (1) or the three-position bar (0).
void BM_PageDownScrollBar(benchmark::State& state) {
    PageDown(state, true);
}
BENCHMARK(BM_PageDownScrollBar)
    ->Args({10000, 1})
    ->Args({100000, 1})
    ->Args({10000, 0})
    ->Args({100000, 0})
    ->Repetitions(5)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond);

void BM_Repaint40Rows(benchmark::State& state) {
    CountingHost host(state.range(0));
    auto grid = ShowGrid(host);
    grid->ScrollUp(int(state.range(0) / 2));
    for (auto _ : state)
        grid->Refresh(false);
    state.counters["rows"] = grid->GridRows();
}
BENCHMARK(BM_Repaint40Rows)
    ->Arg(100000)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond);

// The time per record of a benchmark that goes over every record once an iteration.
void CountPerRecord(benchmark::State& state, qint64 records) {
    state.counters["us_per_record"] =
        benchmark::Counter(double(records) * 1e-6, benchmark::Counter::kIsIterationInvariantRate |
                                                       benchmark::Counter::kInvert);
}

// One run over 10,000 and over 100,000 records, three times.
void OverAllRecords(benchmark::internal::Benchmark* b) {
    b->Arg(10000)
        ->Arg(100000)
        ->Repetitions(3)
        ->ReportAggregatesOnly(true)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(1);
}

// The heading column of every record made bold: one pass over the source, each record changed.
void BM_BatchFormatColumn(benchmark::State& state) {
    const qint64 records = state.range(0);
    CountingHost host(records);
    auto grid = ShowGrid(host);
    grid->GetFields().Item(2)->SetAllowRTF(true);
    grid->GetFields().Item(2)->SetSelected(true);
    grid->GetSelectedRecords().SetSelType(Ledger::srMarkColumn);
    for (auto _ : state)
        grid->SetSelBold(Ledger::ssOn);
    CountPerRecord(state, records);
}
BENCHMARK(BM_BatchFormatColumn)->Apply(OverAllRecords);

// Every record marked, as a press on the corner does: one walk over the source.
void BM_SelectAll(benchmark::State& state) {
    const qint64 records = state.range(0);
    CountingHost host(records);
    auto grid = ShowGrid(host);
    grid->SetAllowRowSelect(true);
    grid->SetAllowMultiSelect(true);
    for (auto _ : state)
        grid->SelectAll();
    if (grid->SelectedRecs_Count() != records) state.SkipWithError("not every record marked");
    CountPerRecord(state, records);
}
BENCHMARK(BM_SelectAll)->Apply(OverAllRecords);

} // namespace

int main(int argc, char** argv) {
    return bench::RunBenchmarks<QApplication>(argc, argv);
}
