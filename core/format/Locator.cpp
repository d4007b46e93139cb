#include "core/format/Locator.h"

namespace Galley {

QString Locator::Section(qint16 Index) const {
    return Index >= 1 && Index <= 9 ? m_sections[Index] : QString();
}

void Locator::SetSection(qint16 Index, const QString& value) {
    if (Index >= 1 && Index <= 9) m_sections[Index] = value;
}

} // namespace Galley
