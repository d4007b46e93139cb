#pragma once

#include "client/Quill10.h"
#include "core/text/StyleDecoder.h"
#include "core/text/iStyle.h"
#include "platform/runtime/Error.h"

#include <memory>

namespace Quill10 {

// The client's styled-text classes are views of the shared styled-text classes in the client's
// edition: each holds the shared object it shows, so two views of one run are the same run.
struct TextStyle::Data {
    std::shared_ptr<TarnTextbox::iStyle> Style;
};
struct Segment::Data {
    TarnTextbox::SegmentPtr Run;
};
struct SegmentCollection::Data {
    std::shared_ptr<TarnTextbox::SegmentCollection> Runs;
};
struct Word::Data {
    TarnTextbox::WordPtr Word;
};
struct WordCollection::Data {
    std::shared_ptr<TarnTextbox::WordCollection> Words;
};

struct TextAccess {
    // Views of shared objects; none for none.
    static std::shared_ptr<TextStyle> View(std::shared_ptr<TarnTextbox::iStyle> Style);
    static std::shared_ptr<Segment> View(TarnTextbox::SegmentPtr Run);
    static std::shared_ptr<SegmentCollection>
    View(std::shared_ptr<TarnTextbox::SegmentCollection> Runs);
    static std::shared_ptr<Word> View(TarnTextbox::WordPtr Word);
    static std::shared_ptr<WordCollection> View(std::shared_ptr<TarnTextbox::WordCollection> Words);

    static const TarnTextbox::iStyle& Of(const TextStyle& Style) { return *Style.d->Style; }
    static const TarnTextbox::SegmentPtr& Of(const Segment& Run) { return Run.d->Run; }
};

// Runs a shared operation that raises the platform's run-time errors for positions it cannot
// take (a negative start): the client library reports no failure as an error, so the caller
// gets `failed` instead.
template <class Operation, class Result> Result OrFailed(Operation operation, Result failed) {
    try {
        return operation();
    } catch (const platform::Error&) {
        return failed;
    }
}

} // namespace Quill10
