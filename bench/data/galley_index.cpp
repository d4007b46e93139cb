// The finished index of 100,000 entries of a book's index, generated in each output format, timed
// side by side with makeindex sorting and writing the same entries. Each run generates the index
// once and runs makeindex once on a file of the same entries, so both see the same machine load;
// the time reported is the generation's, and the counter vs_makeindex its share of makeindex's
// time (below 1 is faster). The entries: many headings with a few locators and a few with
// thousands, subheadings to two levels, one locator in ten a page range, three in a hundred a
// cross-reference. The engine's sort keys are made before the runs, as an index holds them.
#include "bench/RunBenchmarks.h"

#include "controls/galley/GalleyEngine.h"
#include "controls/galley/MemoryIndexHost.h"
#include "core/format/Sorting.h"

#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QStringList>
#include <QTemporaryDir>
#include <chrono>
#include <map>
#include <memory>

namespace {

const char* const kSyllables[] = {"ab",  "bar", "cor", "dun", "el",  "fen", "gar",  "hal",
                                  "ing", "jor", "kel", "lin", "mor", "nor", "ost",  "pen",
                                  "qua", "ros", "sel", "tor", "ul",  "ven", "wick", "yar"};
const char* const kTopics[] = {"abbey",  "bridge",  "canal", "chapel", "estate", "family",
                               "farm",   "harbour", "manor", "market", "mill",   "parish",
                               "school", "street",  "trade", "village"};
const char* const kQualifiers[] = {"accounts of",      "and the Church", "birth",
                                   "childhood",        "correspondence", "death",
                                   "decline of",       "education",      "family",
                                   "finances",         "friendships",    "history of",
                                   "illness",          "in London",      "letters",
                                   "marriage",         "/i1maps/i0",     "memoirs",
                                   "military service", "origins",        "politics",
                                   "portraits",        "property",       "religion",
                                   "/b1statistics/b0", "travels",        "trial",
                                   "views on art",     "will",           "works"};
const char* const kPlaces[] = {"Aberdeen", "Bath",  "Cardiff", "Dover",   "Exeter",
                               "Galway",   "Hull",  "Kendal",  "Lincoln", "Norwich",
                               "Oban",     "Perth", "Ripon",   "Truro",   "York"};
// The headings with thousands of locators, and the share of the entries each takes (per 1,000).
const struct {
    const char* heading;
    int perMille;
} kLargeHeadings[] = {{"England", 24}, {"London", 18}, {"Parliament", 12}, {"trade", 6}};

template <typename T, size_t N> QString Pick(QRandomGenerator& random, const T (&items)[N]) {
    return QString::fromUtf8(items[random.bounded(int(N))]);
}

// A made-up surname for a number: its digits in base 24 as syllables.
QString Name(int id) {
    QString name;
    do {
        name += QString::fromLatin1(kSyllables[id % 24]);
        id /= 24;
    } while (id > 0 || name.size() < 5);
    name[0] = name[0].toUpper();
    return name;
}

// The main heading of a number: a person ("Name, Given") or a subject ("name topic").
QString MainHeading(int id) {
    if (id % 4 == 0)
        return Name(id / 4).toLower() + u' ' + QString::fromLatin1(kTopics[(id / 7) % 16]);
    return Name(id) + QStringLiteral(", ") + Name(id % 97 + 24 * 24);
}

struct Entry {
    QString heading; // levels joined by TAB
    QString page;
};

Entry MakeEntry(int n, int records) {
    QRandomGenerator random(quint32(n) * 2654435761u + 17u);
    // A quarter as many ordinary headings as entries: most have a few locators.
    const int headings = qMax(1, records / 4);
    QString main;
    bool large = false;
    int roll = random.bounded(1000);
    for (const auto& l : kLargeHeadings) {
        if (roll < l.perMille) {
            main = QString::fromLatin1(l.heading);
            large = true;
            break;
        }
        roll -= l.perMille;
    }
    if (!large) main = MainHeading(random.bounded(headings));
    QStringList levels{main};
    if (random.bounded(100) < (large ? 50 : 35)) {
        levels << Pick(random, kQualifiers);
        if (random.bounded(4) == 0) levels << Pick(random, kPlaces);
    }
    Entry entry{levels.join(u'\t'), QString()};
    const int kind = random.bounded(100);
    const int page = 1 + random.bounded(1000);
    if (kind < 2)
        entry.page = QStringLiteral("see also ") + MainHeading(random.bounded(headings));
    else if (kind < 3)
        entry.page = QStringLiteral("see ") + MainHeading(random.bounded(headings));
    else if (kind < 13)
        entry.page = QStringLiteral("%1-%2").arg(page).arg(page + 1 + random.bounded(12));
    else
        entry.page = QString::number(page);
    return entry;
}

// A heading level or page as makeindex reads it: codes removed, its special characters quoted.
QString MakeindexText(const QString& text) {
    const QString plain = Galley::Sorting::RemoveAllCodes(text);
    QString quoted;
    for (const QChar c : plain) {
        if (c == u'!' || c == u'@' || c == u'|' || c == u'"') quoted += u'"';
        quoted += c;
    }
    return quoted;
}

QByteArray MakeindexInput(const std::vector<Entry>& entries) {
    QString out;
    for (const Entry& entry : entries) {
        QStringList levels;
        for (const QString& level : entry.heading.split(u'\t'))
            levels << MakeindexText(level);
        const QString key = levels.join(u'!');
        const QString& page = entry.page;
        if (page.startsWith(QStringLiteral("see also "))) {
            out += QStringLiteral("\\indexentry{%1|seealso{%2}}{0}\n").arg(key, page.mid(9));
        } else if (page.startsWith(QStringLiteral("see "))) {
            out += QStringLiteral("\\indexentry{%1|see{%2}}{0}\n").arg(key, page.mid(4));
        } else {
            const QString first = page.section(u'-', 0, 0);
            const QString last = page.section(u'-', 1, 1);
            if (last.isEmpty()) {
                out += QStringLiteral("\\indexentry{%1}{%2}\n").arg(key, first);
            } else {
                out += QStringLiteral("\\indexentry{%1|(}{%2}\n").arg(key, first);
                out += QStringLiteral("\\indexentry{%1|)}{%2}\n").arg(key, last);
            }
        }
    }
    return out.toUtf8();
}

// The entries in an engine's in-memory host, sorted, and the same entries for makeindex.
struct Prepared {
    Galley::MemoryIndexHost host;
    Galley::GalleyEngine engine{&host};
    QTemporaryDir dir;
    QString idx;
};

Prepared& PreparedOf(int records) {
    static std::map<int, std::unique_ptr<Prepared>> prepared;
    auto& slot = prepared[records];
    if (slot) return *slot;
    slot = std::make_unique<Prepared>();
    std::vector<Entry> entries;
    entries.reserve(size_t(records));
    for (int n = 0; n < records; ++n) {
        entries.push_back(MakeEntry(n, records));
        slot->host.Add(entries.back().heading, entries.back().page);
    }
    Galley::iIndexInfo index;
    index.SetSubheadingLevels(2);
    slot->engine.SetConfig_IndexInfo(index);
    slot->engine.SetConfig_SortingInfo(Galley::iSortingInfo());
    slot->engine.SetConfig_LocatorInfo(Galley::iLocatorInfo());
    slot->engine.SecGroupCreateDefaultSections();
    slot->host.Sort(slot->engine);
    slot->idx = slot->dir.filePath(QStringLiteral("entries.idx"));
    QFile file(slot->idx);
    if (file.open(QIODevice::WriteOnly)) file.write(MakeindexInput(entries));
    return *slot;
}

double Seconds(std::chrono::steady_clock::time_point since) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

void BM_GenerateAgainstMakeindex(benchmark::State& state, Galley::OutputFormats format) {
    const QString makeindex = QStandardPaths::findExecutable(QStringLiteral("makeindex"));
    if (makeindex.isEmpty()) {
        state.SkipWithError("makeindex is not installed (Debian package texlive-binaries)");
        return;
    }
    Prepared& p = PreparedOf(int(state.range(0)));
    Galley::iDocumentInfo document;
    document.LoadPreset(format);
    document.SetOutputFormat(format);
    p.engine.SetConfig_DocumentInfo(document);
    p.engine.SetFilename(p.dir.filePath(QStringLiteral("index.out")));
    double ours = 0;
    double theirs = 0;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        // makeindex writes only below its working folder.
        QProcess process;
        process.setWorkingDirectory(p.dir.path());
        process.start(makeindex, {QStringLiteral("-q"), QStringLiteral("-o"),
                                  QStringLiteral("entries.ind"), QStringLiteral("entries.idx")});
        if (!process.waitForFinished(-1) || process.exitCode() != 0) {
            state.SkipWithError("makeindex failed");
            break;
        }
        const double made = Seconds(start);
        theirs += made;
        start = std::chrono::steady_clock::now();
        QString status;
        p.engine.GenerateForPrint(status);
        const double generated = Seconds(start);
        if (!status.isEmpty()) {
            state.SkipWithError(qPrintable(status));
            break;
        }
        ours += generated;
        state.SetIterationTime(generated);
    }
    if (theirs > 0) {
        state.counters["makeindex_ms"] = 1000.0 * theirs / double(state.iterations());
        state.counters["vs_makeindex"] = ours / theirs;
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

BENCHMARK_CAPTURE(BM_GenerateAgainstMakeindex, rtf, Galley::PresetRTF)
    ->Arg(100000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_GenerateAgainstMakeindex, text, Galley::PresetText)
    ->Arg(100000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_GenerateAgainstMakeindex, html, Galley::PresetHTML)
    ->Arg(100000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_GenerateAgainstMakeindex, tagged, Galley::PresetQuarkXPress)
    ->Arg(100000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    return bench::RunBenchmarks<QGuiApplication>(argc, argv);
}
