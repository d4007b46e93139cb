#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <QStringView>

namespace platform {

// Windows-1252, the code page of files shared with Windows programs. The five bytes the page
// leaves undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) map to the control characters of the same
// number, as Windows maps them, so every byte round-trips.
QString FromWindows1252(QByteArrayView bytes);
// Characters outside the page become "?"; `lossless` tells whether any did.
QByteArray ToWindows1252(QStringView text, bool* lossless = nullptr);

// Code page 437, the original PC character set.
QString FromCodePage437(QByteArrayView bytes);
QByteArray ToCodePage437(QStringView text, bool* lossless = nullptr);

// Our own text files: UTF-8 (a byte-order mark is dropped) when the bytes are valid UTF-8,
// otherwise Windows-1252, so files written by the Windows version still load.
QString DecodeTextFile(QByteArrayView bytes);
// UTF-8 with every line ending as CR LF.
QByteArray EncodeTextFile(QStringView text);

// Splits text into lines at CR LF, LF or a lone CR. A final line ending adds no empty line.
QStringList SplitLines(QStringView text);

} // namespace platform
