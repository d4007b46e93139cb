#include "core/format/TextCase.h"

#include "core/text/StyleDecoder.h"
#include "core/text/TextCase.h"
#include "platform/runtime/Strings.h"

#include <QStringList>

namespace Galley::TextCase {

namespace {

using TarnTextbox::Segment;
using TarnTextbox::SegmentPtr;
using TarnTextbox::StyleDecoder;

// The words that title case may leave alone; nothing fills the list.
const QStringList& TitleIgnoredWords() {
    static const QStringList words;
    return words;
}

bool IsNotIgnoredWord(const QString& text) {
    return !TitleIgnoredWords().contains(text);
}

bool IsAlphabetic(QStringView text) {
    return TarnTextbox::TextCase::IsAlphabet(text);
}
bool IsQuoteChar(QStringView text) {
    return TarnTextbox::TextCase::IsQuote(text);
}
bool EndsWithOpener(QStringView text) {
    return TarnTextbox::TextCase::IsWhitespace(text);
}

QString ToggleLetterCase(QStringView text) {
    QString result = text.toString();
    for (QChar& c : result) {
        if (c >= u'A' && c <= u'Z')
            c = QChar(c.unicode() + 32);
        else if (c >= u'a' && c <= u'z')
            c = QChar(c.unicode() - 32);
    }
    return result;
}

void ChangeFirst(Segment& run, bool upper) {
    QString text = run.Text();
    if (text.isEmpty()) return;
    text[0] = upper ? platform::UCaseChar(text[0]) : platform::LCaseChar(text[0]);
    run.SetText(text);
}

// The runs of a text, divided into words and separators.
struct Runs {
    explicit Runs(const QString& text) { decoder.SetTarnText(text); }
    const TarnTextbox::SegmentCollection& List() const { return *decoder.Segments(); }
    QString Written() const { return decoder.TarnText(); }
    StyleDecoder decoder;
};

// Visits the runs of a selection after cutting the runs at its ends: the runs from plain position
// SelStart + 1 up to the end of the selection. `visit` gets each run walked, the run's 1-based
// plain position and whether it lies in the selection.
template <typename Visit> void SelectionWalk(Runs& runs, int selStart, int selLength, Visit visit) {
    runs.decoder.DivideSegmentsGivenSelStartAndLength(selStart, selLength);
    int p = 1;
    for (const SegmentPtr& run : runs.List()) {
        visit(*run, p, p >= selStart + 1);
        p += int(run->Text().size());
        if (p == selStart + 1 + selLength) break;
    }
}

template <typename Map> QString MapRuns(const QString& text, int selStart, int selLength, Map map) {
    Runs runs(text);
    if (selLength == 0) {
        for (const SegmentPtr& run : runs.List())
            if (!run->Style()->Hidden()) run->SetText(map(run->Text()));
    } else {
        SelectionWalk(runs, selStart, selLength, [&](Segment& run, int, bool selected) {
            if (selected) run.SetText(map(run.Text()));
        });
    }
    return runs.Written();
}

QString FirstCharacter(const QString& text, int selStart, int selLength, bool upper) {
    Runs runs(text);
    if (selLength == 0) {
        for (const SegmentPtr& run : runs.List()) {
            if (run->Style()->Hidden()) continue;
            ChangeFirst(*run, upper);
            break;
        }
    } else {
        runs.decoder.DivideSegmentsGivenSelStartAndLength(selStart, selLength);
        int p = 1;
        for (const SegmentPtr& run : runs.List()) {
            if (p == selStart + 1) {
                ChangeFirst(*run, upper);
                break;
            }
            p += int(run->Text().size());
        }
    }
    return runs.Written();
}

QString InitialCapWalk(Runs& runs) {
    for (const SegmentPtr& run : runs.List()) {
        if (run->Style()->Hidden()) continue;
        if (IsAlphabetic(run->Text())) {
            ChangeFirst(*run, true);
            break;
        }
        if (!IsQuoteChar(run->Text())) break;
    }
    return runs.Written();
}

} // namespace

QString ToUpper(const QString& Text, int SelStart, int SelLength) {
    return MapRuns(Text, SelStart, SelLength, [](const QString& t) { return platform::UCase(t); });
}

QString ToLower(const QString& Text, int SelStart, int SelLength) {
    return MapRuns(Text, SelStart, SelLength, [](const QString& t) { return platform::LCase(t); });
}

QString ToChangedCase(const QString& Text, int SelStart, int SelLength) {
    return MapRuns(Text, SelStart, SelLength, ToggleLetterCase);
}

QString ToFirstUpper(const QString& Text, int SelStart, int SelLength) {
    return FirstCharacter(Text, SelStart, SelLength, true);
}

QString ToFirstLower(const QString& Text, int SelStart, int SelLength) {
    return FirstCharacter(Text, SelStart, SelLength, false);
}

QString ToTitleCase(const QString& Text, int SelStart, int SelLength, bool NotIgnoredWords) {
    Runs runs(Text);
    if (runs.List().Count() == 0) return Text;
    bool afterOpener = false;
    const auto visit = [&](Segment& run, int position, bool selected) {
        const bool first = position == 1;
        if (selected && IsAlphabetic(run.Text()) && (first || afterOpener) &&
            (!NotIgnoredWords || IsNotIgnoredWord(run.Text())))
            ChangeFirst(run, true);
        afterOpener = EndsWithOpener(run.Text());
    };
    if (SelLength == 0) {
        int position = 1;
        for (const SegmentPtr& run : runs.List()) {
            visit(*run, position, true);
            position += int(run->Text().size());
        }
    } else {
        SelectionWalk(runs, SelStart, SelLength, visit);
    }
    return runs.Written();
}

QString ToInitialCap(const QString& Text) {
    Runs runs(Text);
    if (runs.List().Count() == 0) return Text;
    return InitialCapWalk(runs);
}

QString ToAutoInitialCap(const QString& Text) {
    Runs runs(Text);
    if (runs.List().Count() == 0) return Text;
    if (runs.List().Item(1)->Text() == u":") {
        runs.decoder.Segments()->Remove(1);
        return runs.Written();
    }
    return InitialCapWalk(runs);
}

QString ToLabelTitleCase(const QString& Text, int SelStart, int SelLength) {
    return ToTitleCase(Text, SelStart, SelLength, false);
}

} // namespace Galley::TextCase
