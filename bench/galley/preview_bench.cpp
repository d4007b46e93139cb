// Filling the preview from the top, the middle and the end of a generated index of 100,000
// records, and from the start of a heading group of 5,000 records; showing a record centred
// and scrolling a page in that index, by the engine alone (also with every "see also" reference
// at the bottom of its heading's block) and by the pane, which also paints the lines and sets
// its scroll bar. The counter host_events is the number of record-source events one fill raises.
#include "bench/data/IndexGenerator.h"
#include "bench/galley/PaneBench.h"

#include "controls/galley/GalleyEngine.h"
#include "controls/galley/MemoryIndexHost.h"
#include "controls/galley/widgets/GalleyPane.h"

#include <benchmark/benchmark.h>

#include <map>
#include <memory>

namespace {

// The in-memory host, counting the record-source events it answers.
class CountingHost : public Galley::MemoryIndexHost {
public:
    qint64 events = 0;

    void DBMoveFirst(bool& v) override { ++events, MemoryIndexHost::DBMoveFirst(v); }
    void DBMoveLast(bool& v) override { ++events, MemoryIndexHost::DBMoveLast(v); }
    void DBMoveNext(bool& v) override { ++events, MemoryIndexHost::DBMoveNext(v); }
    void DBMovePrevious(bool& v) override { ++events, MemoryIndexHost::DBMovePrevious(v); }
    void DBFindRecord(qint32& r, bool& f) override {
        ++events, MemoryIndexHost::DBFindRecord(r, f);
    }
    void DBQueryBOF(bool& v) override { ++events, MemoryIndexHost::DBQueryBOF(v); }
    void DBQueryEOF(bool& v) override { ++events, MemoryIndexHost::DBQueryEOF(v); }
    void DBQueryRecord(qint32& r) override { ++events, MemoryIndexHost::DBQueryRecord(r); }
    void DBQueryEntry(QString& e) override { ++events, MemoryIndexHost::DBQueryEntry(e); }
    void DBQueryField(qint16 n, QVariant& f) override {
        ++events, MemoryIndexHost::DBQueryField(n, f);
    }
    void DBQueryLabel(qint16& l) override { ++events, MemoryIndexHost::DBQueryLabel(l); }
    void DBQueryRecordCount(qint32& c) override {
        ++events, MemoryIndexHost::DBQueryRecordCount(c);
    }
};

struct Prepared {
    CountingHost host;
    Galley::GalleyEngine engine{&host};
    std::vector<qint32> order; // record numbers in index order
};

constexpr int Records = 100000;
constexpr int GroupSize = 5000;

// The generated index with one main heading of 5,000 records of its own, sorted once.
Prepared& Index() {
    static std::unique_ptr<Prepared> p;
    if (!p) {
        p = std::make_unique<Prepared>();
        for (int n = 0; n < Records; ++n) {
            const bench::GeneratedRecord record = bench::Generate(7, n);
            p->host.Add(record.entry, record.page);
        }
        for (int n = 0; n < GroupSize; ++n)
            p->host.Add(QStringLiteral("Mmmgroup"), QString::number(n + 1));
        bench::ConfigurePreview(p->engine);
        p->host.Sort(p->engine);
        for (const auto& r : p->host.Records())
            p->order.push_back(r.RecNo);
        // A pane 600 pixels high, 40 lines, its column 400 pixels wide.
        Galley::GalleyState& s = p->engine.State();
        s.mPictureHeight = 600;
        s.mColumnWidth = 400;
        s.mLines = 40;
        s.mPageLines = 39;
        s.mLineTarget = 43;
        s.mDataReady = true;
    }
    return *p;
}

enum Where { Top, Middle, End, Group };

// Every "see also" reference at the bottom of its heading's block for the life of a benchmark.
struct AtBottom {
    Galley::GalleyState& s;
    const Galley::XrefPlacement main = s.XrefInfo(1).Placement();
    const Galley::XrefPlacement sub = s.XrefInfo(3).Placement();
    explicit AtBottom(Galley::GalleyState& state, bool on) : s(state) {
        if (!on) return;
        s.XrefInfo(1).SetPlacement(Galley::Xrefs_Bottom);
        s.XrefInfo(3).SetPlacement(Galley::Xrefs_Bottom);
    }
    ~AtBottom() {
        s.XrefInfo(1).SetPlacement(main);
        s.XrefInfo(3).SetPlacement(sub);
    }
};

void BM_FillPreview(benchmark::State& state, Where where, bool bottom = false) {
    Prepared& p = Index();
    AtBottom placement(p.engine.State(), bottom);
    qint32 start = p.order.front();
    if (where == Middle) start = p.order[p.order.size() / 2];
    if (where == End) start = p.order.back();
    if (where == Group) {
        for (const auto& r : p.host.Records()) {
            if (r.Entry == u"Mmmgroup") {
                start = r.RecNo;
                break;
            }
        }
    }
    qint64 events = 0;
    for (auto _ : state) {
        Galley::PositionRecord position;
        position.RecNo = start;
        p.host.events = 0;
        p.engine.Preview().FillPreviewArray(position, Galley::mc_Forward, where == End);
        events = p.host.events;
        benchmark::DoNotOptimize(p.engine.State().mPreview.size());
    }
    state.counters["host_events"] = double(events);
    state.counters["lines"] = double(p.engine.State().mPreview.size() - 1);
}

BENCHMARK_CAPTURE(BM_FillPreview, top, Top)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FillPreview, middle, Middle)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FillPreview, end_fill_up, End)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FillPreview, heading_group_5000, Group)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FillPreview, bottom_see_also_top, Top, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FillPreview, bottom_see_also_middle, Middle, true)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FillPreview, bottom_see_also_end_fill_up, End, true)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FillPreview, bottom_see_also_heading_group_5000, Group, true)
    ->Unit(benchmark::kMillisecond);

