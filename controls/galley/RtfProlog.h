#pragma once

#include <QString>

namespace Galley {

struct GalleyState;
class OutputCodes;

// The prolog of an RTF index file: font and colour tables, the style sheet (which also fills
// the paragraph codes every paragraph carries inline), page setup, running header and footer.
class RtfProlog {
public:
    RtfProlog(GalleyState& state, const OutputCodes& codes) : m_s(state), m_codes(codes) {}

    void WriteRtfFontTable(QString& Text) const;
    void WriteRtfStyleSheet(QString& Text) const;
    void WriteRtfPlainStyleSheet(QString& Text) const;
    void WriteRtfSectionSetup(QString& Text) const;
    void WriteRtfHeader(QString& Text) const;
    void WriteRtfFooter(QString& Text) const;

    // Inches as twips, rounded down.
    static qint64 Twips(float Inches);
    // Points as half-points, rounded down.
    static qint64 HalfPoints(float Points);

private:
    void WriteBand(QString& Text, bool Header) const;

    GalleyState& m_s;
    const OutputCodes& m_codes;
};

} // namespace Galley
