#include "core/text/StyleDecoder.h"

#include "platform/runtime/Error.h"
#include "platform/runtime/Numbers.h"
#include "platform/runtime/Strings.h"

#include <algorithm>
#include <array>
#include <limits>
#include <utility>

namespace TarnTextbox {

namespace {

const QString kSpace = QStringLiteral(" ");

// A dynamically typed value as a boolean or a whole number; error 13 when it is neither.
double NumberOf(const QVariant& value) {
    if (!value.isValid()) return 0;
    if (value.typeId() == QMetaType::Bool) return value.toBool() ? -1 : 0;
    if (value.typeId() == QMetaType::QString) {
        const QString text = value.toString();
        if (text.trimmed().compare(QLatin1String("True"), Qt::CaseInsensitive) == 0) return -1;
        if (text.trimmed().compare(QLatin1String("False"), Qt::CaseInsensitive) == 0) return 0;
        return platform::TextToNumber(text);
    }
    bool ok = false;
    const double number = value.toDouble(&ok);
    if (!ok) platform::Raise(platform::errTypeMismatch);
    return number;
}

// A run's text is contained in Punctuation when it occurs in it; nothing is contained in an
// empty Punctuation.
bool IsContainedIn(const QString& text, const QString& punctuation) {
    return !punctuation.isEmpty() && punctuation.contains(text);
}

} // namespace

void StyleDecoder::ApplyAttributeToSegmentedText(TarnIndexAttributes Attr, const QVariant& Value) {
    static const std::array<void (iStyle::*)(bool), 6> setters{
        &iStyle::SetBold,      &iStyle::SetItalic,      &iStyle::SetUnderline,
        &iStyle::SetSubscript, &iStyle::SetSuperscript, &iStyle::SetStrikeThru};
    if (m_segments->Count() == 0) return;
    if (Attr >= aBold && Attr <= aStrikeOut) {
        const bool on = NumberOf(Value) != 0;
        for (const SegmentPtr& run : *m_segments)
            (run->Style().get()->*setters[Attr])(on);
    } else if (Attr == aFont || Attr == aColor) {
        const int number = platform::CLng(NumberOf(Value));
        for (const SegmentPtr& run : *m_segments) {
            if (Attr == aFont)
                run->Style()->SetFontID(number);
            else
                run->Style()->SetColorID(number);
        }
    }
}

void StyleDecoder::DivideSegmentsGivenSelStartAndLength(int SelStart, int SelLength) {
    std::vector<SegmentPtr>& runs = m_segments->m_items;
    // Cuts run i after its first `keep` characters; the rest follows as a run of the same style.
    const auto cut = [&runs](std::size_t i, int keep) {
        const QString text = runs[i]->Text();
        auto rest = std::make_shared<Segment>(platform::Mid(text, keep + 1), *runs[i]->Style());
        runs[i]->SetText(platform::Left(text, keep));
        runs.insert(runs.begin() + i + 1, std::move(rest));
    };
    int before = 0;
    for (std::size_t i = 0; i < runs.size(); ++i) {
        const int length = int(runs[i]->Text().size());
        if (before + length >= SelStart) {
            const int keep = SelStart - before;
            if (keep != 0 && !platform::Mid(runs[i]->Text(), keep + 1).isEmpty()) cut(i, keep);
            break;
        }
        before += length;
    }
    // Positions far out of range cut nothing; the sum is taken wide so that it cannot overflow.
    const qint64 end = qint64(SelStart) + SelLength;
    before = 0;
    for (std::size_t i = 0; i < runs.size(); ++i) {
        const int length = int(runs[i]->Text().size());
        if (before + length >= end) {
            const int keep = int(end - before);
            if (keep != length) cut(i, keep);
            break;
        }
        before += length;
    }
}

// The positions of the first and last run of the range of Length characters from Start, after
// cutting the runs at its ends; 0 and 0 when no run starts at Start.
std::pair<int, int> StyleDecoder::RangeRuns(int Start, int Length) {
    DivideSegmentsGivenSelStartAndLength(
        int(std::max<qint64>(qint64(Start) - 1, std::numeric_limits<int>::min())), Length);
    const std::vector<SegmentPtr>& runs = m_segments->m_items;
    int position = 1;
    std::size_t first = 0;
    for (; first < runs.size(); ++first) {
        if (position == Start) break;
        position += int(runs[first]->Text().size());
    }
    if (first == runs.size()) return {0, 0};
    std::size_t last = first;
    if (runs[first]->Text().size() != Length) {
        int sum = 0;
        for (std::size_t i = first; i < runs.size() && sum <= Length; ++i) {
            sum += int(runs[i]->Text().size());
            if (sum == Length) {
                last = i;
                break;
            }
        }
    }
    return {int(first) + 1, int(last) + 1};
}

SegmentPtr StyleDecoder::GetSegmentGivenStartAndLength(int Start, int Length, SegmentPtr& LastSeg) {
    LastSeg.reset();
    const auto [first, last] = RangeRuns(Start, Length);
    LastSeg = m_segments->At(last);
    return m_segments->At(first);
}

int StyleDecoder::GetSegmentIndexGivenStartAndLength(int Start, int Length, int& LastSegIdx) {
    LastSegIdx = 0;
    const auto [first, last] = RangeRuns(Start, Length);
    LastSegIdx = last;
    return first;
}

// The punctuation removal and the space clean-up work on words: they are built first when a
// text with spaces was loaded without them.
void StyleDecoder::EnsureWords() {
    if (m_words->Count() == 0 && !m_heldText.isEmpty() && m_heldText.contains(u' ')) BuildWords();
}

void StyleDecoder::RemoveWord(int index) {
    const WordPtr word = m_words->Item(index);
    for (int s = 1; s <= word->SegmentCount(); ++s)
        if (const int at = m_segments->IndexOf(word->Segment(s))) m_segments->Remove(at);
    m_words->Remove(index);
}

void StyleDecoder::CollapseSpaceWords() {
    EnsureWords();
    for (int i = 1; i < WordCount();) {
        if (WordText(i) == kSpace && WordText(i + 1) == kSpace)
            RemoveWord(i + 1);
        else
            ++i;
    }
}

void StyleDecoder::TrimSpaceWords() {
    EnsureWords();
    while (WordCount() > 0 && WordText(WordCount()) == kSpace)
        RemoveWord(WordCount());
    while (WordCount() > 0 && WordText(1) == kSpace)
        RemoveWord(1);
}

void StyleDecoder::CleanSpaces(bool removeLeadingAndTrailingSpaces, bool removeDoubleSpaces) {
    if (removeDoubleSpaces) CollapseSpaceWords();
    if (removeLeadingAndTrailingSpaces) TrimSpaceWords();
}

void StyleDecoder::RemoveLeadingPunctuation(const QString& Punctuation) {
    EnsureWords();
    while (SegmentCount() > 0 && IsContainedIn(m_segments->Item(1)->Text(), Punctuation))
        m_segments->Remove(1);
}

void StyleDecoder::RemoveTrailingPunctuation(const QString& Punctuation) {
    EnsureWords();
    while (WordCount() > 0 && IsContainedIn(WordText(WordCount()), Punctuation))
        RemoveWord(WordCount());
}

QString StyleDecoder::TrimStr(const QString& Text) {
    SetTarnText(Text);
    RemoveLeadingPunctuation(kSpace);
    RemoveTrailingPunctuation(kSpace);
    return TarnText();
}

QString StyleDecoder::LTrimStr(const QString& Text) {
    SetTarnText(Text);
    RemoveLeadingPunctuation(kSpace);
    return TarnText();
}

QString StyleDecoder::RTrimStr(const QString& Text) {
    SetTarnText(Text);
    RemoveTrailingPunctuation(kSpace);
    return TarnText();
}

} // namespace TarnTextbox
