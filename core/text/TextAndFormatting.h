#pragma once

#include "core/text/TarnIndexColors.h"
#include "core/text/TarnIndexFonts.h"

#include <QString>
#include <QStringView>
#include <QtGlobal>
#include <functional>
#include <memory>
#include <vector>

namespace platform {
class DrawSurface;
}

namespace TarnTextbox {

// Paragraph alignment of drawn text.
enum eAlign : qint32 {
    alLeft = 0,
    alRight = 1,
    alJustify = 2,
};

// What drawing does at each of its codes; atiNoAction stands for a piece of text that no code
// follows.
enum atiAction : qint32 {
    atiNoAction = -1,
    atiBoldOn = 0,
    atiBoldOff = 1,
    atiItalicOn = 2,
    atiItalicOff = 3,
    atiUnderlineOn = 4,
    atiUnderlineOff = 5,
    atiSuperscriptOn = 6,
    atiSuperscriptOff = 7,
    atiSubscriptOn = 8,
    atiSubscriptOff = 9,
    atiSmallCapsOn = 10,
    atiSmallCapsOff = 11,
    atiStrikeThruOn = 12,
    atiStrikeThruOff = 13,
    atiNewLine = 14,
    atiAltColorOff = 30,
    atiAltColor1On = 31,
    atiAltColor2On = 32,
    atiAltColor3On = 33,
    atiAltColor4On = 34,
    atiAltColor5On = 35,
    atiAltColor6On = 36,
    atiAltColor7On = 37,
    atiAltColor8On = 38,
    atiAltColor9On = 39,
    atiFontOff = 40,
    atiFont1On = 41,
    atiFont2On = 42,
    atiFont3On = 43,
    atiFont4On = 44,
    atiFont5On = 45,
    atiFont6On = 46,
    atiFont7On = 47,
    atiFont8On = 48,
    atiFont9On = 49,
    atiUnicodeOn = 50,
    atiUnicodeOff = 51,
};

// Puts coded text on a drawing surface (the canvas) as a paragraph inside a rectangle, with
// word wrap, alignment, the attributes, the alternate fonts and colours of its own tables, and
// measures coded text there. The canvas belongs to the caller, who keeps it alive while it is
// set. Without a canvas, drawing and measuring fail with error 91.
class TextAndFormatting {
public:
    void SetFonts(const TarnIndexFonts& fonts) { Fonts()->CopyFrom(fonts); }
    void SetColors(const TarnIndexColors& colors) { Colors()->CopyFrom(colors); }
    void SetFontAndColors(const TarnIndexFonts& fonts, const TarnIndexColors& colors);

    eAlign Align() const { return m_align; }
    void SetAlign(eAlign value) { m_align = value; }
    // The same tables every time.
    const std::shared_ptr<TarnIndexColors>& Colors() const { return m_colors; }
    const std::shared_ptr<TarnIndexFonts>& Fonts() const { return m_fonts; }
    quint32 NoteColor() const { return Colors()->NoteColor(); }
    void SetNoteColor(quint32 value) { Colors()->SetNoteColor(value); }
    quint32 HiddenColor() const { return Colors()->HiddenColor(); }
    void SetHiddenColor(quint32 value) { Colors()->SetHiddenColor(value); }
    quint32 IgnoredColor() const { return Colors()->IgnoredColor(); }
    void SetIgnoredColor(quint32 value) { Colors()->SetIgnoredColor(value); }
    // The canvas's height of the text in its current font.
    float TextHeight(const QString& Text) const;
    bool IgnoreColors() const { return m_ignoreColors; }
    void SetIgnoreColors(bool value) { m_ignoreColors = value; }
    QString DefaultFont() const { return Fonts()->DefaultFont(); }
    void SetDefaultFont(const QString& value) { Fonts()->SetDefaultFont(value); }
    float DefaultFontSize() const { return m_defaultFontSize; }
    void SetDefaultFontSize(float value) { m_defaultFontSize = value; }
    bool WordWrap() const { return m_wordWrap; }
    void SetWordWrap(bool value) { m_wordWrap = value; }
    bool RevealCodes() const { return m_revealCodes; }
    void SetRevealCodes(bool value) { m_revealCodes = value; }
    // Also given to the canvas when one is set.
    quint32 ForeColor() const { return m_foreColor; }
    void SetForeColor(quint32 value);
    // -1: no colour code is applied.
    qint32 LabelID() const { return m_labelID; }
    void SetLabelID(qint32 value) { m_labelID = value; }
    platform::DrawSurface* Canvas() const { return m_canvas; }
    void SetCanvas(platform::DrawSurface* value) { m_canvas = value; }
    // Which text fmtTextWidth measures: with false, hidden text (colour 2) is left out.
    bool ShowHiddenText() const { return m_showHiddenText; }
    void SetShowHiddenText(bool value) { m_showHiddenText = value; }
    // Lines begun by the last WriteParagraph.
    qint32 LinesPrinted() const { return m_linesPrinted; }

