// Generates the finished index of a generated index held in memory, so that whole runs can be
// timed: galley_index RECORDS FORMAT OUT [IDX]. FORMAT is rtf, text or html. With IDX it also
// writes the same entries as a makeindex input file, for timing makeindex on them.
#include "IndexGenerator.h"

#include "controls/galley/GalleyEngine.h"
#include "controls/galley/MemoryIndexHost.h"
#include "core/format/Sorting.h"

#include <QGuiApplication>
#include <QElapsedTimer>
#include <QFile>
#include <cstdio>

namespace {

// A heading level or page as makeindex reads it: codes removed, its special characters quoted.
QString MakeindexText(const QString& text) {
    QString plain = Galley::Sorting::RemoveAllCodes(text);
    QString quoted;
    for (const QChar c : plain) {
        if (c == u'!' || c == u'@' || c == u'|' || c == u'"')
            quoted += u'"';
        quoted += c;
    }
    return quoted;
}

void WriteMakeindexInput(const Galley::MemoryIndexHost& host, const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return;
    QString out;
    for (const auto& record : host.Records()) {
        QStringList levels;
        for (const QString& level : record.Entry.split(u'\t'))
            levels << MakeindexText(level);
        const QString key = levels.join(u'!');
        const QString page = record.Page;
        if (page.startsWith(QStringLiteral("see also "))) {
            out += QStringLiteral("\\indexentry{%1|seealso{%2}}{0}\n").arg(key, page.mid(9));
        } else if (page.startsWith(QStringLiteral("see "))) {
            out += QStringLiteral("\\indexentry{%1|see{%2}}{0}\n").arg(key, page.mid(4));
        } else {
            // Volume prefixes are left out: makeindex knows only the page.
            const QString pages = page.section(u':', -1);
            const QString first = pages.section(u'-', 0, 0);
            const QString last = pages.section(u'-', 1, 1);
            if (last.isEmpty()) {
                out += QStringLiteral("\\indexentry{%1}{%2}\n").arg(key, first);
            } else {
                out += QStringLiteral("\\indexentry{%1|(}{%2}\n").arg(key, first);
                out += QStringLiteral("\\indexentry{%1|)}{%2}\n").arg(key, last);
            }
        }
    }
    file.write(out.toUtf8());
}

} // namespace

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() < 4) {
        std::fprintf(stderr, "usage: galley_index RECORDS rtf|text|html OUT [IDX]\n");
        return 2;
    }
    const int records = args[1].toInt();
    const QString format = args[2];
    const Galley::OutputFormats preset = format == u"text"   ? Galley::PresetText
                                         : format == u"html" ? Galley::PresetHTML
                                                             : Galley::PresetRTF;
    QElapsedTimer timer;
    timer.start();
    Galley::MemoryIndexHost host;
    for (int n = 0; n < records; ++n) {
        const bench::GeneratedRecord record = bench::Generate(7, n);
        host.Add(record.entry, record.page);
    }
    Galley::GalleyEngine engine(&host);
    Galley::iIndexInfo index;
    index.SetSubheadingLevels(2);
    Galley::iDocumentInfo document;
    document.LoadPreset(preset);
    document.SetOutputFormat(preset);
    engine.SetConfig_IndexInfo(index);
    engine.SetConfig_SortingInfo(Galley::iSortingInfo());
    engine.SetConfig_LocatorInfo(Galley::iLocatorInfo());
    engine.SetConfig_DocumentInfo(document);
    engine.SecGroupCreateDefaultSections();
    host.Sort(engine);
    const qint64 prepared = timer.elapsed();
    if (args.size() > 4)
        WriteMakeindexInput(host, args[4]);
    timer.restart();
    engine.SetFilename(args[3]);
    QString status;
    engine.GenerateForPrint(status);
    const qint64 generated = timer.elapsed();
    std::fprintf(stderr, "records and sort keys: %lld ms, generation: %lld ms\n",
                 static_cast<long long>(prepared), static_cast<long long>(generated));
    if (!status.isEmpty()) {
        std::fprintf(stderr, "galley_index: %s\n", qPrintable(status));
        return 1;
    }
    return 0;
}
