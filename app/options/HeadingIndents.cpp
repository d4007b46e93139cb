#include "app/options/HeadingIndents.h"

#include "core/format/iIndexInfo.h"

namespace TarnIndex {

void AdjustIndents(Galley::iIndexInfo& Config) {
    constexpr int Levels = 7;
    const float step = Config.HeadingStyle(1)->Paragraph()->Indent();
    const float half = step / 2;
    for (int level = 0; level < Levels; ++level)
        Config.HeadingStyle(level)->Paragraph()->SetIndent(float(level) * step);
    for (int level = 0; level < Levels; ++level) {
        float turnover = Config.HeadingStyle(level)->Paragraph()->Indent() + half;
        if (Config.AltIndentStyle())
            turnover = level + 1 < Levels
                           ? Config.HeadingStyle(level + 1)->Paragraph()->Indent() + half
                           : 10 * step + half;
        Config.HeadingStyle(level)->Paragraph()->SetTurnover(turnover);
    }
}

} // namespace TarnIndex
