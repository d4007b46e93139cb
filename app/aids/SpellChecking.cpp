#include "app/aids/SpellChecking.h"

#include "platform/richtext/RichTextBox.h"
#include "platform/runtime/Error.h"
#include "platform/spell/SpellDictionary.h"
#include "platform/system/Prompts.h"

#include <QTextCursor>
#include <QTextDocument>

namespace TarnIndex {

SpellChecking::SpellChecking(platform::SpellDictionary& Dictionary, SpellCheckHandler& Handler,
                             QObject* parent)
    : QObject(parent), m_dictionary(Dictionary), m_handler(Handler) {
    connect(this, &SpellChecking::TextChanged, this, [this] { m_changed = true; });
    connect(this, &SpellChecking::CheckEnded, this, &SpellChecking::checkEnded);
}

void SpellChecking::ClearAll() {
    m_ignoreAll.clear();
    m_changeAll.clear();
}

void SpellChecking::checkEnded(qint16 code) {
    if (code >= 1 && code <= 5) m_action = kChecked;
    if (code == kEndCancelled) m_action = kCancelled;
}

void SpellChecking::replace(int start, int length, const QString& replacement) {
    QTextDocument* document = m_box->document();
    QTextCursor cursor(document);
    // The format of the word's first character, so a word inside a bold run stays bold.
    cursor.setPosition(start + 1);
    const QTextCharFormat format = cursor.charFormat();
    cursor.setPosition(start);
    cursor.setPosition(start + length, QTextCursor::KeepAnchor);
    cursor.insertText(replacement, format);
    emit TextChanged();
}

void SpellChecking::CheckSpelling() {
    m_changed = false;
    m_action = kChecked;
    if (!m_box) {
        emit CheckEnded(kEndNormal);
        return;
    }
    int from = 0;
    for (;;) {
        const QString text = m_box->document()->toPlainText();
        const auto words = platform::SpellWords(QStringView(text).mid(from));
        bool replaced = false;
        for (const platform::SpellWord& found : words) {
            const int start = from + found.Start;
            const QString word = text.mid(start, found.Length);
            QString replacement;
            if (m_changeAll.contains(word)) {
                replacement = m_changeAll.value(word);
            } else {
                if (m_ignoreAll.contains(word) || m_dictionary.Check(word)) continue;
                emit WordFound(text, start, found.Length);
                const SpellAnswer answer =
                    m_handler.Ask(text, start, found.Length, m_dictionary.Suggest(word));
                switch (answer.Action) {
                case SpellAnswer::Cancel:
                    emit CheckEnded(kEndCancelled);
                    return;
                case SpellAnswer::Ignore:
                    continue;
                case SpellAnswer::IgnoreAll:
                    m_ignoreAll.insert(word);
                    continue;
                case SpellAnswer::Add:
                    try {
                        m_dictionary.AddToUserDictionary(word);
                    } catch (const platform::Error& error) {
                        platform::MsgBox(error.Description(), platform::vbExclamation,
                                         QStringLiteral("Notice"));
                    }
                    continue;
                case SpellAnswer::ChangeAll:
                    m_changeAll.insert(word, answer.Replacement);
                    break;
                case SpellAnswer::Change:
                    break;
                }
                replacement = answer.Replacement;
            }
            if (replacement == word) continue;
            replace(start, found.Length, replacement);
            // The text after the word moved: go on from the end of the replacement, which is
            // not checked again (the indexer chose it).
            from = start + int(replacement.size());
            replaced = true;
            break;
        }
        if (!replaced) break;
    }
    emit CheckEnded(kEndNormal);
}

} // namespace TarnIndex
