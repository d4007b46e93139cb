#pragma once

#include <QString>
#include <QtGlobal>

namespace Galley {

enum PageOrientations : qint32 {
    poPortrait = 0,
    poLandscape = 1,
};

enum PagePresets : qint32 {
    ppLetter = 0,
    ppLegal = 1,
    ppExecutive = 2,
    ppA4 = 3,
    ppCustom = 4,
};

// The page of the generated index, stored as the "<PS:Rec>" record (tolerant reader). Lengths
// are inches; nothing is checked or derived.
class iPageSetupInfo {
public:
    iPageSetupInfo() { Initialize(); }
    iPageSetupInfo(const iPageSetupInfo&) = delete;
    iPageSetupInfo& operator=(const iPageSetupInfo&) = delete;

    void SetAll(const QString& value);
    QString All() const;
    void Initialize();

    PageOrientations PageOrientation() const { return m_pageOrientation; }
    void SetPageOrientation(PageOrientations value) { m_pageOrientation = value; }
    PagePresets PageFormat() const { return m_pageFormat; }
    void SetPageFormat(PagePresets value) { m_pageFormat = value; }
    float PageWidth() const { return m_pageWidth; }
    void SetPageWidth(float value) { m_pageWidth = value; }
    float PageHeight() const { return m_pageHeight; }
    void SetPageHeight(float value) { m_pageHeight = value; }
    float TopMargin() const { return m_topMargin; }
    void SetTopMargin(float value) { m_topMargin = value; }
    float BottomMargin() const { return m_bottomMargin; }
    void SetBottomMargin(float value) { m_bottomMargin = value; }
    float LeftMargin() const { return m_leftMargin; }
    void SetLeftMargin(float value) { m_leftMargin = value; }
    float RightMargin() const { return m_rightMargin; }
    void SetRightMargin(float value) { m_rightMargin = value; }
    float HeaderMargin() const { return m_headerMargin; }
    void SetHeaderMargin(float value) { m_headerMargin = value; }
    float FooterMargin() const { return m_footerMargin; }
    void SetFooterMargin(float value) { m_footerMargin = value; }
    bool MirrorMargins() const { return m_mirrorMargins; }
    void SetMirrorMargins(bool value) { m_mirrorMargins = value; }
    float CustomWidth() const { return m_customWidth; }
    void SetCustomWidth(float value) { m_customWidth = value; }
    float CustomHeight() const { return m_customHeight; }
    void SetCustomHeight(float value) { m_customHeight = value; }
    qint16 Columns() const { return m_columns; }
    void SetColumns(qint16 value) { m_columns = value; }
    float ColumnSpacing() const { return m_columnSpacing; }
    void SetColumnSpacing(float value) { m_columnSpacing = value; }

private:
    PageOrientations m_pageOrientation = poPortrait;
    PagePresets m_pageFormat = ppLetter;
    float m_pageWidth = 8.5f;
    float m_pageHeight = 11;
    float m_topMargin = 0.75f;
    float m_bottomMargin = 0.75f;
    float m_leftMargin = 0.75f;
    float m_rightMargin = 0.75f;
    float m_headerMargin = 0.5f;
    float m_footerMargin = 0.5f;
    bool m_mirrorMargins = false;
    float m_customWidth = 8.5f;
    float m_customHeight = 11;
    qint16 m_columns = 2;
    float m_columnSpacing = 0.25f;
};

} // namespace Galley
