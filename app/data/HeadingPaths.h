#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

// A record's heading path is its levels (0 the main heading, 1 to 9 the subheadings) joined by
// TAB up to the deepest non-empty level, closed by exactly one TAB. A level array holds level i
// at index i; its upper bound is size() - 1 (-1 when it has no element). Comparisons are exact,
// letter case and codes included. An index outside an array is errSubscriptOutOfRange.
namespace TarnIndex {

using LevelArray = QStringList;

// The size modes of SplitEntry.
enum SplitSizeMode : qint32 {
    smTenLevels = 0,         // exactly levels 0 to 9
    smSubheadingLevels = 1,  // levels 0 to the index's subheading levels
    smGivenSize = 2,         // levels 0 to the given size
    smDropTrailingEmpty = 3, // trailing empty levels dropped; level 0 always stays
};

// The number of TABs in the entry.
int Levels(const QString& entry);
// Level `level` of the entry; "" when the entry is empty or has no such level.
QString LevelText(const QString& entry, int level);
// `subheadingLevels` is read by size mode 1 only.
LevelArray SplitEntry(const QString& entry, qint32 sizeMode, int size, int subheadingLevels);
// The levels in stored form; no element gives a single TAB.
QString JoinEntry(const LevelArray& levels);
// Trailing TABs removed, then one TAB appended.
QString TrimEntry(const QString& entry);
// Cut or padded to levels 0 to `level`, without a closing TAB; "" for an empty entry.
QString TrimEntryToLevel(const QString& entry, int level);
// Ten texts joined by TAB, untrimmed.
QString MakeEntry(const QString& Main, const QString& Sub1, const QString& Sub2,
                  const QString& Sub3, const QString& Sub4, const QString& Sub5,
                  const QString& Sub6, const QString& Sub7, const QString& Sub8,
                  const QString& Sub9);

bool AllParentsMatch(const LevelArray& A, const LevelArray& B, int level);
bool AllChidrenMatch(const LevelArray& A, const LevelArray& B, int level);
// Level -1 stands for A's upper bound; a B too short gives false.
bool EntriesMatch(const LevelArray& A, const LevelArray& B, int level);
// Last index -1 compares all of A; both arrays must hold every index compared.
bool RecordsMatch(const QStringList& A, const QStringList& B, int lastIndex);
bool SubheadingsAreEmpty(const LevelArray& A);

// Without bold, italic, underline, superscript, subscript, small-caps, font and colour codes.
QString RemoveAllCodes(const QString& text);
// Unbalanced bold, italic and underline codes closed at the end or opened at the start.
QString ProcessAttributes(const QString& text);
// Removes every "|" from the caller's text; the result is always "".
QString RemovePipe(QString& text);
// Every apostrophe doubled, for an apostrophe-delimited SQL literal.
QString SqlQuote(const QString& text);
// Text as a literal inside an apostrophe-delimited LIKE pattern: apostrophes doubled and each
// wildcard or list character ("[", "*", "?", "#") enclosed in brackets, so it matches only itself.
QString SqlLikeLiteral(const QString& text);
// "/" then one of "biupscfy" and a last "0" or "1", or "f" or "y" and a last "2" or "3".
bool IsFormattingCode(const QString& text);

} // namespace TarnIndex
