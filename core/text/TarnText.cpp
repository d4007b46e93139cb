#include "core/text/TarnText.h"

#include "core/text/CodeFlags.h"
#include "core/text/cReplaceData.h"

#include "platform/runtime/Error.h"
#include "platform/runtime/Strings.h"

#include <algorithm>
#include <array>
#include <limits>

namespace TarnTextbox {

namespace {

int ClampToInt(qint64 value) {
    return int(std::clamp<qint64>(value, std::numeric_limits<int>::min(),
                                  std::numeric_limits<int>::max()));
}

platform::Compare SearchCompare(int compare) {
    if (compare < -1 || compare > 1)
        platform::Raise(platform::errInvalidProcedureCall, QStringLiteral("TarnText"));
    return compare == 1 ? platform::Compare::Text : platform::Compare::Binary;
}

// The on/off attributes that ToggleTextAttribute switches, by TextAttributes value 1-7.
struct Toggle {
    bool (iStyle::*get)() const;
    void (iStyle::*set)(bool);
};
const std::array<Toggle, 7> kToggles{{
    {&iStyle::Bold, &iStyle::SetBold},
    {&iStyle::Italic, &iStyle::SetItalic},
    {&iStyle::Underline, &iStyle::SetUnderline},
    {&iStyle::StrikeThru, &iStyle::SetStrikeThru},
    {&iStyle::Superscript, &iStyle::SetSuperscript},
    {&iStyle::Subscript, &iStyle::SetSubscript},
    {&iStyle::SmallCaps, &iStyle::SetSmallCaps},
}};

// Text wrapped in an on and an off code.
QString Wrap(const QString& text, char letter, int on) {
    return QStringLiteral("/%1%2").arg(QLatin1Char(letter)).arg(on) + text +
           QStringLiteral("/%1%2").arg(QLatin1Char(letter)).arg(0);
}

} // namespace

TarnText::TarnText() {
    m_drawing.SetAlign(alLeft);
    m_drawing.SetDefaultFont(QStringLiteral("Arial"));
    m_drawing.SetDefaultFontSize(10);
    m_drawing.SetWordWrap(true);
    m_drawing.SetForeColor(0);
    m_drawing.SetRevealCodes(false);
    m_drawing.SetShowHiddenText(true);
    m_drawing.SetIgnoreColors(false);
}

QString TarnText::ApplyStyleToText(const QString& Text, const iStyle& Style) const {
    return StyleDecoder::ApplyStyleToText(Text, Style);
}

void TarnText::DivideSegmentsGivenSelStartAndLength(int SelStart, int SelLength) {
    m_decoder->DivideSegmentsGivenSelStartAndLength(SelStart, SelLength);
}

SegmentPtr TarnText::GetSegmentGivenStartAndLength(int Start, int Length, SegmentPtr& LastSeg) {
    return m_decoder->GetSegmentGivenStartAndLength(Start, Length, LastSeg);
}

int TarnText::GetSegmentIndexGivenStartAndLength(int Start, int Length, int& LastSegIdx) {
    return m_decoder->GetSegmentIndexGivenStartAndLength(Start, Length, LastSegIdx);
}

void TarnText::NewiStyleObject(std::shared_ptr<iStyle>& Obj) const {
    Obj = std::make_shared<iStyle>();
}

void TarnText::NewStyleDecoderObject(std::shared_ptr<StyleDecoder>& Obj) const {
    Obj = std::make_shared<StyleDecoder>();
}

int TarnText::Load(const QString& text) {
    m_decoder->SetTarnText(text);
    return PlainLength();
}

int TarnText::PlainLength() const {
    int length = 0;
    for (const SegmentPtr& run : *m_decoder->Segments())
        length += int(run->Text().size());
    return length;
}

bool TarnText::KeepFirst(int length) {
    SegmentCollection& runs = *m_decoder->Segments();
    int total = 0;
    for (int i = 1; i <= runs.Count(); ++i) {
        total += int(runs.Item(i)->Text().size());
        if (total == length) {
            for (int j = runs.Count(); j > i; --j)
                runs.Remove(j);
            return true;
        }
    }
    return false;
}

QString TarnText::LeftStr(const QString& Text, int& Length) {
    Length = std::max(Length, 0);
    Load(Text);
    Length = std::min(Length, int(Text.size()));
    m_decoder->DivideSegmentsGivenSelStartAndLength(0, Length);
    KeepFirst(Length);
    return m_decoder->TarnText();
}

QString TarnText::RightStr(const QString& Text, int& Length) {
    const int plainLength = Load(Text);
    Length = std::max(std::min(Length, int(Text.size())), 0);
    const int cut = plainLength - Length;
    if (cut < 0) return m_decoder->TarnText();
    m_decoder->DivideSegmentsGivenSelStartAndLength(0, cut);
    SegmentCollection& runs = *m_decoder->Segments();
    int total = 0;
    for (int i = 1; i <= runs.Count(); ++i) {
        total += int(runs.Item(i)->Text().size());
        if (total == cut) {
            for (int j = i; j >= 1; --j)
                runs.Remove(j);
            break;
        }
    }
    return m_decoder->TarnText();
}

QString TarnText::MidStr(const QString& Text, int Offset, int Length) {
    if (Offset < 1 || (Length < 1 && Length != -1)) return {};
    const QString fromOffset = Stuff(Text, 1, Offset - 1, QString());
    if (Length == -1) return fromOffset;
    return LeftStr(fromOffset, Length);
}

QString TarnText::PlainText(const QString& Text) {
    Load(Text);
    return m_decoder->GetTarnText(dfPlain, false, false);
}

int TarnText::Search(const QString& Text, const QString& SearchText, int Compare, bool reverse) {
    const platform::Compare compare = SearchCompare(Compare);
    const QString text = PlainText(Text);
    const QString sought = PlainText(SearchText);
    if (text.isEmpty()) return 0;
    return reverse ? platform::InStrRev(text, sought, -1, compare)
                   : platform::InStr(text, sought, compare);
}

int TarnText::InString(const QString& Text, const QString& SearchText, int Compare) {
    return Search(Text, SearchText, Compare, false);
}

int TarnText::InStringRev(const QString& Text, const QString& SearchText, int Compare) {
    return Search(Text, SearchText, Compare, true);
}

QStringList TarnText::Split(const QString& Text, const QString& Delimiter) {
    if (Delimiter.isEmpty()) return Text.isEmpty() ? QStringList() : QStringList{Text};
    QStringList pieces;
    QString rest = Text;
    while (!rest.isEmpty()) {
        const QString plain = PlainText(rest);
        const int at = int(plain.indexOf(Delimiter)) + 1;
        if (at == 0) {
            pieces << rest;
            break;
        }
        pieces << Stuff(rest, at, int(plain.size()) - at + 1, QString());
        rest = Stuff(rest, 1, at - 1 + int(Delimiter.size()), QString());
    }
    return pieces;
}

QString TarnText::Stuff(const QString& Text, int Offset, int DeleteCount, const QString& InsertText,
                        iStyle* Style) {
    int leftLength = ClampToInt(qint64(Offset) - 1);
    const QString left = LeftStr(Text, leftLength);
    const int plainLength = Load(Text);
    int rightLength = ClampToInt(plainLength - (qint64(Offset) + DeleteCount - 1));
    const QString right = RightStr(Text, rightLength);
    QString insert = InsertText;
    if (Style) {
        CodeFlags open;
        insert = StyleDecoder::OnCodes(*Style, open) + insert;
        Style->Initialize();
        insert += StyleDecoder::OffCodes(*Style, open);
    }
    return left + insert + right;
}

// The replacement keeps the format of the run that holds the character at Offset.
QString TarnText::StuffWithStyleData(const QString& Text, int Offset, int DeleteCount,
                                     const QString& InsertText, const cReplaceData& StyleData) {
    int leftLength = ClampToInt(qint64(Offset) - 1);
    const QString left = LeftStr(Text, leftLength);
    const int plainLength = Load(Text);
    int rightLength = ClampToInt(plainLength - (qint64(Offset) + DeleteCount - 1));
    const QString right = RightStr(Text, rightLength);

    iStyle found;
    if (DeleteCount > 0) {
        Load(Text);
        qint64 start = 1;
        for (const SegmentPtr& run : *m_decoder->Segments()) {
            const qint64 end = start + run->Text().size();
            if (start <= Offset && Offset < end) {
                found.SetAll(run->Style()->All());
                break;
            }
            start = end;
        }
    }

    const bool keep = StyleData.DontChangeStyle;
    const std::array<std::pair<char, bool>, 6> attributes{{
        {'b', keep ? found.Bold() : StyleData.Bold},
        {'i', keep ? found.Italic() : StyleData.Italic},
        {'u', keep ? found.Underline() : StyleData.Underline},
        {'k', keep ? found.StrikeThru() : StyleData.StrikeOut},
        {'p', keep ? found.Superscript() : StyleData.Superscript},
        {'s', keep ? found.Subscript() : StyleData.Subscript},
    }};
    QString insert = InsertText;
    for (const auto& [letter, set] : attributes)
        if (set) insert = Wrap(insert, letter, 1);
    const int font = StyleData.DontChangeFont ? found.FontID() : StyleData.FontID;
    if (font != 0) insert = Wrap(insert, 'f', font);
    const int color = StyleData.DontChangeColor ? found.ColorID() : StyleData.ColorID;
    if (color != 0) insert = Wrap(insert, 'y', color);

    Load(left + insert + right);
    return m_decoder->TarnText();
}

bool TarnText::Compare(const QString& TarnText1, const QString& TarnText2, stCompareOptions) {
    Load(TarnText1);
    StyleDecoder second;
    second.SetTarnText(TarnText2);
    return m_decoder->TarnText() == second.TarnText();
}

void TarnText::ToggleTextAttribute(TextAttributes Attr, int StartIdx, int Length) {
    if (m_decoder->SegmentCount() == 0) return;
    int first = 1;
    int last = m_decoder->SegmentCount();
    int selStart = 0;
    int selLength = -1;
    if (Length >= 1) {
        first = m_decoder->GetSegmentIndexGivenStartAndLength(StartIdx, Length, last);
        if (first <= 0) return;
        // The case converter counts its selection start from 0.
        selStart = StartIdx - 1;
        selLength = Length;
    }
    const auto styles = [&](auto change) {
        for (int i = first; i <= last; ++i)
            change(*m_decoder->Segments()->Item(i)->Style());
    };
    const iStyle reference = *m_decoder->Segments()->Item(first)->Style();
    const int attr = int(Attr);
    if (attr == taPlain) {
        styles([](iStyle& s) { s.Initialize(); });
    } else if (attr >= taBold && attr <= taSmallCaps) {
        const Toggle& t = kToggles[attr - taBold];
        const bool value = !(reference.*t.get)();
        styles([&](iStyle& s) { (s.*t.set)(value); });
    } else if (attr >= taFont1 && attr <= taFont9) {
        const int n = attr - taFont1 + 1;
        const int id = reference.FontID() == n ? 0 : n;
        styles([&](iStyle& s) { s.SetFontID(id); });
    } else if (attr >= taColor1 && attr <= taColor9) {
        const int n = attr - taColor1 + 1;
        const int id = reference.ColorID() == n ? 0 : n;
        styles([&](iStyle& s) { s.SetColorID(id); });
    } else if (attr >= taUppercase && attr <= taFirstToLower) {
        // The changes of taUppercase to taFirstToLower, in their order.
        static constexpr CaseChange changes[] = {
            CaseChange::Upper, CaseChange::Lower,        CaseChange::Swap,
            CaseChange::Title, CaseChange::FirstToUpper, CaseChange::FirstToLower};
        const QString changed = m_case.ApplyCaseChange(changes[attr - taUppercase],
                                                       m_decoder->TarnText(), selStart, selLength);
        m_decoder->SetTarnText(changed);
    }
}

} // namespace TarnTextbox
