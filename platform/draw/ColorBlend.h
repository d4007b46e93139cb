#pragma once

#include <QtGlobal>

#include <array>

namespace platform {

// Each of the red, green and blue parts moved from `base` towards `target` by `fraction`,
// rounded halves to even and held to 0..255; a fourth byte is ignored. The fraction is held to
// 0..1 first (not a number counts as 0), and the caller's variable receives the value used.
quint32 BlendColor(quint32 base, quint32 target, float& fraction);

// The five shades of a raised face (top light, top dark, bottom light, bottom dark, face)
// derived from a resolved base colour in the flat (0), rounded (1), bevelled (2) or glossy (3)
// look. Another look leaves the shades as they are and answers false.
bool RaisedShades(int look, quint32 base, std::array<quint32, 5>& shades);

} // namespace platform
