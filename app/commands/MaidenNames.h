#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace TarnIndex {

// A Sub1 with its maiden-name marker ("Mary @Jones@") rewritten ("Mary (Jones)"), and the extra
// entry it asks for: the maiden name as its main heading and the given part as its Sub1.
struct MaidenName {
    QString Sub1;
    QString Maiden;
    QString Given;
};

// The maiden-name rule: the first "@" opens the name; the next "@" closes it, else the next
// blank, else an "@" appended at the end. The opening and closing marks become "(" and ")".
// Nothing when the text has no "@".
std::optional<MaidenName> ApplyMaidenNameRule(const QString& Sub1);

// The ignored words (matched exactly in lower case) at the start of Text, each followed by one
// blank; "" when the first word is not one.
QString LeadingIgnoredWords(const QString& Text, const QStringList& IgnoreWords);
// The same at the end of Text, each preceded by one blank.
QString TrailingIgnoredWords(const QString& Text, const QStringList& IgnoreWords);

// Whether a typed Sub1 may make an automatic entry: not empty, and neither beginning nor ending
// with an ignored word.
bool Sub1TakesAutoEntry(const QString& Sub1, const QStringList& IgnoreWords);

// Process Maiden Names: every record of the main view whose Sub1 holds a marker gets its Sub1
// rewritten and an extra entry under the maiden name, in one undo group "Process Maiden
// Names"; the number of records rewritten.
qint64 ProcessMaidenNames();

} // namespace TarnIndex
