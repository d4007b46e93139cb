#pragma once

#include "platform/richtext/RichTextDocument.h"

#include <QString>
#include <QStringList>
#include <ostream>

// Failures show texts as text.
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << text.toStdString();
}

namespace tests {

// A document's runs in a compact form: "text{attributes}" joined by "|", with paragraph ends
// as "¶" and only what differs from the document's defaults listed (b i u k c, o=offset,
// f=font, s=size, col=colour in hexadecimal).
inline QString Describe(const platform::RichTextDocument& document) {
    const platform::RichCharFormat& d = document.Defaults();
    QStringList parts;
    for (const auto& run : document.Runs()) {
        const auto& f = run.format;
        QStringList a;
        if (f.bold) a << "b";
        if (f.italic) a << "i";
        if (f.underline) a << "u";
        if (f.strikeThru) a << "k";
        if (f.smallCaps) a << "c";
        if (f.charOffset != 0) a << QStringLiteral("o=%1").arg(f.charOffset);
        if (f.fontName != d.fontName) a << "f=" + f.fontName;
        if (f.fontSize != 12.0) a << QStringLiteral("s=%1").arg(f.fontSize);
        if (f.color != d.color) a << QStringLiteral("col=%1").arg(f.color, 6, 16, QLatin1Char('0'));
        QString text = run.text;
        text.replace(QStringLiteral("\r\n"), QStringLiteral("¶"));
        parts << (a.isEmpty() ? text : text + "{" + a.join(',') + "}");
    }
    return parts.join('|');
}

} // namespace tests
