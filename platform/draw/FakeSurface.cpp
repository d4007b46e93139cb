#include "platform/draw/FakeSurface.h"

#include <algorithm>

namespace platform {

double FakeSurface::CharWidth() const {
    return FontSize() * (FontBold() ? 12.0 : 10.0);
}

double FakeSurface::LineHeight() const {
    return FontSize() * 20.0;
}

double FakeSurface::TextWidth(QStringView text) {
    qsizetype longest = 0;
    qsizetype length = 0;
    for (const QChar c : text) {
        if (c == u'\r' || c == u'\n') {
            length = 0;
        } else {
            longest = std::max(longest, ++length);
        }
    }
    return double(longest) * CharWidth();
}

double FakeSurface::TextHeight(QStringView text) {
    return LineCount(text) * LineHeight();
}

QString FakeSurface::PrintedText() const {
    QString text;
    for (const Printed& p : m_log)
        text += p.text;
    return text;
}

void FakeSurface::DrawText(double x, double y, QStringView text) {
    m_log.push_back({text.toString(), x, y, Font(), ForeColor()});
}

} // namespace platform
