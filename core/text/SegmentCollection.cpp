#include "core/text/SegmentCollection.h"

#include "platform/runtime/Error.h"

#include <new>
#include <stdexcept>

namespace TarnTextbox {

void RaisePosition(const TextEdition& edition, int number, const QString& source) {
    if (edition.rangeErrors) throw std::out_of_range(source.toStdString() + ": no such position");
    platform::Raise(number, source);
}

bool SegmentCollection::CheckPosition(int index) const {
    if (IsPosition(index)) return true;
    if (m_edition->rangeErrors)
        RaisePosition(*m_edition, platform::errSubscriptOutOfRange,
                      QStringLiteral("SegmentCollection"));
    return false;
}

SegmentPtr SegmentCollection::InsertAt(const QString& text, const iStyle& style, int slot) {
    try {
        auto segment = std::make_shared<Segment>(text, style);
        m_items.insert(m_items.begin() + slot, segment);
        return segment;
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

SegmentPtr SegmentCollection::Add(const QString& Text, const iStyle& Style) {
    return InsertAt(Text, Style, Count());
}

int SegmentCollection::IndexOf(const Segment* FindSegment) const {
    for (int i = 0; i < Count(); ++i)
        if (m_items[i].get() == FindSegment) return i + 1;
    return 0;
}

int SegmentCollection::IndexOf(const SegmentPtr& FindSegment) const {
    return FindSegment ? IndexOf(FindSegment.get()) : 0;
}

SegmentPtr SegmentCollection::InsertBefore(const QString& Text, const iStyle& Style, int Index) {
    return CheckPosition(Index) ? InsertAt(Text, Style, Index - 1) : nullptr;
}

SegmentPtr SegmentCollection::InsertAfter(const QString& Text, const iStyle& Style, int Index) {
    return CheckPosition(Index) ? InsertAt(Text, Style, Index) : nullptr;
}

SegmentPtr SegmentCollection::Item(int Index) const {
    return CheckPosition(Index) ? m_items[Index - 1] : nullptr;
}

void SegmentCollection::Remove(int Index) {
    if (CheckPosition(Index)) m_items.erase(m_items.begin() + (Index - 1));
}

void SegmentCollection::RemoveRange(int First, int Last) {
    First = qMax(First, 1);
    Last = qMin(Last, Count());
    if (First <= Last) m_items.erase(m_items.begin() + (First - 1), m_items.begin() + Last);
}

} // namespace TarnTextbox