    // Visible positions: the string routines count every character that is not part of one of
    // the 34 listed codes ("/b", "/i", "/u", "/p", "/s", "/c", "/t" with 0 or 1, "/f" and "/y"
    // with a digit; in any case).
    static bool IsSortCode(const QString& Code);
    static int fmtInStr(const QString& Text, const QString& SrchText);
    static int fmtRevInStr(const QString& Text, const QString& SrchText);
    static QString fmtLeft(const QString& Text, int Index);
    static int fmtLen(const QString& Text);
    static QString fmtMid(const QString& Text, int Index, int Length);
    static QString fmtRight(const QString& Text, int Index);
    // The width in the default font and size, or MaxLength + 1 once it passes MaxLength.
    float fmtTextWidth(const QString& Text, float MaxLength);
    qint32 LineCount(const QString& Text, float LineWidth, float HangingIndent);
    // Line LineNo (from 1) as LineCount cuts the text; "" past the last line.
    QString GetLine(const QString& Text, float LineWidth, float HangingIndent, qint32 LineNo);

    // Draws the text; returns what did not fit above rBottom, its line breaks as "/nl" and its
    // literal codes resolved.
    QString WriteParagraph(const QString& Text, qint32 rTop, qint32 rLeft, qint32 rBottom,
                           qint32 rRight, qint32 FirstLineIndent, qint32 SecondLineIndent);

    // Two backslashes and the letter and digit of a code: that code as literal text.
    static bool IsEscapeCode(QStringView Code);
    static QString RomanToArabic(const QString& Roman);

private:
    struct Layout;
    struct LineCutter;

    platform::DrawSurface& RequireCanvas() const;
    // The positions of the visible characters of a text.
    static std::vector<qsizetype> VisiblePositions(QStringView text);
    // Cuts the text into lines as LineCount does and hands each to `take` until it says stop;
    // the canvas is as it was afterwards.
    void CutLines(const QString& Text, float LineWidth, float HangingIndent,
                  const std::function<bool(QStringView)>& take);
    // The largest n in [from, to) for which `fits` holds, given that it holds for `from` and for
    // every number below one it holds for. It gallops up from `from`, so it asks about little
    // beyond the answer.
    static qsizetype LastFitting(qsizetype from, qsizetype to,
                                 const std::function<bool(qsizetype)>& fits);

    std::shared_ptr<TarnIndexFonts> m_fonts = std::make_shared<TarnIndexFonts>();
    std::shared_ptr<TarnIndexColors> m_colors = std::make_shared<TarnIndexColors>();
    platform::DrawSurface* m_canvas = nullptr;
    eAlign m_align = alLeft;
    float m_defaultFontSize = 8;
    bool m_wordWrap = false;
    bool m_revealCodes = false;
    bool m_showHiddenText = true;
    bool m_ignoreColors = false;
    quint32 m_foreColor = 0x80000008u;
    qint32 m_labelID = 0;
    qint32 m_linesPrinted = 1;
};

} // namespace TarnTextbox
