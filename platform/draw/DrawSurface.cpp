#include "platform/draw/DrawSurface.h"

#include "platform/runtime/Error.h"

namespace platform {

DrawSurface::DrawSurface() {
    m_font.name = QStringLiteral("MS Sans Serif");
}

DrawSurface::~DrawSurface() = default;

void DrawSurface::SetFontSize(double value) {
    if (!(value > 0) || value > 2048) Raise(errInvalidPropertyValue, QStringLiteral("DrawSurface"));
    m_font.size = value;
}

void DrawSurface::Print(QStringView text) {
    if (text.isEmpty()) return;
    DrawText(m_currentX, m_currentY, text);
    m_currentX += TextWidth(text);
}

int DrawSurface::LineCount(QStringView text) {
    int lines = 1;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'\r') {
            ++lines;
            if (i + 1 < text.size() && text[i + 1] == u'\n') ++i;
        } else if (text[i] == u'\n') {
            ++lines;
        }
    }
    return lines;
}

} // namespace platform
