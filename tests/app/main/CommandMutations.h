#pragma once

#include <QByteArray>
#include <QList>
#include <random>

namespace tests {

// Damages one of the seed command files: one to three bit flips, cuts, inserted CR, LF or TAB,
// bad UTF-8, huge numbers and, with LongLines, lines past the exchange's line bound.
class CommandMutations {
public:
    CommandMutations(QList<QByteArray> Seeds, bool LongLines)
        : m_seeds(std::move(Seeds)), m_longLines(LongLines) {}

    QByteArray Next() {
        QByteArray file = m_seeds[Pick(int(m_seeds.size()))];
        for (int edits = 1 + Pick(3); edits > 0; --edits) {
            const int at = Pick(int(file.size()) + 1);
            switch (Pick(m_longLines ? 7 : 6)) {
            case 0:
                if (!file.isEmpty()) file[at % file.size()] ^= char(1 << Pick(8));
                break;
            case 1:
                file.truncate(at);
                break;
            case 2:
                file.insert(at, "\r\n\t"[Pick(3)]);
                break;
            case 3:
                file.insert(at, QByteArray("\xff\xfe\xc3"));
                break;
            case 4:
                file.insert(at, QByteArray("99999999999999999999"));
                break;
            case 5:
                file.insert(at, QByteArray(",-2147483649"));
                break;
            case 6:
                file.insert(at, QByteArray(Pick(4) == 0 ? 1100000 : 20000, 'x'));
                break;
            }
        }
        return file;
    }

private:
    int Pick(int n) { return int(m_random() % unsigned(n)); }

    QList<QByteArray> m_seeds;
    bool m_longLines;
    // A fixed seed: every run damages the same way.
    std::mt19937 m_random{52};
};

} // namespace tests
