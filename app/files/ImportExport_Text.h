#pragma once

#include "app/files/ImportExchange.h"

#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <QtGlobal>
#include <array>

namespace TarnIndex {

// How the field-mapping dialog maps the columns of a delimited text onto a record. Field numbers
// count from 1; 0 is not mapped.
struct DelimitedImportSettings {
    QString Path;
    QString Delimiter;
    bool Quoted = false;
    bool HasFieldNames = false;
    std::array<qint32, 7> FieldListIndex{}; // main heading, then subheadings 1 to 6
    qint32 VolumeListIndex = 0;
    qint32 PageListIndex = 0;
};

// Delimited text (".csv", ".txt", ".tab") through a field mapping, and the conversion of the
// inline codes of earlier versions.
class ImportExport_Text {
public:
    // SubheadingLevels receives the highest heading level read.
    void Import(ImportRun& Run, ExchangeContext& Context, const DelimitedImportSettings& Settings,
                qint16& SubheadingLevels);
    void ImportBytes(ImportRun& Run, ExchangeContext& Context, QByteArrayView Bytes,
                     const DelimitedImportSettings& Settings, qint16& SubheadingLevels);
    bool ErrorsOccurred() const { return m_errorsOccurred; }
    bool ImportFailed() const { return m_importFailed; }

    static QString ConvertV4toV7(const QString& Text);
    static QString ConvertV5toV7(const QString& Text);
    static QString ConvertV6toV7(const QString& Text);

    // The lines of a delimited text: UTF-8 when the bytes are valid UTF-8, else Windows-1252;
    // empty lines kept.
    static QStringList ReadLines(QByteArrayView Bytes);
    // The fields of one line. Unquoted, the line is cut at every Delimiter. Quoted, a field that
    // begins with a double quote ends at a double quote followed by the delimiter or the line's
    // end, and a doubled quote inside it is one quote; a field without a leading quote runs to
    // the next delimiter. A quoted line of just one or two double quotes holds no field.
    static QStringList SplitFields(QStringView Line, const QString& Delimiter, bool Quoted);
    // The delimiter of the first non-empty line: TAB when it holds one, else "," (quoted when
    // it holds a quote, a comma and a quote), else TAB. Empty when every line is empty.
    static QString DetectDelimiter(const QStringList& Lines, bool& Quoted);
    // The highest field number holding text on any line.
    static int CountFields(const QStringList& Lines, const QString& Delimiter, bool Quoted);
    // The first non-empty line cut into exactly FieldCount fields; else the last line.
    static QString SampleLine(const QStringList& Lines, const QString& Delimiter, bool Quoted,
                              int FieldCount);

    // Which earlier code set the lines of a file carry: version 5 when, from the first line
    // holding a code of the slash form on, the first line that holds "/z1" or an ordered brace
    // span holds the span; version 6 otherwise once a code was seen.
    struct EarlierCodes {
        bool CodesFound = false;
        bool Version5 = false;
        bool Version6 = false;
        void Detect(QStringView Line);
        void Finish();
        // The text converted by the detected set.
        QString Convert(const QString& Text) const;
    };

private:
    void ReadRecords(ImportRun& Run, ExchangeContext& Context, const QStringList& Lines,
                     const DelimitedImportSettings& Settings, qint16& SubheadingLevels);

    bool m_errorsOccurred = false;
    bool m_importFailed = false;
    EarlierCodes m_codes;
};

} // namespace TarnIndex
