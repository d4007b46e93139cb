#pragma once

#include "core/text/CodeSet.h"
#include "core/text/CustomCodes.h"
#include "core/text/StyleDecoder.h"
#include "core/text/TarnIndexColors.h"
#include "core/text/TarnIndexFonts.h"
#include "core/text/TextAndFormatting.h"
#include "core/text/TextCase.h"
#include "core/text/iStyle.h"

#include <QString>
#include <QStringList>
#include <memory>

namespace platform {
class DrawSurface;
}

namespace TarnTextbox {

class cReplaceData;

// Argument of TarnText::Compare; the result does not depend on it.
enum stCompareOptions : qint32 {
    stCompareAll = 0,
    stCompareAfterTrim = 1,
};

// What TarnText::ToggleTextAttribute switches.
enum TextAttributes : qint32 {
    taPlain = 0,
    taBold = 1,
    taItalic = 2,
    taUnderline = 3,
    taStrikeThru = 4,
    taSuperscript = 5,
    taSubscript = 6,
    taSmallCaps = 7,
    taFont1 = 8,
    taFont2 = 9,
    taFont3 = 10,
    taFont4 = 11,
    taFont5 = 12,
    taFont6 = 13,
    taFont7 = 14,
    taFont8 = 15,
    taFont9 = 16,
    taColor1 = 17,
    taIgnore = 17,
    taColor2 = 18,
    taHide = 18,
    taColor3 = 19,
    taNote = 19,
    taColor4 = 20,
    taColor5 = 21,
    taColor6 = 22,
    taColor7 = 23,
    taColor8 = 24,
    taColor9 = 25,
    taUppercase = 26,
    taLowercase = 27,
    taChangecase = 28,
    taTitleCase = 29,
    taFirstToUpper = 30,
    taFirstToLower = 31,
};

// The one object through which the system does its styled-text work: it loads coded text into
// its decoder and reads it back, cuts, searches, joins and replaces coded text by plain
// positions with the formats carried across every cut, toggles attributes, changes case, and
// measures and draws coded text. Positions are 1-based plain-character positions; the members
// that take coded text arguments load them into the facade's decoder, replacing the loaded
// text.
class TarnText {
public:
    TarnText();

