#pragma once

namespace Galley {

// This library's capitalisation choices (the styled-text library orders its own differently).
enum class iTextCases : int {
    tcNone = 0,
    tcInitialCap = 1,
    tcUppercase = 2,
    tcLowercase = 3,
    tcTitleCase = 4,
};

// One capitalisation choice.
class iTextCase {
public:
    iTextCases TextCase() const { return m_textCase; }
    void SetTextCase(iTextCases value) { m_textCase = value; }

private:
    iTextCases m_textCase = iTextCases::tcNone;
};

} // namespace Galley