// Records taken in a fixed pseudo-random order, each shown centred.
void BM_PositionOnRecord(benchmark::State& state) {
    Prepared& p = Index();
    quint32 seed = 12345;
    for (auto _ : state) {
        seed = seed * 1103515245u + 12345u;
        const qint32 recNo = p.order[(seed >> 8) % p.order.size()];
        p.engine.Positioning().DisplayTopicByRecNo(recNo, Galley::hlUnknownLevel, true);
        benchmark::DoNotOptimize(p.engine.State().mCurPos.LineIndex);
    }
}

// A page down and a page up from the middle of the index (two scrolls per iteration).
void BM_ScrollPage(benchmark::State& state, bool bottom) {
    Prepared& p = Index();
    AtBottom placement(p.engine.State(), bottom);
    p.engine.Positioning().DisplayTopicByRecNo(p.order[p.order.size() / 2], 0, false);
    for (auto _ : state) {
        p.engine.Scrolling().ScrollForward(Galley::glOnePage);
        p.engine.Scrolling().ScrollBackward(Galley::glOnePage);
        benchmark::DoNotOptimize(p.engine.State().mPreview.size());
    }
}

BENCHMARK(BM_PositionOnRecord)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ScrollPage, as_set, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ScrollPage, bottom_see_also, true)->Unit(benchmark::kMillisecond);

// A pane over the same index, kept for the life of the process.
Galley::GalleyPane& Pane() {
    static Galley::GalleyPane* pane = bench::MakePane(Index().host);
    return *pane;
}

// Records in a fixed pseudo-random order, each shown centred, painted and made current.
void BM_PanePositionOnRecord(benchmark::State& state) {
    bench::ShowRecords(state, Pane(), Index().order);
}

// Page Down twice (to the last whole line, then a page on) and Page Up twice from the middle
// of the index: one page each way, painted, per iteration.
void BM_PanePageDownUp(benchmark::State& state) {
    Prepared& p = Index();
    Galley::GalleyPane& pane = Pane();
    pane.DisplayTopicByRecNo(p.order[p.order.size() / 2], 0, false);
    for (auto _ : state) {
        pane.NextPage();
        pane.NextPage();
        pane.PreviousPage();
        pane.PreviousPage();
        benchmark::DoNotOptimize(pane.LineIndex());
    }
}

BENCHMARK(BM_PanePositionOnRecord)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PanePageDownUp)->Unit(benchmark::kMillisecond);

} // namespace
