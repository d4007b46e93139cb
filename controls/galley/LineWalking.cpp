#include "controls/galley/LineWalking.h"

#include "controls/galley/EntryGathering.h"
#include "controls/galley/GalleyState.h"

#include <algorithm>

namespace Galley {

std::vector<QString> LineWalking::Path() const {
    std::vector<QString> path(size_t(m_s.mSubheadingLevels) + 1);
    for (size_t l = 0; l < path.size(); ++l)
        path[l] = m_s.source.QueryField(qint16(l + 1));
    return path;
}

bool LineWalking::IsLocator(const QString& Page) {
    return !Page.isEmpty() && !Page.left(4).toLower().startsWith(QStringLiteral("see "));
}

bool LineWalking::LevelsMatch(const std::vector<QString>& A, const std::vector<QString>& B,
                              qint32 Level) const {
    if (Level == hlUnknownLevel) Level = m_s.mSubheadingLevels;
    for (qint32 k = 0; k <= Level; ++k) {
        const QString a = size_t(k) < A.size() ? A[size_t(k)] : QString();
        const QString b = size_t(k) < B.size() ? B[size_t(k)] : QString();
        if (a != b) return false;
    }
    return true;
}

qint32 LineWalking::PreviousLine(qint32& RecNo, qint32& Level, bool& XrefLine) {
    RecordSource& src = m_s.source;
    if (!src.FindRecord(RecNo)) return 0;
    if (XrefLine) {
        XrefLine = false;
        --Level;
        return RecNo;
    }
    // Before a bottom paragraph: the deeper bottom paragraphs ending the same block, or the
    // block's last line.
    if (IsBottomLine(RecNo, Level))
        return LineEndingBlocks(LastRecordOfBlock(RecNo, Level - 1), Level, RecNo, Level, XrefLine);
    // A main heading that starts an alphabet section has the section label above it.
    QString label;
    if (Level == hlMainLevel && m_gathering.StartsSection(label)) {
        Level = hlSeparatorLevel;
        return RecNo;
    }
    std::vector<QString> a = Path();
    std::vector<QString> c(a.size());
    if (!src.MovePrevious()) c = Path();
    src.MoveNext();
    for (qint32 k = 5; k >= 0; --k) {
        if (Level == k + 1 && !LevelsMatch(a, c, k)) {
            Level = k;
            RecNo = src.QueryRecord();
            XrefLine = XrefLineAdjust(RecNo, Level);
            return RecNo;
        }
    }
    // A host that never answers the start of its records ends the walk after as many steps as
    // it holds records.
    const qint64 bound = qint64(qMax(0, src.QueryRecordCount())) + 1;
    for (qint64 step = 0; step < bound; ++step) {
        if (src.MovePrevious()) return -1;
        const std::vector<QString> b = Path();
        if (LevelsMatch(a, b, hlUnknownLevel)) continue;
        if (src.QueryBOF()) return -1;
        // The blocks that end here are those from the first level at which the paths differ.
        qint32 from = 0;
        while (from < qint32(a.size()) && a[size_t(from)] == b[size_t(from)])
            ++from;
        return LineEndingBlocks(src.QueryRecord(), from, RecNo, Level, XrefLine);
    }
    return -1;
}

qint32 LineWalking::LineEndingBlocks(qint32 Last, qint32 From, qint32& RecNo, qint32& Level,
                                     bool& XrefLine) {
    RecordSource& src = m_s.source;
    const qint32 lowest = m_gathering.RecordLowestLevel(Last);
    if (m_gathering.BottomPlacement()) {
        for (qint32 lv = qMax(From, 0); lv <= lowest; ++lv) {
            BottomGroup group;
            if (!m_gathering.BottomXrefGroupAt(Last, lv, group)) continue;
            RecNo = group.Items.front().RecNo;
            Level = lv + 1;
            XrefLine = false;
            src.FindRecord(RecNo);
            return RecNo;
        }
        src.FindRecord(Last);
    }
    // The first record of Last's group.
    const std::vector<QString> a = Path();
    const qint64 bound = qint64(qMax(0, src.QueryRecordCount())) + 1;
    for (qint64 step = 0; step < bound; ++step) {
        if (src.MovePrevious()) break;
        if (!LevelsMatch(a, Path(), hlUnknownLevel)) break;
    }
    src.MoveNext();
    RecNo = src.QueryRecord();
    Level = lowest;
    XrefLine = XrefLineAdjust(RecNo, Level);
    return RecNo;
}

bool LineWalking::IsBottomLine(qint32 RecNo, qint32 Level) {
    if (Level < 1 || !m_gathering.BottomPlacement()) return false;
    if (m_gathering.RecordLowestLevel(RecNo) != Level - 1) return false;
    BottomGroup group;
    const bool bottom = m_gathering.BottomXrefGroupAt(RecNo, Level - 1, group) &&
                        std::any_of(group.Items.begin(), group.Items.end(),
                                    [&](const LocatorItem& item) { return item.RecNo == RecNo; });
    m_s.source.FindRecord(RecNo);
    return bottom;
}

qint32 LineWalking::LastRecordOfBlock(qint32 RecNo, qint32 Level) {
    RecordSource& src = m_s.source;
    if (!src.FindRecord(RecNo)) return RecNo;
    const std::vector<QString> p = Path();
    qint32 last = RecNo;
    const qint64 bound = qint64(qMax(0, src.QueryRecordCount())) + 1;
    for (qint64 step = 0; step < bound; ++step) {
        if (src.MoveNext()) break;
        if (!LevelsMatch(p, Path(), Level)) break;
        last = src.QueryRecord();
    }
    return last;
}

bool LineWalking::XrefLineAdjust(qint32 RecNo, qint32& Level) {
    RecordSource& src = m_s.source;
    if (!src.FindRecord(RecNo)) return false;
    // As the line building places them: a "see" reference as a subheading, "see also"
    // references at the top, whether or not the heading has locators; not for an orphan, whose
    // references are run in.
    const iCrossRefInfo* see = m_s.XrefSettings(Level, false);
    const iCrossRefInfo* seeAlso = m_s.XrefSettings(Level, true);
    const bool seeLine = see && see->Placement() == Xrefs_AsSubheading;
    const bool seeAlsoLine = seeAlso && seeAlso->Placement() == Xrefs_Top;
    bool answer = false;
    HeadingRecords heading;
    if ((seeLine || seeAlsoLine) && Level == m_gathering.RecordLowestLevel(RecNo) &&
        m_gathering.CollectHeadingRecords(RecNo, Level, heading) &&
        !m_gathering.IsOrphan(heading, Level) &&
        ((seeLine && heading.HasSee) || (seeAlsoLine && heading.HasSeeAlso))) {
        ++Level;
        answer = true;
    }
    src.FindRecord(RecNo);
    return answer;
}

bool LineWalking::GroupHasLocatorRecord(qint32 RecNo) {
    RecordSource& src = m_s.source;
    if (!src.FindRecord(RecNo)) return false;
    const std::vector<QString> p = Path();
    const qint64 bound = qint64(qMax(0, src.QueryRecordCount())) + 1;
    for (qint64 step = 0; step < bound; ++step) {
        if (IsLocator(src.QueryField(11))) return true;
        if (src.MoveNext()) break;
        if (!LevelsMatch(p, Path(), hlUnknownLevel)) break;
    }
    src.FindRecord(RecNo);
    return false;
}

qint32 LineWalking::NextLine(qint32 RecNo, qint32& Level, bool& XrefLine, bool& Flag) {
    if (!m_s.source.FindRecord(RecNo)) return 0;
    const auto& lines = m_s.mPreview;
    const qint32 current = m_s.mCurPos.LineIndex;
    if (current < 0 || current + 1 >= qint32(lines.size())) return -2;
    m_s.mCurPos.LineIndex = current + 1;
    const LineRecord& line = lines[size_t(current + 1)];
    Level = line.Level;
    XrefLine = line.XrefBelowHeading;
    Flag = line.HasOrphanXref;
    return line.RecNo;
}

} // namespace Galley
