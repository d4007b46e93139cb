#include "platform/draw/Fonts.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <mutex>

namespace platform {

void InstallFontSubstitutions() {
    static std::once_flag once;
    std::call_once(once, [] {
        QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
        // The dialogs' 8-point type, whose widths Arial's metrics come nearest.
        QFont::insertSubstitution(QStringLiteral("MS Sans Serif"),
                                  QStringLiteral("Liberation Sans"));
        QFont::insertSubstitution(QStringLiteral("Times New Roman"),
                                  QStringLiteral("Liberation Serif"));
        QFont::insertSubstitution(QStringLiteral("Courier New"), QStringLiteral("Liberation Mono"));
        QFont::insertSubstitution(QStringLiteral("Symbol"), QStringLiteral("OpenSymbol"));
    });
}

bool FontsAvailable() {
    return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr;
}

QFont MakeFont(const FontSpec& spec) {
    InstallFontSubstitutions();
    QFont font(spec.name);
    if (spec.size > 0) font.setPointSizeF(spec.size);
    font.setBold(spec.bold);
    font.setItalic(spec.italic);
    font.setUnderline(spec.underline);
    font.setStrikeOut(spec.strikethru);
    return font;
}

FontSpec FontSpecOf(const QFont& font) {
    FontSpec spec;
    spec.name = font.family();
    spec.size = font.pointSizeF();
    spec.bold = font.bold();
    spec.italic = font.italic();
    spec.underline = font.underline();
    spec.strikethru = font.strikeOut();
    return spec;
}

} // namespace platform
