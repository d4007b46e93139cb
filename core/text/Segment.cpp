#include "core/text/Segment.h"

namespace TarnTextbox {

Segment::Segment(const TextEdition& edition) : m_style(std::make_shared<iStyle>(edition)) {}

// A run takes the given style by value, as its record would carry it: TitleCase is not carried.
Segment::Segment(const QString& text, const iStyle& style)
    : m_text(text), m_style(std::make_shared<iStyle>(style)) {
    m_style->SetTitleCase(false);
}

} // namespace TarnTextbox
