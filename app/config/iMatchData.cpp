#include "app/config/iMatchData.h"

namespace TarnIndex {

void iMatchData::Clear() {
    m_findWhat.clear();
    m_searchField = -1;
    m_entryText.clear();
    m_entryTextPlain.clear();
    m_fieldText.clear();
    m_fieldTextPlain.clear();
    Reset();
}

void iMatchData::Reset() {
    m_matchOffset = 0;
    m_matchLength = 0;
    m_fMatchOffset = 0;
    m_fMatchLength = 0;
}

} // namespace TarnIndex
