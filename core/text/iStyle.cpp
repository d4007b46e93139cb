#include "core/text/iStyle.h"

#include "core/text/RecordFields.h"
#include "core/text/StyleAttributes.h"

#include "platform/runtime/Numbers.h"
#include "platform/runtime/Strings.h"

#include <array>

namespace TarnTextbox {

namespace {

const QString kRecordTag = QStringLiteral("<Font:Rec>");
constexpr int kRecordFields = 12;

bool IsNumbered(int id) {
    return id >= 1 && id <= 9;
}

// The two code forms differ in which attributes they write and in how they write colours and
// fonts; both share the order and the comparisons.
struct CodeForm {
    bool version6;

    bool Writes(const StyleAttribute& a) const { return !version6 || a.inVersion6; }

    QString ColorOn(int id) const {
        if (!IsNumbered(id)) return {};
        if (!version6) return MakeCode('y', id);
        if (id == 1) return MakeCode('y', 1);
        if (id == 2) return MakeCode('z', 1);
        return {};
    }
    QString ColorOff(int id) const {
        if (!IsNumbered(id)) return {};
        if (!version6) return MakeCode('y', 0);
        if (id == 1) return MakeCode('y', 0);
        if (id == 2) return MakeCode('z', 0);
        return {};
    }
    QString FontOn(int id) const {
        if (!IsNumbered(id)) return {};
        if (version6 && id > 2) return {};
        return MakeCode('f', id);
    }
    QString FontOff(int id) const { return IsNumbered(id) ? MakeCode('f', 0) : QString(); }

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

iStyle::iStyle() {
    Initialize();
}

void iStyle::Initialize() {
    m_name = QStringLiteral("Arial");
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

QString iStyle::All() const {
    const QStringList fields{m_name,
                             platform::SingleToText(m_size),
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
    return fields.join(kRecordTag);
}

void iStyle::SetAll(const QString& value) {
    const QStringList fields = RecordFields(value, kRecordTag, kRecordFields);
    m_name = fields[0];
    ReadFloat(fields[1], m_size);
    ReadBool(fields[2], m_bold);
    ReadBool(fields[3], m_italic);
    ReadBool(fields[4], m_underline);
    ReadBool(fields[5], m_smallCaps);
    ReadBool(fields[6], m_strikeThru);
    ReadInt(fields[7], m_fontID);
    ReadInt(fields[8], m_colorID);
    ReadBool(fields[9], m_superscript);
    ReadBool(fields[10], m_subscript);
    ReadBool(fields[11], m_unicode);
}

} // namespace TarnTextbox
