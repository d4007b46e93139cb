#pragma once
#include <QString>
#include <functional>

namespace TarnTextbox {
class cReplaceData;
class iStyle;
} // namespace TarnTextbox
namespace TarnFindReplace {
class iReplaceData;
}

namespace TarnIndex {

// The pieces of a replacement that depend only on the replace line and the hit.

// Fills the tokens "{1}" to "{9}" with the pattern groups and "{0}" with the field's coded
// text, in one pass: a token inside a filled-in text is not filled again.
QString FillPatternGroups(const QString& replacement, const std::function<QString(int)>& groupText,
                          const QString& fieldText);

// A replacement typed without capitals follows the hit: all capitals when the hit's first two
// characters are, a capital first letter when the hit begins with one, else a small one. A hit
// that does not begin with a letter, or a replacement that holds a capital, leaves it as typed.
QString MaintainCase(const QString& replacement, const QString& foundText);

// Wraps the replacement in the codes of the style found at the hit, for each property that the
// replace line keeps (style, font, special text).
QString ApplyFoundStyle(const QString& replacement, const TarnTextbox::iStyle& found,
                        const TarnFindReplace::iReplaceData& line);

void FillReplaceStyleData(TarnTextbox::cReplaceData& data,
                          const TarnFindReplace::iReplaceData& line);

} // namespace TarnIndex
