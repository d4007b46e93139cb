#pragma once

#include "core/text/RTFParser.h"
#include "core/text/TarnIndexColors.h"
#include "core/text/TarnIndexFonts.h"

#include <QString>
#include <QtGlobal>

namespace Ledger {

// Converts between RTF and coded text with a font table (the font and nine alternate fonts) and
// a colour table (the window-text colour and nine alternate colours) of its own. It reads and
// writes through the styled text model's converter, so strikethrough is "/k1" and "/k0", small
// capitals "/c1" and "/c0", and RTF of any size, colour count or colour number reads safely.
class RichText {
public:
    // Window-text colour as the default colour; every alternate colour white and every
    // alternate font "Arial".
    RichText();

    QString FontName() const { return m_fonts.DefaultFont(); }
    void SetFontName(const QString& value) { m_fonts.SetDefaultFont(value); }
    float FontSize() const { return m_fonts.FontSize(); }
    void SetFontSize(float value) { m_fonts.SetFontSize(value); }
    // Index 1-9; other indexes read "" and are not stored.
    QString AltFont(int Index) const;
    void SetAltFont(int Index, const QString& value);
    // Always the system's current window-text colour: the colour table puts it in place of
    // whatever is set.
    quint32 DefaultColor() const;
    void SetDefaultColor(quint32 value);
    // Index 1-9; other indexes are errSubscriptOutOfRange on reading and ignored on setting.
    quint32 AltColor(int Index) const;
    void SetAltColor(int Index, quint32 value);

    // Tabs are kept; paragraph and line ends are dropped.
    QString RTFToTarn(const QString& RTF);
    // A complete 7-bit RTF document with both tables; every colour code refers to its own
    // colour, white ones included.
    QString TarnToRTF(const QString& Text);
    // The text alone, for an RTF document of the caller's.
    static QString TarnToRTFWithoutTables(const QString& Text);

private:
    static bool IsAlternate(int index) { return index >= 1 && index <= 9; }

    TarnTextbox::TarnIndexFonts m_fonts;
    TarnTextbox::TarnIndexColors m_colors;
    TarnTextbox::RTFParser m_parser;
};

} // namespace Ledger
