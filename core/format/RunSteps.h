#pragma once

#include "core/text/StyleDecoder.h"

#include <QString>

// Small operations on the runs of a decoder shared by the key builders and the locator parser.
namespace Galley::RunSteps {

// A new style in hidden colour: the run of a sort value.
const TarnTextbox::iStyle& HiddenStyle();

// The style's colour is ignored, hidden or note text.
bool IsSortOrNoteText(const TarnTextbox::iStyle& style);

void MarkIgnored(TarnTextbox::Segment& run);

// Inserts a run before (after) run `index`; into an empty list the run is added.
void InsertBefore(TarnTextbox::StyleDecoder& D, int index, const QString& text,
                  const TarnTextbox::iStyle& style);
void InsertAfter(TarnTextbox::StyleDecoder& D, int index, const QString& text,
                 const TarnTextbox::iStyle& style);

// The coded text of runs `first` to `last` (1-based, inclusive), each keeping its style.
QString RunsText(const TarnTextbox::StyleDecoder& D, int first, int last);

// A text as one hidden run, written as coded text.
QString HiddenText(const QString& text);

} // namespace Galley::RunSteps
