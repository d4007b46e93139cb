#pragma once

#include "core/format/iTextCase.h"
#include "core/text/iStyle.h"

#include <QString>
#include <QtGlobal>
#include <memory>

namespace Galley {

// The kind of value a locator section's label holds.
enum SectionDataTypes : int {
    dtMixed = 0,
    dtNumber = 1,
    dtAlpha = 2,
    dtRoman = 3,
    dtYear = 4,
    dtMonth = 5,
    dtDay = 6,
};

// The settings of one locator section (volume, chapter, ...), stored as the "<Sect:Rec>" record
// (strict reader: the first field that does not convert stops it with a platform::Error).
class iSectionInfo {
public:
    iSectionInfo() { Initialize(1); }
    iSectionInfo(const iSectionInfo&) = delete;
    iSectionInfo& operator=(const iSectionInfo&) = delete;

    bool Enabled() const { return m_enabled; }
    void SetEnabled(bool value) { m_enabled = value; }
    const QString& Name() const { return m_name; }
    void SetName(const QString& value) { m_name = value; }
    const QString& InputDelim() const { return m_inputDelim; }
    void SetInputDelim(const QString& value) { m_inputDelim = value; }
    const QString& OutputDelim() const { return m_outputDelim; }
    void SetOutputDelim(const QString& value) { m_outputDelim = value; }
    const QString& Prefix() const { return m_prefix; }
    void SetPrefix(const QString& value) { m_prefix = value; }
    const QString& Suffix() const { return m_suffix; }
    void SetSuffix(const QString& value) { m_suffix = value; }
    const QString& Separator() const { return m_separator; }
    void SetSeparator(const QString& value) { m_separator = value; }
    bool HideRepeated() const { return m_hideRepeated; }
    void SetHideRepeated(bool value) { m_hideRepeated = value; }
    bool InPageRunsOnly() const { return m_inPageRunsOnly; }
    void SetInPageRunsOnly(bool value) { m_inPageRunsOnly = value; }
    // The label's character format; an empty object gives a new style.
    const std::shared_ptr<TarnTextbox::iStyle>& Format() const { return m_format; }
    void SetFormat(std::shared_ptr<TarnTextbox::iStyle> value);
    SectionDataTypes DataType() const { return m_dataType; }
    void SetDataType(SectionDataTypes value) { m_dataType = value; }

    void SetAll(const QString& value);
    QString All() const;
    // Section 1 is "Volume" with ":" delimiters, 2 "Chapter", n "Section n" with ".".
    void Initialize(int SectionNum);

    iTextCases Capitalization() const { return m_capitalization.TextCase(); }
    void SetCapitalization(iTextCases value) { m_capitalization.SetTextCase(value); }

private:
    bool m_enabled = false;
    QString m_name;
    QString m_inputDelim;
    QString m_outputDelim;
    QString m_prefix;
    QString m_suffix;
    QString m_separator;
    bool m_hideRepeated = false;
    bool m_inPageRunsOnly = false;
    std::shared_ptr<TarnTextbox::iStyle> m_format = std::make_shared<TarnTextbox::iStyle>();
    iTextCase m_capitalization;
    SectionDataTypes m_dataType = dtMixed;
};

} // namespace Galley
