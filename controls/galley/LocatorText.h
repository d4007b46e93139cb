#pragma once

#include "controls/galley/GalleyTypes.h"

#include <QString>
#include <vector>

namespace Galley {

struct GalleyState;
class HeadingText;

// The locator text and the cross-reference texts of one line, from its locator items.
class LocatorText {
public:
    LocatorText(GalleyState& state, HeadingText& headings) : m_s(state), m_headings(headings) {}

    // Every page locator parsed, merged and written with lead-in, separators, range dashes,
    // elided range ends and duplicate counts; "" when the items hold no page locator.
    QString ProcessLocators(std::vector<LocatorItem>& Items, bool OrphanXref) const;
    QString BuildSeeText(std::vector<LocatorItem>& Items, bool& Flag, int Level) const;
    QString BuildSeeAlsoText(std::vector<LocatorItem>& Items, bool& Flag, int Level) const;
    // The separator after a locator takes on the locator's bold, italic or underline when the
    // settings say so.
    QString FormatSeparator(const QString& PrecedingText, const QString& Separator) const;

private:
    QString BuildXrefText(std::vector<LocatorItem>& Items, bool& Flag, int Level,
                          gleLocatorTypes Kind) const;

    GalleyState& m_s;
    HeadingText& m_headings;
};

} // namespace Galley
