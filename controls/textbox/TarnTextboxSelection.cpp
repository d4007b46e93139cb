#include "controls/textbox/TarnTextbox.h"

#include "core/text/RTFParser.h"
#include "core/text/TarnIndexColors.h"
#include "core/text/TarnIndexFonts.h"

#include "platform/richtext/RichTextBox.h"
#include "platform/runtime/Error.h"
#include "platform/system/SystemColors.h"

namespace TarnTextbox {

namespace {

// The runs of a document that lie between two text positions.
std::vector<platform::RichTextDocument::Run>
RunsBetween(const std::vector<platform::RichTextDocument::Run>& runs, int from, int to) {
    std::vector<platform::RichTextDocument::Run> result;
    int at = 0;
    for (const auto& run : runs) {
        const int end = at + int(run.text.size());
        const int s = std::max(from, at);
        const int e = std::min(to, end);
        if (s < e) result.push_back({run.text.mid(s - at, e - s), run.format});
        at = end;
    }
    return result;
}

} // namespace

int TarnTextbox::SelStart() const {
    return ActiveBox().SelStart();
}
void TarnTextbox::SetSelStart(int value) {
    ActiveBox().SetSelStart(value);
}
int TarnTextbox::SelLength() const {
    return ActiveBox().SelLength();
}
void TarnTextbox::SetSelLength(int value) {
    ActiveBox().SetSelLength(value);
}
QString TarnTextbox::SelText() const {
    return ActiveBox().SelText();
}

void TarnTextbox::SetSelText(const QString& value) {
    platform::RichTextBox& box = ActiveBox();
    const int start = box.SelStart();
    const int before = int(box.Text().size()) - box.SelLength();
    box.SetSelText(value);
    // What the box took in, which in the single-line box has a space for a line break.
    const int inserted = int(box.Text().size()) - before;
    box.SetSelStart(start);
    box.SetSelLength(inserted);
}

QString TarnTextbox::SelRTF() {
    return m_parser->SimpleRTF(ActiveBox().SelRTF(), Fonts(), Colors());
}

void TarnTextbox::SetSelRTF(const QString& value) {
    ActiveBox().SetSelRTF(value);
}

// The codes in front of the caret's character count with it; those behind the last character in
// front of the caret do not.
int TarnTextbox::SelStartTarn() {
    platform::RichTextBox& box = ActiveBox();
    const int k = box.SelStart();
    if (k == 0) return 0;
    const QString text = box.Text();
    return m_parser
        ->CodedPositions(text, TextTarn())[std::size_t(std::min<qsizetype>(k, text.size()))]
        .coded;
}

QString TarnTextbox::SelTextTarn() {
    platform::RichTextBox& box = ActiveBox();
    const int start = box.SelStart();
    QString result = m_parser->RunsToTarn(
        RunsBetween(box.Content().Runs(), start, start + box.SelLength()), Fonts(), Colors(), true);
    if (result.endsWith(u'\n')) result.chop(2);
    return result;
}

void TarnTextbox::SetSelTextTarn(const QString& value) {
    platform::RichTextBox& box = ActiveBox();
    box.InsertContent(RTFParser::TarnToContent(value, Fonts(), Colors(), box.Content().Defaults()));
}

void TarnTextbox::Format(const std::function<void(platform::RichTextBox&)>& change) {
    Suppressed([&] { change(ActiveBox()); });
    emit Change();
}

bool TarnTextbox::SelBold() const {
    return ActiveBox().SelBold().value_or(false);
}
void TarnTextbox::SetSelBold(bool value) {
    Format([value](platform::RichTextBox& b) { b.SetSelBold(value); });
}
bool TarnTextbox::SelItalic() const {
    return ActiveBox().SelItalic().value_or(false);
}
void TarnTextbox::SetSelItalic(bool value) {
    Format([value](platform::RichTextBox& b) { b.SetSelItalic(value); });
}
bool TarnTextbox::SelUnderline() const {
    return ActiveBox().SelUnderline().value_or(false);
}
void TarnTextbox::SetSelUnderline(bool value) {
    Format([value](platform::RichTextBox& b) { b.SetSelUnderline(value); });
}
bool TarnTextbox::SelStrikeOut() const {
    return ActiveBox().SelStrikeThru().value_or(false);
}
void TarnTextbox::SetSelStrikeOut(bool value) {
    Format([value](platform::RichTextBox& b) { b.SetSelStrikeThru(value); });
}
int TarnTextbox::SelCharOffset() const {
    return ActiveBox().SelCharOffset().value_or(0);
}
void TarnTextbox::SetSelCharOffset(int value) {
    Format([value](platform::RichTextBox& b) { b.SetSelCharOffset(value); });
}
bool TarnTextbox::SelSuperscript() const {
    return ActiveBox().SelCharOffset() == RTFParser::kSuperscriptOffset;
}
void TarnTextbox::SetSelSuperscript(bool value) {
    SetSelCharOffset(value ? RTFParser::kSuperscriptOffset : 0);
}
bool TarnTextbox::SelSubscript() const {
    return ActiveBox().SelCharOffset() == -RTFParser::kSuperscriptOffset;
}
void TarnTextbox::SetSelSubscript(bool value) {
    SetSelCharOffset(value ? -RTFParser::kSuperscriptOffset : 0);
}

bool TarnTextbox::SelIgnore() {
    return ActiveBox().SelColor() == Colors().Color(1);
}
void TarnTextbox::SetSelIgnore(bool value) {
    const quint32 color = value ? Colors().Color(1) : platform::ResolveColor(m_foreColor);
    Format([color](platform::RichTextBox& b) { b.SetSelColor(color); });
}
bool TarnTextbox::SelHide() {
    return ActiveBox().SelColor() == Colors().Color(2);
}
void TarnTextbox::SetSelHide(bool value) {
    const quint32 color = value ? Colors().Color(2) : platform::ResolveColor(m_foreColor);
    Format([color](platform::RichTextBox& b) { b.SetSelColor(color); });
}
bool TarnTextbox::SelNote() {
    return ActiveBox().SelColor() == Colors().Color(3);
}
void TarnTextbox::SetSelNote(bool value) {
    const quint32 color = value ? Colors().Color(3) : platform::ResolveColor(m_foreColor);
    Format([color](platform::RichTextBox& b) { b.SetSelColor(color); });
}

quint32 TarnTextbox::SelColor() const {
    return ActiveBox().SelColor().value_or(0);
}

void TarnTextbox::SetSelColor(quint32 value) {
    const quint32 fore = platform::ResolveColor(m_foreColor);
    const quint32 wanted = platform::ResolveColor(value);
    std::optional<quint32> color;
    if (wanted == fore) {
        color = fore;
    } else {
        for (int n = 1; n <= 9 && !color; ++n)
            if (Colors().Color(n) == wanted) color = Colors().Color(n);
    }
    if (!color) return;
    Format([c = *color](platform::RichTextBox& b) { b.SetSelColor(c); });
}

QString TarnTextbox::SelFontName() const {
    return ActiveBox().SelFontName().value_or(QString());
}

void TarnTextbox::SetSelFontName(const QString& value) {
    std::optional<QString> name;
    for (int n = 0; n <= 9 && !name; ++n)
        if (Fonts().Font(n).toLower() == value.toLower()) name = Fonts().Font(n);
    Format([&name](platform::RichTextBox& b) {
        if (name) b.SetSelFontName(*name);
    });
}

void TarnTextbox::SetSelAlignment(int value) {
    m_selAlignment = value;
    Suppressed([&] { ActiveBox().SetSelAlignment(value); });
    Notify("SelAlignment");
}

void TarnTextbox::SelPlain() {
    const quint32 fore = platform::ResolveColor(m_foreColor);
    const QString font = FontName();
    Format([&](platform::RichTextBox& b) { b.SetSelPlain(fore, font); });
}

void TarnTextbox::SetRevealCodes(bool value) {
    m_revealCodes = value;
    Notify("RevealCodes");
}

bool TarnTextbox::IsStartCode(const QString& Code) {
    return RTFParser::IsTarnCode(Code) && !Code.endsWith(u'0');
}

bool TarnTextbox::IsStopCode(const QString& Code) {
    return RTFParser::IsTarnCode(Code) && Code.endsWith(u'0');
}

QString TarnTextbox::Stuff(const QString& Exp1, int Offset, int DelCnt, const QString& Exp2) {
    if (Offset < 1 || DelCnt < 0 || qsizetype(Offset) - 1 + DelCnt > Exp1.size())
        platform::Raise(platform::errInvalidProcedureCall, QStringLiteral("TarnTextbox"));
    return Exp1.left(Offset - 1) + Exp2 + Exp1.mid(Offset - 1 + DelCnt);
}

} // namespace TarnTextbox
