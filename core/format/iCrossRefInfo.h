#pragma once

#include <QString>

namespace Galley {

enum XrefPlacement : int {
    Xrefs_First = 0,
    Xrefs_Last = 1,
    Xrefs_Top = 2,
    Xrefs_Bottom = 3,
    Xrefs_AfterHeading = 4,
    Xrefs_AsSubheading = 5,
};

enum XrefStyles : int {
    XrefLowercase = 0,
    XrefUppercase = 1,
    XrefLowercaseWithPeriod = 2,
    XrefUppercaseWithPeriod = 3,
    XrefLowercaseWithParen = 4,
    XrefUppercaseWithParen = 5,
};

enum XrefFormats : int {
    XrefNone = 0,
    XRefBold = 1,
    XRefItalic = 2,
    XRefUnderline = 3,
    XrefBoldItalic = 4,
    XrefBoldUnderline = 5,
    XrefBoldItalicUnderline = 6,
    XrefItalicUnderline = 7,
};

enum XrefCapAttrs : int {
    XrefCapsNone = 0,
    XrefCapsInitialCap = 1,
    XrefCapsAllUppercase = 2,
    XrefCapsAllLowercase = 3,
    XrefCapsTitleCase = 4,
};

enum XrefOrphanPlacements : int {
    XrefOrphansDont = 0,
    XrefOrphansFirst = 1,
    XrefOrphansLast = 2,
};

enum XrefTypes : int {
    Xrefs_See = 0,
    Xrefs_SeeAlso = 1,
};

// How one kind of cross-reference ("see" or "see also") is printed, stored as the "<Xref:Rec>"
// record (tolerant reader).
class iCrossRefInfo {
public:
    iCrossRefInfo() { Initialize(true); }
    iCrossRefInfo(const iCrossRefInfo&) = delete;
    iCrossRefInfo& operator=(const iCrossRefInfo&) = delete;

    void SetAll(const QString& value);
    QString All() const;
    // A "see" style (after the heading) or a "see also" style (last).
    void Initialize(bool See);

    XrefPlacement Placement() const { return m_placement; }
    void SetPlacement(XrefPlacement value) { m_placement = value; }
    XrefStyles Style() const { return m_style; }
    void SetStyle(XrefStyles value) { m_style = value; }
    XrefFormats Format() const { return m_format; }
    void SetFormat(XrefFormats value) { m_format = value; }
    XrefCapAttrs Capitalization() const { return m_capitalization; }
    void SetCapitalization(XrefCapAttrs value) { m_capitalization = value; }
    XrefOrphanPlacements OrphanPlacement() const { return m_orphanPlacement; }
    void SetOrphanPlacement(XrefOrphanPlacements value) { m_orphanPlacement = value; }
    bool SmallCaps() const { return m_smallCaps; }
    void SetSmallCaps(bool value) { m_smallCaps = value; }
    const QString& Prefix() const { return m_prefix; }
    void SetPrefix(const QString& value) { m_prefix = value; }
    const QString& Suffix() const { return m_suffix; }
    void SetSuffix(const QString& value) { m_suffix = value; }
    const QString& Text() const { return m_text; }
    void SetText(const QString& value) { m_text = value; }
    const QString& OrphanPrefix() const { return m_orphanPrefix; }
    void SetOrphanPrefix(const QString& value) { m_orphanPrefix = value; }
    const QString& OrphanSuffix() const { return m_orphanSuffix; }
    void SetOrphanSuffix(const QString& value) { m_orphanSuffix = value; }
    XrefFormats TargetFormat() const { return m_targetFormat; }
    void SetTargetFormat(XrefFormats value) { m_targetFormat = value; }
    XrefCapAttrs TargetCaps() const { return m_targetCaps; }
    void SetTargetCaps(XrefCapAttrs value) { m_targetCaps = value; }

private:
    XrefPlacement m_placement = Xrefs_AfterHeading;
    XrefStyles m_style = XrefLowercaseWithPeriod;
    XrefFormats m_format = XRefItalic;
    XrefCapAttrs m_capitalization = XrefCapsNone;
    XrefOrphanPlacements m_orphanPlacement = XrefOrphansDont;
    bool m_smallCaps = false;
    QString m_prefix;
    QString m_suffix;
    QString m_text;
    QString m_orphanPrefix;
    QString m_orphanSuffix;
    XrefFormats m_targetFormat = XrefNone;
    XrefCapAttrs m_targetCaps = XrefCapsNone;
};

} // namespace Galley
