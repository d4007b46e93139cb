#include "core/text/WordCollection.h"

#include "core/text/SegmentCollection.h"
#include "platform/runtime/Error.h"

namespace TarnTextbox {

WordPtr WordCollection::Item(int Index) const {
    if (Index < 1 || Index > Count())
        RaisePosition(*m_edition, platform::errInvalidProcedureCall,
                      QStringLiteral("WordCollection"));
    return m_items[Index - 1];
}

SegmentPtr WordCollection::Segment(int WordIndex) const {
    if (WordIndex < 1 || WordIndex > Count()) return nullptr;
    const WordPtr& word = m_items[WordIndex - 1];
    return word->SegmentCount() > 0 ? word->Segment(1) : nullptr;
}

WordPtr WordCollection::InsertAt(const SegmentPtr& segment, int slot) {
    auto word = std::make_shared<Word>(*m_edition);
    word->AppendSegment(segment);
    m_items.insert(m_items.begin() + slot, word);
    return word;
}

WordPtr WordCollection::Add(const SegmentPtr& segment) {
    return InsertAt(segment, Count());
}

WordPtr WordCollection::AddBefore(const SegmentPtr& segment, int Index) {
    if (Index < 1 || Index > Count()) return nullptr;
    return InsertAt(segment, Index - 1);
}

WordPtr WordCollection::AddAfter(const SegmentPtr& segment, int Index) {
    if (Index < 1 || Index > Count()) return nullptr;
    return InsertAt(segment, Index);
}

void WordCollection::Remove(int Index) {
    if (Index >= 1 && Index <= Count()) m_items.erase(m_items.begin() + (Index - 1));
}

} // namespace TarnTextbox
