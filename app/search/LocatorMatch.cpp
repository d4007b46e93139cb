#include "app/search/LocatorMatch.h"

#include "core/format/Sorting.h"
#include "core/text/RomanNumerals.h"

namespace TarnIndex {

namespace {

// The value of a roman-numeral prefix; false when the prefix is not one ("" reads as 0). Prefixes
// and labels lose their codes as Goto Locator's labels do: an escaped code ("~/b1") is text.
bool RomanValue(const QString& prefix, qint64& value) {
    const QString arabic = TarnTextbox::RomanToArabic(Galley::Sorting::RemoveAllCodes(prefix));
    if (arabic.isEmpty()) return false;
    value = arabic.toLongLong();
    return true;
}

bool Between(qint64 low, qint64 value, qint64 high) {
    return low <= value && value <= high;
}

bool PagePasses(const LocatorRequest& r, const LocatorParts& record) {
    if (r.Roman) {
        if (r.From == 0 && r.To == 0) return true;
        if (!r.Suffix.isEmpty() && record.Page1Suffix != r.Suffix) return false;
        qint64 r1 = 0;
        if (!RomanValue(record.Page1Prefix, r1)) return false;
        if (Between(r.From, r1, r.To)) return true;
        if (!r.IncludeRange) return false;
        qint64 r2 = 0;
        RomanValue(record.Page2Prefix, r2);
        return Between(r1, r.From, r2) || Between(r1, r.To, r2);
    }
    if (record.IsRomanPage) return false;
    if (r.From == 0 && r.To == 0) return true;
    if (!r.Prefix.isEmpty() && record.Page1Prefix != r.Prefix) return false;
    if (!r.Suffix.isEmpty() && record.Page1Suffix != r.Suffix) return false;
    const qint64 p1 = record.Page1Val;
    if (Between(r.From, p1, r.To)) return true;
    if (!r.IncludeRange) return false;
    const qint64 p2 = record.Page2Val;
    return (Between(p1, r.From, p2) && p1 != 0) || Between(p1, r.To, p2);
}

} // namespace

LocatorParts ReadLocatorParts(Galley::cLocators& Locators, const QString& Text) {
    LocatorParts parts{Locators.Separated(Text), {}};
    for (int i = 0; i < 9; ++i)
        parts.Sections[size_t(i)] = Galley::Sorting::RemoveAllCodes(parts.Labels[size_t(i + 1)]);
    return parts;
}

LocatorRequest RangeRequest(const LocatorParts& First, const LocatorParts& Last) {
    LocatorRequest request;
    request.From = First.Page1Val;
    request.To = Last.Page1Val;
    request.Roman = First.IsRomanPage;
    request.Prefix = request.Roman ? QString() : First.Page1Prefix;
    request.Suffix = First.Page1Suffix;
    return request;
}

LocatorRequest SingleLocatorRequest(const LocatorParts& Parts, const QString& Locator) {
    LocatorRequest request;
    request.From = request.To = Parts.Page1Val;
    request.Prefix = Parts.Page1Prefix;
    request.Suffix = Parts.Page1Suffix;
    qint64 roman = 0;
    if (Parts.IsRomanPage) {
        // The parser already read the numeral's value.
        request.Roman = true;
        request.Prefix.clear();
    } else if (request.From == 0 && RomanValue(Locator, roman) && roman > 0) {
        request.Roman = true;
        request.From = request.To = qint32(roman);
        request.Prefix.clear();
    }
    return request;
}

LocatorMatch MatchLocator(const LocatorRequest& Request, const LocatorParts& Record) {
    if (Record.IsCrossReference && Request.IncludeXrefs) return LocatorMatch::CrossReference;
    if (Request.UseSections && Record.Sections != Request.Sections) return LocatorMatch::None;
    return PagePasses(Request, Record) ? LocatorMatch::Match : LocatorMatch::None;
}

} // namespace TarnIndex
