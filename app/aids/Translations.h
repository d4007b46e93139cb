#pragma once

#include "app/aids/AidTable.h"

#include <QString>
#include <QtGlobal>
#include <vector>

namespace TarnIndex {

// The translation table of an index ("Translations"): triggers typed into headings and locators
// and the texts, plain or RTF fragments, that replace them wherever the index is shown or
// written. The rows are applied in the order they were added; a copy of them is kept between
// calls and read again when the table changes.
class Translations {
public:
    Translations();
    ~Translations();

    // Opens the table of the index at Path, creating it when it cannot be opened.
    bool Initialize(const QString& Path);
    void CreateAndOpenTranslationTable();
    void CloseDataSource() { m_table.Close(); }
    Data_Generic& DataSrc() { return m_table.DataSrc(); }
    // Appends a row; a row in neither field kind is stored as an entry-field row. Failures are
    // raised as the component-error base plus 1007 (source "TranslationData").
    void AddNew(const QString& Trigger, const QString& Translation, bool InEntryFields,
                bool InPageField, bool AllowRTF);

    // The current row's fields. Translation reads an RTF row without its display group.
    QString Trigger();
    void SetTrigger(const QString& value);
    QString Translation();
    void SetTranslation(const QString& value);
    bool AllowRTF();
    bool InEntryFields();
    bool InPageField();
    // The preview form of the current row's translation.
    QString DisplayChar();

    // The text with the table applied, row by row in order.
    QString HandleTranslations(const QString& Text, bool ForPreview, bool IsPageField,
                               bool SkipRTF);
    // The text with the table applied for XML: Unicode rows give their character.
    QString HandleXMLTranslations(const QString& Text, bool IsPageField);
    // Replaces the character at the 1-based Position by the trigger of the row for its code,
    // adding that row when there is none.
    void ConvertUnicodeCharToTranslation(QString& Text, int Position);
    // Deletes every row whose trigger or translation is empty.
    void Compress();

    // The reading and preview rules on a stored translation.
    static QString ReadTranslation(const QString& Stored, bool AllowRTF);
    static QString PreviewForm(const QString& Stored);
    // Whether an RTF fragment's braces pair up (escaped braces not counted).
    static bool BalancedBraces(const QString& Fragment);

private:
    struct Row;
    const std::vector<Row>& Rows();
    bool FlagOf(const QString& field);

    AidTable m_table;
    std::vector<Row> m_rows;
    AidTable::Version m_rowsVersion;
    bool m_rowsValid = false;
};

} // namespace TarnIndex
