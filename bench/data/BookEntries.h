#pragma once

// A book's index entries, made up alike on every run, and the same entries as makeindex reads
// them: many headings with a few locators and a few with thousands, one locator in ten a page
// range, three in a hundred a cross-reference.
#include "core/format/Sorting.h"

#include <QByteArray>
#include <QRandomGenerator>
#include <QString>
#include <QStringList>

#include <vector>

namespace bench::book {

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

template <typename T, size_t N> inline QString Pick(QRandomGenerator& random, const T (&items)[N]) {
    return QString::fromUtf8(items[random.bounded(int(N))]);
}

// A made-up surname for a number: its digits in base 24 as syllables.
inline QString Name(int id) {
    QString name;
    do {
        name += QString::fromLatin1(kSyllables[id % 24]);
        id /= 24;
    } while (id > 0 || name.size() < 5);
    name[0] = name[0].toUpper();
    return name;
}

// The main heading of a number: a person ("Name, Given") or a subject ("name topic").
inline QString MainHeading(int id) {
    if (id % 4 == 0)
        return Name(id / 4).toLower() + u' ' + QString::fromLatin1(kTopics[(id / 7) % 16]);
    return Name(id) + QStringLiteral(", ") + Name(id % 97 + 24 * 24);
}

struct Entry {
    QString heading; // levels joined by TAB
    QString page;
};

// Entry n of `records`, with subheadings to `levels` levels; `lonePerCent` of the main headings
// hold every entry under one subheading path of their own, one to `levels` levels deep. With two
// levels and no lone subheadings these are the entries the in-memory benchmark has always used.
inline Entry MakeEntry(int n, int records, int levels = 2, int lonePerCent = 0) {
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
    const int id = large ? -1 : random.bounded(headings);
    if (!large) main = MainHeading(id);
    QStringList path{main};
    if (id >= 0 && id % 100 < lonePerCent) {
        const int depth = 1 + (id / 100) % levels;
        path << QString::fromUtf8(kQualifiers[id % 30]);
        if (depth >= 2) path << QString::fromUtf8(kPlaces[id % 15]);
        if (depth >= 3) path << QString::fromUtf8(kTopics[id % 16]);
    } else if (levels >= 1 && random.bounded(100) < (large ? 50 : 35)) {
        path << Pick(random, kQualifiers);
        if (levels >= 2 && random.bounded(4) == 0) {
            path << Pick(random, kPlaces);
            if (levels >= 3 && random.bounded(4) == 0) path << Pick(random, kTopics);
        }
    }
    Entry entry{path.join(u'\t'), QString()};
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
inline QString MakeindexText(const QString& text) {
    const QString plain = Galley::Sorting::RemoveAllCodes(text);
    QString quoted;
    for (const QChar c : plain) {
        if (c == u'!' || c == u'@' || c == u'|' || c == u'"') quoted += u'"';
        quoted += c;
    }
    return quoted;
}

inline QByteArray MakeindexInput(const std::vector<Entry>& entries) {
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

} // namespace bench::book
