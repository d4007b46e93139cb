#pragma once

#include <QFile>
#include <QString>
#include <QtGlobal>
#include <array>

namespace TarnIndex {

// One paragraph style of an RtfDoc. Lengths in inches; FirstLineIndent is relative to the left
// indent (negative: hanging).
struct RtfStyle {
    QString Name;
    QString FontName;
    float FontSize = 0;
    float SpaceBefore = 0;
    float SpaceAfter = 0;
    float LeftIndent = 0;
    float FirstLineIndent = 0;
    float RightIndent = 0;
    qint32 BorderType = 0;    // 0 none, 1 thin above, 2 thick above, 3 thin below, 4 thick below
    qint32 Justification = 0; // 0 left, 1 right, 2 centred, 3 justified
    bool Bulleted = false;
};

// Writes one RTF document to a file, front to back: the prolog (font and colour tables,
// stylesheet, page setup, headers and footers), then one paragraph per call in one of ten
// styles, then the closing brace. Paragraph text is coded text; it is converted to RTF as 7-bit
// text, with every character of the text kept as text and every group the codes open closed.
class RtfDoc {
public:
    static constexpr int StyleCount = 10;
    static constexpr int ColorCount = 10;
    static constexpr int LabelCount = 9;

    RtfDoc();
    ~RtfDoc();
    RtfDoc(const RtfDoc&) = delete;
    RtfDoc& operator=(const RtfDoc&) = delete;

    float PageWidth() const { return m_pageWidth; }
    void SetPageWidth(float value) { m_pageWidth = value; }
    float Pageheight() const { return m_pageHeight; }
    void SetPageheight(float value) { m_pageHeight = value; }
    float LeftMargin() const { return m_leftMargin; }
    void SetLeftMargin(float value) { m_leftMargin = value; }
    float RightMargin() const { return m_rightMargin; }
    void SetRightMargin(float value) { m_rightMargin = value; }
    float TopMargin() const { return m_topMargin; }
    void SetTopMargin(float value) { m_topMargin = value; }
    float BottomMargin() const { return m_bottomMargin; }
    void SetBottomMargin(float value) { m_bottomMargin = value; }
    float HeaderMargin() const { return m_headerMargin; }
    void SetHeaderMargin(float value) { m_headerMargin = value; }
    float FooterMargin() const { return m_footerMargin; }
    void SetFooterMargin(float value) { m_footerMargin = value; }

    // Placement codes: alignment 3 centres the captions, any other value puts them at the
    // outside edge; page number 2 at the outside edge, 3 centred, any other value none.
    qint32 HeaderAlignment() const { return m_headerAlignment; }
    void SetHeaderAlignment(qint32 value) { m_headerAlignment = value; }
    qint32 FooterAlignment() const { return m_footerAlignment; }
    void SetFooterAlignment(qint32 value) { m_footerAlignment = value; }
    qint32 HeaderPageNoAlignment() const { return m_headerPageNoAlignment; }
    void SetHeaderPageNoAlignment(qint32 value) { m_headerPageNoAlignment = value; }
    qint32 FooterPageNoAlignment() const { return m_footerPageNoAlignment; }
    void SetFooterPageNoAlignment(qint32 value) { m_footerPageNoAlignment = value; }
    const QString& HeaderLeftPageCaption() const { return m_headerLeftCaption; }
    void SetHeaderLeftPageCaption(const QString& value) { m_headerLeftCaption = value; }
    const QString& HeaderRightPageCaption() const { return m_headerRightCaption; }
    void SetHeaderRightPageCaption(const QString& value) { m_headerRightCaption = value; }

    // 1 to 8; any other value is ignored.
    qint16 columns() const { return m_columns; }
    void Setcolumns(qint16 value);
    bool HandleHighlightedText() const { return m_handleHighlightedText; }
    void SetHandleHighlightedText(bool value) { m_handleHighlightedText = value; }

    // Colours are 0xBBGGRR. Document colours 0 to 9, label colours 1 to 9; outside, a set is
    // ignored and a get gives 0.
    quint32 Color(int index) const;
    void SetColor(int index, quint32 value);
    quint32 LabelColor(int index) const;
    void SetLabelColor(int index, quint32 value);

    // One field of style 0 to 9; outside, a set is ignored and a get gives 0 or "".
    QString FontName(int style) const;
    void SetFontName(int style, const QString& value);
    float FontSize(int style) const;
    void SetFontSize(int style, float value);
    float Indent(int style) const;
    void SetIndent(int style, float value);
    float FirstLineIndent(int style) const;
    void SetFirstLineIndent(int style, float value);
    float RightIndent(int style) const;
    void SetRightIndent(int style, float value);
    qint32 BorderType(int style) const;
    void SetBorderType(int style, qint32 value);
    bool Bulleted(int style) const;
    void SetBulleted(int style, bool value);
    qint32 Justification(int style) const;
    void SetJustifcation(int style, qint32 value);

    // Overwrites those fields of style Index and removes its border; its right indent stays.
    void SetStyle(int Index, const QString& Name, const QString& FontName, float FontSize,
                  qint32 Justification, float LeftIndent, float FirstLineIndent, float SpaceAfter,
                  float SpaceBefore, bool Bulleted);

    // Creates or empties the file and writes the prolog; false when it cannot be opened.
    bool OpenRTFFile(const QString& Path);
    // Appends one paragraph of coded text in a style (0 to 9; others as style 0).
    void WriteParagraph(const QString& Text, int Style);
    // Writes the closing brace and closes the file; raises a write failure.
    void CloseRTFFile();

    // Coded text as RTF: the text escaped as 7-bit RTF, the attribute codes paired, fonts and
    // colours as balanced groups, "<:highlight:>" and a colour number as a background colour.
    QString ConvertFormatting(const QString& Text) const;

    // Inches as twips: floor(inches × 1440).
    static QString Twips(float inches);

private:
    QString StyleCodes(int style) const;
    QString HeaderFooterGroups(qint32 alignment, qint32 pageNumber, const QString& left,
                               const QString& right, int style, const char* leftDestination,
                               const char* rightDestination) const;
    void Write(const QString& rtf);

    float m_pageWidth = 8.5f;
    float m_pageHeight = 11.0f;
    float m_leftMargin = 0.5f;
    float m_rightMargin = 0.5f;
    float m_topMargin = 1.0f;
    float m_bottomMargin = 1.0f;
    float m_headerMargin = 0.5f;
    float m_footerMargin = 0.5f;
    qint32 m_headerAlignment = 3;
    qint32 m_footerAlignment = 3;
    qint32 m_headerPageNoAlignment = 2;
    qint32 m_footerPageNoAlignment = 0;
    QString m_headerLeftCaption;
    QString m_headerRightCaption;
    qint16 m_columns = 1;
    bool m_handleHighlightedText = false;
    std::array<quint32, ColorCount> m_colors{};
    std::array<quint32, LabelCount + 1> m_labelColors{};
    std::array<RtfStyle, StyleCount> m_styles;
    std::array<QString, StyleCount> m_styleCodes;
    QFile m_file;
};

} // namespace TarnIndex
