// Parsing one locator into its parts, and putting parts into the object.
#include "core/format/cLocators.h"

#include "core/format/CommonCode.h"
#include "core/format/Numerals.h"
#include "core/format/RunSteps.h"
#include "core/format/Sorting.h"
#include "core/text/CodeSet.h"
#include "core/text/StyleDecoder.h"
#include "platform/runtime/Error.h"
#include "platform/runtime/Strings.h"

#include <algorithm>

namespace Galley {

using TarnTextbox::iStyle;
using TarnTextbox::SegmentPtr;
using TarnTextbox::StyleDecoder;

namespace {

const QString kCLocatorsSource = QStringLiteral("cLocators");

// Stands for the hyphen of a note range ("45nn3-5", notes 3 to 5 on page 45) while the locator
// is parsed, so that it is never taken for the range dash; the parts get the hyphen back.
constexpr QChar kNoteRangeHyphen = QChar(0xE000);

qint16 Count16(qsizetype count) {
    return qint16(std::clamp<qsizetype>(count, 0, 32767));
}

qsizetype PlainLength(const StyleDecoder& D) {
    qsizetype length = 0;
    for (const SegmentPtr& run : *D.Segments())
        length += run->Text().size();
    return length;
}

// A text without "/" holds no codes and no escapes: it is one plain run.
bool IsPlain(const QString& text) {
    return !text.contains(u'/');
}

bool IsNumericPageText(const QString& text) {
    const QString trimmed = platform::RTrim(text);
    if (trimmed.contains(u'e')) return false;
    if (IsPlain(trimmed)) return trimmed.isEmpty() || IsDigits(trimmed);
    StyleDecoder D;
    D.SetTarnText(trimmed);
    for (const SegmentPtr& run : *D.Segments())
        if (!IsDigits(run->Text())) return false;
    return true;
}

// Whether the text starts with "see ", in any case.
bool StartsWithSee(QStringView text) {
    return text.size() >= 4 && platform::LCaseChar(text[0]) == u's' &&
           platform::LCaseChar(text[1]) == u'e' && platform::LCaseChar(text[2]) == u'e' &&
           platform::LCaseChar(text[3]) == u' ';
}

// The length of the number at `from`: its digits, or 0 where none starts there or the first is
// a zero (a leading zero belongs to the prefix).
qsizetype NumberLength(QStringView text, qsizetype from) {
    if (from >= text.size() || text[from] == u'0') return 0;
    qsizetype end = from;
    while (end < text.size() && TarnTextbox::IsDigit(text[end]))
        ++end;
    return end - from;
}

} // namespace

cLocators::cLocators() {
    Class_Initialize();
}

cLocators::~cLocators() = default;

void cLocators::Class_Initialize() {
    m_combineRuns = false;
    m_consumePagesInRange = true;
    m_expandRanges = false;
    m_isCrossReference = false;
    m_isRomanPage = false;
    m_page1Prefix.clear();
    m_page1Suffix.clear();
    m_page2Prefix.clear();
    m_page2Suffix.clear();
    m_prefix.clear();
    m_suffix.clear();
    m_pageRangeStyle = rNone;
    m_dash = QStringLiteral("-");
    m_page1.clear();
    m_page2.clear();
    m_page1Val = 0;
    m_page2Val = 0;
    m_labels = {};
    m_chicagoRules = {
        {101, 109, coRepeat100sAnd1000sAnd10000s, 1, coChangedPart},
        {1001, 1009, coRepeat100sAnd1000s, 1, coChangedPartUnlessOnlyOneSameDigit},
        {1110, 1199, coRepeat100sAnd1000s, 2, coChangedPartUnlessOnlyOneSameDigit},
        {110, 199, coRepeat100sAnd1000sAnd10000s, 2, coChangedPart},
    };
    m_chicago2Rules = {
        {101, 109, coRepeat100sAnd1000sAnd10000s, 1, coChangedPart},
        {110, 199, coRepeat100sAnd1000sAnd10000s, 2, coChangedPart},
    };
}

Galley::Sorting& cLocators::SortingObject() const {
    if (!m_sorting)
        platform::Raise(platform::errObjectNotSet, kCLocatorsSource,
                        QStringLiteral("The locator parser has no sorting object."));
    return *m_sorting;
}

std::shared_ptr<iSectionInfo> cLocators::Section(qint32 Index) {
    if (Index < 1 || Index > 9) return nullptr;
    if (!m_sections[Index]) m_sections[Index] = std::make_shared<iSectionInfo>();
    return m_sections[Index];
}

iSectionInfo& cLocators::SectionRef(int Index) {
    std::shared_ptr<iSectionInfo>& section = m_sections[Index];
    if (!section) section = std::make_shared<iSectionInfo>();
    return *section;
}

iStyle& cLocators::DelimiterStyle(int section) {
    std::unique_ptr<iStyle>& style = m_delimiterStyles[section];
    if (!style) style = std::make_unique<iStyle>();
    return *style;
}

iStyle& cLocators::DashStyleObject() {
    if (!m_dashStyle) m_dashStyle = std::make_shared<iStyle>();
    return *m_dashStyle;
}

QString cLocators::SectionLabel1(qint32 Index) const {
    if (Index < 1 || Index > 9) platform::Raise(platform::errSubscriptOutOfRange, kCLocatorsSource);
    return m_labels[Index];
}

void cLocators::SetSectionLabel1(qint32 Index, const QString& value) {
    if (Index < 1 || Index > 9) platform::Raise(platform::errSubscriptOutOfRange, kCLocatorsSource);
    m_labels[Index] = value;
}

void cLocators::SetPage1(const QString& value) {
    const Galley::Sorting& sorting = SortingObject();
    m_page1 = value;
    m_page1Val = PageNumberValue(sorting.RemoveFormatCodes(value));
}

void cLocators::SetPage2(const QString& value) {
    const Galley::Sorting& sorting = SortingObject();
    m_page2 = value;
    m_page2Val = PageNumberValue(sorting.RemoveFormatCodes(value));
}

void cLocators::SetPage1Val(qint32 value) {
    m_page1Val = value;
    if (!m_page1.isEmpty()) m_page1 = WithFirstRunText(m_page1, QString::number(value));
}

void cLocators::SetPage2Val(qint32 value) {
    m_page2Val = value;
    if (!m_page2.isEmpty()) m_page2 = WithFirstRunText(m_page2, QString::number(value));
}

QString cLocators::WithFirstRunText(const QString& page, const QString& text) {
    StyleDecoder D;
    D.SetTarnText(page);
    if (D.SegmentCount() == 0) return page;
    D.Segments()->Item(1)->SetText(text);
    return D.TarnText();
}

void cLocators::SetLocator(const QString& Page, const QString& Prefix, const QString& Suffix,
                           const SectionLabels& SectionLabels_) {
    for (int i = 1; i <= 9; ++i)
        m_labels[i] = SectionLabels_[i];
    SetPage1(Page);
    m_page1Prefix = Prefix;
    m_page1Suffix = Suffix;
    SetPage2(QString());
    m_page2Prefix.clear();
    m_page2Suffix.clear();
}

void cLocators::SetLocator2(const QString& Page, const QString& Prefix, const QString& Suffix,
                            const QString& DashStyle_) {
    SetPage2(Page);
    m_page2Prefix = Prefix;
    m_page2Suffix = Suffix;
    DashStyleObject().SetAll(DashStyle_);
}

SeparatedLocator cLocators::Separated(const QString& Text) {
    SeparateLocator(Text);
    return {m_labels,   m_page1,       m_page1Prefix,     m_page1Suffix,
            m_page2,    m_page2Prefix, m_page2Suffix,     m_page1Val,
            m_page2Val, m_isRomanPage, m_isCrossReference};
}

void cLocators::SeparateLocator(const QString& Text) {
    m_page1.clear();
    m_page2.clear();
    m_page1Prefix.clear();
    m_page1Suffix.clear();
    m_page2Prefix.clear();
    m_page2Suffix.clear();
    for (QString& label : m_labels)
        label.clear();
    m_page1Val = 0;
    m_page2Val = 0;
    m_isRomanPage = false;
    m_isCrossReference = false;
    if (Text.isEmpty()) return;
    // Only the start of the text can name a cross-reference ("see " also starts "see also ").
    m_isCrossReference = StartsWithSee(Text);
    DashStyleObject().Initialize();
    if (m_isCrossReference) return;
    SortingObject();
    if (SeparatePlainNumbers(Text)) return;

    QString text = Text;
    const qsizetype notes = text.indexOf(u"nn");
    const qsizetype lastHyphen = text.lastIndexOf(u'-');
    const bool noteRange = notes >= 0 && notes < lastHyphen;
    if (noteRange) text[lastHyphen] = kNoteRangeHyphen;

    if (!text.contains(u'-')) {
        m_page1 = text;
    } else if (IsPlain(text)) {
        // Without codes every hyphen is a run of its own: the first one is the range dash.
        const qsizetype dash = text.indexOf(u'-');
        m_page1 = text.left(dash);
        m_page2 = text.mid(dash + 1);
    } else {
        StyleDecoder D;
        D.SetTarnText(text);
        for (int i = 1; i <= D.SegmentCount(); ++i) {
            const SegmentPtr run = D.Segments()->Item(i);
            if (run->Text() != u"-") continue;
            m_page1 = RunSteps::RunsText(D, 1, i - 1);
            m_page2 = RunSteps::RunsText(D, i + 1, D.SegmentCount());
            DashStyleObject().SetAll(run->Style()->All());
            break;
        }
    }
    SplitSectionLabels();
    SplitPage(m_page1, m_page1Prefix, m_page1Suffix);
    MoveLeadingZerosToPrefix(m_page1, m_page1Prefix);
    if (!m_page2.isEmpty()) {
        m_page2 = DropPage2SectionLabels(m_page2);
        SplitPage(m_page2, m_page2Prefix, m_page2Suffix);
        MoveLeadingZerosToPrefix(m_page2, m_page2Prefix);
    }
    if (noteRange) {
        for (QString* part :
             {&m_page1, &m_page1Prefix, &m_page1Suffix, &m_page2, &m_page2Prefix, &m_page2Suffix})
            part->replace(kNoteRangeHyphen, u'-');
        for (int i = 1; i <= 9; ++i)
            m_labels[i].replace(kNoteRangeHyphen, u'-');
    }
    ComputeValues();
}

bool cLocators::SeparatePlainNumbers(const QString& text) {
    const qsizetype first = NumberLength(text, 0);
    if (first == 0) return false;
    qsizetype second = 0;
    if (first < text.size()) {
        if (text[first] != u'-') return false;
        second = NumberLength(text, first + 1);
        if (second == 0 || first + 1 + second != text.size()) return false;
    }
    if (AnySectionEnabled()) return false;
    if (second == 0) {
        m_page1 = text;
    } else {
        m_page1 = text.first(first);
        m_page2 = text.sliced(first + 1);
    }
    m_page1Val = PageNumberValue(m_page1);
    m_page2Val = PageNumberValue(m_page2);
    return true;
}

bool cLocators::AnySectionEnabled() {
    for (int i = 1; i <= 9; ++i)
        if (SectionRef(i).Enabled()) return true;
    return false;
}

void cLocators::SplitSectionLabels() {
    if (!AnySectionEnabled()) return;
    StyleDecoder D;
    D.SetTarnText(m_page1);
    TarnTextbox::SegmentCollection& runs = *D.Segments();
    for (int i = 1; i <= 9; ++i) {
        const iSectionInfo& section = SectionRef(i);
        if (!section.Enabled() || !D.TarnText().contains(section.InputDelim())) continue;
        for (int k = 1; k <= runs.Count(); ++k) {
            if (runs.Item(k)->Text() != section.InputDelim()) continue;
            m_labels[i] = RunSteps::RunsText(D, 1, k - 1);
            DelimiterStyle(i).SetAll(runs.Item(k)->Style()->All());
            for (int r = k; r >= 1; --r)
                runs.Remove(r);
            break;
        }
    }
    m_page1 = D.TarnText();
}

QString cLocators::DropPage2SectionLabels(const QString& page) {
    QString text = page;
    for (int i = 1; i <= 9; ++i) {
        const iSectionInfo& section = SectionRef(i);
        if (!section.Enabled() || !text.contains(section.InputDelim())) continue;
        StyleDecoder D;
        D.SetTarnText(text);
        TarnTextbox::SegmentCollection& runs = *D.Segments();
        for (int k = 1; k <= runs.Count(); ++k) {
            const SegmentPtr run = runs.Item(k);
            if (run->Text() != section.InputDelim() || run->Style()->Hidden() ||
                run->Style()->Ignored())
                continue;
            for (int r = k; r >= 1; --r)
                runs.Remove(r);
            text = D.TarnText();
            break;
        }
    }
    return text;
}

// The page number is the first number run that is neither hidden nor ignored; the text before
// it is the prefix, the text after it the suffix. A text without such a run is all prefix.
void cLocators::SplitPage(QString& page, QString& prefix, QString& suffix) const {
    if (IsNumericPageText(page)) return;
    if (IsPlain(page)) {
        // Plain text is one unstyled run, cut into maximal digit runs and the text between
        // them: the page is its first digit run.
        qsizetype start = 0;
        while (start < page.size() && !TarnTextbox::IsDigit(page[start]))
            ++start;
        if (start == page.size()) {
            prefix = page;
            page.clear();
            return;
        }
        qsizetype end = start;
        while (end < page.size() && TarnTextbox::IsDigit(page[end]))
            ++end;
        prefix = page.left(start);
        if (end < page.size()) suffix = page.mid(end);
        page = page.mid(start, end - start);
        return;
    }
    StyleDecoder D;
    D.SetTarnText(page, TarnTextbox::soBreakOnWordAndNumberBoundriesSegsOnly);
    // Runs hold an escaped code as its placeholder ("~/b1" as "<b1]"), which the number split
    // cuts into pieces: its digit is text of the prefix or suffix, never the page number.
    QString runTexts;
    for (const SegmentPtr& run : *D.Segments())
        runTexts += run->Text();
    qsizetype before = 0;
    bool found = false;
    for (const SegmentPtr& run : *D.Segments()) {
        if (IsDigits(run->Text()) && !run->Style()->Hidden() && !run->Style()->Ignored() &&
            !TarnTextbox::IsEscapePlaceholder(runTexts, before - 2)) {
            found = true;
            break;
        }
        before += run->Text().size();
    }
    if (found) {
        prefix = before > 0 ? CommonCode::StyledLeft(page, Count16(before)) : QString();
        page = CommonCode::StyledRight(page, Count16(PlainLength(D) - before));
    } else {
        prefix = page;
        page.clear();
    }
    D.SetTarnText(page, TarnTextbox::soBreakOnWordAndNumberBoundriesSegsOnly);
    if (D.SegmentCount() > 1) {
        const qsizetype first = D.Segments()->Item(1)->Text().size();
        if (IsPlain(page)) {
            suffix = page.mid(first);
            page.truncate(first);
            return;
        }
        suffix = CommonCode::StyledRight(page, Count16(PlainLength(D) - first));
        page = CommonCode::StyledLeft(page, Count16(first));
    }
}

void cLocators::MoveLeadingZerosToPrefix(QString& page, QString& prefix) {
    if (page.isEmpty()) return;
    if (IsPlain(page)) {
        qsizetype zeros = 0;
        while (zeros < page.size() && page[zeros] == u'0')
            ++zeros;
        prefix += page.left(zeros);
        page.remove(0, zeros);
        return;
    }
    StyleDecoder D;
    D.SetTarnText(page);
    TarnTextbox::SegmentCollection& runs = *D.Segments();
    if (runs.Count() == 0) {
        page = D.TarnText();
        return;
    }
    const SegmentPtr first = runs.Item(1);
    QString joined;
    for (const SegmentPtr& run : runs)
        joined += run->Text();
    while (runs.Count() > 1)
        runs.Remove(2);
    qsizetype zeros = 0;
    while (zeros < joined.size() && joined[zeros] == u'0')
        ++zeros;
    first->SetText(joined.mid(zeros));
    page = D.TarnText();
    if (zeros > 0) prefix += StyleDecoder::ApplyStyleToText(QString(zeros, u'0'), *first->Style());
}

void cLocators::ComputeValues() {
    const Galley::Sorting& sorting = SortingObject();
    if (sorting.SortRoman()) {
        const qint32 r1 = RomanValue(sorting.RemoveFormatCodes(m_page1Prefix));
        const qint32 r2 = RomanValue(sorting.RemoveFormatCodes(m_page2Prefix));
        if (m_page1.isEmpty() && m_page2.isEmpty() && r1 > 0 && r2 > 0) {
            m_isRomanPage = true;
            m_page1Val = r1;
            m_page2Val = r2;
            return;
        }
        if (m_page1.isEmpty() && r1 > 0) {
            m_isRomanPage = true;
            m_page1Val = r1;
            return;
        }
    }
    m_page1Val = PageNumberValue(sorting.RemoveFormatCodes(sorting.RemoveSortCodes(m_page1)));
    m_page2Val = PageNumberValue(sorting.RemoveFormatCodes(sorting.RemoveSortCodes(m_page2)));
}

} // namespace Galley
