#pragma once

#include <QString>
#include <array>

namespace platform {
class FontProbe;
}

namespace TarnTextbox {

// The ten fonts of a text: font 0 is the default font, fonts 1-9 the alternate fonts of the
// codes "/f1" to "/f9"; "<none>" marks an empty slot. Also the text size of the table.
class TarnIndexFonts {
public:
    static inline const QString kNoFont = QStringLiteral("<none>");

    TarnIndexFonts();

    // Compared in lower case: -1 when no font matches; font 0 wins over the first of 1-9.
    int FontIndexGivenFontName(const QString& name) const;
    // The RTF font table of the ten fonts; the probe tells the symbol fonts (a font it cannot
    // measure counts as an ordinary font).
    QString FontTable(platform::FontProbe& probe) const;

    // The "<Fonts:Rec>" record.
    QString All() const;
    void SetAll(const QString& value);
    void CopyFrom(const TarnIndexFonts& other);

    // Indexes outside 0-9 read "" and are not stored.
    QString Font(int index) const;
    void SetFont(int index, const QString& value);
    QString DefaultFont() const { return m_fonts[0]; }
    void SetDefaultFont(const QString& value) { m_fonts[0] = value; }
    float FontSize() const { return m_size; }
    void SetFontSize(float value) { m_size = value; }

private:
    std::array<QString, 10> m_fonts;
    float m_size = 10;
};

} // namespace TarnTextbox
