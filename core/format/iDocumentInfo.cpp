#include "core/format/iDocumentInfo.h"

#include "core/format/SettingsRecord.h"

#include <QStringList>

namespace Galley {

namespace {

const QString kDocumentInfoTag = QStringLiteral("<Doc:Rec>");
constexpr int kDocumentInfoFields = 10;
constexpr int kPresetCount = 10;

const char* const kPresetNames[kPresetCount] = {
    "RTF",
    "RTF Plain (single column without headers or footers)",
    "RTF Spaces (indented with spaces)",
    "RTF Tabs (indented with tabs)",
    "UCP (University of Chicago Press)",
    "ANSI (American National Standards Institute)",
    "Plain Text",
    "HTML (Hyper Text Markup Language)",
    "Quark Xpress",
    "(Custom)",
};

// The entity a typesetting file takes for the range dash; its ";" ends the name before the
// page number that follows.
const QString kEntityDash = QStringLiteral("&ndash;");

struct AttributeCodes {
    const char* boldOn;
    const char* boldOff;
    const char* italicOn;
    const char* italicOff;
    const char* underlineOn;
    const char* underlineOff;
    const char* superscriptOn;
    const char* superscriptOff;
    const char* subscriptOn;
    const char* subscriptOff;
    const char* strikeOutOn;
    const char* strikeOutOff;
};

void SetAttributes(iStartStopCodes& c, const AttributeCodes& a) {
    c.BoldOn = QString::fromLatin1(a.boldOn);
    c.BoldOff = QString::fromLatin1(a.boldOff);
    c.ItalicOn = QString::fromLatin1(a.italicOn);
    c.ItalicOff = QString::fromLatin1(a.italicOff);
    c.UnderlineOn = QString::fromLatin1(a.underlineOn);
    c.UnderlineOff = QString::fromLatin1(a.underlineOff);
    c.SuperscriptOn = QString::fromLatin1(a.superscriptOn);
    c.SuperscriptOff = QString::fromLatin1(a.superscriptOff);
    c.SubscriptOn = QString::fromLatin1(a.subscriptOn);
    c.SubscriptOff = QString::fromLatin1(a.subscriptOff);
    c.StrikeOutOn = QString::fromLatin1(a.strikeOutOn);
    c.StrikeOutOff = QString::fromLatin1(a.strikeOutOff);
}

// Heading codes of levels 1 to 9, made from the level number.
template <typename On, typename Off> void SetSubheadings(iStartStopCodes& c, On on, Off off) {
    for (int n = 1; n <= 9; ++n) {
        c.SetHeadingOn(n, on(n));
        c.SetHeadingOff(n, off(n));
    }
}

QString None(int) {
    return QString();
}

} // namespace

void iDocumentInfo::Initialize() {
    m_header->Initialize(true);
    m_footer->Initialize(false);
    m_startStopCodes->Initialize();
    m_outputFormat = PresetRTF;
    m_hideStartStopCodes = true;
    m_pageNoAlignment = paCenteredInFooter;
    m_startingPageNo = 1;
    m_pageNoStyle = pnsArabic;
    m_pageSetup->Initialize();
    m_customConfig = false;
}

int iDocumentInfo::PresetCount() const {
    return kPresetCount;
}

QString iDocumentInfo::PresetName(int Index) const {
    if (Index < 0 || Index >= kPresetCount) return QString();
    return QString::fromLatin1(kPresetNames[Index]);
}

void iDocumentInfo::LoadPreset(OutputFormats Preset) {
    if (Preset < 0 || Preset >= kPresetCount) return;
    iStartStopCodes& c = *m_startStopCodes;
    // Every code the preset does not name is emptied; the user's own codes stay.
    const QString userCodes = c.UserCodes;
    c.Initialize();
    c.UserCodes = userCodes;

    switch (Preset) {
    case PresetRTF:
    case PresetRTFClean:
    case PresetCustom:
        if (Preset == PresetCustom) c.FileExt = QStringLiteral("TXT");
        break;
    case PresetRTFSpaces:
        SetSubheadings(
            c, [](int n) { return QString(2 * n, u' '); }, None);
        break;
    case PresetRTFTabs:
        SetSubheadings(
            c, [](int n) { return QStringLiteral("\\tab ").repeated(n); }, None);
        break;
    case PresetChicago:
        c.FileExt = QStringLiteral("UCP");
        c.SepStart = QStringLiteral("<sp>");
        c.Dash = QStringLiteral("<n>");
        SetAttributes(c,
                      {"<e1>", "</e1>", "<i>", "</i>", "", "", "<sup>", "", "<sub>", "", "", ""});
        c.SetHeadingOn(0, QStringLiteral("   <p>"));
        c.SetHeadingOff(0, QStringLiteral("</p>"));
        SetSubheadings(
            c, [](int n) { return QStringLiteral("<h%1>").arg(n); },
            [](int) { return QStringLiteral("</>"); });
        break;
    case PresetANSI:
        c.FileExt = QStringLiteral("TXT");
        c.SepStart = QStringLiteral("<sp>");
        c.Dash = kEntityDash;
        SetAttributes(
            c, {"<b>", "</b>", "<it>", "</it>", "", "", "<u.sup>", "", "<u.inf>", "", "", ""});
        c.SetHeadingOn(0, QStringLiteral("<itm>"));
        SetSubheadings(
            c, [](int n) { return QStringLiteral("<sit%1>").arg(n + 1); }, None);
        break;
    case PresetText:
        c.FileExt = QStringLiteral("TXT");
        c.Dash = kEntityDash;
        SetAttributes(c, {"/b1", "/b0", "/i1", "/i0", "/u1", "/u0", "/p1", "/p0", "/s1", "/s0",
                          "/k1", "/k0"});
        SetSubheadings(
            c, [](int n) { return QString(2 * n, u' '); }, None);
        for (int n = 1; n <= 9; ++n) {
            c.SetFontOn(n, QStringLiteral("/f%1").arg(n));
            c.SetFontOff(n, QStringLiteral("/f0"));
        }
        break;
    case PresetHTML:
        c.FileExt = QStringLiteral("HTM");
        c.DocOn = QStringLiteral("<html><body bgcolor=\"#FFFFFF\"><p>");
        c.DocOff = QStringLiteral("</p></body></html>");
        c.SepStart = QStringLiteral("<br>");
        c.SepStop = QStringLiteral("<br><br>");
        SetAttributes(
            c, {"<strong>", "</strong>", "<em>", "</em>", "<u>", "</u>", "", "", "", "", "", ""});
        c.SetHeadingOff(0, QStringLiteral("<br>"));
        SetSubheadings(
            c, [](int n) { return QStringLiteral("&nbsp;&nbsp;&nbsp;").repeated(n); },
            [](int) { return QStringLiteral("<br>"); });
        break;
    case PresetQuarkXPress:
        c.FileExt = QStringLiteral("XTG");
        c.SepStart = QStringLiteral("@Ahead:");
        SetAttributes(c, {"<B>", "<B>", "<I>", "<I>", "<U>", "<U>", "", "", "", "", "", ""});
        c.SetHeadingOn(0, QStringLiteral("@main:"));
        SetSubheadings(
            c, [](int n) { return QStringLiteral("@Sub %1:").arg(n); }, None);
        break;
    }
}

QString iDocumentInfo::All() const {
    return QStringList{m_header->All(),
                       m_footer->All(),
                       m_startStopCodes->All(),
                       QString::number(qint32(m_outputFormat)),
                       BoolText(m_hideStartStopCodes),
                       QString::number(qint32(m_pageNoAlignment)),
                       QString::number(m_startingPageNo),
                       QString::number(qint32(m_pageNoStyle)),
                       m_pageSetup->All(),
                       BoolText(m_customConfig)}
        .join(kDocumentInfoTag);
}

void iDocumentInfo::SetAll(const QString& value) {
    const RecordReader r(value, kDocumentInfoTag, kDocumentInfoFields, ReaderKind::Tolerant,
                         QStringLiteral("iDocumentInfo"));
    m_header->SetAll(r.Field(0));
    m_footer->SetAll(r.Field(1));
    m_startStopCodes->SetAll(r.Field(2));
    r.Int32(3, m_outputFormat);
    r.Boolean(4, m_hideStartStopCodes, true);
    r.Int32(5, m_pageNoAlignment);
    r.Int16(6, m_startingPageNo);
    r.Int32(7, m_pageNoStyle);
    m_pageSetup->SetAll(r.Field(8));
    r.Boolean(9, m_customConfig, false);
}

} // namespace Galley
