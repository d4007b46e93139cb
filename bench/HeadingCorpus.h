#pragma once

// Coded heading texts as an index holds them: three levels per record with some bold and italic
// text and a hidden sort value.
#include <QString>
#include <QStringList>
#include <random>

inline QStringList MakeHeadingLevels(int records) {
    static const char* const names[] = {"Smith", "Jones", "O'Brien", "Müller", "Dupont", "Garcia"};
    static const char* const topics[] = {"history of",
                                         "trade with",
                                         "economy and society",
                                         "wars (1914-1918)",
                                         "children's literature",
                                         "taxes"};
    static const char* const places[] = {"Rome", "the Netherlands", "St. Louis", "Québec", "Ōsaka"};
    std::mt19937 random(7);
    QStringList levels;
    levels.reserve(records * 3);
    for (int r = 0; r < records; ++r) {
        const QString name = QString::fromUtf8(names[random() % 6]);
        levels << (random() % 3 == 0 ? QStringLiteral("/b1%1/b0, John").arg(name)
                                     : QStringLiteral("%1, Mary %2").arg(name).arg(r % 97));
        levels << QStringLiteral("%1 /i1%2/i0")
                      .arg(QString::fromUtf8(topics[random() % 6]),
                           QString::fromUtf8(places[random() % 5]));
        levels << (random() % 4 == 0
                       ? QStringLiteral("/y2%1/y0The Times, p. %2").arg(r).arg(r % 400)
                       : QStringLiteral("sources, %1-%2").arg(r % 300).arg(r % 300 + 4));
    }
    return levels;
}
