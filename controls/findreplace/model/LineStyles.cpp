#include "controls/findreplace/model/LineStyles.h"

#include <algorithm>

namespace TarnFindReplace {

void LineStyleFlags::SetAnyStyle(bool value) {
    m_anyStyle = value;
    m_none = false;
    m_styles.fill(false);
}

bool LineStyleFlags::AnyStyleOn() const {
    return std::any_of(m_styles.begin(), m_styles.end(), [](bool on) { return on; });
}

void LineStyleFlags::ResetStyles() {
    m_anyStyle = true;
    m_none = false;
    m_styles.fill(false);
}

} // namespace TarnFindReplace
