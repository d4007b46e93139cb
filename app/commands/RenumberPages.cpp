// Renumber Pages: shifts page numbers or section-label numbers inside a range, arabic or roman.
#include "app/commands/RenumberPages.h"

#include "app/commands/LocatorRun.h"
#include "app/data/AppGlobals.h"
#include "app/data/DataViewHost.h"
#include "app/data/TNP7DB.h"
#include "app/data/TNP7Recordset.h"
#include "core/format/Numerals.h"
#include "core/format/Sorting.h"
#include "core/format/cLocators.h"
#include "platform/runtime/Numbers.h"
#include "platform/system/Prompts.h"

#include <cmath>
#include <limits>

namespace TarnIndex {

namespace {

constexpr qint64 kMaxPage = std::numeric_limits<qint32>::max();

bool InRange(const RenumberSettings& s, double v) {
    return v >= s.Start && v <= s.End;
}

// The roman numeral of a value in lower case, or nothing beyond 1 to 9999.
std::optional<QString> Roman(qint64 value) {
    if (value < 1 || value > 9999) return std::nullopt;
    return Galley::ArabicToRoman(int(value));
}

RenumberOutcome RenumberPage(Galley::cLocators& L, const RenumberSettings& s) {
    if (s.Roman) {
        const QString prefix = L.Page1Prefix();
        if (!Galley::Sorting::IsARomanNumeral(prefix)) return RenumberOutcome::Unchanged;
        const qint64 v = Galley::RomanValue(prefix);
        if (v < 1 || !InRange(s, double(v))) return RenumberOutcome::Unchanged;
        const auto first = Roman(v + s.Amount);
        std::optional<QString> second;
        const QString prefix2 = L.Page2Prefix();
        const qint64 v2 = prefix2.isEmpty() ? 0 : Galley::RomanValue(prefix2);
        if (v2 > 0) second = Roman(v2 + s.Amount);
        if (!first || (v2 > 0 && !second)) return RenumberOutcome::OutOfRange;
        L.SetPage1Prefix(*first);
        if (second) L.SetPage2Prefix(*second);
        return RenumberOutcome::Changed;
    }
    if (L.Page1().isEmpty()) return RenumberOutcome::Unchanged;
    const qint64 v = L.Page1Val();
    if (v < 1 || !InRange(s, double(v))) return RenumberOutcome::Unchanged;
    const bool range = !L.Page2().isEmpty();
    const qint64 first = v + s.Amount;
    const qint64 second = qint64(L.Page2Val()) + s.Amount;
    if (first > kMaxPage || (range && (second > kMaxPage || second < 0)))
        return RenumberOutcome::OutOfRange;
    L.SetPage1Val(qint32(first));
    if (range) L.SetPage2Val(qint32(second));
    return RenumberOutcome::Changed;
}

RenumberOutcome RenumberSection(Galley::cLocators& L, const RenumberSettings& s) {
    const QString label = L.SectionLabel1(s.Target);
    if (s.Roman) {
        const QString lower = label.toLower();
        if (!Galley::Sorting::IsARomanNumeral(lower)) return RenumberOutcome::Unchanged;
        const qint64 v = Galley::RomanValue(lower);
        if (v < 1 || !InRange(s, double(v))) return RenumberOutcome::Unchanged;
        const auto roman = Roman(v + s.Amount);
        if (!roman) return RenumberOutcome::OutOfRange;
        L.SetSectionLabel1(s.Target, label == label.toUpper() ? roman->toUpper() : *roman);
        return RenumberOutcome::Changed;
    }
    if (Galley::Sorting::IsARomanNumeral(label)) return RenumberOutcome::Unchanged;
    const double v = platform::LeadingNumber(label);
    if (!std::isfinite(v) || v <= 0 || !InRange(s, v)) return RenumberOutcome::Unchanged;
    L.SetSectionLabel1(s.Target, platform::NumberToText(v + s.Amount));
    return RenumberOutcome::Changed;
}

// The leading number of a field rounded half to even, or nothing beyond 32 bits.
std::optional<qint32> FieldValue(const QString& text) {
    const double value = platform::RoundHalfEven(platform::LeadingNumber(text));
    if (!std::isfinite(value) || value < std::numeric_limits<qint32>::min() ||
        value > std::numeric_limits<qint32>::max())
        return std::nullopt;
    return qint32(value);
}

} // namespace

RenumberOutcome RenumberLocator(Galley::cLocators& Locators, const QString& Page,
                                const RenumberSettings& Settings, QString& NewPage) {
    if (Page.isEmpty() || Settings.Target < 0 || Settings.Target > 9)
        return RenumberOutcome::Unchanged;
    Locators.SeparateLocator(Page);
    if (Locators.IsCrossReference()) return RenumberOutcome::Unchanged;
    const RenumberOutcome outcome = Settings.Target == 0 ? RenumberPage(Locators, Settings)
                                                         : RenumberSection(Locators, Settings);
    if (outcome == RenumberOutcome::Changed) NewPage = Locators.FormLocator(true, false);
    return outcome;
}

bool ReadRenumberFields(const QString& StartText, const QString& EndText, const QString& AmountText,
                        bool Decrement, RenumberSettings& Settings) {
    const auto start = FieldValue(StartText);
    const auto end = FieldValue(EndText);
    const auto amount = FieldValue(AmountText);
    if (!start || !end || !amount) return false;
    Settings.Start = *start;
    Settings.End = *end;
    // Negating the lowest 32-bit number would overflow; it is as far beyond as any.
    if (Decrement && *amount == std::numeric_limits<qint32>::min()) return false;
    Settings.Amount = Decrement ? -*amount : *amount;
    return true;
}

RenumberRunResult RenumberPages(const RenumberSettings& Settings) {
    RenumberRunResult result;
    if (qint64(Settings.Start) + Settings.Amount < 1) {
        platform::Beep();
        platform::MsgBox(QStringLiteral("Your settings will result in the possibility of page "
                                        "numbers less than 1. You must change your settings."),
                         platform::vbCritical, QStringLiteral("Notice"));
        result.Refused = true;
        return result;
    }
    DataViewHost& host = App::ViewHost();
    const auto& grid = App::GridRS();
    LocatorRun run(QStringLiteral("Renumber"), grid ? grid->SortMethod() : smAsEntered);
    Galley::cLocators& locators = IndexLocators();
    LocatorRunOptions options;
    options.Description = QStringLiteral("Renumber Pages");
    options.ProgressText = QStringLiteral("Renumbering...");
    options.RestoreRecNo = host.PaneCurBookmark();
    const LocatorRunResult walked = run.Rewrite(options, [&](const QString& page) {
        QString changed;
        switch (RenumberLocator(locators, page, Settings, changed)) {
        case RenumberOutcome::Changed:
            return std::optional<QString>(changed);
        case RenumberOutcome::OutOfRange:
            ++result.OutOfRange;
            break;
        case RenumberOutcome::Unchanged:
            break;
        }
        return std::optional<QString>();
    });
    result.Changed = walked.Changed;
    App::DB()->RecreateRecordsets(true, 0, -1);
    if (result.OutOfRange > 0)
        platform::MsgBox(QStringLiteral("%1 locator(s) were left unchanged: their new number "
                                        "would lie outside the numbers that can be written "
                                        "(1 to 9999 for roman numerals).")
                             .arg(result.OutOfRange),
                         platform::vbInformation, QStringLiteral("Notice"));
    return result;
}

} // namespace TarnIndex
