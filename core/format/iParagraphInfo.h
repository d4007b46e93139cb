#pragma once

#include <QString>

namespace Galley {

// The paragraph part of a heading style, stored as the "<Para:Rec>" record (strict reader).
// Lengths are inches.
class iParagraphInfo {
public:
    iParagraphInfo() { Initialize(); }
    iParagraphInfo(const iParagraphInfo&) = delete;
    iParagraphInfo& operator=(const iParagraphInfo&) = delete;

    void SetAll(const QString& value);
    QString All() const;
    void Initialize();

    const QString& StyleName() const { return m_styleName; }
    void SetStyleName(const QString& value) { m_styleName = value; }
    float SpaceBefore() const { return m_spaceBefore; }
    void SetSpaceBefore(float value) { m_spaceBefore = value; }
    float SpaceAfter() const { return m_spaceAfter; }
    void SetSpaceAfter(float value) { m_spaceAfter = value; }
    float Indent() const { return m_indent; }
    void SetIndent(float value) { m_indent = value; }
    float Turnover() const { return m_turnover; }
    void SetTurnover(float value) { m_turnover = value; }
    const QString& StartText() const { return m_startText; }
    void SetStartText(const QString& value) { m_startText = value; }
    const QString& EndText() const { return m_endText; }
    void SetEndText(const QString& value) { m_endText = value; }

private:
    QString m_styleName;
    float m_spaceBefore = 0;
    float m_spaceAfter = 0;
    float m_indent = 0;
    float m_turnover = 0;
    QString m_startText;
    QString m_endText;
};

} // namespace Galley
