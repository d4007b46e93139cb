#pragma once

#include <QSet>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <memory>
#include <vector>

class Hunspell;

namespace platform {

// A word of a text, as the checker sees it: its start (0-based) and length.
struct SpellWord {
    int Start = 0;
    int Length = 0;
};
// The words of a text: runs of letters (accented letters and their combining marks too) joined
// by inner apostrophes (' and ’). A token that holds a digit is no word and is skipped whole.
std::vector<SpellWord> SpellWords(QStringView text);

// A main dictionary (a ".dic" with the ".aff" beside it) with the user's words added. Words go
// to the dictionary in its own encoding; a word that encoding cannot hold is known only when the
// user added it.
class SpellDictionary {
public:
    // Error 53 with a sentence naming the file when the ".dic" or its ".aff" is missing.
    explicit SpellDictionary(const QString& DicPath);
    ~SpellDictionary();
    SpellDictionary(const SpellDictionary&) = delete;
    SpellDictionary& operator=(const SpellDictionary&) = delete;

    const QString& MainDictionary() const { return m_path; }
    bool Check(const QString& Word) const;
    // The dictionary's suggestions, best first.
    QStringList Suggest(const QString& Word) const;

    // The user dictionary: one word a line, UTF-8 (else Windows-1252). Each word is added; a
    // missing file adds nothing. Later Adds write to this file.
    void LoadUserDictionary(const QString& Path);
    const QString& UserDictionary() const { return m_userPath; }
    // Adds the word for this session and, with a user dictionary loaded, appends it to the file,
    // which is rewritten whole so that a failed write leaves the old file. Error 75 when the
    // file cannot be written (the word stays known for the session).
    void AddToUserDictionary(const QString& Word);

private:
    void add(const QString& word);
    bool encode(const QString& word, std::string& out) const;

    QString m_path;
    QString m_userPath;
    QStringList m_userWords;
    QSet<QString> m_unencodable; // added words the dictionary's encoding cannot hold
    std::unique_ptr<Hunspell> m_hunspell;
    QByteArray m_encoding;
};

} // namespace platform
