#pragma once

#include <QHash>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QtGlobal>

namespace platform {
class RichTextBox;
class SpellDictionary;
} // namespace platform

namespace TarnIndex {

// The indexer's answer about a word the dictionary does not know.
struct SpellAnswer {
    enum Kind {
        Change,    // this occurrence becomes Replacement
        ChangeAll, // this and every later occurrence in the run become Replacement
        Ignore,
        IgnoreAll, // this and every later occurrence in the run are passed over
        Add,       // the word goes into the user dictionary
        Cancel,    // the check stops here
    };
    Kind Action = Ignore;
    QString Replacement;
};

// Asks the indexer about a word: Text is the whole text being checked, Start (0-based) and
// Length place the word in it. The program's handler is the spell-check dialog; tests give
// scripted answers.
class SpellCheckHandler {
public:
    virtual ~SpellCheckHandler() = default;
    virtual SpellAnswer Ask(const QString& Text, int Start, int Length,
                            const QStringList& Suggestions) = 0;
};

// Checks the text of a rich text box word by word against a dictionary, asking the handler about
// each unknown word and changing words in place, with the formatting of the word replaced (TABs
// and the other text stay as they are). Ignore All and Change All hold for every check until
// ClearAll.
class SpellChecking : public QObject {
    Q_OBJECT
public:
    // Action codes.
    static constexpr qint16 kChecked = 7;
    static constexpr qint16 kCancelled = 0;
    // Result codes of CheckEnded: 1 a normal end, 6 cancelled by the indexer.
    static constexpr qint16 kEndNormal = 1;
    static constexpr qint16 kEndCancelled = 6;

    SpellChecking(platform::SpellDictionary& Dictionary, SpellCheckHandler& Handler,
                  QObject* parent = nullptr);

    void AssignTextBox(platform::RichTextBox* Box) { m_box = Box; }
    // Resets Changed and Action, then checks the assigned box; returns when the check is over.
    void CheckSpelling();
    // Forgets Ignore All and Change All.
    void ClearAll();
    qint16 Action() const { return m_action; }
    bool Changed() const { return m_changed; }

signals:
    // A word the dictionary does not know, about to be asked (Text as in the handler).
    void WordFound(const QString& Text, int Start, int Length);
    // The check changed the box's text.
    void TextChanged();
    // The check ended with a result code (kEndNormal or kEndCancelled).
    void CheckEnded(qint16 Code);

private:
    void replace(int start, int length, const QString& replacement);
    void checkEnded(qint16 code);

    platform::SpellDictionary& m_dictionary;
    SpellCheckHandler& m_handler;
    platform::RichTextBox* m_box = nullptr;
    QSet<QString> m_ignoreAll;
    QHash<QString, QString> m_changeAll;
    qint16 m_action = kChecked;
    bool m_changed = false;
};

} // namespace TarnIndex
