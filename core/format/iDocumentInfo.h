#pragma once

#include "core/format/iHeaderInfo.h"
#include "core/format/iPageSetupInfo.h"
#include "core/format/iStartStopCodes.h"

#include <QString>
#include <QtGlobal>
#include <memory>

namespace Galley {

// The output formats, each with a preset of start and stop codes.
enum OutputFormats : qint32 {
    PresetRTF = 0,
    PresetRTFClean = 1,
    PresetRTFSpaces = 2,
    PresetRTFTabs = 3,
    PresetChicago = 4,
    PresetANSI = 5,
    PresetText = 6,
    PresetHTML = 7,
    PresetQuarkXPress = 8,
    PresetCustom = 9,
};

enum PageAlignments : qint32 {
    paCenteredInHeader = 0,
    paOutsideEdgeOfHeader = 1,
    paCenteredInFooter = 2,
    paOutsideEdgeOfFooter = 3,
};

enum PageNumberStyle : qint32 {
    pnsDontNumber = 0,
    pnsArabic = 1,
    pnsRoman = 2,
};

// The settings of the generated index document, stored as the "<Doc:Rec>" record (tolerant
// reader) with its header, footer, codes and page setup nested in it.
class iDocumentInfo {
public:
    iDocumentInfo() { Initialize(); }
    iDocumentInfo(const iDocumentInfo&) = delete;
    iDocumentInfo& operator=(const iDocumentInfo&) = delete;

    void SetAll(const QString& value);
    QString All() const;
    bool CustomConfig() const { return m_customConfig; }
    void SetCustomConfig(bool value) { m_customConfig = value; }
    void Initialize();
    const std::shared_ptr<iHeaderInfo>& Header() const { return m_header; }
    const std::shared_ptr<iHeaderInfo>& Footer() const { return m_footer; }
    int PresetCount() const;
    // The display name of an output format; "" outside 0 to 9.
    QString PresetName(int Index) const;
    const std::shared_ptr<iStartStopCodes>& StartStopCodes() const { return m_startStopCodes; }
    OutputFormats OutputFormat() const { return m_outputFormat; }
    void SetOutputFormat(OutputFormats value) { m_outputFormat = value; }
    bool HideStartStopCodes() const { return m_hideStartStopCodes; }
    void SetHideStartStopCodes(bool value) { m_hideStartStopCodes = value; }
    PageAlignments PageNoAlignment() const { return m_pageNoAlignment; }
    void SetPageNoAlignment(PageAlignments value) { m_pageNoAlignment = value; }
    qint16 StartingPageNo() const { return m_startingPageNo; }
    void SetStartingPageNo(qint16 value) { m_startingPageNo = value; }
    PageNumberStyle PageNoStyle() const { return m_pageNoStyle; }
    void SetPageNoStyle(PageNumberStyle value) { m_pageNoStyle = value; }
    const std::shared_ptr<iPageSetupInfo>& PageSetup() const { return m_pageSetup; }
    // Fills every start and stop code but UserCodes with the codes of one output format; a
    // value outside 0 to 9 changes nothing. OutputFormat is left as it is.
    void LoadPreset(OutputFormats Preset);

private:
    std::shared_ptr<iHeaderInfo> m_header = std::make_shared<iHeaderInfo>();
    std::shared_ptr<iHeaderInfo> m_footer = std::make_shared<iHeaderInfo>();
    std::shared_ptr<iStartStopCodes> m_startStopCodes = std::make_shared<iStartStopCodes>();
    OutputFormats m_outputFormat = PresetRTF;
    bool m_hideStartStopCodes = true;
    PageAlignments m_pageNoAlignment = paCenteredInFooter;
    qint16 m_startingPageNo = 1;
    PageNumberStyle m_pageNoStyle = pnsArabic;
    std::shared_ptr<iPageSetupInfo> m_pageSetup = std::make_shared<iPageSetupInfo>();
    bool m_customConfig = false;
};

} // namespace Galley
