// Page keys: the key of a locator field, by which records with equal headings order by their
// locators and cross-references follow page references.
#include "core/format/Sorting.h"

#include "core/format/Numerals.h"
#include "core/format/RunSteps.h"
#include "core/format/cLocators.h"
#include "core/text/EscapedCodes.h"
#include "core/text/StyleDecoder.h"
#include "platform/runtime/Error.h"
#include "platform/runtime/Numbers.h"
#include "platform/runtime/Strings.h"

#include <array>

namespace Galley {

using TarnTextbox::iStyle;
using TarnTextbox::SegmentPtr;
using TarnTextbox::StyleDecoder;

namespace {

// Page keys are a 255-character column.
constexpr int kPageKeySize = 255;

struct Weekday {
    const char16_t* name;
    char16_t day;
};

const std::array<Weekday, 23> kWeekdays = {{
    {u"monday", u'1'}, {u"mon.", u'1'},     {u"mon", u'1'},       {u"tuesday", u'2'},
    {u"tue.", u'2'},   {u"tue", u'2'},      {u"wednesday", u'3'}, {u"wed.", u'3'},
    {u"wed", u'3'},    {u"thursday", u'4'}, {u"thur.", u'4'},     {u"thur", u'4'},
    {u"thu.", u'4'},   {u"thu", u'4'},      {u"friday", u'5'},    {u"fri.", u'5'},
    {u"fri", u'5'},    {u"saturday", u'6'}, {u"sat.", u'6'},      {u"sat", u'6'},
    {u"sunday", u'7'}, {u"sun.", u'7'},     {u"sun", u'7'},
}};

QString Written(StyleDecoder& D) {
    return D.TarnText();
}

// After PrepareRuns every run is plain text, so the plain text is the coded text.
QString Prepared(StyleDecoder& D) {
    return D.Text();
}

// The key of a whole number held as a value.
QString ValueKey(qint64 value) {
    return NumberKey(QString::number(value));
}

// Whether a text holds one of the words anywhere: a word that is one of its runs does.
bool HoldsAnyOf(const QString& text, const QStringList& words) {
    for (const QString& word : words)
        if (text.contains(word)) return true;
    return false;
}

} // namespace

// ---- Settings ------------------------------------------------------------------------------

iLocatorInfo& Sorting::LocatorInfo() {
    if (!m_locatorInfo) m_locatorInfo = std::make_unique<iLocatorInfo>();
    return *m_locatorInfo;
}

iSectionInfo& Sorting::SectionSettings(int section) const {
    std::unique_ptr<iSectionInfo>& slot = m_sectionSettings[section - 1];
    if (!slot) slot = std::make_unique<iSectionInfo>();
    return *slot;
}

void Sorting::SetLocatorInfo(const iLocatorInfo& LocatorInfoObj) {
    // Each statement on its own: a failing one leaves what it would have set as it was.
    const auto guarded = [](auto&& statement) {
        try {
            statement();
        } catch (const platform::Error&) {
        }
    };
    iLocatorInfo& copy = LocatorInfo();
    guarded([&] { copy.SetAll(LocatorInfoObj.All()); });
    m_ignoredXrefWords = platform::Split(copy.IgnoredXrefWords(), u", ");
    m_generalXrefs = platform::Split(copy.GeneralXRefIdentifiers(), u", ");
    for (int i = 1; i <= 9; ++i)
        guarded([&] { SectionSettings(i).SetAll(LocatorInfoObj.SectionInfo(qint16(i))->All()); });
}

void Sorting::SetFormatPriorities(const QString& value) {
    m_formatPrioritiesText = value;
    QStringList fields = platform::Split(value, u"\t");
    fields.resize(4);
    for (int i = 0; i < 4; ++i)
        m_formatPriorities[i] = platform::CInt(platform::TextToNumber(fields[i]));
}

QString Sorting::GeneralXrefs(qint16 Index) const {
    return Index >= 1 && Index <= m_generalXrefs.size() ? m_generalXrefs[Index - 1] : QString();
}

// ---- Keys ----------------------------------------------------------------------------------

QString Sorting::MakePageKey(const QString& Field, cLocators& Locs, bool& SeekSort) {
    // A cross-reference is known by its words in any case and formatting; its key never holds
    // the codes. Only a locator keeps them, for its format priorities. An escaped code keys as
    // its "~" alone: a locator keys as the same locator with "~" in place of the code.
    const QString plain = platform::LCase(RemoveFormatCodes(Field));
    if (plain.startsWith(u"see ")) return CrossReferenceKey(plain, SeekSort).left(kPageKeySize);
    const QString locator =
        TarnTextbox::EscapedCodesAsMarks(m_useLocatorFormatPriority ? Field : plain);
    return LocatorKey(locator, Locs, SeekSort).left(kPageKeySize);
}

QString Sorting::CrossReferenceKey(const QString& f, bool seekSort) {
    QString target = platform::LCase(f.left(9)) == u"see also " ? f.mid(9) : f.mid(4);
    target = StripIgnoredXrefWord(target);
    if (LocatorInfo().SortGeneralXRefsLast()) target = MarkGeneralXref(target);
    const QString key = TextKey(target);
    // Without codes, and with no parenthesised stretch to drop, the text is its own key.
    if (!m_ignoreTextInParens && !key.contains(u'/')) return QStringLiteral("zz") + key;
    StyleDecoder D;
    D.SetTarnText(key);
    PrepareRuns(D, seekSort);
    return QStringLiteral("zz") + RemoveHiddenTextCodes(Prepared(D));
}

QString Sorting::StripIgnoredXrefWord(const QString& target) const {
    if (!HoldsAnyOf(target, m_ignoredXrefWords)) return target;
    StyleDecoder D;
    D.SetTarnText(target, TarnTextbox::soBreakOnWordBoundries);
    TarnTextbox::SegmentCollection& runs = *D.Segments();
    if (runs.Count() > 0 && m_ignoredXrefWords.contains(runs.Item(1)->Text())) {
        runs.Remove(1);
        if (runs.Count() > 0 && runs.Item(1)->Text() == u" ") runs.Remove(1);
    }
    return Written(D);
}

QString Sorting::MarkGeneralXref(const QString& text) const {
    if (!HoldsAnyOf(text, m_generalXrefs)) return text;
    StyleDecoder D;
    D.SetTarnText(text, TarnTextbox::soBreakOnWordBoundries);
    const TarnTextbox::SegmentCollection& runs = *D.Segments();
    if (runs.Count() > 0) {
        const int word = runs.Item(1)->Text() == u":" && runs.Count() >= 2 ? 2 : 1;
        if (m_generalXrefs.contains(runs.Item(word)->Text()))
            RunSteps::InsertBefore(D, 1, QStringLiteral("zz"), RunSteps::HiddenStyle());
    }
    return Written(D);
}

QString Sorting::LocatorKey(const QString& f, cLocators& locs, bool seekSort) {
    locs.SeparateLocator(f);
    QString labels;
    for (int i = 1; i <= 9; ++i) {
        const QString label = locs.SectionLabel1(i);
        if (i > 1) labels += u' ';
        if (!label.isEmpty()) labels += LabelKey(label, i);
    }
    const QString prefix1 = AffixKey(locs.Page1Prefix(), true);
    const QString suffix1 = AffixKey(locs.Page1Suffix(), false);
    const QString prefix2 = AffixKey(locs.Page2Prefix(), true);
    const QString suffix2 = AffixKey(locs.Page2Suffix(), false);
    // A page of plain digits, the common page, keys without a decoder as the steps below would
    // key it: the number's key, then on page 1 that of the plain format priority.
    const auto digitsKey = [this](const QString& digits, bool priority) {
        QString key = NumberKey(digits);
        if (priority) {
            const QString mark = QString::number(m_formatPriorities[stPlain]);
            key += IsDigits(mark) ? NumberKey(mark) : mark;
        }
        return key;
    };
    QString page1 = locs.Page1();
    if (IsDigits(page1)) {
        page1 = digitsKey(page1, m_useLocatorFormatPriority);
    } else if (!page1.isEmpty()) {
        StyleDecoder D;
        D.SetTarnText(page1, TarnTextbox::soBreakOnWordAndNumberBoundriesSegsOnly);
        if (m_useLocatorFormatPriority) PriorityMarks(D);
        PrepareRuns(D, seekSort);
        PageNumberKeys(D);
        // The whole key's preparation below, done here already for this part (it works run by
        // run, but for the parenthesised stretch, which may span parts).
        if (!m_ignoreTextInParens) PrepareRuns(D, seekSort);
        page1 = m_ignoreTextInParens ? Written(D) : Prepared(D);
    }
    QString part2;
    if (IsDigits(locs.Page2())) {
        part2 = digitsKey(locs.Page2(), false) + prefix2 + suffix2;
    } else if (!locs.Page2().isEmpty()) {
        StyleDecoder D;
        D.SetTarnText(locs.Page2(), TarnTextbox::soBreakOnWordAndNumberBoundriesSegsOnly);
        PageNumberKeys(D);
        PrepareRuns(D, seekSort);
        part2 = Prepared(D) + prefix2 + suffix2;
    } else if (!prefix2.isEmpty() || !suffix2.isEmpty()) {
        part2 = ValueKey(0) + prefix2 + suffix2;
    }
    const QString key = labels + u' ' + page1 + prefix1 + suffix1 + part2;
    if (!m_ignoreTextInParens && !key.contains(u'/')) return key;
    StyleDecoder D;
    D.SetTarnText(key);
    PrepareRuns(D, seekSort);
    return RemoveHiddenTextCodes(Prepared(D));
}

QString Sorting::LabelKey(const QString& label, int section) const {
    StyleDecoder D;
    D.SetTarnText(label);
    const QString text = platform::LCase(platform::Trim(D.Text()));
    switch (SectionSettings(section).DataType()) {
    case dtNumber: {
        // Every digit of a finite value, however large, so that no label overflows.
        double value = 0;
        const bool number = platform::TryTextToNumber(text, value) && value >= 0;
        const double whole = number ? platform::RoundHalfEven(value) : 0;
        return RunSteps::HiddenText(NumberKey(QString::number(whole > 0 ? whole : 0.0, 'f', 0)));
    }
    case dtAlpha:
        PrepareRuns(D, true);
        return Prepared(D);
    case dtRoman:
        return RunSteps::HiddenText(ValueKey(RomanValue(text)));
    case dtYear: {
        const bool year = text.size() < 5 && IsDigits(text);
        return RunSteps::HiddenText(ZeroPadded(year ? text.toInt() : 0, 4));
    }
    case dtMonth:
        return RunSteps::HiddenText(ZeroPadded(MonthOfName(text), 2));
    case dtDay: {
        for (const Weekday& w : kWeekdays)
            if (text == QStringView(w.name)) return RunSteps::HiddenText(QString(QChar(w.day)));
        return RunSteps::HiddenText(QStringLiteral("0"));
    }
    case dtMixed:
    default:
        DateStep(D, DateMode::Locator);
        PageNumberKeys(D);
        if (m_sortRoman) RomanRunKeys(D);
        PrepareRuns(D, true);
        return Prepared(D);
    }
}

QString Sorting::AffixKey(const QString& text, bool prefix) const {
    if (text.isEmpty()) return QString();
    StyleDecoder D;
    D.SetTarnText(text, TarnTextbox::soBreakOnWordAndNumberBoundriesSegsOnly);
    if (prefix) DateStep(D, DateMode::Locator);
    PageNumberKeys(D);
    if (m_sortRoman) RomanRunKeys(D);
    PrepareRuns(D, true);
    return Prepared(D);
}

void Sorting::PriorityMarks(StyleDecoder& D) const {
    for (int i = 1; i <= D.SegmentCount(); ++i) {
        const iStyle style = *D.Segments()->Item(i)->Style();
        const auto mark = [&](stFormatPriorities priority) {
            RunSteps::InsertAfter(D, i, QString::number(m_formatPriorities[priority]),
                                  RunSteps::HiddenStyle());
            ++i;
        };
        if (!style.Bold() && !style.Italic() && !style.Underline()) mark(stPlain);
        if (style.Bold()) mark(stBold);
        if (style.Italic()) mark(stItalic);
        if (style.Underline()) mark(stUnderline);
    }
}

void Sorting::PageNumberKeys(StyleDecoder& D) {
    for (int i = 1; i <= D.SegmentCount(); ++i) {
        const SegmentPtr run = D.Segments()->Item(i);
        if (!IsDigits(run->Text()) || RunSteps::IsSortOrNoteText(*run->Style())) continue;
        RunSteps::MarkIgnored(*run);
        RunSteps::InsertAfter(D, i, NumberKey(run->Text()), RunSteps::HiddenStyle());
        ++i;
    }
}

void Sorting::RomanRunKeys(StyleDecoder& D) {
    for (int i = 1; i <= D.SegmentCount(); ++i) {
        const SegmentPtr run = D.Segments()->Item(i);
        const qint32 value = RomanValue(run->Text());
        if (value <= 0 || run->Style()->Ignored() || run->Style()->Note()) continue;
        RunSteps::MarkIgnored(*run);
        RunSteps::InsertAfter(D, i, QStringLiteral("  "), iStyle());
        RunSteps::InsertAfter(D, i + 1, ValueKey(value), RunSteps::HiddenStyle());
        i += 2;
    }
}

} // namespace Galley
