#include "client/Quill10Text.h"

#include "core/text/SegmentCollection.h"
#include "core/text/TextCase.h"
#include "core/text/WordCollection.h"
#include "core/text/cReplaceData.h"

namespace Quill10 {

using TarnTextbox::kClientEdition;

std::shared_ptr<TextStyle> TextAccess::View(std::shared_ptr<TarnTextbox::iStyle> Style) {
    if (!Style) return nullptr;
    return std::shared_ptr<TextStyle>(
        new TextStyle(std::make_unique<TextStyle::Data>(TextStyle::Data{std::move(Style)})));
}
std::shared_ptr<Segment> TextAccess::View(TarnTextbox::SegmentPtr Run) {
    if (!Run) return nullptr;
    return std::shared_ptr<Segment>(
        new Segment(std::make_unique<Segment::Data>(Segment::Data{std::move(Run)})));
}
std::shared_ptr<SegmentCollection>
TextAccess::View(std::shared_ptr<TarnTextbox::SegmentCollection> Runs) {
    return std::shared_ptr<SegmentCollection>(new SegmentCollection(
        std::make_unique<SegmentCollection::Data>(SegmentCollection::Data{std::move(Runs)})));
}
std::shared_ptr<Word> TextAccess::View(TarnTextbox::WordPtr Word) {
    if (!Word) return nullptr;
    return std::shared_ptr<Quill10::Word>(
        new Quill10::Word(std::make_unique<Word::Data>(Word::Data{std::move(Word)})));
}
std::shared_ptr<WordCollection>
TextAccess::View(std::shared_ptr<TarnTextbox::WordCollection> Words) {
    return std::shared_ptr<WordCollection>(new WordCollection(
        std::make_unique<WordCollection::Data>(WordCollection::Data{std::move(Words)})));
}

// TextStyle

TextStyle::TextStyle()
    : d(std::make_unique<Data>(Data{std::make_shared<TarnTextbox::iStyle>(kClientEdition)})) {}
TextStyle::TextStyle(std::unique_ptr<Data> Made) : d(std::move(Made)) {}
TextStyle::~TextStyle() = default;

bool TextStyle::Unicode() const {
    return d->Style->Unicode();
}
void TextStyle::SetUnicode(bool Value) {
    d->Style->SetUnicode(Value);
}
bool TextStyle::Ignored() const {
    return d->Style->Ignored();
}
void TextStyle::SetIgnored(bool Value) {
    d->Style->SetIgnored(Value);
}
bool TextStyle::Hidden() const {
    return d->Style->Hidden();
}
void TextStyle::SetHidden(bool Value) {
    d->Style->SetHidden(Value);
}
bool TextStyle::Note() const {
    return d->Style->Note();
}

QString TextStyle::OnCodes(const TextStyle& Style) {
    return TarnTextbox::iStyle::OnCodes(*Style.d->Style);
}
QString TextStyle::OffCodes(const TextStyle& Style) {
    return TarnTextbox::iStyle::OffCodes(*Style.d->Style);
}
QString TextStyle::DifferentOnCodes(const TextStyle& Style, const TextStyle& LastStyle) {
    return TarnTextbox::iStyle::DifferentOnCodes(*Style.d->Style, *LastStyle.d->Style);
}
QString TextStyle::DifferentOffCodes(const TextStyle& Style, const TextStyle* NextStyle) {
    return TarnTextbox::iStyle::DifferentOffCodes(*Style.d->Style,
                                                  NextStyle ? NextStyle->d->Style.get() : nullptr);
}
QString TextStyle::v6OnCodes(const TextStyle& Style) {
    return TarnTextbox::iStyle::v6OnCodes(*Style.d->Style);
}
QString TextStyle::v6OffCodes(const TextStyle& Style) {
    return TarnTextbox::iStyle::v6OffCodes(*Style.d->Style);
}
QString TextStyle::v6DifferentOnCodes(const TextStyle& Style, const TextStyle& LastStyle) {
    return TarnTextbox::iStyle::v6DifferentOnCodes(*Style.d->Style, *LastStyle.d->Style);
}
QString TextStyle::v6DifferentOffCodes(const TextStyle& Style, const TextStyle* NextStyle) {
    return TarnTextbox::iStyle::v6DifferentOffCodes(
        *Style.d->Style, NextStyle ? NextStyle->d->Style.get() : nullptr);
}

QString TextStyle::All() const {
    return d->Style->All();
}
void TextStyle::SetAll(const QString& Value) {
    d->Style->SetAll(Value);
}
void TextStyle::Initialize() {
    d->Style->Initialize();
}
bool TextStyle::Subscript() const {
    return d->Style->Subscript();
}
void TextStyle::SetSubscript(bool Value) {
    d->Style->SetSubscript(Value);
}
bool TextStyle::Superscript() const {
    return d->Style->Superscript();
}
void TextStyle::SetSuperscript(bool Value) {
    d->Style->SetSuperscript(Value);
}
int TextStyle::ColorID() const {
    return d->Style->ColorID();
}
void TextStyle::SetColorID(int Value) {
    d->Style->SetColorID(Value);
}
int TextStyle::FontID() const {
    return d->Style->FontID();
}
void TextStyle::SetFontID(int Value) {
    d->Style->SetFontID(Value);
}
QString TextStyle::Name() const {
    return d->Style->Name();
}
void TextStyle::SetName(const QString& Value) {
    d->Style->SetName(Value);
}
bool TextStyle::Bold() const {
    return d->Style->Bold();
}
void TextStyle::SetBold(bool Value) {
    d->Style->SetBold(Value);
}
bool TextStyle::Italic() const {
    return d->Style->Italic();
}
void TextStyle::SetItalic(bool Value) {
    d->Style->SetItalic(Value);
}
bool TextStyle::Underline() const {
    return d->Style->Underline();
}
void TextStyle::SetUnderline(bool Value) {
    d->Style->SetUnderline(Value);
}
bool TextStyle::SmallCaps() const {
    return d->Style->SmallCaps();
}
void TextStyle::SetSmallCaps(bool Value) {
    d->Style->SetSmallCaps(Value);
}
bool TextStyle::StrikeThru() const {
    return d->Style->StrikeThru();
}
void TextStyle::SetStrikeThru(bool Value) {
    d->Style->SetStrikeThru(Value);
}

// Segment

Segment::Segment()
    : d(std::make_unique<Data>(Data{std::make_shared<TarnTextbox::Segment>(kClientEdition)})) {}
Segment::Segment(std::unique_ptr<Data> Made) : d(std::move(Made)) {}
Segment::~Segment() = default;

QString Segment::Text() const {
    return d->Run->Text();
}
void Segment::SetText(const QString& Value) {
    d->Run->SetText(Value);
}
std::shared_ptr<TextStyle> Segment::Style() const {
    return TextAccess::View(d->Run->Style());
}

// SegmentCollection

SegmentCollection::SegmentCollection()
    : d(std::make_unique<Data>(
          Data{std::make_shared<TarnTextbox::SegmentCollection>(kClientEdition)})) {}
SegmentCollection::SegmentCollection(std::unique_ptr<Data> Made) : d(std::move(Made)) {}
SegmentCollection::~SegmentCollection() = default;

std::shared_ptr<Segment> SegmentCollection::Add(const QString& Text, const TextStyle& Style) {
    return TextAccess::View(d->Runs->Add(Text, TextAccess::Of(Style)));
}
int SegmentCollection::IndexOf(const Segment& FindSegment) const {
    return d->Runs->IndexOf(TextAccess::Of(FindSegment));
}
std::shared_ptr<Segment> SegmentCollection::InsertBefore(const QString& Text,
                                                         const TextStyle& Style, int Index) {
    return TextAccess::View(d->Runs->InsertBefore(Text, TextAccess::Of(Style), Index));
}
std::shared_ptr<Segment> SegmentCollection::InsertAfter(const QString& Text, const TextStyle& Style,
                                                        int Index) {
    return TextAccess::View(d->Runs->InsertAfter(Text, TextAccess::Of(Style), Index));
}
void SegmentCollection::Clear() {
    d->Runs->Clear();
}
int SegmentCollection::Count() const {
    return d->Runs->Count();
}
std::shared_ptr<Segment> SegmentCollection::Item(int Index) const {
    return TextAccess::View(d->Runs->Item(Index));
}
void SegmentCollection::Remove(int Index) {
    d->Runs->Remove(Index);
}
std::vector<std::shared_ptr<Segment>> SegmentCollection::NewEnum() const {
    std::vector<std::shared_ptr<Segment>> runs;
    runs.reserve(std::size_t(d->Runs->Count()));
    for (const TarnTextbox::SegmentPtr& run : *d->Runs)
        runs.push_back(TextAccess::View(run));
    return runs;
}

// Word

Word::Word()
    : d(std::make_unique<Data>(Data{std::make_shared<TarnTextbox::Word>(kClientEdition)})) {}
Word::Word(std::unique_ptr<Data> Made) : d(std::move(Made)) {}
Word::~Word() = default;

QString Word::Text() const {
    return d->Word->Text();
}
void Word::SetSegment(int Index, const Quill10::Segment& Value) {
    d->Word->SetSegment(Index, TextAccess::Of(Value));
}
std::shared_ptr<Quill10::Segment> Word::Segment(int Index) const {
    return TextAccess::View(d->Word->Segment(Index));
}
int Word::SegmentCount() const {
    return d->Word->SegmentCount();
}
void Word::AppendSegment(const Quill10::Segment& Value) {
    d->Word->AppendSegment(TextAccess::Of(Value));
}

// WordCollection

WordCollection::WordCollection()
    : d(std::make_unique<Data>(
          Data{std::make_shared<TarnTextbox::WordCollection>(kClientEdition)})) {}
WordCollection::WordCollection(std::unique_ptr<Data> Made) : d(std::move(Made)) {}
WordCollection::~WordCollection() = default;

std::vector<std::shared_ptr<Word>> WordCollection::NewEnum() const {
    std::vector<std::shared_ptr<Word>> words;
    words.reserve(std::size_t(d->Words->Count()));
    for (const TarnTextbox::WordPtr& word : *d->Words)
        words.push_back(TextAccess::View(word));
    return words;
}
int WordCollection::Count() const {
    return d->Words->Count();
}
std::shared_ptr<Word> WordCollection::Item(int Index) const {
    return TextAccess::View(d->Words->Item(Index));
}
std::shared_ptr<Quill10::Segment> WordCollection::Segment(int WordIndex) const {
    return TextAccess::View(d->Words->Segment(WordIndex));
}

// TextCase: a selection the shared operations cannot take leaves the text as it was.

struct TextCase::Data {
    TarnTextbox::TextCase Case;
};

TextCase::TextCase() : d(std::make_unique<Data>()) {}
TextCase::~TextCase() = default;

iTextCases TextCase::GetTextCase() const {
    return iTextCases(d->Case.GetTextCase());
}
void TextCase::SetTextCase(iTextCases Value) {
    d->Case.SetTextCase(TarnTextbox::iTextCases(Value));
}
QString TextCase::FirstToLower(const QString& Text, int SelStart, int SelLength) const {
    return OrFailed([&] { return d->Case.FirstToLower(Text, SelStart, SelLength); }, Text);
}
QString TextCase::FirstToUpper(const QString& Text, int SelStart, int SelLength) const {
    return OrFailed([&] { return d->Case.FirstToUpper(Text, SelStart, SelLength); }, Text);
}
bool TextCase::IsAlphabet(const QString& Text) {
    return TarnTextbox::TextCase::IsAlphabet(Text);
}
bool TextCase::IsQuote(const QString& Value) {
    return TarnTextbox::TextCase::IsQuote(Value);
}
bool TextCase::IsWhitespace(const QString& Text) {
    return TarnTextbox::TextCase::IsWhitespace(Text);
}
bool TextCase::IsLeftQuote(const QString& Text) {
    return TarnTextbox::TextCase::IsLeftQuote(Text);
}
void TextCase::SetIgnoredWordList(const QString& Value) {
    d->Case.SetIgnoredWordList(Value);
}
QString TextCase::IgnoredWordList() const {
    return d->Case.IgnoredWordList();
}
QString TextCase::UpperCaseRTF(const QString& Text) {
    return TarnTextbox::TextCase::UpperCaseRTF(Text);
}
QString TextCase::LowerCaseRTF(const QString& Text) {
    return TarnTextbox::TextCase::LowerCaseRTF(Text);
}
QString TextCase::ChangeCase(const QString& Text, int SelStart, int SelLength) const {
    return OrFailed([&] { return d->Case.ChangeCase(Text, SelStart, SelLength); }, Text);
}
QString TextCase::LowerCase(const QString& Text, int SelStart, int SelLength) const {
    return OrFailed([&] { return d->Case.LowerCase(Text, SelStart, SelLength); }, Text);
}
QString TextCase::UpperCase(const QString& Text, int SelStart, int SelLength) const {
    return OrFailed([&] { return d->Case.UpperCase(Text, SelStart, SelLength); }, Text);
}
QString TextCase::TitleCase(const QString& Text, int SelStart, int SelLength,
                            bool NotIgnoredWords) const {
    return OrFailed([&] { return d->Case.TitleCase(Text, SelStart, SelLength, NotIgnoredWords); },
                    Text);
}
QString TextCase::AutoTitleCase(const QString& Text, bool NotIgnoredWords) const {
    return d->Case.AutoTitleCase(Text, NotIgnoredWords);
}
QString TextCase::AutoTitleCaseRTF(const QString& Text, bool NotIgnoredWords) const {
    return d->Case.AutoTitleCaseRTF(Text, NotIgnoredWords);
}
QString TextCase::AutoInitialCap(const QString& Text) const {
    return d->Case.AutoInitialCap(Text);
}
QString TextCase::InitialCap(const QString& Text) const {
    return d->Case.InitialCap(Text);
}
QString TextCase::AutoInitialCapRTF(const QString& Text) const {
    return d->Case.AutoInitialCapRTF(Text);
}

// cReplaceData

struct cReplaceData::Data {
    TarnTextbox::cReplaceData Record;
};

cReplaceData::cReplaceData() : d(std::make_unique<Data>()) {}
cReplaceData::~cReplaceData() = default;

QString cReplaceData::All() const {
    return d->Record.All();
}
void cReplaceData::SetAll(const QString& Value) {
    d->Record.SetAll(Value);
}
void cReplaceData::Initialize() {
    d->Record.Initialize();
}
bool cReplaceData::DontChangeStyle() const {
    return d->Record.DontChangeStyle;
}
void cReplaceData::SetDontChangeStyle(bool Value) {
    d->Record.DontChangeStyle = Value;
}
bool cReplaceData::DontChangeFont() const {
    return d->Record.DontChangeFont;
}
void cReplaceData::SetDontChangeFont(bool Value) {
    d->Record.DontChangeFont = Value;
}
bool cReplaceData::DontChangeColor() const {
    return d->Record.DontChangeColor;
}
void cReplaceData::SetDontChangeColor(bool Value) {
    d->Record.DontChangeColor = Value;
}
bool cReplaceData::Ignored() const {
    return d->Record.Ignored();
}
void cReplaceData::SetIgnored(bool Value) {
    d->Record.SetIgnored(Value);
}
bool cReplaceData::Hidden() const {
    return d->Record.Hidden();
}
void cReplaceData::SetHidden(bool Value) {
    d->Record.SetHidden(Value);
}
bool cReplaceData::Note() const {
    return d->Record.Note();
}
void cReplaceData::SetNote(bool Value) {
    d->Record.SetNote(Value);
}
bool cReplaceData::Subscript() const {
    return d->Record.Subscript;
}
void cReplaceData::SetSubscript(bool Value) {
    d->Record.Subscript = Value;
}
bool cReplaceData::Superscript() const {
    return d->Record.Superscript;
}
void cReplaceData::SetSuperscript(bool Value) {
    d->Record.Superscript = Value;
}
int cReplaceData::ColorID() const {
    return d->Record.ColorID;
}
void cReplaceData::SetColorID(int Value) {
    d->Record.ColorID = Value;
}
int cReplaceData::FontID() const {
    return d->Record.FontID;
}
void cReplaceData::SetFontID(int Value) {
    d->Record.FontID = Value;
}
bool cReplaceData::Bold() const {
    return d->Record.Bold;
}
void cReplaceData::SetBold(bool Value) {
    d->Record.Bold = Value;
}
bool cReplaceData::Italic() const {
    return d->Record.Italic;
}
void cReplaceData::SetItalic(bool Value) {
    d->Record.Italic = Value;
}
bool cReplaceData::Underline() const {
    return d->Record.Underline;
}
void cReplaceData::SetUnderline(bool Value) {
    d->Record.Underline = Value;
}
bool cReplaceData::Strikeout() const {
    return d->Record.StrikeOut;
}
void cReplaceData::SetStrikeout(bool Value) {
    d->Record.StrikeOut = Value;
}

} // namespace Quill10
