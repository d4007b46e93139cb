#include "core/text/StyleDecoder.h"

#include "core/text/StyleAttributes.h"

namespace TarnTextbox {

namespace {

bool StyleDecoderWriteIsNumbered(int id) {
    return id >= 1 && id <= 9;
}

// The code strings of the inline code set, in the shape of the custom ones, so that one writer
// serves both encodings.
CustomCodes MakeStandardCodes() {
    CustomCodes codes;
    for (const StyleAttribute& a : kStyleAttributes) {
        codes.*a.on = MakeCode(a.letter, 1);
        codes.*a.off = MakeCode(a.letter, 0);
    }
    for (int n = 1; n <= 9; ++n) {
        codes.FontOn[n] = MakeCode('f', n);
        codes.FontOff[n] = MakeCode('f', 0);
        codes.ColorOn[n] = MakeCode('y', n);
        codes.ColorOff[n] = MakeCode('y', 0);
    }
    return codes;
}

const CustomCodes& StandardCodes() {
    static const CustomCodes codes = MakeStandardCodes();
    return codes;
}

bool NotHidden(const Segment& run) {
    return !run.Style()->Hidden();
}
bool NotIgnored(const Segment& run) {
    return !run.Style()->Ignored();
}
bool NotNote(const Segment& run) {
    return !run.Style()->Note();
}
bool NeitherHiddenNorNote(const Segment& run) {
    return NotHidden(run) && NotNote(run);
}
bool NeitherIgnoredNorNote(const Segment& run) {
    return NotIgnored(run) && NotNote(run);
}
bool AnyRun(const Segment&) {
    return true;
}

// Reverses a sequence of three-character codes.
QString ReverseCodes(const QString& codes) {
    QString reversed;
    reversed.reserve(codes.size());
    for (qsizetype at = codes.size() - 3; at >= 0; at -= 3)
        reversed += QStringView(codes).mid(at, 3);
    return reversed;
}

} // namespace

std::vector<const Segment*> StyleDecoder::RunsWhere(const RunFilter& keep) const {
    std::vector<const Segment*> runs;
    runs.reserve(m_segments->Count());
    for (const SegmentPtr& run : *m_segments)
        if (keep(*run)) runs.push_back(run.get());
    return runs;
}

QString StyleDecoder::JoinTexts(const RunFilter& keep) const {
    QString text;
    for (const SegmentPtr& run : *m_segments)
        if (keep(*run)) text += run->Text();
    return text;
}

bool StyleDecoder::IsOneEmptyRun() const {
    return m_segments->Count() == 1 && m_segments->Item(1)->Text().isEmpty();
}

// Each run opens what it has and the previous run lacked, and closes what the next run lacks.
QString StyleDecoder::EncodeChanges(const std::vector<const Segment*>& runs, bool version6) {
    QString result;
    for (std::size_t i = 0; i < runs.size(); ++i) {
        const iStyle& style = *runs[i]->Style();
        const iStyle* next = i + 1 < runs.size() ? runs[i + 1]->Style().get() : nullptr;
        if (i == 0) {
            result += version6 ? iStyle::v6OnCodes(style) : iStyle::OnCodes(style);
        } else {
            const iStyle& last = *runs[i - 1]->Style();
            AppendCodes(result,
                        version6 ? iStyle::v6DifferentOnCodes(style, last)
                                 : iStyle::DifferentOnCodes(style, last),
                        last.SmallCaps());
        }
        result += runs[i]->Text();
        AppendCodes(result,
                    version6 ? iStyle::v6DifferentOffCodes(style, next)
                             : iStyle::DifferentOffCodes(style, next),
                    style.SmallCaps());
    }
    return result;
}

QString StyleDecoder::Open(const iStyle& style, CodeFlags& codes, const CustomCodes& texts) {
    QString result;
    for (const StyleAttribute& a : kStyleAttributes) {
        if ((style.*a.get)() && !(codes.*a.open)) {
            result += texts.*a.on;
            codes.*a.open = true;
        }
    }
    if (StyleDecoderWriteIsNumbered(style.ColorID()) && codes.ColorID != style.ColorID()) {
        result += texts.ColorOn[style.ColorID()];
        codes.ColorID = style.ColorID();
    }
    if (StyleDecoderWriteIsNumbered(style.FontID()) && codes.FontID != style.FontID()) {
        result += texts.FontOn[style.FontID()];
        codes.FontID = style.FontID();
    }
    return result;
}

QString StyleDecoder::Close(const iStyle& style, CodeFlags& codes, const CustomCodes& texts) {
    QString result;
    if (codes.FontID >= 1 && codes.FontID != style.FontID()) {
        if (StyleDecoderWriteIsNumbered(codes.FontID)) result += texts.FontOff[codes.FontID];
        codes.FontID = 0;
    }
    if (codes.ColorID >= 1 && codes.ColorID != style.ColorID()) {
        if (StyleDecoderWriteIsNumbered(codes.ColorID)) result += texts.ColorOff[codes.ColorID];
        codes.ColorID = 0;
    }
    for (auto a = kStyleAttributes.rbegin(); a != kStyleAttributes.rend(); ++a) {
        if ((codes.*a->open) && !(style.*a->get)()) {
            result += texts.*a->off;
            codes.*a->open = false;
        }
    }
    return result;
}

QString StyleDecoder::OnCodes(const iStyle& Style, CodeFlags& Codes) {
    return Open(Style, Codes, StandardCodes());
}

QString StyleDecoder::OffCodes(const iStyle& Style, CodeFlags& Codes) {
    return Close(Style, Codes, StandardCodes());
}

QString StyleDecoder::CustomOffCodes(const iStyle& Style, CodeFlags& Codes) const {
    return Close(Style, Codes, m_customCodes);
}

// Each run closes what is open and it lacks, then opens what it has; the end closes everything.
QString StyleDecoder::EncodeOpenClose(const CustomCodes& texts) const {
    // Custom code strings are the caller's own and are written as they are.
    const bool standard = &texts == &StandardCodes();
    const auto append = [&](QString& result, const QString& codes, bool smallCaps) {
        if (standard)
            AppendCodes(result, codes, smallCaps);
        else
            result += codes;
    };
    QString result;
    CodeFlags codes;
    for (const SegmentPtr& run : *m_segments) {
        const bool smallCaps = codes.SmallCaps;
        QString change = Close(*run->Style(), codes, texts);
        change += Open(*run->Style(), codes, texts);
        append(result, change, smallCaps);
        result += run->Text();
    }
    append(result, Close(iStyle(), codes, texts), codes.SmallCaps);
    return result;
}

// The version-6 form writes every run with its own code writers and has no open-code or custom
// form.
QString StyleDecoder::Encode(eDecoderFlags flags, bool version6) const {
    switch (flags) {
    case dfNormal:
        if (!version6) return EncodeOpenClose(StandardCodes());
        return IsOneEmptyRun() ? QString() : EncodeChanges(RunsWhere(AnyRun), true);
    case dfPlain:
        return JoinTexts(AnyRun);
    case dfNoHiddenText:
        return EncodeChanges(RunsWhere(NotHidden), version6);
    case dfNoIgnoredText:
        return EncodeChanges(RunsWhere(NotIgnored), version6);
    case dfNoNoteText:
        return EncodeChanges(RunsWhere(NotNote), version6);
    case dfNoNoteOrHiddenText:
        return EncodeChanges(RunsWhere(NeitherHiddenNorNote), version6);
    case dfCustomCodes:
        return version6 ? QString() : EncodeOpenClose(m_customCodes);
    case dfPlainNoHidden:
        return version6 ? QString() : JoinTexts(NeitherHiddenNorNote);
    }
    return {};
}

QString StyleDecoder::TarnText() const {
    if (IsOneEmptyRun()) return {};
    return RestoreEscapes(EncodeChanges(RunsWhere(AnyRun), false));
}

QString StyleDecoder::GetTarnText(eDecoderFlags Flags, bool RemoveLeadingAndTrailingSpaces,
                                  bool RemoveDoubleSpaces) {
    CleanSpaces(RemoveLeadingAndTrailingSpaces, RemoveDoubleSpaces);
    return RestoreEscapes(Encode(Flags, false));
}

QString StyleDecoder::GetTarnTextv6(eDecoderFlags Flags, bool RemoveLeadingAndTrailingSpaces,
                                    bool RemoveDoubleSpaces) {
    CleanSpaces(RemoveLeadingAndTrailingSpaces, RemoveDoubleSpaces);
    return RestoreEscapes(Encode(Flags, true));
}

QString StyleDecoder::TarnTextv6() const {
    return RestoreEscapes(Encode(dfNoNoteText, true));
}
QString StyleDecoder::Text() const {
    return RestoreEscapes(Encode(dfPlain, false));
}
QString StyleDecoder::TextCustom() const {
    return RestoreEscapes(Encode(dfCustomCodes, false));
}

QString StyleDecoder::TarnTextWithoutIgnored() const {
    QString result;
    for (const Segment* run : RunsWhere(NeitherIgnoredNorNote)) {
        AppendCodes(result, iStyle::OnCodes(*run->Style()), false);
        result += run->Text();
        AppendCodes(result, iStyle::OffCodes(*run->Style()), run->Style()->SmallCaps());
    }
    return RestoreEscapes(result);
}

// The on codes in reverse put the last-listed format outermost; the off codes in reverse close
// the innermost first.
QString StyleDecoder::ApplyStyleToText(const QString& Text, const iStyle& Style) {
    return ReverseCodes(iStyle::OnCodes(Style)) + Text + ReverseCodes(iStyle::OffCodes(Style));
}

} // namespace TarnTextbox
