#include "app/options/LocatorSeparators.h"

namespace TarnIndex {

const InputSeparatorRule* InputSeparatorRuleOf(int Section) {
    static const InputSeparatorRule volumes{
        QStringLiteral(":"),
        QStringLiteral("The Input Volume Separator MUST be a single character. It cannot be "
                       "empty. A colon (:) is recommended.")};
    static const InputSeparatorRule chapters{
        QStringLiteral("."),
        QStringLiteral("The Input Chapter Separator MUST be a single character. It cannot be "
                       "empty. A period (.) is recommended.")};
    switch (Section) {
    case 1:
        return &volumes;
    case 2:
        return &chapters;
    default:
        return nullptr;
    }
}

} // namespace TarnIndex
