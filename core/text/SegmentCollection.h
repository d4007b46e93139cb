#pragma once

#include "core/text/Segment.h"

#include <QString>
#include <memory>
#include <vector>

namespace TarnTextbox {

class StyleDecoder;

// A position that a collection does not hold: std::out_of_range in the client's edition, else
// the platform's error `number` raised from `source`.
[[noreturn]] void RaisePosition(const TextEdition& edition, int number, const QString& source);

// The runs of a text in order, at positions 1 to Count. Runs are shared: a run removed from the
// list stays valid for whoever still holds it.
class SegmentCollection {
public:
    explicit SegmentCollection(const TextEdition& edition = kProgramEdition)
        : m_edition(&edition) {}

    // The new run gets a copy of Style. Returns no run when the list cannot grow.
    SegmentPtr Add(const QString& Text, const iStyle& Style);
    int Count() const { return int(m_items.size()); }
    // Position of that very run object, 0 when it is not in the list.
    int IndexOf(const SegmentPtr& FindSegment) const;
    int IndexOf(const Segment* FindSegment) const;
    // Positions outside 1 to Count give no run and change nothing, or throw std::out_of_range in
    // the client's edition.
    SegmentPtr InsertBefore(const QString& Text, const iStyle& Style, int Index);
    SegmentPtr InsertAfter(const QString& Text, const iStyle& Style, int Index);
    void Clear() { m_items.clear(); }
    SegmentPtr Item(int Index) const;
    SegmentPtr operator[](int Index) const { return Item(Index); }
    void Remove(int Index);
    // Removes runs First to Last (positions, inclusive) at once; positions outside the list are
    // left alone.
    void RemoveRange(int First, int Last);
    // Removes every run for which `drop` is true, in one pass over the list.
    template <typename Predicate> void RemoveWhere(Predicate drop) {
        std::erase_if(m_items, [&drop](const SegmentPtr& run) { return drop(*run); });
    }
    // Replaces the list with one built in a single pass, for steps that would otherwise insert
    // run after run into the middle of a long list.
    void Assign(std::vector<SegmentPtr> Runs) { m_items = std::move(Runs); }

    std::vector<SegmentPtr>::const_iterator begin() const { return m_items.begin(); }
    std::vector<SegmentPtr>::const_iterator end() const { return m_items.end(); }

private:
    friend class StyleDecoder;

    bool IsPosition(int index) const { return index >= 1 && index <= Count(); }
    // Whether `index` is a position; false, or std::out_of_range in the client's edition.
    bool CheckPosition(int index) const;
    // Run `index`, or no run: never an error.
    SegmentPtr At(int index) const { return IsPosition(index) ? m_items[index - 1] : nullptr; }
    SegmentPtr InsertAt(const QString& text, const iStyle& style, int slot);

    const TextEdition* m_edition;
    std::vector<SegmentPtr> m_items;
};

} // namespace TarnTextbox
