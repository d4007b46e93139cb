#include "core/format/RunSteps.h"

namespace Galley::RunSteps {

using TarnTextbox::iStyle;
using TarnTextbox::StyleDecoder;

const iStyle& HiddenStyle() {
    static const iStyle style = [] {
        iStyle s;
        s.SetHidden(true);
        return s;
    }();
    return style;
}

bool IsSortOrNoteText(const iStyle& style) {
    return style.Ignored() || style.Hidden() || style.Note();
}

void MarkIgnored(TarnTextbox::Segment& run) {
    run.Style()->SetIgnored(true);
}

void InsertBefore(StyleDecoder& D, int index, const QString& text, const iStyle& style) {
    if (D.SegmentCount() == 0)
        D.Segments()->Add(text, style);
    else
        D.Segments()->InsertBefore(text, style, index);
}

void InsertAfter(StyleDecoder& D, int index, const QString& text, const iStyle& style) {
    if (D.SegmentCount() == 0)
        D.Segments()->Add(text, style);
    else
        D.Segments()->InsertAfter(text, style, index);
}

QString RunsText(const StyleDecoder& D, int first, int last) {
    StyleDecoder part;
    for (int i = qMax(first, 1); i <= qMin(last, D.SegmentCount()); ++i) {
        const TarnTextbox::SegmentPtr run = D.Segments()->Item(i);
        part.Segments()->Add(run->Text(), *run->Style());
    }
    return part.TarnText();
}

QString HiddenText(const QString& text) {
    return QStringLiteral("/y2") + text + QStringLiteral("/y0");
}

} // namespace Galley::RunSteps
