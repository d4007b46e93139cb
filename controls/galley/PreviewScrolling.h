#pragma once

#include "controls/galley/GalleyTypes.h"

#include <QtGlobal>

namespace Galley {

class GalleyEngine;
struct GalleyState;

// Scrolling the preview by lines or pages and to either end: each scroll rebuilds the preview
// from a new top line, walking back over the host's records to move up.
class PreviewScrolling {
public:
    explicit PreviewScrolling(GalleyEngine& engine);

    // Rebuilds the preview from the host's current record at Level and marks the current line.
    void DrawPreview(qint32 Level, gleDirections Direction, bool IsTopXref);
    void ScrollToTop();
    // The last record's deepest line becomes the top line.
    void ScrollToBottom();
    void ScrollForward(gleMoveMethod Method);
    // ScrollCount is the number of printed lines for glUseCount.
    void ScrollBackward(gleMoveMethod Method, qint32 ScrollCount = 0);
    // The current line moves up one line, scrolling when it is the top line.
    void PreviousEntry();

private:
    // The lines built and shown.
    qint32 ValidLines() const;

    GalleyEngine& m_engine;
    GalleyState& m_s;
    bool m_forward = false;
    bool m_backward = false;
    bool m_drawing = false;
};

} // namespace Galley
