// Forming the held locator back into coded text, printed or as typed.
#include "core/format/Numerals.h"
#include "core/format/Sorting.h"
#include "core/format/TextCase.h"
#include "core/format/cLocators.h"
#include "core/text/StyleDecoder.h"
#include "platform/runtime/Strings.h"

#include <algorithm>

namespace Galley {

using TarnTextbox::iStyle;
using TarnTextbox::SegmentPtr;
using TarnTextbox::StyleDecoder;

namespace {

// Wraps a text in the codes of a style's bold (innermost), italic, underline, small capitals
// and strikethrough.
QString WrapInStyle(const QString& text, const iStyle& style) {
    QString result = text;
    const auto wrap = [&result](bool on, const char* on_, const char* off) {
        if (on) result = QLatin1String(on_) + result + QLatin1String(off);
    };
    wrap(style.Bold(), "/b1", "/b0");
    wrap(style.Italic(), "/i1", "/i0");
    wrap(style.Underline(), "/u1", "/u0");
    wrap(style.SmallCaps(), "/c1", "/c0");
    wrap(style.StrikeThru(), "/k1", "/k0");
    return result;
}

QString Capitalised(const QString& label, iTextCases capitalization) {
    switch (capitalization) {
    case iTextCases::tcInitialCap:
        return TextCase::ToAutoInitialCap(label);
    case iTextCases::tcUppercase:
        return TextCase::ToUpper(label, 0, 0);
    case iTextCases::tcLowercase:
        return TextCase::ToLower(label, 0, 0);
    case iTextCases::tcTitleCase:
        return TextCase::ToLabelTitleCase(label, 0, 0);
    default:
        return label;
    }
}

} // namespace

QString cLocators::FormLocator(bool InputMode, bool DontFormatDash) {
    QString result;
    FormLocatorInto(result, InputMode, DontFormatDash);
    return result;
}

void cLocators::AppendLocator(QString& Out) {
    FormLocatorInto(Out, false, false);
}

void cLocators::FormLocatorInto(QString& out, bool InputMode, bool DontFormatDash) {
    QString dash;
    if (InputMode) {
        ResetSectionLabelMemory();
        dash = QStringLiteral("-");
    } else {
        SortingObject();
        dash = m_dash;
    }
    if (m_expandRanges) ExpandPage2();
    if (m_page1Val == 0 && dash == u" to ") dash = QStringLiteral("-");
    QString labels;
    if (InputMode) {
        for (int i = 1; i <= 9; ++i) {
            const iSectionInfo& section = SectionRef(i);
            if (section.Enabled() && !m_labels[i].isEmpty())
                labels += m_labels[i] + WrapInStyle(section.InputDelim(), DelimiterStyle(i));
        }
    } else {
        labels = FormSectionLabels(true);
    }
    const auto append = [&out](const auto&... parts) { ((out += parts), ...); };
    append(m_prefix, labels, m_page1Prefix, m_page1, m_page1Suffix, m_suffix);
    if (!m_page2.isEmpty() || !m_page2Prefix.isEmpty()) {
        // Only a range writes the dash, in the style of the hyphen it was typed with.
        if (!DontFormatDash) {
            const QString record = DashStyleObject().All();
            if (dash != m_formedDashText || record != m_formedDashStyle) {
                m_formedDashText = dash;
                m_formedDashStyle = record;
                StyleDecoder D;
                D.SetTarnText(dash);
                for (const SegmentPtr& run : *D.Segments())
                    run->Style()->SetAll(record);
                m_formedDash = D.TarnText();
            }
            dash = m_formedDash;
        }
        const QString labels2 = InputMode ? QString() : FormSectionLabels(false);
        append(dash, m_prefix, labels2, m_page2Prefix, m_page2, m_page2Suffix, m_suffix);
    }
}

// The printed labels: capitalised and formatted by their sections, a label hidden where its
// section hides repeats and it repeats the last first page's label without a higher section
// changing. A first page's labels become the memory.
QString cLocators::FormSectionLabels(bool firstPage) {
    const Galley::Sorting& sorting = SortingObject();
    // Most locators have no labels: nothing is written, and the memory holds none.
    if (std::all_of(m_labels.begin() + 1, m_labels.end(),
                    [](const QString& label) { return label.isEmpty(); })) {
        if (firstPage)
            for (QString& label : m_labelMemory)
                label.clear();
        return QString();
    }
    SectionLabels copies;
    for (int i = 1; i <= 9; ++i) {
        if (m_labels[i].isEmpty()) continue;
        const iSectionInfo& section = SectionRef(i);
        copies[i] =
            WrapInStyle(Capitalised(m_labels[i], section.Capitalization()), *section.Format());
    }
    for (int i = 9; i >= 1; --i) {
        const iSectionInfo& section = SectionRef(i);
        const bool hides = section.HideRepeated() && (!firstPage || !section.InPageRunsOnly());
        if (hides &&
            sorting.RemoveFormatCodes(m_labelMemory[i]) == sorting.RemoveFormatCodes(m_labels[i]) &&
            !HigherSectionChanged(i))
            copies[i].clear();
    }
    QString result;
    for (int i = 1; i <= 9; ++i) {
        if (copies[i].isEmpty()) continue;
        const iSectionInfo& section = SectionRef(i);
        result += section.Prefix() + copies[i] + section.Suffix() +
                  WrapInStyle(section.OutputDelim(), DelimiterStyle(i));
    }
    if (firstPage)
        for (int i = 1; i <= 9; ++i)
            m_labelMemory[i] = sorting.RemoveFormatCodes(m_labels[i]);
    return result;
}

bool cLocators::HigherSectionChanged(int section) const {
    const Galley::Sorting& sorting = SortingObject();
    for (int j = 1; j < section; ++j)
        if (sorting.RemoveFormatCodes(m_labelMemory[j]) != sorting.RemoveFormatCodes(m_labels[j]))
            return true;
    return false;
}

void cLocators::ResetSectionLabelMemory() {
    m_labelMemory = {};
}

// An abbreviated second page gets the leading digits of the first page back ("123-5" becomes
// "123-125"); a zero prefix that only stood for those digits goes.
void cLocators::ExpandPage2() {
    if (m_page1.isEmpty() || m_page2.isEmpty()) return;
    StyleDecoder first, second;
    first.SetTarnText(m_page1);
    second.SetTarnText(m_page2);
    if (first.SegmentCount() == 0 || second.SegmentCount() == 0) return;
    const QString a = first.Segments()->Item(1)->Text();
    const SegmentPtr run = second.Segments()->Item(1);
    const QString b = run->Text();
    if (b.size() < a.size()) {
        run->SetText(a.left(a.size() - b.size()) + b);
        m_page2 = second.TarnText();
        m_page2Val = PageNumberValue(run->Text());
    }
    StyleDecoder prefix;
    prefix.SetTarnText(m_page2Prefix);
    const QString zeros = prefix.Text();
    if ((zeros == u"0" || zeros == u"00") && m_page2Prefix.size() + m_page2.size() > m_page1.size())
        m_page2Prefix.clear();
}

bool cLocators::PageRangeIsValid() const {
    if (m_page2Val == 0) return true;
    if (m_page2Val < m_page1Val) return false;
    if (m_page2Val == m_page1Val)
        return !m_page2Suffix.isEmpty() && platform::StrComp(m_page2Suffix, m_page1Suffix) > 0;
    return true;
}

bool cLocators::ProcessAttribute(const QString& Attr) {
    if (Attr.size() != 3 || Attr[0] != u'/') return false;
    const QChar letter = Attr[1];
    const QChar digit = Attr[2];
    const auto count = [&](qint16& counter) {
        if (digit == u'1')
            ++counter;
        else if (digit == u'0')
            --counter;
        else
            return false;
        return true;
    };
    const auto flag = [&](bool& value) {
        if (digit != u'0' && digit != u'1') return false;
        value = digit == u'1';
        return true;
    };
    switch (letter.unicode()) {
    case u'b':
        return count(m_boldCount);
    case u'i':
        return count(m_italicCount);
    case u'u':
        return count(m_underlineCount);
    case u'p':
        return flag(m_superscript);
    case u's':
        return flag(m_subscript);
    case u'c':
        return flag(m_smallCaps);
    case u'f':
        if (digit < u'0' || digit > u'9') return false;
        if (digit == u'0')
            m_fontFlags.fill(false);
        else
            m_fontFlags[digit.unicode() - u'0'] = true;
        return true;
    case u'y':
        if (digit < u'0' || digit > u'3') return false;
        if (digit == u'0')
            m_colourFlags.fill(false);
        else
            m_colourFlags[digit.unicode() - u'0'] = true;
        return true;
    default:
        return false;
    }
}

} // namespace Galley
