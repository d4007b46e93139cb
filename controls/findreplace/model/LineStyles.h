#pragma once

#include <array>

namespace TarnFindReplace {

// The seven character styles of a find or replace line, in the order of their records.
enum LineStyle : int {
    lsBold,
    lsItalic,
    lsUnderline,
    lsSmallCaps,
    lsStrikethru,
    lsSuperscript,
    lsSubscript,
};

// The style flags of a find or replace line: AnyStyle, None and the seven styles. Writing
// AnyStyle clears the others; how None and a style write settle the rest is the line's own rule.
class LineStyleFlags {
public:
    virtual ~LineStyleFlags() = default;

    bool AnyStyle() const { return m_anyStyle; }
    void SetAnyStyle(bool value);
    bool None() const { return m_none; }
    virtual void SetNone(bool value) = 0;

    bool Bold() const { return m_styles[lsBold]; }
    void SetBold(bool value) { SetStyle(lsBold, value); }
    bool Italic() const { return m_styles[lsItalic]; }
    void SetItalic(bool value) { SetStyle(lsItalic, value); }
    bool Underline() const { return m_styles[lsUnderline]; }
    void SetUnderline(bool value) { SetStyle(lsUnderline, value); }
    bool SmallCaps() const { return m_styles[lsSmallCaps]; }
    void SetSmallCaps(bool value) { SetStyle(lsSmallCaps, value); }
    bool Strikethru() const { return m_styles[lsStrikethru]; }
    void SetStrikethru(bool value) { SetStyle(lsStrikethru, value); }
    bool Superscript() const { return m_styles[lsSuperscript]; }
    void SetSuperscript(bool value) { SetStyle(lsSuperscript, value); }
    bool Subscript() const { return m_styles[lsSubscript]; }
    void SetSubscript(bool value) { SetStyle(lsSubscript, value); }

protected:
    virtual void SetStyle(LineStyle style, bool value) = 0;
    bool AnyStyleOn() const;
    // AnyStyle on, None and the styles off.
    void ResetStyles();

    bool m_anyStyle = true;
    bool m_none = false;
    std::array<bool, 7> m_styles{};
};

} // namespace TarnFindReplace
