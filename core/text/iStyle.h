#pragma once

#include <QString>
#include <QStringView>

namespace TarnTextbox {

// The two editions of the styled-text classes: the program's, and the client library's, whose
// styles start with another font name and whose record carries no size, and whose collections
// throw std::out_of_range for a position they do not hold.
struct TextEdition {
    QStringView initialName;
    bool sizeInRecord;
    bool rangeErrors;
};
inline constexpr TextEdition kProgramEdition{u"Arial", true, false};
inline constexpr TextEdition kClientEdition{u"Arial Unicode MS", false, true};

// The character format of one styled run. It writes the inline codes that switch its formats on
// and off, and stores itself as one "<Font:Rec>" record.
class iStyle {
public:
    explicit iStyle(const TextEdition& edition = kProgramEdition);

    const TextEdition& Edition() const { return *m_edition; }

    const QString& Name() const { return m_name; }
    void SetName(const QString& value) { m_name = value; }
    float Size() const { return m_size; }
    void SetSize(float value) { m_size = value; }
    bool Bold() const { return m_bold; }
    void SetBold(bool value) { m_bold = value; }
    bool Italic() const { return m_italic; }
    void SetItalic(bool value) { m_italic = value; }
    bool Underline() const { return m_underline; }
    void SetUnderline(bool value) { m_underline = value; }
    bool SmallCaps() const { return m_smallCaps; }
    void SetSmallCaps(bool value) { m_smallCaps = value; }
    bool StrikeThru() const { return m_strikeThru; }
    void SetStrikeThru(bool value) { m_strikeThru = value; }
    bool Superscript() const { return m_superscript; }
    void SetSuperscript(bool value) { m_superscript = value; }
    bool Subscript() const { return m_subscript; }
    void SetSubscript(bool value) { m_subscript = value; }
    // 0 is the default font; 1-9 name alternate fonts of the index's font table.
    int FontID() const { return m_fontID; }
    void SetFontID(int value) { m_fontID = value; }
    // 0 is the default colour; 1 ignored, 2 hidden, 3 note text; 4-9 plain colours.
    int ColorID() const { return m_colorID; }
    void SetColorID(int value) { m_colorID = value; }
    // Carried with the style only: in no record and no code.
    bool TitleCase() const { return m_titleCase; }
    void SetTitleCase(bool value) { m_titleCase = value; }
    bool Unicode() const { return m_unicode; }
    void SetUnicode(bool value) { m_unicode = value; }

    // Views of ColorID: setting true selects the colour, setting false clears any colour.
    bool Ignored() const { return m_colorID == 1; }
    void SetIgnored(bool value) { m_colorID = value ? 1 : 0; }
    bool Hidden() const { return m_colorID == 2; }
    void SetHidden(bool value) { m_colorID = value ? 2 : 0; }
    bool Note() const { return m_colorID == 3; }
    void SetNote(bool value) { m_colorID = value ? 3 : 0; }

    // Code writers: they read only their arguments. NextStyle may be absent (after the last run).
    static QString OnCodes(const iStyle& Style);
    static QString OffCodes(const iStyle& Style);
    static QString DifferentOnCodes(const iStyle& Style, const iStyle& LastStyle);
    static QString DifferentOffCodes(const iStyle& Style, const iStyle* NextStyle);

    // The same in the previous version's code form.
    static QString v6OnCodes(const iStyle& Style);
    static QString v6OffCodes(const iStyle& Style);
    static QString v6DifferentOnCodes(const iStyle& Style, const iStyle& LastStyle);
    static QString v6DifferentOffCodes(const iStyle& Style, const iStyle* NextStyle);

    // The "<Font:Rec>" record: twelve fields, or eleven without the size in the client's edition.
    // Reading never fails: a field that does not convert leaves its
    // member unchanged.
    QString All() const;
    void SetAll(const QString& value);

    // Back to a new style's values; TitleCase is kept.
    void Initialize();

private:
    struct KeptRecord;
    static KeptRecord& LastWritten();
    static KeptRecord& LastRead();
    template <typename Style> static auto RecordMembers(Style& style);
    bool SameRecordFields(const iStyle& other) const;
    void CopyRecordFields(const iStyle& other);
    QString WriteRecord() const;
    // True when every field of the record was read.
    bool ReadRecord(const QString& value);

    const TextEdition* m_edition;
    QString m_name;
    float m_size = 8;
    bool m_bold = false;
    bool m_italic = false;
    bool m_underline = false;
    bool m_smallCaps = false;
    bool m_strikeThru = false;
    bool m_superscript = false;
    bool m_subscript = false;
    int m_fontID = 0;
    int m_colorID = 0;
    bool m_titleCase = false;
    bool m_unicode = false;
};

} // namespace TarnTextbox
