#include "core/text/StyleDecoder.h"

#include "core/text/StyleAttributes.h"
#include "platform/runtime/Error.h"

#include <optional>
#include <utility>

namespace TarnTextbox {

namespace {

const QString kStyleDecoderSource = QStringLiteral("StyleDecoder");

// The format in force while coded text is read: a flag per attribute, font number and colour
// number. The highest set font and colour number win.
class DecoderState {
public:
    void Apply(QStringView code) {
        const QChar letter = code[1];
        const int digit = code[2].unicode() - u'0';
        if (letter == u'f' || letter == u'y') {
            unsigned& numbers = letter == u'f' ? m_fonts : m_colors;
            numbers = digit == 0 ? 0 : numbers | (1u << digit);
            return;
        }
        // The Unicode-run codes and "/nl" end a run but change nothing.
        for (std::size_t i = 0; i < kStyleAttributes.size(); ++i) {
            if (kStyleAttributes[i].letter == 't' ||
                letter != QLatin1Char(kStyleAttributes[i].letter))
                continue;
            m_attributes = digit == 1 ? m_attributes | (1u << i) : m_attributes & ~(1u << i);
        }
    }

    iStyle Style(const TextEdition& edition) const {
        iStyle style(edition);
        for (std::size_t i = 0; i < kStyleAttributes.size(); ++i)
            if (m_attributes & (1u << i)) (style.*kStyleAttributes[i].set)(true);
        style.SetFontID(Highest(m_fonts));
        style.SetColorID(Highest(m_colors));
        return style;
    }

private:
    static int Highest(unsigned numbers) {
        for (int n = 9; n >= 1; --n)
            if (numbers & (1u << n)) return n;
        return 0;
    }

    unsigned m_attributes = 0;
    unsigned m_fonts = 0;
    unsigned m_colors = 0;
};

struct Piece {
    qsizetype start;
    qsizetype length;
};

// Pieces of a run's text cut by the separator split: each separator alone, the text between
// separators whole. The run keeps the first piece that is no separator (the last piece when all
// are separators); the others become new runs.
std::vector<Piece> SeparatorPieces(QStringView text, std::size_t& kept) {
    std::vector<Piece> pieces;
    qsizetype stretch = -1;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (IsSeparator(text[i])) {
            if (stretch >= 0) pieces.push_back({stretch, i - stretch});
            pieces.push_back({i, 1});
            stretch = -1;
        } else if (stretch < 0) {
            stretch = i;
        }
    }
    if (stretch >= 0) pieces.push_back({stretch, text.size() - stretch});
    kept = pieces.size() - 1;
    for (std::size_t p = 0; p < pieces.size(); ++p) {
        if (!IsSeparatorText(text.sliced(pieces[p].start, pieces[p].length))) {
            kept = p;
            break;
        }
    }
    return pieces;
}

// Pieces cut by the number split: maximal digit runs and the text between them. Which piece the
// run keeps follows the order of the cuts: a leading number is cut off first, then the run
// keeps the text before the next number, or that number when more text follows it.
std::vector<Piece> NumberPieces(QStringView text, std::size_t& kept) {
    std::vector<Piece> pieces;
    qsizetype start = 0;
    for (qsizetype i = 1; i <= text.size(); ++i) {
        if (i == text.size() || IsDigit(text[i]) != IsDigit(text[start])) {
            pieces.push_back({start, i - start});
            start = i;
        }
    }
    std::size_t first = pieces.size() > 1 && IsDigit(text[0]) ? 1 : 0;
    kept = first + 2 < pieces.size() ? first + 1 : first;
    return pieces;
}

// Cuts every run into the pieces `cut` gives, up to the first empty run. New runs take a copy
// of their run's style.
void CutRuns(std::vector<SegmentPtr>& runs,
             std::vector<Piece> (*cut)(QStringView text, std::size_t& kept)) {
    std::vector<SegmentPtr> result;
    result.reserve(runs.size());
    bool stopped = false;
    for (SegmentPtr& run : runs) {
        stopped = stopped || run->Text().isEmpty();
        std::size_t kept = 0;
        const std::vector<Piece> pieces = stopped ? std::vector<Piece>{} : cut(run->Text(), kept);
        if (pieces.size() <= 1) {
            result.push_back(std::move(run));
            continue;
        }
        const QString text = run->Text();
        for (std::size_t p = 0; p < pieces.size(); ++p) {
            const QString piece = text.mid(pieces[p].start, pieces[p].length);
            if (p == kept) {
                run->SetText(piece);
                result.push_back(run);
            } else {
                result.push_back(std::make_shared<Segment>(piece, *run->Style()));
            }
        }
    }
    runs = std::move(result);
}

} // namespace

StyleDecoder::StyleDecoder(const TextEdition& edition)
    : m_edition(&edition), m_segments(std::make_shared<SegmentCollection>(edition)),
      m_words(std::make_shared<WordCollection>(edition)) {}

void StyleDecoder::SetTarnText(const QString& Text, eSetOptions Options) {
    m_words->Clear();
    m_segments->Clear();
    m_heldText = ProtectEscapes(Text);
    if (m_heldText.isEmpty()) return;
    ScanRuns();
    switch (Options) {
    case soBreakOnFormatBoundries:
        break;
    case soBreakOnWordBoundries:
        BuildWords();
        break;
    case soBreakOnWordAndNumberBoundries:
        SplitSegmentsIntoWordsAndNumbers(false);
        break;
    case soBreakOnWordAndNumberBoundriesSegsOnly:
        SplitSegmentsIntoWordsAndNumbers(true);
        break;
    }
}

