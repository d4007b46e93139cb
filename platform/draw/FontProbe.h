#pragma once

#include <QString>

namespace platform {

// What a font table needs to know of a font before it writes it: whether it is a symbol font
// and its text metrics. The font is the one the system draws the name with (a missing font is
// measured as its substitute). Needs a GUI application; without one every query fails with
// error 91.
class FontProbe {
public:
    // The character sets of text metrics: a symbol font has the symbol set.
    static constexpr int AnsiCharset = 0;
    static constexpr int SymbolCharset = 2;

    // Metrics in twips at the probe's size.
    struct Metrics {
        double height = 0; // ascent + descent
        double ascent = 0;
        double descent = 0;
        double internalLeading = 0;
        double externalLeading = 0;
        double averageCharWidth = 0;
        double maxCharWidth = 0;
        int charset = AnsiCharset;
    };

    const QString& TestFont() const { return m_name; }
    void SetTestFont(const QString& name) { m_name = name; }
    double TestFontSize() const { return m_size; }
    void SetTestFontSize(double points) { m_size = points; }

    // The family the system draws the test font with.
    QString ResolvedFamily() const;
    // True when that family's writing systems include Symbol.
    bool IsSymbolFont() const;
    Metrics TextMetrics() const;

private:
    QString m_name = QStringLiteral("Arial");
    double m_size = 10.0;
};

} // namespace platform
