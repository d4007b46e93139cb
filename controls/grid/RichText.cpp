#include "controls/grid/RichText.h"

#include "platform/runtime/Error.h"

namespace Ledger {

namespace {
constexpr quint32 kWindowText = 0x80000008u;
constexpr quint32 kWhite = 0xFFFFFFu;
} // namespace

RichText::RichText() {
    m_colors.SetDefaultColor(kWindowText);
    for (int i = 1; i <= 9; ++i) {
        m_fonts.SetFont(i, QStringLiteral("Arial"));
        m_colors.SetColor(i, kWhite);
    }
    m_parser.SetRecognizeTabs(true);
    m_parser.SetConvertNLToSpace(false);
}

QString RichText::AltFont(int Index) const {
    return IsAlternate(Index) ? m_fonts.Font(Index) : QString();
}

void RichText::SetAltFont(int Index, const QString& value) {
    if (IsAlternate(Index)) m_fonts.SetFont(Index, value);
}

quint32 RichText::DefaultColor() const {
    return TarnTextbox::TarnIndexColors::ConvertSystemColor(kWindowText);
}

void RichText::SetDefaultColor(quint32) {
    // The colour table always starts with the window-text colour, read when it is written.
}

quint32 RichText::AltColor(int Index) const {
    if (!IsAlternate(Index)) platform::Raise(platform::errSubscriptOutOfRange);
    return m_colors.Color(Index);
}

void RichText::SetAltColor(int Index, quint32 value) {
    if (IsAlternate(Index)) m_colors.SetColor(Index, value);
}

QString RichText::RTFToTarn(const QString& RTF) {
    m_colors.SetDefaultColor(kWindowText);
    return m_parser.RTFToTarn(RTF, m_fonts, m_colors);
}

QString RichText::TarnToRTF(const QString& Text) {
    m_colors.SetDefaultColor(kWindowText);
    return m_parser.TarnToRTF(Text, m_fonts, m_colors);
}

QString RichText::TarnToRTFWithoutTables(const QString& Text) {
    return TarnTextbox::RTFParser::TarnToRTFWithoutTables(Text);
}

} // namespace Ledger
