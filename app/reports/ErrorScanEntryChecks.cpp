// The error scan's checks of headings and locators: entry form, questionable locator lists,
// undifferentiated locators and orphaned subheadings.
#include "ErrorScan.h"

#include "app/data/HeadingPaths.h"
#include "controls/galley/GalleyEngine.h"
#include "core/format/Sorting.h"
#include "core/format/cLocators.h"
#include "core/text/TarnText.h"
#include "core/text/iStyle.h"
#include "platform/runtime/Error.h"
#include "platform/system/Prompts.h"

#include <QStringList>
#include <array>

namespace TarnIndex {

namespace {

const QString kTab = QStringLiteral("\t");
const QString kErrorScanEntryChecksComma = QStringLiteral(", ");
const QString kDash = QStringLiteral(" \u2014 ");

QString CommaForm(QString text, bool dropTrailingTab = false) {
    if (dropTrailingTab && text.endsWith(u'\t')) text.chop(1);
    return text.replace(kTab, kErrorScanEntryChecksComma);
}

QString DashForm(QString text) {
    text.replace(kTab, kDash);
    if (text.endsWith(kDash)) text.chop(kDash.size());
    return text;
}

QString CollapsedForm(const QString& text) {
    QString result;
    result.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        result += text[i];
        if (text[i] == u'\t' && i + 1 < text.size() && text[i + 1] == u'\t') ++i;
    }
    return result;
}

// The path without its closing TABs.
QString Trimmed(const QString& entry) {
    QString path = entry;
    while (path.endsWith(u'\t'))
        path.chop(1);
    return path;
}

int Depth(const QString& entry) {
    return int(Trimmed(entry).count(u'\t'));
}

// The first of the bracket pairs whose counts differ in the text.
bool BracketsUnbalanced(const QString& text) {
    static const std::array<std::pair<QChar, QChar>, 3> pairs = {
        {{u'(', u')'}, {u'{', u'}'}, {u'[', u']'}}};
    for (const auto& [open, close] : pairs)
        if (text.count(open) != text.count(close)) return true;
    return false;
}

struct ParsedLocator {
    QString label1;
    QString label2;
    qint32 page1 = 0;
    qint32 page2 = 0;
    QString page1Text;
    QString page2Text;
    bool formatted = false;
    bool roman = false;
};

} // namespace

// ---- Entry form

bool ErrorScan::CheckEntryForm() {
    const int s = m_subheadingLevels;
    return Walk(QStringLiteral("Checking for data entry errors ..."), AllRows(), [&](size_t i) {
        const Row& row = m_rows[i];
        const LevelArray levels = SplitEntry(row.entry, smGivenSize, s, s);
        auto levelsText = [&] {
            QStringList plain;
            for (const QString& level : levels)
                plain.append(PlainText(level));
            QString text = plain.join(kErrorScanEntryChecksComma) + kErrorScanEntryChecksComma + row.page;
            return text.replace(QStringLiteral(", , "), kErrorScanEntryChecksComma);
        };
        for (int k = s; k >= 1; --k)
            if (levels.value(k - 1).isEmpty() && !levels.value(k).isEmpty())
                Append(row.record, levelsText(), qint16(k), 8);
        if (row.page.isEmpty()) Append(row.record, levelsText(), -2, 17);
        const QString bracketText =
            PlainText(CommaForm(CollapsedForm(row.entry))) + kErrorScanEntryChecksComma + row.page;
        for (int level = 0; level <= s; ++level) {
            if (BracketsUnbalanced(levels.value(level))) {
                Append(row.record, bracketText, qint16(level), 15);
                break;
            }
        }
        if (BracketsUnbalanced(row.page)) Append(row.record, bracketText, -2, 15);
    });
}

// ---- Questionable locators

bool ErrorScan::CheckQuestionable() {
    return WalkGroups(
        QStringLiteral("Checking for entries that are questionable..."), [&](const Group& group) {
            const LocatorFindings found = LocatorHasErrors(group.locators);
            if (!found.Any()) return;
            const Row& first = m_rows[group.first];
            const QString text =
                PlainText(CommaForm(first.entry)) + kErrorScanEntryChecksComma + CommaForm(group.locators);
            const std::array<std::pair<bool, qint16>, 4> flags = {{{found.WithinRange, 11},
                                                                   {found.TooMany, 12},
                                                                   {found.ReversedRange, 13},
                                                                   {found.RangeTooLarge, 14}}};
            for (const auto& [raised, message] : flags)
                if (raised) Append(first.record, text, -2, message);
        });
}

