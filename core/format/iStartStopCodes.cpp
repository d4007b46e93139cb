#include "core/format/iStartStopCodes.h"

#include "core/format/SettingsRecord.h"

#include <QStringList>

namespace Galley {

namespace {

const QString kStartStopCodesTag = QStringLiteral("<OnOff:Rec>");
constexpr int kStartStopCodesFields = 24;
const QString kHeadingSeparator = QStringLiteral("<;;>");
const QString kFontSeparator = QStringLiteral("<FontOn>");

template <typename List> QString Get(const List& list, int Index) {
    return Index >= 0 && Index < int(list.size()) ? list[Index] : QString();
}

template <typename List> void Set(List& list, int Index, const QString& value) {
    if (Index >= 0 && Index < int(list.size())) list[Index] = value;
}

template <typename List> QString Join(const List& list, const QString& separator) {
    return QStringList(list.begin(), list.end()).join(separator);
}

template <typename List> void SplitInto(List& list, const QString& text, const QString& separator) {
    const QStringList items = RecordFields(text, separator, int(list.size()));
    for (qsizetype i = 0; i < items.size(); ++i)
        list[i] = items[i];
}

// The text fields that open the record, DocOn to UserCodes, in record order.
template <typename Codes> auto LeadingTexts(Codes& c) {
    return std::array{&c.DocOn,         &c.DocOff,         &c.BoldOn,      &c.BoldOff,
                      &c.ItalicOn,      &c.ItalicOff,      &c.UnderlineOn, &c.UnderlineOff,
                      &c.SuperscriptOn, &c.SuperscriptOff, &c.SubscriptOn, &c.SubscriptOff,
                      &c.SepStart,      &c.SepStop,        &c.Dash,        &c.FileExt,
                      &c.UserCodes};
}

} // namespace

void iStartStopCodes::Initialize() {
    for (QString* text : LeadingTexts(*this))
        text->clear();
    StrikeOutOn.clear();
    StrikeOutOff.clear();
    Dash = QStringLiteral("-");
    NewLine = nlCRLF;
    FileExt = QStringLiteral("RTF");
    m_headingOn = {};
    m_headingOff = {};
    m_fontOn = {};
    m_fontOff = {};
}

QString iStartStopCodes::HeadingOn(int Index) const {
    return Get(m_headingOn, Index);
}
void iStartStopCodes::SetHeadingOn(int Index, const QString& value) {
    Set(m_headingOn, Index, value);
}
QString iStartStopCodes::HeadingOff(int Index) const {
    return Get(m_headingOff, Index);
}
void iStartStopCodes::SetHeadingOff(int Index, const QString& value) {
    Set(m_headingOff, Index, value);
}
QString iStartStopCodes::FontOn(int Index) const {
    return Get(m_fontOn, Index);
}
void iStartStopCodes::SetFontOn(int Index, const QString& value) {
    Set(m_fontOn, Index, value);
}
QString iStartStopCodes::FontOff(int Index) const {
    return Get(m_fontOff, Index);
}
void iStartStopCodes::SetFontOff(int Index, const QString& value) {
    Set(m_fontOff, Index, value);
}

QString iStartStopCodes::AllHeadingOn() const {
    return Join(m_headingOn, kHeadingSeparator);
}
QString iStartStopCodes::AllHeadingOff() const {
    return Join(m_headingOff, kHeadingSeparator);
}
QString iStartStopCodes::AllFontOn() const {
    return Join(m_fontOn, kFontSeparator);
}
QString iStartStopCodes::AllFontOff() const {
    return Join(m_fontOff, kFontSeparator);
}
void iStartStopCodes::SetAllHeadingOn(const QString& value) {
    SplitInto(m_headingOn, value, kHeadingSeparator);
}
void iStartStopCodes::SetAllHeadingOff(const QString& value) {
    SplitInto(m_headingOff, value, kHeadingSeparator);
}
void iStartStopCodes::SetAllFontOn(const QString& value) {
    SplitInto(m_fontOn, value, kFontSeparator);
}
void iStartStopCodes::SetAllFontOff(const QString& value) {
    SplitInto(m_fontOff, value, kFontSeparator);
}

QString iStartStopCodes::All() const {
    QStringList fields;
    for (const QString* text : LeadingTexts(*this))
        fields.append(*text);
    fields << AllHeadingOn() << AllHeadingOff() << QString::number(qint32(NewLine)) << StrikeOutOn
           << StrikeOutOff << AllFontOn() << AllFontOff();
    return fields.join(kStartStopCodesTag);
}

void iStartStopCodes::SetAll(const QString& value) {
    const RecordReader r(value, kStartStopCodesTag, kStartStopCodesFields, ReaderKind::Tolerant,
                         QStringLiteral("iStartStopCodes"));
    int field = 0;
    for (QString* text : LeadingTexts(*this))
        r.Text(field++, *text);
    SetAllHeadingOn(r.Field(17));
    SetAllHeadingOff(r.Field(18));
    r.Int32(19, NewLine);
    r.Text(20, StrikeOutOn);
    r.Text(21, StrikeOutOff);
    SetAllFontOn(r.Field(22));
    SetAllFontOff(r.Field(23));
}

} // namespace Galley
