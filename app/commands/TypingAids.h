#pragma once

#include <QString>

namespace TarnTextbox {
class TarnTextbox;
}

namespace TarnIndex::Application {

// The text a command takes from a text box: the selection; else, in a text of several words,
// the word around the caret (the word after it when the caret stands before a delimiter, and
// everything after the first word when the caret is at the end); else the whole text.
QString GetWordAtCursor(const TarnTextbox::TarnTextbox& Box);
// Whether a character separates words: space, the straight quotes, the left curly quotes and
// the punctuation marks other than the hyphen.
bool IsWordDelimiter(QChar ch);

} // namespace TarnIndex::Application
