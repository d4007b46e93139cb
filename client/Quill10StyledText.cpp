#include "client/Quill10Text.h"

#include "core/text/SegmentCollection.h"

#include <algorithm>
#include <limits>

namespace Quill10 {

using TarnTextbox::kClientEdition;
using TarnTextbox::StyleDecoder;

namespace {

TarnTextbox::CodeFlags ToShared(const CodeFlags& codes) {
    return {codes.Bold,      codes.Italic,     codes.Underline, codes.Superscript,
            codes.Subscript, codes.StrikeThru, codes.SmallCaps, codes.Ignored,
            codes.Hidden,    codes.Unicode,    codes.FontID,    codes.ColorID};
}

void FromShared(const TarnTextbox::CodeFlags& shared, CodeFlags& codes) {
    codes = {shared.Bold,      shared.Italic,     shared.Underline, shared.Superscript,
             shared.Subscript, shared.StrikeThru, shared.SmallCaps, shared.Ignored,
             shared.Hidden,    shared.Unicode,    shared.FontID,    shared.ColorID};
}

// The plain length of the loaded runs: escaped codes count as the four characters they are
// written with.
int PlainLength(const StyleDecoder& decoder) {
    qsizetype length = 0;
    for (const TarnTextbox::SegmentPtr& run : *decoder.Segments())
        length += run->Text().size();
    return int(length);
}

// Removes the runs up to the one that ends at plain position `at` (keepAfter) or those after
// it; nothing when no run ends there.
void CutRunsAt(StyleDecoder& decoder, int at, bool keepAfter) {
    int end = 0;
    int last = 0;
    for (const TarnTextbox::SegmentPtr& run : *decoder.Segments()) {
        end += int(run->Text().size());
        ++last;
        if (end == at) break;
    }
    if (end != at) return;
    int position = 0;
    decoder.Segments()->RemoveWhere([&](const TarnTextbox::Segment&) {
        ++position;
        return keepAfter ? position <= last : position > last;
    });
}

int Clamped(qint64 value) {
    return int(std::clamp<qint64>(value, std::numeric_limits<int>::min(),
                                  std::numeric_limits<int>::max()));
}

} // namespace

struct StyledText::Data {
    StyleDecoder Decoder{kClientEdition};
};

StyledText::StyledText() : d(std::make_unique<Data>()) {}
StyledText::~StyledText() = default;

void StyledText::ApplyAttributeToSegmentedText(TarnIndexAttributes Attr, const QVariant& Value) {
    // A value that is neither a boolean nor a number changes nothing.
    OrFailed(
        [&] {
            d->Decoder.ApplyAttributeToSegmentedText(TarnTextbox::TarnIndexAttributes(Attr), Value);
            return true;
        },
        false);
}

QString StyledText::LeftStr(const QString& Text, int& Length) {
    Length = std::max(Length, 0);
    StyleDecoder work(kClientEdition);
    work.SetTarnText(Text);
    Length = std::min(Length, int(Text.size()));
    work.DivideSegmentsGivenSelStartAndLength(0, Length);
    CutRunsAt(work, Length, false);
    return work.TarnText();
}

QString StyledText::RightStr(const QString& Text, int& Length) {
    StyleDecoder work(kClientEdition);
    work.SetTarnText(Text);
    Length = std::max(std::min(Length, int(Text.size())), 0);
    const int plain = PlainLength(work);
    if (Length >= plain) return work.TarnText();
    const int cut = plain - Length;
    work.DivideSegmentsGivenSelStartAndLength(0, cut);
    CutRunsAt(work, cut, true);
    return work.TarnText();
}

QString StyledText::PlainStr(const QString& Text) {
    d->Decoder.SetTarnText(Text, TarnTextbox::soBreakOnFormatBoundries);
    return d->Decoder.GetTarnText(TarnTextbox::dfPlain);
}

int StyledText::LenStr(const QString& Text) {
    return int(PlainStr(Text).size());
}

QString StyledText::StuffStr(const QString& Text, int Offset, int DeleteCount,
                             const QString& InsertText, const TextStyle* Style) {
    int leftLength = Clamped(qint64(Offset) - 1);
    const QString left = LeftStr(Text, leftLength);
    StyleDecoder work(kClientEdition);
    work.SetTarnText(Text, TarnTextbox::soBreakOnFormatBoundries);
    int rightLength = Clamped(PlainLength(work) - (qint64(Offset) - 1 + DeleteCount));
    const QString right = RightStr(Text, rightLength);
    QString middle = InsertText;
    if (Style) {
        // The off-codes that end whatever the on-codes began: those of a style in its initial
        // values, taken from a copy so that the caller's style stays as it was.
        TarnTextbox::CodeFlags codes;
        TarnTextbox::iStyle initial = TextAccess::Of(*Style);
        initial.Initialize();
        middle = StyleDecoder::OnCodes(TextAccess::Of(*Style), codes) + InsertText;
        middle += StyleDecoder::OffCodes(initial, codes);
    }
    return left + middle + right;
}

QString StyledText::InsertStr(const QString& StyledText, int Offset, const QString& Text) {
    StyleDecoder& decoder = d->Decoder;
    TarnTextbox::SegmentCollection& runs = *decoder.Segments();
    const int length = LenStr(StyledText);
    if (length < 1) {
        decoder.SetTarnText(Text);
    } else if (Offset < length) {
        if (Offset < 1) {
            runs.InsertBefore(Text, *runs.Item(1)->Style(), 1);
        } else if (const std::shared_ptr<Segment> run = DivideSegmentsAtOffset(Offset)) {
            const TarnTextbox::SegmentPtr& shared = TextAccess::Of(*run);
            runs.InsertAfter(Text, *shared->Style(), runs.IndexOf(shared));
        }
    } else {
        runs.Add(Text, *runs.Item(runs.Count())->Style());
    }
    return decoder.TarnText();
}

std::shared_ptr<Segment> StyledText::DivideSegmentsAtOffset(int Offset) {
    if (Offset <= 0) return nullptr;
    TarnTextbox::SegmentCollection& runs = *d->Decoder.Segments();
    qint64 end = 0;
    for (int i = 1; i <= runs.Count(); ++i) {
        const TarnTextbox::SegmentPtr run = runs.Item(i);
        const qint64 start = end;
        end += run->Text().size();
        if (end < Offset) continue;
        if (end > Offset) {
            const qsizetype keep = Offset - start;
            runs.InsertAfter(run->Text().mid(keep), *run->Style(), i);
            run->SetText(run->Text().left(keep));
        }
        return TextAccess::View(run);
    }
    return nullptr;
}

QStringList StyledText::SplitStr(const QString& StyledText, const QString& Delimiter) {
    if (Delimiter.isEmpty()) return {StyledText};
    QStringList pieces;
    QString rest = StyledText;
    while (!rest.isEmpty()) {
        const int at = InString(rest, Delimiter, 0);
        if (at == 0) {
            pieces.append(rest);
            break;
        }
        pieces.append(StuffStr(rest, at, LenStr(rest) - at + 1, QString(), nullptr));
        rest = StuffStr(rest, 1, Clamped(qint64(at) + Delimiter.size() - 1), QString(), nullptr);
    }
    return pieces;
}

QString StyledText::MidStr(const QString& StyledText, int Offset, int Length) {
    if (Offset < 1 || Length == 0 || Length < -1) return {};
    const QString rest = StuffStr(StyledText, 1, Offset - 1, QString(), nullptr);
    return Length == -1 ? rest : LeftStr(rest, Length);
}

int StyledText::InString(const QString& StyledText, const QString& SearchText, int Compare) {
    return int(PlainStr(StyledText)
                   .indexOf(SearchText, 0,
                            Compare == 1 ? Qt::CaseInsensitive : Qt::CaseSensitive)) +
           1;
}

int StyledText::InStringRev(const QString& StyledText, const QString& SearchText, int Compare) {
    return int(PlainStr(StyledText)
                   .lastIndexOf(SearchText, -1,
                                Compare == 1 ? Qt::CaseInsensitive : Qt::CaseSensitive)) +
           1;
}

QString StyledText::RemoveLeadingPunctuationStr(const QString& StyledText,
                                                const QString& Punctuation) {
    d->Decoder.SetTarnText(StyledText);
    d->Decoder.RemoveLeadingPunctuation(Punctuation);
    return d->Decoder.TarnText();
}

QString StyledText::RemoveTrailingPunctuationStr(const QString& StyledText,
                                                 const QString& Punctuation) {
    d->Decoder.SetTarnText(StyledText);
    d->Decoder.RemoveTrailingPunctuation(Punctuation);
    return d->Decoder.TarnText();
}

// The members below are the shared decoder's.

QString StyledText::ApplyStyleToText(const QString& Text, const TextStyle& Style) {
    return StyleDecoder::ApplyStyleToText(Text, TextAccess::Of(Style));
}
std::shared_ptr<Segment>
StyledText::GetSegmentGivenStartAndLength(int Start, int Length,
                                          std::shared_ptr<Segment>& LastSeg) {
    TarnTextbox::SegmentPtr last;
    const TarnTextbox::SegmentPtr first =
        OrFailed([&] { return d->Decoder.GetSegmentGivenStartAndLength(Start, Length, last); },
                 TarnTextbox::SegmentPtr());
    LastSeg = TextAccess::View(last);
    return TextAccess::View(first);
}
int StyledText::GetSegmentIndexGivenStartAndLength(int Start, int Length, int& LastSegIdx) {
    LastSegIdx = 0;
    return OrFailed(
        [&] { return d->Decoder.GetSegmentIndexGivenStartAndLength(Start, Length, LastSegIdx); },
        0);
}
void StyledText::RemoveLeadingPunctuation(const QString& Punctuation) {
    d->Decoder.RemoveLeadingPunctuation(Punctuation);
}
void StyledText::RemoveTrailingPunctuation(const QString& Punctuation) {
    d->Decoder.RemoveTrailingPunctuation(Punctuation);
}
std::shared_ptr<SegmentCollection> StyledText::Segments() const {
    return TextAccess::View(d->Decoder.Segments());
}
std::shared_ptr<WordCollection> StyledText::Words() const {
    return TextAccess::View(d->Decoder.Words());
}
void StyledText::DivideSegmentsGivenSelStartAndLength(int SelStart, int SelLength) {
    OrFailed(
        [&] {
            d->Decoder.DivideSegmentsGivenSelStartAndLength(SelStart, SelLength);
            return true;
        },
        false);
}
void StyledText::SetCustomCodes(const CustomCodes& Codes) {
    TarnTextbox::CustomCodes shared;
    shared.BoldOn = Codes.BoldOn;
    shared.BoldOff = Codes.BoldOff;
    shared.ItalicOn = Codes.ItalicOn;
    shared.ItalicOff = Codes.ItalicOff;
    shared.UnderlineOn = Codes.UnderlineOn;
    shared.UnderlineOff = Codes.UnderlineOff;
    shared.SubscriptOn = Codes.SubscriptOn;
    shared.SubscriptOff = Codes.SubscriptOff;
    shared.SuperscriptOn = Codes.SuperscriptOn;
    shared.SuperscriptOff = Codes.SuperscriptOff;
    shared.StrikeThruOn = Codes.StrikeThruOn;
    shared.StrikeThruOff = Codes.StrikeThruOff;
    shared.SmallCapsOn = Codes.SmallCapsOn;
    shared.SmallCapsOff = Codes.SmallCapsOff;
    shared.UnicodeOn = Codes.UnicodeOn;
    shared.UnicodeOff = Codes.UnicodeOff;
    shared.FontOn = Codes.FontOn;
    shared.FontOff = Codes.FontOff;
    shared.ColorOn = Codes.ColorOn;
    shared.ColorOff = Codes.ColorOff;
    d->Decoder.SetCustomCodes(shared);
}
QString StyledText::TarnText() const {
    return d->Decoder.TarnText();
}
QString StyledText::TarnTextv6() const {
    return d->Decoder.TarnTextv6();
}
QString StyledText::Text() const {
    return d->Decoder.Text();
}
void StyledText::SplitSegmentsIntoWordsAndNumbers(bool SegmentsOnly) {
    d->Decoder.SplitSegmentsIntoWordsAndNumbers(SegmentsOnly);
}
void StyledText::DivideSegmentsIntoWordsAndNumbers() {
    d->Decoder.DivideSegmentsIntoWordsAndNumbers();
}
bool StyledText::IsTarnCode(const QString& Text, eStyleFlags Flags) {
    return StyleDecoder::IsTarnCode(Text, TarnTextbox::eStyleFlags(Flags));
}
void StyledText::SetTarnText(const QString& Text, eSetOptions Options) {
    d->Decoder.SetTarnText(Text, TarnTextbox::eSetOptions(Options));
}
QString StyledText::GetTarnText(eDecoderFlags Flags, bool RemoveLeadingAndTrailingSpaces,
                                bool RemoveDoubleSpaces) {
    return d->Decoder.GetTarnText(TarnTextbox::eDecoderFlags(Flags), RemoveLeadingAndTrailingSpaces,
                                  RemoveDoubleSpaces);
}
QString StyledText::CustomOffCodes(const TextStyle& Style, CodeFlags& Codes) const {
    TarnTextbox::CodeFlags shared = ToShared(Codes);
    const QString codes = d->Decoder.CustomOffCodes(TextAccess::Of(Style), shared);
    FromShared(shared, Codes);
    return codes;
}
QString StyledText::OnCodes(const TextStyle& Style, CodeFlags& Codes) {
    TarnTextbox::CodeFlags shared = ToShared(Codes);
    const QString codes = StyleDecoder::OnCodes(TextAccess::Of(Style), shared);
    FromShared(shared, Codes);
    return codes;
}
QString StyledText::OffCodes(const TextStyle& Style, CodeFlags& Codes) {
    TarnTextbox::CodeFlags shared = ToShared(Codes);
    const QString codes = StyleDecoder::OffCodes(TextAccess::Of(Style), shared);
    FromShared(shared, Codes);
    return codes;
}
QString StyledText::GetTarnTextv6(eDecoderFlags Flags, bool RemoveLeadingAndTrailingSpaces,
                                  bool RemoveDoubleSpaces) {
    return d->Decoder.GetTarnTextv6(TarnTextbox::eDecoderFlags(Flags),
                                    RemoveLeadingAndTrailingSpaces, RemoveDoubleSpaces);
}
int StyledText::SegmentCount() const {
    return d->Decoder.SegmentCount();
}
QString StyledText::TarnTextWithoutIgnored() const {
    return d->Decoder.TarnTextWithoutIgnored();
}
QString StyledText::TextCustom() const {
    return d->Decoder.TextCustom();
}
QString StyledText::TrimStr(const QString& Text) {
    return d->Decoder.TrimStr(Text);
}
QString StyledText::LTrimStr(const QString& Text) {
    return d->Decoder.LTrimStr(Text);
}
QString StyledText::RTrimStr(const QString& Text) {
    return d->Decoder.RTrimStr(Text);
}
int StyledText::WordCount() const {
    return d->Decoder.WordCount();
}
QString StyledText::SegmentText(int Index) const {
    return d->Decoder.SegmentText(Index);
}
int StyledText::WordSegmentCount(int Index) const {
    return d->Decoder.WordSegmentCount(Index);
}
std::shared_ptr<Segment> StyledText::WordSegment(int Index, int SegIdx) const {
    return TextAccess::View(d->Decoder.WordSegment(Index, SegIdx));
}
int StyledText::WordSegmentIndex(int Index, int SegIdx) const {
    return d->Decoder.WordSegmentIndex(Index, SegIdx);
}
QString StyledText::WordText(int Index) const {
    return d->Decoder.WordText(Index);
}
std::shared_ptr<TextStyle> StyledText::SegmentStyle(int Index) const {
    return TextAccess::View(d->Decoder.SegmentStyle(Index));
}

} // namespace Quill10
