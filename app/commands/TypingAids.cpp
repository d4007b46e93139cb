#include "app/commands/TypingAids.h"

#include "controls/textbox/TarnTextbox.h"

namespace TarnIndex::Application {

QString GetWordAtCursor(const TarnTextbox::TarnTextbox& Box) {
    const QString text = Box.Text();
    const qsizetype caret = qBound(qsizetype(0), qsizetype(Box.SelStart()), text.size());
    if (Box.SelLength() > 0) return text.mid(caret, Box.SelLength());
    if (text.isEmpty()) return QString();
    const qsizetype space = text.indexOf(QLatin1Char(' '));
    if (caret == text.size()) return space < 0 ? text : text.mid(space + 1);
    if (space < 0) return text;
    // The word starts after the last delimiter at or before the character after the caret, so a
    // caret before a delimiter takes the word that follows it; it ends before the next delimiter.
    qsizetype start = caret;
    while (start >= 0 && !IsWordDelimiter(text.at(start)))
        --start;
    ++start;
    qsizetype end = caret + 1;
    while (end < text.size() && !IsWordDelimiter(text.at(end)))
        ++end;
    return text.mid(start, end - start).trimmed();
}

bool IsWordDelimiter(QChar ch) {
    static const QString delimiters =
        QStringLiteral(" \"',:;`~()*&^%$#@!{}[]|\\/?.<>") + QChar(0x201C) + QChar(0x2018);
    return delimiters.contains(ch);
}

} // namespace TarnIndex::Application
