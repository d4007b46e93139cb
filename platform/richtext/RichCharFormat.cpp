#include "platform/richtext/RichCharFormat.h"

#include "platform/draw/Conversions.h"

#include <QFont>
#include <QTextCharFormat>

namespace platform {

QTextCharFormat RichCharFormat::ToQt() const {
    QTextCharFormat format;
    format.setFontWeight(bold ? QFont::Bold : QFont::Normal);
    format.setFontItalic(italic);
    format.setFontUnderline(underline);
    format.setFontStrikeOut(strikeThru);
    format.setFontCapitalization(smallCaps ? QFont::SmallCaps : QFont::MixedCase);
    format.setProperty(CharOffsetProperty, charOffset);
    // Shown as a raise of the baseline by the offset's share of the font height.
    format.setBaselineOffset(fontSize > 0 ? charOffset * 100.0 / (fontSize * 20.0) : 0.0);
    if (!fontName.isEmpty()) format.setFontFamilies(QStringList{fontName});
    if (fontSize > 0) format.setFontPointSize(fontSize);
    format.setForeground(ToQColor(color));
    return format;
}

RichCharFormat RichCharFormat::FromQt(const QTextCharFormat& format,
                                      const RichCharFormat& defaults) {
    RichCharFormat result = defaults;
    if (format.hasProperty(QTextFormat::FontWeight))
        result.bold = format.fontWeight() >= QFont::DemiBold;
    if (format.hasProperty(QTextFormat::FontItalic)) result.italic = format.fontItalic();
    if (format.hasProperty(QTextFormat::TextUnderlineStyle) ||
        format.hasProperty(QTextFormat::FontUnderline))
        result.underline = format.fontUnderline();
    if (format.hasProperty(QTextFormat::FontStrikeOut)) result.strikeThru = format.fontStrikeOut();
    if (format.hasProperty(QTextFormat::FontCapitalization))
        result.smallCaps = format.fontCapitalization() == QFont::SmallCaps;
    if (format.hasProperty(CharOffsetProperty)) {
        result.charOffset = format.intProperty(CharOffsetProperty);
    } else if (format.verticalAlignment() == QTextCharFormat::AlignSuperScript) {
        result.charOffset = SuperscriptOffset;
    } else if (format.verticalAlignment() == QTextCharFormat::AlignSubScript) {
        result.charOffset = -SuperscriptOffset;
    }
    const QStringList families = format.fontFamilies().toStringList();
    if (!families.isEmpty() && !families.first().isEmpty()) result.fontName = families.first();
    if (format.hasProperty(QTextFormat::FontPointSize)) result.fontSize = format.fontPointSize();
    if (format.hasProperty(QTextFormat::ForegroundBrush))
        result.color = FromQColor(format.foreground().color());
    return result;
}

} // namespace platform
