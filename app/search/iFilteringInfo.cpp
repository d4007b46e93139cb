#include "app/search/iFilteringInfo.h"

namespace TarnIndex {

bool iFilteringInfo::Labeled(qint16 label) const {
    return label >= 1 && label <= 9 && TNP7Filter::Labeled(label);
}

void iFilteringInfo::SetLabeled(qint16 label, bool value) {
    if (label >= 1 && label <= 9) TNP7Filter::SetLabeled(label, value);
}

} // namespace TarnIndex
