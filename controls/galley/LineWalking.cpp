#include "controls/galley/LineWalking.h"

#include "controls/galley/EntryGathering.h"
#include "controls/galley/GalleyState.h"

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
    bool parent = false;
    for (qint32 k = 5; k >= 0; --k) {
        if (Level == k + 1 && !LevelsMatch(a, c, k)) {
            Level = k;
            parent = true;
            break;
        }
    }
    if (!parent) {
        // A host that never answers the start of its records ends the walk after as many
        // steps as it holds records.
        const qint64 bound = qint64(qMax(0, src.QueryRecordCount())) + 1;
        qint64 step = 0;
        for (; step < bound; ++step) {
            if (src.MovePrevious()) break;
            if (!LevelsMatch(a, Path(), hlUnknownLevel)) {
                Level = m_gathering.RecordLowestLevel(src.QueryRecord());
                break;
            }
        }
        if (step == bound || src.QueryBOF()) return -1;
        // The first record of that group.
        a = Path();
        for (step = 0; step < bound; ++step) {
            if (src.MovePrevious()) break;
            if (!LevelsMatch(a, Path(), hlUnknownLevel)) break;
        }
        src.MoveNext();
    }
    RecNo = src.QueryRecord();
    XrefLine = XrefLineAdjust(RecNo, Level);
    return RecNo;
}

bool LineWalking::XrefLineAdjust(qint32 RecNo, qint32& Level) {
    RecordSource& src = m_s.source;
    if (!src.FindRecord(RecNo)) return false;
    bool answer = false;
    const QString page = src.QueryField(11).toLower();
    if (page.startsWith(QStringLiteral("see ")) && Level == m_gathering.RecordLowestLevel(RecNo)) {
        const bool seeAlso = page.startsWith(QStringLiteral("see also "));
        const int sub = Level > 0 ? 2 : 0;
        const XrefPlacement placement = m_s.XrefInfo(sub + (seeAlso ? 1 : 0)).Placement();
        if (placement == (seeAlso ? Xrefs_Top : Xrefs_AsSubheading) &&
            !GroupHasLocatorRecord(RecNo)) {
            ++Level;
            answer = true;
        }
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
