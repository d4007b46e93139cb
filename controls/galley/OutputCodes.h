#pragma once

#include <QByteArray>
#include <QString>

namespace Galley {

struct GalleyState;

// Turns coded text into the codes of the output format (or the preview's form), and the small
// text routines the output needs around that conversion.
class OutputCodes {
public:
    explicit OutputCodes(GalleyState& state) : m_s(state) {}

    // The preview rendition, the RTF rendition (formats 0 to 3) or the start/stop-code
    // rendition (formats 4 to 9), by the pane's output mode and format.
    QString ConvertFormatting(const QString& fmtText) const;
    // Markup the engine or the user wrote for the output format (HTML tags, RTF control
    // words): it passes one conversion unchanged, neither escaped nor converted.
    QString RawMarkup(const QString& Text) const;
    // The text without the markup RawMarkup protected (for sorting and section labels).
    static QString StripRawMarkup(const QString& Text);
    // The line break a "/nl" code of the text becomes.
    QString TextLineBreak() const;
    // The finished file's text as bytes: RTF and the text formats in Windows-1252; characters
    // outside it use the format's own escape (RTF "\uN?", HTML "&#N;"); a plain-text file that
    // holds such characters is written as UTF-8 instead (Utf8 says so).
    QByteArray EncodeFile(const QString& Text, bool& Utf8) const;

    // Moves commas and full stops inside closing quotation marks (American usage).
    QString ApplyCommasInsideQuotes(const QString& Text) const;

    // Each OnCode followed later by OffCode becomes OnText ... OffText, pairs matched from the
    // left; unpaired codes are deleted.
    static QString ReplacePairs(const QString& Text, const QString& OnCode, const QString& OffCode,
                                const QString& OnText, const QString& OffText);
    // Mode 0 hides "{", "}" and "\" behind markers, mode 1 turns the markers back; any other
    // mode gives "".
    static QString RtfEscape(const QString& Text, int Mode);
    // The RTF control words a text may hold that the RTF rendition passes through as RTF: the
    // range dash, the tab, and a capitals group "{\caps" that a "\capsoff}" closes.
    static constexpr QStringView kRtfDash = u"\\endash";
    static constexpr QStringView kRtfTab = u"\\tab";
    static constexpr QStringView kRtfCapsOn = u"{\\caps";
    static constexpr QStringView kRtfCapsOff = u"\\capsoff}";
    static QString ProtectRtfTabs(const QString& Text);
    static QString RestoreRtfTabs(const QString& Text);
    // The text without its HTML anchor tags; the anchors' inner text stays, between LabelOn and
    // LabelOff. A malformed anchor ends the rewriting.
    static QString StripAnchors(const QString& Text, const QString& LabelOn = {},
                                const QString& LabelOff = {});
    // Four backslashes before a code letter and digit become "/".
    static QString UnescapeCodes(const QString& Text);
    // "&", "<" and ">" as HTML entities.
    static QString HtmlEscape(const QString& Text);

private:
    QString PreviewRendition(QString text) const;
    QString RtfRendition(QString text) const;
    QString CodeRendition(QString text) const;

    GalleyState& m_s;
};

} // namespace Galley
