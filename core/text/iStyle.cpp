#include "core/text/iStyle.h"

#include "core/text/RecordFields.h"
#include "core/text/StyleAttributes.h"

#include "platform/runtime/Numbers.h"
#include "platform/runtime/Strings.h"

#include <array>
#include <limits>
#include <tuple>

namespace TarnTextbox {

namespace {

const QString kStyleRecordTag = QStringLiteral("<Font:Rec>");

bool StyleIsNumbered(int id) {
    return id >= 1 && id <= 9;
}

// The two code forms differ in which attributes they write and in how they write colours and
// fonts; both share the order and the comparisons.
struct CodeForm {
    bool version6;

    bool Writes(const StyleAttribute& a) const { return !version6 || a.inVersion6; }

    QString ColorOn(int id) const {
        if (!StyleIsNumbered(id)) return {};
        if (!version6) return MakeCode('y', id);
        if (id == 1) return MakeCode('y', 1);
        if (id == 2) return MakeCode('z', 1);
        return {};
    }
    QString ColorOff(int id) const {
        if (!StyleIsNumbered(id)) return {};
        if (!version6) return MakeCode('y', 0);
        if (id == 1) return MakeCode('y', 0);
        if (id == 2) return MakeCode('z', 0);
        return {};
    }
    QString FontOn(int id) const {
        if (!StyleIsNumbered(id)) return {};
        if (version6 && id > 2) return {};
        return MakeCode('f', id);
    }
    QString FontOff(int id) const { return StyleIsNumbered(id) ? MakeCode('f', 0) : QString(); }

    QString On(const iStyle& style) const {
        QString codes;
        for (const StyleAttribute& a : kStyleAttributes)
            if (Writes(a) && (style.*a.get)()) codes += MakeCode(a.letter, 1);
        codes += ColorOn(style.ColorID());
        codes += FontOn(style.FontID());
        return codes;
    }

    QString Off(const iStyle& style) const {
        QString codes = FontOff(style.FontID()) + ColorOff(style.ColorID());
        for (auto a = kStyleAttributes.rbegin(); a != kStyleAttributes.rend(); ++a)
            if (Writes(*a) && (style.*a->get)()) codes += MakeCode(a->letter, 0);
        return codes;
    }

    QString DifferentOn(const iStyle& style, const iStyle& last) const {
        QString codes;
        for (const StyleAttribute& a : kStyleAttributes)
            if (Writes(a) && (style.*a.get)() && !(last.*a.get)()) codes += MakeCode(a.letter, 1);
        // A coloured run that keeps the previous run's font reopens that font after its colour.
        int refreshFont = 0;
        if (!version6 && style.ColorID() != 0 && last.FontID() != 0 &&
            last.FontID() == style.FontID()) {
            codes += MakeCode('f', 0);
            refreshFont = style.FontID();
        }
        if (style.ColorID() != last.ColorID()) codes += ColorOn(style.ColorID());
        if (style.FontID() != last.FontID()) codes += FontOn(style.FontID());
        codes += FontOn(refreshFont);
        return codes;
    }