void StyleDecoder::ScanRuns() {
    const QString& text = m_heldText;
    std::vector<SegmentPtr>& runs = m_segments->m_items;
    if (!text.contains(u'/')) {
        runs.push_back(std::make_shared<Segment>(text, iStyle(*m_edition)));
        return;
    }
    DecoderState state;
    qsizetype rest = 0;
    qsizetype slash = text.indexOf(u'/');
    while (slash >= 0) {
        const QStringView candidate = QStringView(text).mid(slash, 3);
        if (IsTarnCode(candidate, sfAll)) {
            if (slash > rest)
                runs.push_back(std::make_shared<Segment>(text.mid(rest, slash - rest),
                                                         state.Style(*m_edition)));
            state.Apply(candidate);
            rest = slash + 3;
            slash = text.indexOf(u'/', rest);
        } else {
            slash = text.indexOf(u'/', slash + 1);
        }
    }
    if (rest < text.size())
        runs.push_back(std::make_shared<Segment>(text.mid(rest), state.Style(*m_edition)));
}

bool StyleDecoder::WritesBackUnchanged(const QString& Text) {
    // Escaped codes and their placeholders change form on the way in and out.
    if (Text.contains(u'~')) return false;
    for (qsizetype at = Text.indexOf(u'<'); at >= 0; at = Text.indexOf(u'<', at + 1))
        if (IsEscapePlaceholder(Text, at)) return false;
    // The runs as ScanRuns finds them; the codes before each run must be the ones the writer
    // puts between it and the run before.
    DecoderState state;
    std::optional<iStyle> last;
    qsizetype codesFrom = 0;
    qsizetype rest = 0;
    const auto run = [&](qsizetype end) {
        const iStyle style = state.Style(kProgramEdition);
        // The writer reopens a coloured run's font after each separator the run is cut at.
        if (style.ColorID() != 0 && style.FontID() != 0) return false;
        const QString codes =
            last ? iStyle::DifferentOffCodes(*last, &style) + iStyle::DifferentOnCodes(style, *last)
                 : iStyle::OnCodes(style);
        if (QStringView(Text).sliced(codesFrom, rest - codesFrom) != codes) return false;
        last = style;
        codesFrom = end;
        return true;
    };
    qsizetype slash = Text.indexOf(u'/');
    while (slash >= 0) {
        const QStringView candidate = QStringView(Text).mid(slash, 3);
        if (!IsTarnCode(candidate, sfAll)) {
            slash = Text.indexOf(u'/', slash + 1);
            continue;
        }
        if (slash > rest && !run(slash)) return false;
        state.Apply(candidate);
        rest = slash + 3;
        slash = Text.indexOf(u'/', rest);
    }
    if (rest < Text.size() && !run(Text.size())) return false;
    // Text without runs is written as "".
    if (!last) return Text.isEmpty();
    return QStringView(Text).sliced(codesFrom) == iStyle::OffCodes(*last);
}

void StyleDecoder::SplitAtSeparators() {
    CutRuns(m_segments->m_items, SeparatorPieces);
}

void StyleDecoder::SplitAroundNumbers() {
    CutRuns(m_segments->m_items, NumberPieces);
}

void StyleDecoder::DivideSegmentsIntoWordsAndNumbers() {
    SplitAtSeparators();
    SplitAroundNumbers();
}

// Every separator run is a word of its own; the runs between separators form one word.
void StyleDecoder::WalkIntoWords() {
    WordPtr open;
    for (const SegmentPtr& run : *m_segments) {
        if (IsSeparatorText(run->Text())) {
            m_words->Add(run);
            open.reset();
        } else if (open) {
            open->AppendSegment(run);
        } else {
            open = m_words->Add(run);
        }
    }
}

void StyleDecoder::BuildWords() {
    if (m_segments->Count() == 0) return;
    SplitAtSeparators();
    WalkIntoWords();
}

void StyleDecoder::SplitSegmentsIntoWordsAndNumbers(bool SegmentsOnly) {
    if (m_segments->Count() == 0) return;
    DivideSegmentsIntoWordsAndNumbers();
    if (!SegmentsOnly) WalkIntoWords();
}

QString StyleDecoder::SegmentText(int Index) const {
    const SegmentPtr run = m_segments->Item(Index);
    if (!run) RaisePosition(*m_edition, platform::errSubscriptOutOfRange, kStyleDecoderSource);
    return run->Text();
}

int StyleDecoder::WordSegmentCount(int Index) const {
    return Index >= 1 && Index <= WordCount() ? m_words->Item(Index)->SegmentCount() : 0;
}

SegmentPtr StyleDecoder::WordSegment(int Index, int SegIdx) const {
    if (Index < 1 || Index > WordCount())
        RaisePosition(*m_edition, platform::errSubscriptOutOfRange, kStyleDecoderSource);
    return m_words->Item(Index)->Segment(SegIdx);
}

int StyleDecoder::WordSegmentIndex(int Index, int SegIdx) const {
    return m_segments->IndexOf(WordSegment(Index, SegIdx));
}

QString StyleDecoder::WordText(int Index) const {
    return Index >= 1 && Index <= WordCount() ? m_words->Item(Index)->Text() : QString();
}

std::shared_ptr<iStyle> StyleDecoder::SegmentStyle(int Index) const {
    const SegmentPtr run = m_segments->At(Index);
    return run ? run->Style() : nullptr;
}

} // namespace TarnTextbox