    QString ApplyStyleToText(const QString& Text, const iStyle& Style) const;
    QString FontName() const { return m_drawing.DefaultFont(); }
    void SetFontName(const QString& value) { m_drawing.SetDefaultFont(value); }
    // Compare: -1 or 0 exact, 1 without regard to case; other values fail with error 5.
    int InString(const QString& Text, const QString& SearchText, int Compare);
    int InStringRev(const QString& Text, const QString& SearchText, int Compare);
    int LenStr(const QString& Text) const { return TextAndFormatting::fmtLen(Text); }
    // Length -1: to the end.
    QString MidStr(const QString& Text, int Offset, int Length);
    QString PlainText(const QString& Text);
    void SetColors(const TarnIndexColors& TNColors) { m_drawing.SetColors(TNColors); }
    void SetFonts(const TarnIndexFonts& TNFonts) { m_drawing.SetFonts(TNFonts); }
    // The pieces between occurrences of Delimiter in the plain text; an empty Delimiter gives
    // the text whole.
    QStringList Split(const QString& Text, const QString& Delimiter);
    // True when both texts write back to the same coded text.
    bool Compare(const QString& TarnText1, const QString& TarnText2,
                 stCompareOptions CompareOpts = stCompareAll);
    void DivideSegmentsGivenSelStartAndLength(int SelStart, int SelLength);
    void SetFontSize(float value) { m_drawing.SetDefaultFontSize(value); }
    eAlign Align() const { return m_drawing.Align(); }
    void SetAlign(eAlign value) { m_drawing.SetAlign(value); }
    // The drawing tables themselves, not copies.
    const std::shared_ptr<TarnIndexColors>& Colors() const { return m_drawing.Colors(); }
    const std::shared_ptr<TarnIndexFonts>& Fonts() const { return m_drawing.Fonts(); }
    SegmentPtr GetSegmentGivenStartAndLength(int Start, int Length, SegmentPtr& LastSeg);
    int GetSegmentIndexGivenStartAndLength(int Start, int Length, int& LastSegIdx);
    quint32 IgnoredColor() const { return m_drawing.IgnoredColor(); }
    void SetIgnoredColor(quint32 value) { m_drawing.SetIgnoredColor(value); }
    quint32 HiddenColor() const { return m_drawing.HiddenColor(); }
    void SetHiddenColor(quint32 value) { m_drawing.SetHiddenColor(value); }
    QString IgnoredWordList() const { return m_case.IgnoredWordList(); }
    void SetIgnoredWordList(const QString& value) { m_case.SetIgnoredWordList(value); }
    // Factories: each call gives a new object of the caller's own.
    void NewiStyleObject(std::shared_ptr<iStyle>& Obj) const;
    void NewStyleDecoderObject(std::shared_ptr<StyleDecoder>& Obj) const;
    quint32 NoteColor() const { return m_drawing.NoteColor(); }
    void SetNoteColor(quint32 value) { m_drawing.SetNoteColor(value); }
    static bool IsTarnCode(const QString& Text, eStyleFlags Flags) {
        return StyleDecoder::IsTarnCode(Text, Flags);
    }
    void SetCustomCodes(const CustomCodes& Codes) { m_decoder->SetCustomCodes(Codes); }
    // Loads coded text (the one-argument form divides it into words).
    void SetTarnText(const QString& Text, eSetOptions Options = soBreakOnWordBoundries) {
        m_decoder->SetTarnText(Text, Options);
    }
    // DeleteCount plain characters from Offset replaced by InsertText, which is put in as it
    // stands or wrapped in the codes of Style; Style comes back reset.
    QString Stuff(const QString& Text, int Offset, int DeleteCount, const QString& InsertText,
                  iStyle* Style = nullptr);
    // The inserted text takes the format StyleData gives, or keeps that of the character it
    // replaces where StyleData says so; the result is re-written.
    QString StuffWithStyleData(const QString& Text, int Offset, int DeleteCount,
                               const QString& InsertText, const cReplaceData& StyleData);
    // Length is adjusted for the caller: not below 0, not above the coded length.
    QString LeftStr(const QString& Text, int& Length);
    QString RightStr(const QString& Text, int& Length);
    // The same decoder every time.
    const std::shared_ptr<StyleDecoder>& StyleDecoderObj() const { return m_decoder; }
    QString TextCustom() const { return m_decoder->TextCustom(); }
    float TextHeight(const QString& Text) const { return m_drawing.TextHeight(Text); }
    bool IgnoreColors() const { return m_drawing.IgnoreColors(); }
    void SetIgnoreColors(bool value) { m_drawing.SetIgnoreColors(value); }
    QString DefaultFont() const { return m_drawing.DefaultFont(); }
    void SetDefaultFont(const QString& value) { m_drawing.SetDefaultFont(value); }
    float DefaultFontSize() const { return m_drawing.DefaultFontSize(); }
    void SetDefaultFontSize(float value) { m_drawing.SetDefaultFontSize(value); }
    // Over plain positions StartIdx to StartIdx + Length - 1, or the whole loaded text when
    // Length is below 1.
    void ToggleTextAttribute(TextAttributes Attr, int StartIdx, int Length);
    QString TrimStr(const QString& Text) { return m_decoder->TrimStr(Text); }
    QString LTrimStr(const QString& Text) { return m_decoder->LTrimStr(Text); }
    QString RTrimStr(const QString& Text) { return m_decoder->RTrimStr(Text); }
    bool WordWrap() const { return m_drawing.WordWrap(); }
    void SetWordWrap(bool value) { m_drawing.SetWordWrap(value); }
    bool RevealCodes() const { return m_drawing.RevealCodes(); }
    void SetRevealCodes(bool value) { m_drawing.SetRevealCodes(value); }
    quint32 ForeColor() const { return m_drawing.ForeColor(); }
    void SetForeColor(quint32 value) { m_drawing.SetForeColor(value); }
    qint16 Labeled() const { return qint16(m_drawing.LabelID()); }
    void SetLabeled(qint16 value) { m_drawing.SetLabelID(value); }
    bool ShowHiddenText() const { return m_drawing.ShowHiddenText(); }
    void SetShowHiddenText(bool value) { m_drawing.SetShowHiddenText(value); }
    qint32 LinesPrinted() const { return m_drawing.LinesPrinted(); }
    // The caller keeps the canvas alive while it is set.
    void SetCanvas(platform::DrawSurface* Ctrl) { m_drawing.SetCanvas(Ctrl); }
    QString WriteParagraph(const QString& Text, qint32 rTop, qint32 rLeft, qint32 rBottom,
                           qint32 rRight, qint32 FirstLineIndent, qint32 SecondLineIndent) {
        return m_drawing.WriteParagraph(Text, rTop, rLeft, rBottom, rRight, FirstLineIndent,
                                        SecondLineIndent);
    }
    void RemoveTrailingPunctuation(const QString& Punctuation) {
        m_decoder->RemoveTrailingPunctuation(Punctuation);
    }
    void RemoveLeadingPunctuation(const QString& Punctuation) {
        m_decoder->RemoveLeadingPunctuation(Punctuation);
    }
    float fmtTextWidth(const QString& Text, float MaxLength) {
        return m_drawing.fmtTextWidth(Text, MaxLength);
    }
    qint32 LineCount(const QString& Text, float LineWidth, float HangingIndent) {
        return m_drawing.LineCount(Text, LineWidth, HangingIndent);
    }
    QString GetLine(const QString& Text, float LineWidth, float HangingIndent, qint32 LineNo) {
        return m_drawing.GetLine(Text, LineWidth, HangingIndent, LineNo);
    }
    static QString RomanToArabic(const QString& RomanText) {
        return TextAndFormatting::RomanToArabic(RomanText);
    }
    // The loaded text's runs themselves.
    const std::shared_ptr<SegmentCollection>& Segments() const { return m_decoder->Segments(); }
    std::shared_ptr<iStyle> SegmentStyle(int Index) const { return m_decoder->SegmentStyle(Index); }
    QString SegmentText(int Index) const { return m_decoder->SegmentText(Index); }
    // The loaded text as coded text. (The property shares the class's name, so its getter
    // carries "Get".)
    QString GetTarnText() const { return m_decoder->TarnText(); }
    QString TarnTextv6() const { return m_decoder->TarnTextv6(); }
    QString GetTarnText(eDecoderFlags Flags, bool RemoveLeadingAndTrailingSpaces,
                        bool RemoveDoubleSpaces) {
        return m_decoder->GetTarnText(Flags, RemoveLeadingAndTrailingSpaces, RemoveDoubleSpaces);
    }
    QString GetTarnTextv6(eDecoderFlags Flags, bool RemoveLeadingAndTrailingSpaces,
                          bool RemoveDoubleSpaces) {
        return m_decoder->GetTarnTextv6(Flags, RemoveLeadingAndTrailingSpaces, RemoveDoubleSpaces);
    }