    QString DifferentOff(const iStyle& style, const iStyle* next) const {
        if (!next) return Off(style);
        QString codes;
        if (next->FontID() != style.FontID()) codes += FontOff(style.FontID());
        if (next->ColorID() != style.ColorID()) codes += ColorOff(style.ColorID());
        for (auto a = kStyleAttributes.rbegin(); a != kStyleAttributes.rend(); ++a)
            if (Writes(*a) && (style.*a->get)() && !(next->*a->get)())
                codes += MakeCode(a->letter, 0);
        return codes;
    }
};

constexpr CodeForm kCurrent{false};
constexpr CodeForm kVersion6{true};

} // namespace

iStyle::iStyle(const TextEdition& edition) : m_edition(&edition) {
    Initialize();
}

void iStyle::Initialize() {
    // The name's characters are static: no copy is made.
    m_name = QString::fromRawData(m_edition->initialName.data(), m_edition->initialName.size());
    m_size = 8;
    m_bold = m_italic = m_underline = m_smallCaps = m_strikeThru = false;
    m_superscript = m_subscript = m_unicode = false;
    m_fontID = 0;
    m_colorID = 0;
}

QString iStyle::OnCodes(const iStyle& Style) {
    return kCurrent.On(Style);
}
QString iStyle::OffCodes(const iStyle& Style) {
    return kCurrent.Off(Style);
}
QString iStyle::DifferentOnCodes(const iStyle& Style, const iStyle& LastStyle) {
    return kCurrent.DifferentOn(Style, LastStyle);
}
QString iStyle::DifferentOffCodes(const iStyle& Style, const iStyle* NextStyle) {
    return kCurrent.DifferentOff(Style, NextStyle);
}

QString iStyle::v6OnCodes(const iStyle& Style) {
    return kVersion6.On(Style);
}
QString iStyle::v6OffCodes(const iStyle& Style) {
    return kVersion6.Off(Style);
}
QString iStyle::v6DifferentOnCodes(const iStyle& Style, const iStyle& LastStyle) {
    return kVersion6.DifferentOn(Style, LastStyle);
}
QString iStyle::v6DifferentOffCodes(const iStyle& Style, const iStyle* NextStyle) {
    return kVersion6.DifferentOff(Style, NextStyle);
}

// A style's record and the style read from a record are asked for again and again with the
// same values (a range's dash, a delimiter): the last of each is kept, per thread.
struct iStyle::KeptRecord {
    iStyle style;
    QString record;
    // The decimal point the record was read under; a size is read by it.
    QString decimalPoint;
    bool valid = false;
};

iStyle::KeptRecord& iStyle::LastWritten() {
    thread_local KeptRecord kept;
    return kept;
}

iStyle::KeptRecord& iStyle::LastRead() {
    thread_local KeptRecord kept;
    return kept;
}

// The members a record holds besides the size.
template <typename Style> auto iStyle::RecordMembers(Style& style) {
    return std::tie(style.m_name, style.m_bold, style.m_italic, style.m_underline,
                    style.m_smallCaps, style.m_strikeThru, style.m_fontID, style.m_colorID,
                    style.m_superscript, style.m_subscript, style.m_unicode);
}

bool iStyle::SameRecordFields(const iStyle& other) const {
    return m_edition == other.m_edition && RecordMembers(*this) == RecordMembers(other) &&
           (!m_edition->sizeInRecord || m_size == other.m_size);
}

void iStyle::CopyRecordFields(const iStyle& other) {
    RecordMembers(*this) = RecordMembers(other);
    if (m_edition->sizeInRecord) m_size = other.m_size;
}

QString iStyle::All() const {
    KeptRecord& kept = LastWritten();
    if (kept.valid && SameRecordFields(kept.style)) return kept.record;
    kept.style = *this;
    kept.record = WriteRecord();
    kept.valid = true;
    return kept.record;
}

QString iStyle::WriteRecord() const {
    QStringList fields{m_name,
                       BoolText(m_bold),
                       BoolText(m_italic),
                       BoolText(m_underline),
                       BoolText(m_smallCaps),
                       BoolText(m_strikeThru),
                       QString::number(m_fontID),
                       QString::number(m_colorID),
                       BoolText(m_superscript),
                       BoolText(m_subscript),
                       BoolText(m_unicode)};
    if (m_edition->sizeInRecord) fields.insert(1, platform::SingleToText(m_size));
    return fields.join(kStyleRecordTag);
}

void iStyle::SetAll(const QString& value) {
    KeptRecord& kept = LastRead();
    const QString decimalPoint = platform::UserLocale().decimalPoint();
    if (kept.valid && kept.style.m_edition == m_edition && kept.record == value &&
        kept.decimalPoint == decimalPoint) {
        CopyRecordFields(kept.style);
        return;
    }
    // Only a record whose every field was read is kept: a field that is not read leaves the
    // member as it was, which differs from style to style.
    if (ReadRecord(value)) {
        kept.style = *this;
        kept.record = value;
        kept.decimalPoint = decimalPoint;
        kept.valid = true;
    }
}

bool iStyle::ReadRecord(const QString& value) {
    const int sized = m_edition->sizeInRecord ? 1 : 0;
    const QStringList fields = RecordFields(value, kStyleRecordTag, 11 + sized);
    m_name = fields[0];
    bool read = true;
    if (sized) read = ReadFloat(fields[1], m_size);
    const QString* f = fields.constData() + sized;
    read = ReadBool(f[1], m_bold) && read;
    read = ReadBool(f[2], m_italic) && read;
    read = ReadBool(f[3], m_underline) && read;
    read = ReadBool(f[4], m_smallCaps) && read;
    read = ReadBool(f[5], m_strikeThru) && read;
    // The client's record holds its numbers in 16 bits.
    const int limit = sized ? std::numeric_limits<int>::max() : 32767;
    read = ReadInt(f[6], m_fontID, -limit - 1, limit) && read;
    read = ReadInt(f[7], m_colorID, -limit - 1, limit) && read;
    read = ReadBool(f[8], m_superscript) && read;
    read = ReadBool(f[9], m_subscript) && read;
    read = ReadBool(f[10], m_unicode) && read;
    return read;
}

} // namespace TarnTextbox
