#pragma once

namespace Galley {
class iIndexInfo;
}

namespace TarnIndex {

// Incremental indents: Sub1's indent is the step; Main to Sub6 are indented by their level times
// the step, and each turnover lies half a step past the level's own indent, or in the alternate
// scheme half a step past the next level's indent (Sub6: ten steps and a half). Single precision,
// inches, no rounding; the separator style and Sub7 to Sub9 are left alone.
void AdjustIndents(Galley::iIndexInfo& Config);

} // namespace TarnIndex
