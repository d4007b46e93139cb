#pragma once

#include "platform/richtext/RichTextDocument.h"

#include <QString>
#include <QStringView>
#include <QtGlobal>
#include <memory>
#include <vector>

namespace platform {
class FontProbe;
} // namespace platform

namespace TarnTextbox {

class TarnIndexColors;
class TarnIndexFonts;

// Converts between coded text and RTF. The readers load RTF into a rich-text document of the
// converter's own and read back its plain text and each character's formatting; the writers
// map codes to control words. In coded text that comes from or goes to RTF, two backslashes
// before the letter and digit of a code stand for that code as literal text.
class RTFParser {
public:
    RTFParser();
    ~RTFParser();
    RTFParser(const RTFParser&) = delete;
    RTFParser& operator=(const RTFParser&) = delete;

    // Stored only.
    const QString& FontTable() const { return m_fontTable; }
    void SetFontTable(const QString& value) { m_fontTable = value; }

    // Any RTF as a minimal RTF document with only what the code set can express.
    QString SimpleRTF(const QString& FullRTF, const TarnIndexFonts& Fonts,
                      const TarnIndexColors& Colors);
    // Error 380 for RTF that cannot be read (nesting or size beyond the reader's bounds).
    QString RTFToTarn(const QString& FullRTF, const TarnIndexFonts& Fonts,
                      const TarnIndexColors& Colors);
    // The vertical offset in twips of superscript text in rich text (subscript: the negative).
    static constexpr int kSuperscriptOffset = platform::SuperscriptOffset;
    // Coded text as rich-text content, read as TarnToRTF writes it (superscript and subscript at
    // the exact offsets above); text without a font code is in font 0 at the table's size,
    // text without a colour code in the colour of `defaults`.
    static platform::RtfReader::Content TarnToContent(const QString& Text,
                                                      const TarnIndexFonts& Fonts,
                                                      const TarnIndexColors& Colors,
                                                      const platform::RichCharFormat& defaults);
    // The coded text of a rich text's runs, by the same rules as RTFToTarn; with
    // `protectLiteralCodes` the literal text of a code in a run is written in its two-backslash
    // form, as RTFToTarn does, unless a literal "~" before it makes the code's escape already.
    QString RunsToTarn(const std::vector<platform::RichTextDocument::Run>& runs,
                       const TarnIndexFonts& Fonts, const TarnIndexColors& Colors,
                       bool protectLiteralCodes) const;
    // Where a position in a rich text's plain text (paragraph ends as CR LF) falls in the coded
    // text that RunsToTarn made of it with this converter's settings: `coded` counts every
    // character of the coded text, `plain` only those of its plain text, where codes count
    // nothing. Codes in front of a character count with it, so a position between a character
    // and the codes that follow it falls in front of those codes.
    struct CodedPosition {
        int coded = 0;
        int plain = 0;
    };
    // One entry for each position from 0 to the length of `text`.
    std::vector<CodedPosition> CodedPositions(QStringView text, QStringView coded) const;

    // Typographic and raise/lower control words rewritten as the reader of the Windows version
    // needed them; a backslash that is itself escaped ("\\sub") starts no control word and
    // stays as it is.
    static QString PreprocessRTF(const QString& RTF);

    bool ConvertNLToSpace() const { return m_convertNLToSpace; }
    void SetConvertNLToSpace(bool value) { m_convertNLToSpace = value; }
    bool ConvertTabsToSpace() const { return m_convertTabsToSpace; }
    void SetConvertTabsToSpace(bool value) { m_convertTabsToSpace = value; }
    static quint32 ConvertSystemColor(quint32 value);

    // A complete 7-bit RTF document with the font and colour tables and the text size.
    QString TarnToRTF(const QString& Text, const TarnIndexFonts& Fonts,
                      const TarnIndexColors& Colors);
    // The text as control words and escaped characters only, for an RTF document of the
    // caller's.
    static QString TarnToRTFWithoutTables(const QString& Text);
    // "/" + one of "biupsckrl" + "0" or "1", or "/" + "f" or "y" + a digit.
    static bool IsTarnCode(QStringView Code);

    bool RecognizeCRLF() const { return m_recognizeCRLF; }
    void SetRecognizeCRLF(bool value) { m_recognizeCRLF = value; }
    bool RecognizeTabs() const { return m_recognizeTabs; }
    void SetRecognizeTabs(bool value) { m_recognizeTabs = value; }

private:
    platform::RichTextDocument& Load(const QString& rtf, const TarnIndexFonts& fonts,
                                     const TarnIndexColors& colors);

    std::unique_ptr<platform::RichTextDocument> m_converter;
    std::unique_ptr<platform::FontProbe> m_probe;
    QString m_fontTable;
    bool m_recognizeCRLF = false;
    bool m_convertNLToSpace = true;
    bool m_recognizeTabs = false;
    bool m_convertTabsToSpace = true;
};

} // namespace TarnTextbox
