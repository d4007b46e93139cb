#pragma once

#include "core/text/Segment.h"

#include <QString>
#include <memory>
#include <vector>

namespace TarnTextbox {

// A word: references to one or more consecutive runs of the decoder's run list.
class Word {
public:
    explicit Word(const TextEdition& edition = kProgramEdition) : m_edition(&edition) {}

    // The texts of the word's runs joined.
    QString Text() const;
    // Positions outside 1 to SegmentCount fail with error 9 (std::out_of_range in the client's
    // edition).
    SegmentPtr Segment(int Index) const;
    void SetSegment(int Index, const SegmentPtr& value);
    int SegmentCount() const { return int(m_segments.size()); }
    SegmentPtr AppendSegment(const SegmentPtr& segment);

private:
    void CheckPosition(int index) const;

    const TextEdition* m_edition;
    std::vector<SegmentPtr> m_segments;
};

using WordPtr = std::shared_ptr<Word>;

} // namespace TarnTextbox
