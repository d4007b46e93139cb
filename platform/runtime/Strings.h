#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>
#include <functional>

namespace platform {

// Binary compares code units; Text ignores letter case.
enum class Compare { Binary, Text };

// Case mapping per character: the length never changes ("ß" stays "ß").
QString UCase(QStringView text);
QString LCase(QStringView text);
QChar UCaseChar(QChar c);
QChar LCaseChar(QChar c);
// The text as QString::toLower gives it, for keys that ignore case. Plain ASCII text is lowered
// by a test per character, and text with nothing to lower comes back shared, without a copy.
QString LowerCaseKey(const QString& text);

// -1, 0 or 1 as a sorts before, equals or after b.
int StrComp(QStringView a, QStringView b, Compare compare = Compare::Binary);
bool TextEquals(QStringView a, QStringView b); // without regard to case

// 1-based search from `start` (error 5 when start < 1); 0 when not found. An empty needle is
// found at start when start is within the text.
int InStr(int start, QStringView text, QStringView needle, Compare compare = Compare::Binary);
int InStr(QStringView text, QStringView needle, Compare compare = Compare::Binary);
// 1-based search backwards from `start` (-1: from the end); 0 when not found.
int InStrRev(QStringView text, QStringView needle, int start = -1,
             Compare compare = Compare::Binary);

// 1-based substring: error 5 when start < 1 or length < 0; past the end gives "".
QString Mid(QStringView text, int start);
QString Mid(QStringView text, int start, int length);
QString Left(QStringView text, int length);  // error 5 when length < 0
QString Right(QStringView text, int length); // error 5 when length < 0

// Trimming removes spaces only (not tabs or line breaks).
QString Trim(QStringView text);
QString LTrim(QStringView text);
QString RTrim(QStringView text);

QString Replace(QStringView text, QStringView find, QStringView with,
                Compare compare = Compare::Binary);

// Splits at every occurrence of the delimiter. An empty text gives no elements; an empty
// delimiter gives the text whole.
QStringList Split(QStringView text, QStringView delimiter);

QString Space(int count);
QString StringOf(int count, QChar c);

// Characters by their code in the Windows-1252 code page (0-255; error 5 otherwise), and the
// code of a text's first character in that page ("?" for a character outside it; error 5 for
// an empty text).
QString Chr(int code);
int Asc(QStringView text);
// Characters by their UTF-16 code unit (error 5 outside 0-65535), and back.
QString ChrW(int code);
int AscW(QStringView text);

// The text with "%" and every character `reserved` picks (each below U+0100) written as "%" and
// two upper-case hexadecimal digits; and back, where "%" and two hexadecimal digits give their
// character and anything else stays as it is.
QString PercentEscape(QStringView text, const std::function<bool(QChar)>& reserved);
QString PercentUnescape(QStringView text);

} // namespace platform
