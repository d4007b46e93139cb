#pragma once

#include "platform/draw/DrawSurface.h"

#include <vector>

namespace platform {

// A surface with fixed metrics for tests: every character is 10 twips wide per point of font
// size (12 when bold), a line is 20 twips high per point, whatever the font. It draws nothing
// and keeps a log of what was printed, where and how.
class FakeSurface : public DrawSurface {
public:
    struct Printed {
        QString text;
        double x = 0;
        double y = 0;
        FontSpec font;
        quint32 color = 0;
    };

    double TextWidth(QStringView text) override;
    double TextHeight(QStringView text) override;

    double CharWidth() const;
    double LineHeight() const;

    const std::vector<Printed>& Log() const { return m_log; }
    void ClearLog() { m_log.clear(); }
    // The printed texts joined, in the order they were printed.
    QString PrintedText() const;

protected:
    void DrawText(double x, double y, QStringView text) override;

private:
    std::vector<Printed> m_log;
};

} // namespace platform
