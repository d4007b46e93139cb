#include "core/text/TarnIndexFonts.h"

#include "core/text/RecordFields.h"
#include "core/text/TableIndex.h"

#include "platform/draw/FontProbe.h"
#include "platform/runtime/Error.h"
#include "platform/runtime/Numbers.h"
#include "platform/runtime/Strings.h"

namespace TarnTextbox {

namespace {

const QString kTarnIndexFontsRecordTag = QStringLiteral("<Fonts:Rec>");

bool IsSymbolFont(platform::FontProbe& probe, const QString& name) {
    try {
        probe.SetTestFont(name);
        return probe.TextMetrics().charset == platform::FontProbe::SymbolCharset;
    } catch (const platform::Error&) {
        return false;
    }
}

} // namespace

TarnIndexFonts::TarnIndexFonts() {
    m_fonts = {QStringLiteral("Arial"), QStringLiteral("Symbol"), QStringLiteral("Courier New"),
               QStringLiteral("Times New Roman")};
    for (int i = 4; i <= 9; ++i)
        m_fonts[i] = kNoFont;
}

int TarnIndexFonts::FontIndexGivenFontName(const QString& name) const {
    const QString sought = platform::LCase(name);
    int result = -1;
    for (int i = 1; i <= 9 && result < 0; ++i)
        if (platform::LCase(m_fonts[i]) == sought) result = i;
    if (platform::LCase(m_fonts[0]) == sought) result = 0;
    return result;
}

QString TarnIndexFonts::FontTable(platform::FontProbe& probe) const {
    QString table = QStringLiteral("{\\fonttbl");
    for (int i = 0; i <= 9; ++i) {
        const bool symbol = m_fonts[i] != kNoFont && IsSymbolFont(probe, m_fonts[i]);
        table += QStringLiteral("{\\f") + QString::number(i) +
                 (symbol ? QStringLiteral("\\ftech ") : QStringLiteral(" ")) + m_fonts[i] +
                 QStringLiteral(";}");
    }
    return table + u'}';
}

QString TarnIndexFonts::All() const {
    const QStringList names(m_fonts.begin(), m_fonts.end());
    return names.join(u'\t') + kTarnIndexFontsRecordTag + platform::SingleToText(m_size);
}

void TarnIndexFonts::SetAll(const QString& value) {
    const QStringList parts = RecordFields(value, kTarnIndexFontsRecordTag, 2);
    const QStringList names = TenFields(parts[0]);
    for (int i = 0; i <= 9; ++i)
        m_fonts[i] = names[i];
    ReadFloat(parts[1], m_size);
}

void TarnIndexFonts::CopyFrom(const TarnIndexFonts& other) {
    m_fonts = other.m_fonts;
    m_size = other.m_size;
}

QString TarnIndexFonts::Font(int index) const {
    return IsTableIndex(index) ? m_fonts[index] : QString();
}

void TarnIndexFonts::SetFont(int index, const QString& value) {
    if (IsTableIndex(index)) m_fonts[index] = value;
}

} // namespace TarnTextbox
