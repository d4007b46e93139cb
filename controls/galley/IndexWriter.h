#pragma once

#include "controls/galley/GalleyTypes.h"

#include <QString>
#include <array>
#include <utility>
#include <vector>

namespace Galley {

struct GalleyState;
class OutputCodes;
class HeadingText;
class LocatorText;
class EntryGathering;

// Phases 2 and 3 of a generation: the entry lines become output lines (one per printed
// paragraph, cross-references placed), and the output lines are written with their prefixes,
// suffixes, section breaks and output codes.
class IndexWriter {
public:
    IndexWriter(GalleyState& state, const OutputCodes& codes, HeadingText& headings,
                const LocatorText& locators, EntryGathering& gathering)
        : m_s(state), m_codes(codes), m_headings(headings), m_locators(locators),
          m_gathering(gathering) {}

    void BuildOutputLines();
    // Entry lines whose see-also references stand alone get OrphanXref.
    void MarkOrphanXrefs();
    // One line record per paragraph of the gathered entry lines, cross-references placed. The
    // preview's lines also carry the heading codes (unless hidden), every locator item of their
    // entry line and the flags of their cross-reference placement; its bottom "see also"
    // paragraphs are asked of the host's records, so that a window starting inside a block
    // still ends it with its paragraph, and show the records of their references.
    // With LinesBeforeLast, the number of lines built before the last entry line's own.
    void BuildLines(std::vector<LineRecord>& Lines, bool Preview,
                    qint32* LinesBeforeLast = nullptr);
    void WriteOutputEntry();

    using Pending = std::array<QString, 7>;
    // The held-back bottom cross-reference texts at Level or deeper, deepest first.
    std::vector<std::pair<QString, int>> HoldBackPending(int Level, Pending& Held) const;

    bool PrefixConditionMet(int Condition, int LocatorCondition, int Level, int PrevLevel,
                            bool PrevHasPages, bool PrevIsXref, int LowestLevel,
                            bool NewLinePrecedes, bool IsXref, bool HasChildren) const;
    static bool ChildSuffixConditionMet(int Condition, int Level, int PrevLevel, bool HasPages);
    static bool BasicSuffixConditionMet(int Condition, bool HasPages);
    // The first prefix (1 to 4) or suffix (1 to 2) whose condition holds; 0 when none does.
    int FindPrefix(int Level, int PrevLevel, bool PrevHasPages, bool PrevIsXref, int LowestLevel,
                   bool NewLinePrecedes, bool IsXref, bool HasChildren) const;
    int FindChildSuffix(int Level, int PrevLevel, bool HasPages) const;
    int FindBasicSuffix(int Level, bool HasPages) const;
    // Expands the "\nl" markers of a prefix or suffix into the output's paragraph break.
    QString ConvertNewLines(const QString& Text, int Level, bool& HadNewLine) const;
    // Writes the alphabet section break before output line LineIndex; true when it wrote the
    // section label (and the line's prefix with it).
    bool WriteSectionBreak(int LineIndex, bool FirstLine, int Level, int PrevLevel);

private:
    void AppendLine(std::vector<LineRecord>& Lines, const QString& Text, int Level, bool IsXref,
                    bool HasPages, qint32 RecNo);

    GalleyState& m_s;
    const OutputCodes& m_codes;
    HeadingText& m_headings;
    const LocatorText& m_locators;
    EntryGathering& m_gathering;
};

} // namespace Galley
