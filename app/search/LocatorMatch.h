#pragma once

#include "core/format/cLocators.h"

#include <QString>
#include <QtGlobal>
#include <array>

namespace TarnIndex {

// One locator's parts as the locator groupings compare them: the first page's value, prefix
// and suffix, the second page's value and prefix, and the section labels 1 to 9 without codes.
struct LocatorParts : Galley::SeparatedLocator {
    std::array<QString, 9> Sections;
};

// Splits Text with the index's locator parser.
LocatorParts ReadLocatorParts(Galley::cLocators& Locators, const QString& Text);

// What a record's locator is tested against: a page range (From..To, roman or arabic, with the
// first page's prefix and suffix when not empty), optionally the nine section labels, pages of
// a record's range and cross-references.
struct LocatorRequest {
    qint32 From = 0;
    qint32 To = 0;
    bool Roman = false;
    QString Prefix;
    QString Suffix;
    bool UseSections = false;
    std::array<QString, 9> Sections;
    bool IncludeRange = false;
    bool IncludeXrefs = false;
};

// The request of the Group on Locator dialog from its first-page and last-page splits.
LocatorRequest RangeRequest(const LocatorParts& First, const LocatorParts& Last);
// The request that groups on the records whose first page equals Locator. A roman numeral is a
// roman request whether or not the index sorts roman numerals by value.
LocatorRequest SingleLocatorRequest(const LocatorParts& Parts, const QString& Locator);

enum class LocatorMatch {
    None,
    Match,
    // A cross-reference taken in by the request: selected, but no match of the range.
    CrossReference
};
LocatorMatch MatchLocator(const LocatorRequest& Request, const LocatorParts& Record);

} // namespace TarnIndex
