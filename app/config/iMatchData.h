#pragma once

#include <QString>
#include <QtGlobal>

namespace TarnIndex {

// One hit of a search: where it lies in the entry text and in the text of its field.
class iMatchData {
public:
    QString FindWhat() const { return m_findWhat; }
    void SetFindWhat(const QString& value) { m_findWhat = value; }
    // The field searched; -1 when none.
    qint32 SearchField() const { return m_searchField; }
    void SetSearchField(qint32 value) { m_searchField = value; }
    QString EntryText() const { return m_entryText; }
    void SetEntryText(const QString& value) { m_entryText = value; }
    QString EntryTextPlain() const { return m_entryTextPlain; }
    void SetEntryTextPlain(const QString& value) { m_entryTextPlain = value; }
    QString FieldText() const { return m_fieldText; }
    void SetFieldText(const QString& value) { m_fieldText = value; }
    QString FieldTextPlain() const { return m_fieldTextPlain; }
    void SetFieldTextPlain(const QString& value) { m_fieldTextPlain = value; }
    qint16 MatchOffset() const { return m_matchOffset; }
    void SetMatchOffset(qint16 value) { m_matchOffset = value; }
    qint16 MatchLength() const { return m_matchLength; }
    void SetMatchLength(qint16 value) { m_matchLength = value; }
    qint16 FMatchOffset() const { return m_fMatchOffset; }
    void SetFMatchOffset(qint16 value) { m_fMatchOffset = value; }
    qint16 FMatchLength() const { return m_fMatchLength; }
    void SetFMatchLength(qint16 value) { m_fMatchLength = value; }

    // Empties the texts, sets SearchField to -1 and the four positions to 0.
    void Clear();
    // Only the four positions to 0.
    void Reset();

private:
    QString m_findWhat;
    qint32 m_searchField = -1;
    QString m_entryText;
    QString m_entryTextPlain;
    QString m_fieldText;
    QString m_fieldTextPlain;
    qint16 m_matchOffset = 0;
    qint16 m_matchLength = 0;
    qint16 m_fMatchOffset = 0;
    qint16 m_fMatchLength = 0;
};

} // namespace TarnIndex
