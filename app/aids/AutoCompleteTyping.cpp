#include "app/aids/AutoComplete.h"

#include "controls/textbox/TarnTextbox.h"
#include "platform/runtime/Strings.h"

#include <algorithm>
#include <utility>

namespace TarnIndex {

void AutoComplete::KeyDown(TarnTextbox::TarnTextbox& Box, int KeyCode, int Shift) {
    if (KeyCode == 38 || KeyCode == 40) return;
    if (m_active) {
        if (Box.Text().startsWith(u' ')) m_active = false;
        if (Shift == 2 && (KeyCode == 66 || KeyCode == 73 || KeyCode == 85)) m_active = false;
        if (Shift == 4 && KeyCode == 121) m_active = false;
    } else if ((KeyCode == 8 || KeyCode == 46) && Box.Text().isEmpty()) {
        m_active = true;
    }
}

void AutoComplete::KeyPress(int KeyAscii) {
    if (m_active) m_lastChar = KeyAscii;
}

void AutoComplete::KeyUp(TarnTextbox::TarnTextbox& Box) {
    if (!m_active) return;
    const QString text = Box.Text();
    int start = 1;
    QString leadIn;
    if (m_locator) {
        const auto target = TargetStart(text.left(9), Qt::CaseInsensitive);
        if (!target) return;
        start = int(*target) + 1;
        if (const int semi = platform::InStrRev(text, u"; "); semi > 0)
            start = semi + 2;
        else if (const int bare = platform::InStrRev(text, u";"); bare > 0)
            start = bare + 1;
        int length = start - 1;
        leadIn = m_text.LeftStr(Box.TextTarn(), length);
    }
    const int typedChar = std::exchange(m_lastChar, 0);
    if (text.isEmpty() || typedChar < 32 || typedChar > 126) return;
    const int caret = Box.SelStart();
    if (text.size() - caret != Box.SelLength()) return;
    // What was typed before the caret, from the start position on.
    const QString typed = text.mid(start - 1, std::max(0, caret - (start - 1)));
    QString proposal = LookupCompletion(typed);
    if (proposal.isEmpty()) return;
    if (m_locator) {
        if (m_removeTrailingParens) proposal = StripTrailingParens(proposal, caret - start + 1);
        proposal = leadIn + proposal;
    }
    Box.SetTextTarn(proposal);
    Box.SetSelStart(caret);
    Box.SetSelLength(std::max(0, int(Box.Text().size()) - caret));
}

} // namespace TarnIndex
