#include "core/format/CommonCode.h"

#include "core/text/StyleDecoder.h"
#include "platform/runtime/Error.h"
#include "platform/runtime/Strings.h"

namespace Galley::CommonCode {

namespace {

// The position of the first run after which the run texts add up to `length`; 0 when no run
// ends there.
int RunEndingAt(const TarnTextbox::SegmentCollection& runs, int length) {
    int sum = 0;
    for (int i = 1; i <= runs.Count(); ++i) {
        sum += int(runs.Item(i)->Text().size());
        if (sum == length) return i;
    }
    return 0;
}

} // namespace

QString StyledLeft(const QString& Text, int Count) {
    TarnTextbox::StyleDecoder decoder;
    decoder.SetTarnText(Text);
    const int count = qBound(0, Count, int(Text.size()));
    if (count == 0) return QString();
    decoder.DivideSegmentsGivenSelStartAndLength(0, count);
    TarnTextbox::SegmentCollection& runs = *decoder.Segments();
    if (const int last = RunEndingAt(runs, count); last > 0)
        for (int i = runs.Count(); i > last; --i)
            runs.Remove(i);
    return decoder.Text().isEmpty() ? QString() : decoder.TarnText();
}

QString StyledRight(const QString& Text, int Count) {
    TarnTextbox::StyleDecoder decoder;
    decoder.SetTarnText(Text);
    const int count = qBound(0, Count, int(Text.size()));
    const int cut = int(decoder.Text().size()) - count;
    if (cut <= 0) return decoder.TarnText();
    decoder.DivideSegmentsGivenSelStartAndLength(0, cut);
    TarnTextbox::SegmentCollection& runs = *decoder.Segments();
    for (int i = RunEndingAt(runs, cut); i > 0; --i)
        runs.Remove(1);
    return decoder.TarnText();
}

QString Stuff(const QString& Text, int Start, int Length, const QString& InsertText) {
    const qint64 rest = Text.size() - (qint64(Start) + Length - 1);
    if (Start < 1 || Length < 0 || rest < 0) platform::Raise(platform::errInvalidProcedureCall);
    return platform::Left(Text, Start - 1) + InsertText + platform::Right(Text, int(rest));
}

QString GetDelimitedField(const QString& Text, int Index, const QString& Delimiter) {
    if (Index < 1) platform::Raise(platform::errSubscriptOutOfRange);
    const QStringList fields = platform::Split(Text, Delimiter);
    return Index <= fields.size() ? fields[Index - 1] : QString();
}

} // namespace Galley::CommonCode