    // Case changes of their Text argument; the loaded text stays as it was.
    QString AutoTitleCase(const QString& Text, bool NotIgnoredWords) const {
        return m_case.AutoTitleCase(Text, NotIgnoredWords);
    }
    QString AutoInitialCap(const QString& Text) const { return m_case.AutoInitialCap(Text); }
    QString AutoInitialCapRTF(const QString& Text) const { return m_case.AutoInitialCapRTF(Text); }
    QString AutoTitleCaseRTF(const QString& Text, bool NotIgnoredWords) const {
        return m_case.AutoTitleCaseRTF(Text, NotIgnoredWords);
    }
    QString ChangeCase(const QString& Text, int SelStart, int SelLength) const {
        return m_case.ChangeCase(Text, SelStart, SelLength);
    }
    QString FirstLetterToLowercase(const QString& Text, int SelStart, int SelLength) const {
        return m_case.FirstToLower(Text, SelStart, SelLength);
    }
    QString FirstLetterToUppercase(const QString& Text, int SelStart, int SelLength) const {
        return m_case.FirstToUpper(Text, SelStart, SelLength);
    }
    QString InitialCap(const QString& Text) const { return m_case.InitialCap(Text); }
    QString ApplyCaseChange(CaseChange Change, const QString& Text, int SelStart,
                            int SelLength) const {
        return m_case.ApplyCaseChange(Change, Text, SelStart, SelLength);
    }
    QString LowerCase(const QString& Text, int SelStart, int SelLength) const {
        return m_case.LowerCase(Text, SelStart, SelLength);
    }
    QString TitleCase(const QString& Text, int SelStart, int SelLength,
                      bool NotIgnoredWords) const {
        return m_case.TitleCase(Text, SelStart, SelLength, NotIgnoredWords);
    }
    QString UpperCase(const QString& Text, int SelStart, int SelLength) const {
        return m_case.UpperCase(Text, SelStart, SelLength);
    }
    static QString UpperCaseRTF(const QString& Text) { return TextCase::UpperCaseRTF(Text); }
    static QString LowerCaseRTF(const QString& Text) { return TextCase::LowerCaseRTF(Text); }

    qint32 WordCount() const { return m_decoder->WordCount(); }
    SegmentPtr WordSegment(int Index, int SegIdx) const {
        return m_decoder->WordSegment(Index, SegIdx);
    }
    qint32 WordSegmentCount(int Index) const { return m_decoder->WordSegmentCount(Index); }
    QString WordText(int Index) const { return m_decoder->WordText(Index); }
    qint32 WordSegmentIndex(int Index, int SegIdx) const {
        return m_decoder->WordSegmentIndex(Index, SegIdx);
    }
    void SetFontAndColors(const TarnIndexFonts& TNFonts, const TarnIndexColors& TNColors) {
        m_drawing.SetFontAndColors(TNFonts, TNColors);
    }

private:
    // Loads a coded text and gives its plain length.
    int Load(const QString& text);
    int PlainLength() const;
    // Removes the runs after the first ones whose texts add up to `length`; false when no run
    // ends there.
    bool KeepFirst(int length);
    int Search(const QString& Text, const QString& SearchText, int Compare, bool reverse);

    std::shared_ptr<StyleDecoder> m_decoder = std::make_shared<StyleDecoder>();
    TextCase m_case;
    TextAndFormatting m_drawing;
};

} // namespace TarnTextbox
