#include "controls/grid/SelectedRecords.h"

namespace Ledger {

void SelectedRecords::Clear() {
    m_recs.clear();
    m_direction = srForward;
    m_type = srMarkNone;
    m_startRow = 0;
    m_offset = 0;
    m_topRow = QVariant(0);
    m_pos = 0;
}

} // namespace Ledger