LocatorFindings ErrorScan::LocatorHasErrors(const QString& Locators) {
    LocatorFindings found;
    if (Locators.isEmpty()) return found;
    const QStringList texts = Galley::Sorting::RemoveSortCodes(Locators).split(kTab);
    if (texts.size() < 2) return found;
    try {
        Galley::cLocators& parser = *m_engine->State().mLocators;
        const QString plainStyle = TarnTextbox::iStyle().All();
        std::vector<ParsedLocator> list;
        list.reserve(size_t(texts.size()));
        for (const QString& text : texts) {
            parser.SeparateLocator(text);
            ParsedLocator parsed;
            parsed.label1 = parser.SectionLabel1(1);
            parsed.label2 = parser.SectionLabel1(2);
            parsed.page1 = parser.Page1Val();
            parsed.page2 = parser.Page2Val();
            parsed.page1Text = parser.Page1();
            parsed.page2Text = parser.Page2();
            parsed.roman = parser.IsRomanPage();
            m_text->SetTarnText(text);
            const auto segments = m_text->Segments();
            parsed.formatted =
                segments->Count() > 0 && segments->Item(1)->Style()->All() != plainStyle;
            list.push_back(parsed);
        }
        size_t romanEnd = 0;
        while (romanEnd < list.size() && list[romanEnd].roman)
            ++romanEnd;
        auto examine = [&](size_t begin, size_t end) {
            if (begin == end) return;
            if (qint64(end - begin) > m_maxLocators) found.TooMany = true;
            auto contains = [&](const ParsedLocator& range, const ParsedLocator& other) {
                return other.page1 >= range.page1 && other.page1 <= range.page2 &&
                       other.label1 == range.label1 && other.label2 == range.label2 &&
                       !(other.formatted && !range.formatted);
            };
            for (size_t i = begin; i < end; ++i) {
                const ParsedLocator& locator = list[i];
                if (locator.page2 != 0 && locator.page2 <= locator.page1) {
                    found.ReversedRange = true;
                    return;
                }
                if (locator.page2 == 0) continue;
                if (locator.page2Text.size() > locator.page1Text.size() &&
                    qint64(locator.page2) > qint64(locator.page1) + 20) {
                    found.RangeTooLarge = true;
                    return;
                }
                bool within = i > begin && contains(locator, list[i - 1]);
                for (size_t j = i + 1; j < end && !within; ++j)
                    within = contains(locator, list[j]);
                if (within) {
                    found.WithinRange = true;
                    return;
                }
            }
        };
        examine(0, romanEnd);
        examine(romanEnd, list.size());
    } catch (const platform::Error&) {
        // The list is given up; the findings so far stand.
        platform::MsgBox(QStringLiteral("An error occured in module 'LocatorHasErrors'. The most "
                                        "likely cause is an page number larger than 32767."),
                         platform::vbOKOnly, QStringLiteral("Error"));
    }
    return found;
}

// ---- Undifferentiated locators

bool ErrorScan::CheckUndifferentiated() {
    return WalkGroups(
        QStringLiteral("Checking for possible undifferentiated locators..."),
        [&](const Group& group) {
            if (group.locators.isEmpty() || !group.hasSubheadings) return;
            const Row& last = m_rows[group.end - 1];
            Append(last.record,
                   DashForm(PlainText(CommaForm(last.entry + kErrorScanEntryChecksComma + group.locators))), -2, 16);
        });
}

// ---- Orphaned subheadings

bool ErrorScan::CheckOrphans() {
    return Walk(QStringLiteral("Checking for orphaned subheadings..."), AllRows(), [&](size_t i) {
        if (!IsOrphan(i)) return;
        const Row& row = m_rows[i];
        Append(row.record, DashForm(PlainText(Trimmed(row.entry))), qint16(Depth(row.entry)), 10,
               row.entry);
    });
}

bool ErrorScan::IsOrphan(size_t index) const {
    const QString& entry = m_rows[index].entry;
    const int d = Depth(entry);
    if (d == 0) return false;
    const QString parent = LevelText(entry, d - 1);
    const QString own = LevelText(entry, d);
    const bool last = index + 1 >= m_rows.size();
    if (!last) {
        const QString& next = m_rows[index + 1].entry;
        if (LevelText(next, d - 1) == parent && Depth(next) >= d) return false;
    }
    if (index == 0) return true;
    for (size_t x = index; x-- > 0;) {
        const QString& before = m_rows[x].entry;
        if (Depth(before) < d) return true;
        if (LevelText(before, d - 1) != parent) return true;
        if (LevelText(before, d) != own) return false;
    }
    return true;
}

} // namespace TarnIndex
