#pragma once

#include "core/format/Sorting.h"
#include "core/format/cLocators.h"
#include "tests/core/format/FormatTestSupport.h"

#include <memory>

namespace tests {

// The character classes that the index options give each sort method.
inline const QString kQuotes =
    QStringLiteral("'\"\u2018\u2019\u201C\u201D\u201A\u2019\u201E\u201C");
inline const QString kDashes = QStringLiteral("\u2013\u2014");
inline const QString kSymbols = QStringLiteral("_~@#$%^|=*+-<>{}[]().!?;:`/\\");

inline void UseWordByWord(Galley::Sorting& s) {
    s.SetSortMethod(Galley::smWordByWord_CMS);
    s.SetIgnoredChars(QStringLiteral("-/\\'.!?,;:`()") + kDashes + kQuotes);
    s.SetSpaceChars(QString());
    s.SetSymbolChars(kSymbols);
    s.SetFullStopChars(QStringLiteral(" (_,_ "));
}

inline void UseLetterByLetter(Galley::Sorting& s) {
    s.SetSortMethod(Galley::smLetterByLetter_CMS);
    s.SetIgnoredChars(QStringLiteral(" -/\\'.!?,;:`()") + kDashes + kQuotes);
    s.SetSpaceChars(QString());
    s.SetSymbolChars(kSymbols);
    s.SetFullStopChars(QStringLiteral(" (_,"));
}

// A sorter and the locator parser that uses it, as the formatted-index pane holds them.
struct KeyMaker {
    KeyMaker() { locs.SetSorting(sorter); }
    QString Piece(const QString& field, int level = 1, bool seek = false) {
        return sorter->SortField(field, Galley::stHeadingLevels(level), false, seek);
    }
    QString PageKey(const QString& field, bool seek = false) {
        return sorter->MakePageKey(field, locs, seek);
    }
    QString SortKey(const QString& entry, const QString& page = {}) {
        return sorter->MakeSortKey(entry, page, locs);
    }
    std::shared_ptr<Galley::Sorting> sorter = std::make_shared<Galley::Sorting>();
    Galley::cLocators locs;
};

} // namespace tests
