#include "platform/draw/ColorBlend.h"

#include "platform/runtime/Numbers.h"

#include <algorithm>

namespace platform {

quint32 BlendColor(quint32 base, quint32 target, float& fraction) {
    if (!(fraction >= 0)) fraction = 0;
    if (fraction > 1) fraction = 1;
    quint32 result = 0;
    for (int shift : {0, 8, 16}) {
        const int b = int((base >> shift) & 0xFF);
        const float difference = float(int((target >> shift) & 0xFF) - b);
        const double value = RoundHalfEven(double(difference) * fraction + b);
        result |= quint32(std::clamp(int(value), 0, 255)) << shift;
    }
    return result;
}

bool RaisedShades(int look, quint32 base, std::array<quint32, 5>& shades) {
    const auto blend = [base](quint32 target, float fraction) {
        return BlendColor(base, target, fraction);
    };
    const auto w = [&](float f) { return blend(0xFFFFFF, f); };
    const auto k = [&](float f) { return blend(0, f); };
    switch (look) {
    case 0:
        shades = {w(0.9f), w(0.35f), w(0.9f), w(0.3f), w(0.3f)};
        return true;
    case 1:
        shades = {w(0.99f), w(0.35f), w(0.9f), base, w(0.3f)};
        return true;
    case 2:
        shades = {w(0.95f), w(0.85f), k(0.15f), k(0.1f), base};
        return true;
    case 3:
        shades = {w(0.99f), w(0.7f), w(0.5f), w(0.5f), base};
        return true;
    default:
        return false;
    }
}

} // namespace platform
