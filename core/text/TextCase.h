#pragma once

#include "core/text/StyleDecoder.h"

#include <QString>
#include <QStringList>
#include <QStringView>

namespace TarnTextbox {

// This library's order; the formatting library declares its own enumeration of the same name
// in another order. Both are scoped so that neither converts into the other.
enum class iTextCases : qint32 {
    tcNone = 0,
    tcUppercase = 1,
    tcLowercase = 2,
    tcInitialCap = 3,
    tcTitleCase = 4,
};

// The case changes of the case commands, numbered as the record grid's and the large editor's
// case modes.
enum class CaseChange : qint32 {
    FirstToLower = 0,
    FirstToUpper = 1,
    Swap = 2,
    Upper = 3,
    Lower = 4,
    Title = 5,
    InitialCap = 6,
};

// Changes the letter case of coded text and keeps its codes: each operation reads the text
// into runs, changes run texts only and writes the runs back. SelStart counts the plain
// characters before the selection; SelLength -1 means to the end of the text.
class TextCase {
public:
    TextCase();

    // Stored only. (The property shares the class's name, so its getter carries "Get".)
    iTextCases GetTextCase() const { return m_textCase; }
    void SetTextCase(iTextCases value) { m_textCase = value; }

    QString FirstToLower(const QString& Text, int SelStart, int SelLength) const;
    QString FirstToUpper(const QString& Text, int SelStart, int SelLength) const;
    // Not empty, and every character is a letter with an upper- and a lower-case form.
    static bool IsAlphabet(QStringView Text);
    // Value occurs in the text of the eight quotation marks (an empty Value does).
    static bool IsQuote(QStringView Value);
    // Not empty and ending in a space, quotation mark or opening bracket.
    static bool IsWhitespace(QStringView Text);
    static bool IsLeftQuote(QStringView Text);
    // The words that title case leaves in lower case, separated by ",".
    void SetIgnoredWordList(const QString& value);
    QString IgnoredWordList() const;
    // RTF in all capitals: the text in a group with the capitals control word.
    static QString UpperCaseRTF(const QString& Text);
    // RTF in lower case: the text's characters lowered, control words and symbols kept.
    static QString LowerCaseRTF(const QString& Text);
    QString ChangeCase(const QString& Text, int SelStart, int SelLength) const;
    QString LowerCase(const QString& Text, int SelStart, int SelLength) const;
    QString UpperCase(const QString& Text, int SelStart, int SelLength) const;
    QString TitleCase(const QString& Text, int SelStart, int SelLength, bool NotIgnoredWords) const;
    // The automatic forms leave a text that begins with ":" unchanged but for that colon.
    QString AutoTitleCase(const QString& Text, bool NotIgnoredWords) const;
    QString AutoTitleCaseRTF(const QString& Text, bool NotIgnoredWords) const;
    QString AutoInitialCap(const QString& Text) const;
    QString InitialCap(const QString& Text) const;
    // Change on the selection: title case leaves the ignored words after the first in lower case,
    // initial capitals take the whole text. Text unchanged for a value outside the type.
    QString ApplyCaseChange(CaseChange Change, const QString& Text, int SelStart,
                            int SelLength) const;
    QString AutoInitialCapRTF(const QString& Text) const;

private:
    enum class TitleMode { Selection, Auto, AutoRTF };
    struct Selection {
        int start;
        int end;
        bool Contains(int before, int length) const {
            return before >= start && before + length <= end;
        }
    };

    QString FirstLetter(const QString& text, int selStart, int selLength, bool upper) const;
    QString MapSelection(const QString& text, int selStart, int selLength,
                         QChar (*map)(QChar)) const;
    void TitleWalk(StyleDecoder& decoder, const Selection* selection, bool notIgnoredWords,
                   TitleMode mode) const;
    QString AutoTitleWalk(const QString& text, bool notIgnoredWords, TitleMode mode) const;
    bool ShouldCapitalise(const QString& tested, bool hidden, bool notIgnoredWords,
                          bool first) const;
    QString InitialCapWalk(const QString& text, eSetOptions options, bool colonRule,
                           bool rtf) const;

    iTextCases m_textCase = iTextCases::tcNone;
    QStringList m_ignoredWords;
};

} // namespace TarnTextbox
