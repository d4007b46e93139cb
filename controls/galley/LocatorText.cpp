#include "controls/galley/LocatorText.h"

#include "controls/galley/GalleyState.h"
#include "controls/galley/HeadingText.h"
#include "controls/galley/OutputCodes.h"
#include "platform/runtime/Error.h"

namespace Galley {

QString LocatorText::ProcessLocators(std::vector<LocatorItem>& Items, bool OrphanXref) const {
    QString result;
    Locators& list = *m_s.mLocatorList;
    cLocators& locs = *m_s.mLocators;
    const iLocatorInfo& info = *m_s.mLocatorInfo;
    list.Clear();
    for (const LocatorItem& item : Items) {
        if (item.Kind != ltpage || item.Text.isEmpty()) continue;
        try {
            locs.SeparateLocator(item.Text);
            const bool range = !locs.Page2().isEmpty() || !locs.Page2Prefix().isEmpty();
            list.Add(item.Text, locs.SectionLabelsOf(), locs.Page1(), locs.Page1Prefix(),
                     locs.Page1Suffix(), locs.IsRomanPage(), range ? locs.Page2() : QString(),
                     range ? locs.Page2Prefix() : QString(), range ? locs.Page2Suffix() : QString(),
                     range && locs.DashStyle() ? locs.DashStyle()->All() : QString());
        } catch (const platform::Error&) {
            // A locator that cannot be parsed is left out; the others are written.
        }
    }
    const int n = list.Count();
    if (n == 0) return QString();
    locs.ResetSectionLabelMemory();
    for (int i = 1; i <= n; ++i) {
        const Locator& item = list.At(i);
        if (i > 1) {
            const SectionLabels& labels = item.SectionsArray();
            const SectionLabels& prev = list.At(i - 1).SectionsArray();
            if (labels[1] != prev[1])
                result += FormatSeparator(result, info.SectionInfo(1)->Separator());
            else if (labels[2] != prev[2])
                result += FormatSeparator(result, info.SectionInfo(2)->Separator());
            else
                result += FormatSeparator(result, info.Separator());
        } else if (!OrphanXref) {
            if (info.RightAlignLocators())
                result += m_s.Printing() ? QStringLiteral("\\tab ") : QStringLiteral(" ");
            else
                result += info.Leader();
        }
        switch (item.Run()) {
        case NotARange:
            locs.SetLocator(item.Page(), item.Head(), item.Tail(), item.SectionsArray());
            locs.AppendLocator(result);
            if (!info.IgnoreDuplicates() && item.Count() >= 2)
                result += QStringLiteral("(%1)").arg(item.Count());
            break;
        case StartOfRange: {
            const Locator& start = item;
            int j = i;
            while (j < n && list.At(j).Run() != EndOfRange)
                ++j;
            const Locator& end = list.At(j);
            i = j;
            locs.SetLocator(start.Page(), start.Head(), start.Tail(), start.SectionsArray());
            locs.SetLocator2(end.Page(), end.Head(), end.Tail(), end.DashStyle());
            if (!start.IsRoman()) locs.ConflatePageRange();
            locs.AppendLocator(result);
            break;
        }
        case EndOfRange:
            // An end without a start: left out, and said once the run is over.
            m_s.Notice(QStringLiteral("An invalid condition occurred in subroutine: "
                                      "ProcessLocators"));
            break;
        }
    }
    result = m_s.ApplyLocatorTranslations(result);
    result = OutputCodes::RtfEscape(result, 1);
    if (m_s.Printing()) result = Sorting::RemoveNoteText(result);
    return result;
}

QString LocatorText::BuildSeeText(std::vector<LocatorItem>& Items, bool& Flag, int Level) const {
    return BuildXrefText(Items, Flag, Level, ltSee);
}

QString LocatorText::BuildSeeAlsoText(std::vector<LocatorItem>& Items, bool& Flag,
                                      int Level) const {
    return BuildXrefText(Items, Flag, Level, ltSeeAlso);
}

QString LocatorText::BuildXrefText(std::vector<LocatorItem>& Items, bool& Flag, int Level,
                                   gleLocatorTypes Kind) const {
    QString result;
    Flag = false;
    bool first = true;
    if (m_s.mLocatorInfo->IgnoreDuplicates()) {
        // An item equal to the one before it is cleared; the next is compared with the text
        // it had, which the one before it still holds.
        QString prev = QStringLiteral("___");
        for (LocatorItem& item : Items) {
            if (item.Text == prev)
                item.Text.clear();
            else
                prev = item.Text;
        }
    }
    for (const LocatorItem& item : Items) {
        if (item.Text.isEmpty() || item.Kind != Kind) continue;
        QString t =
            m_headings.FormatCrossRefTarget(item.Text, Level, Kind == ltSeeAlso, first, Flag);
        if (m_s.mOutputFormat == PresetHTML && m_s.Printing())
            t = m_headings.HtmlTargetLink(t, item.Text);
        if (first) {
            result = m_s.ApplyLocatorTranslations(t);
            first = false;
        } else {
            result += m_s.mLocatorInfo->CrossRefSeparator() + m_s.ApplyLocatorTranslations(t);
        }
    }
    if (m_s.Printing()) result = Sorting::RemoveNoteText(result);
    return result;
}

QString LocatorText::FormatSeparator(const QString& PrecedingText, const QString& Separator) const {
    if (!m_s.mLocatorInfo->SepsTakeOnFormatting()) return Separator;
    QString separator = Separator;
    QString spaces;
    while (separator.endsWith(u' ')) {
        separator.chop(1);
        spaces += u' ';
    }
    QString preceding = PrecedingText;
    while (preceding.size() >= 3) {
        const QString code = preceding.right(3);
        if (!TarnTextbox::TarnText::IsTarnCode(code, TarnTextbox::sfAll)) break;
        if (code == u"/b0")
            separator = "/b1" + separator + "/b0";
        else if (code == u"/i0")
            separator = "/i1" + separator + "/i0";
        else if (code == u"/u0")
            separator = "/u1" + separator + "/u0";
        else
            break;
        preceding.chop(3);
    }
    return separator + spaces;
}

} // namespace Galley
