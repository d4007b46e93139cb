#include "core/text/Word.h"

#include "core/text/SegmentCollection.h"
#include "platform/runtime/Error.h"

namespace TarnTextbox {

QString Word::Text() const {
    QString text;
    for (const SegmentPtr& segment : m_segments)
        text += segment->Text();
    return text;
}

void Word::CheckPosition(int index) const {
    if (index < 1 || index > SegmentCount())
        RaisePosition(*m_edition, platform::errSubscriptOutOfRange, QStringLiteral("Word"));
}

SegmentPtr Word::Segment(int Index) const {
    CheckPosition(Index);
    return m_segments[Index - 1];
}

void Word::SetSegment(int Index, const SegmentPtr& value) {
    CheckPosition(Index);
    m_segments[Index - 1] = value;
}

SegmentPtr Word::AppendSegment(const SegmentPtr& segment) {
    m_segments.push_back(segment);
    return segment;
}

} // namespace TarnTextbox
