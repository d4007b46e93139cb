#pragma once

#include "app/files/ImportExchange.h"

#include <QString>
#include <QtGlobal>

namespace TarnIndex {

// The choices of delimited text (the "Export Options" of output type 3).
struct DelimitedExportOptions {
    QString Delimiter = QStringLiteral("\t");
    bool Quotes = false;
    bool IncludeFieldNames = true;
    bool IncludeFormatting = true;
};

// Delimited text for other programs, in UTF-8: the heading levels 0 to the context's subheading
// levels and the page field of every record of the view. With Quotes every field is enclosed in
// double quotes and a double quote inside it is doubled, so a delimiter inside a field stays in
// it; without, a field that holds the delimiter shifts the fields after it, and the export ends
// by saying how many records did. The translations (all but "Allow RTF" rows) come from the
// context's Translate; without formatting every inline and sort code is removed, with it the page
// field is formed again by the locator object with ranges joined by "-" (a cross-reference stays
// as it is). False with Error when the file could not be written; the old file then stays.
bool ExportAsDelimitedText(ExchangeContext& Context, const QString& Path,
                           const DelimitedExportOptions& Options, QString& Error);

// Comma-separated quoted text with a header line, in Windows-1252, whose codes are those of
// version 6 or version 5. Every text goes through the translations for the page field first.
bool ExportAsV6Text(ExchangeContext& Context, const QString& Path, QString& Error);
bool ExportAsV5Text(ExchangeContext& Context, const QString& Path, QString& Error);

// A coded text in the code set of version 6: as the styled-text object writes it back in that
// set.
QString ConvertV7toV6(const QString& Text);
// A coded text in the code set of version 5: ignored and hidden spans as "{text|}" and "{|text}",
// strikethrough as small capitals ("/c1", "/c0"), superscript and subscript codes swapped.
QString ConvertV7toV5(const QString& Text);

} // namespace TarnIndex
