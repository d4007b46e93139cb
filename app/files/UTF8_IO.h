#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QtGlobal>

namespace TarnIndex {

// A text file read or written as UTF-8. A file written begins with the byte-order mark and
// replaces any file of that name whole; reading keeps a mark at the start as U+FEFF.
class UTF8_IO {
public:
    // Opens Path for reading its bytes; false when it cannot be opened.
    bool OpenForReading(const QString& Path);
    // The whole file decoded; "" for an empty file. Leaves the line reader's state alone.
    QString ReadAll();
    // The next line without its line end: the buffered text's first CR LF, else its first LF,
    // else its first CR, else its first vertical tab ends it. Blocks of at most 512 bytes are
    // read only until a line end is buffered; the lines hold the text ReadAll gives, a character
    // split between blocks whole and bytes that are not UTF-8 replaced alike.
    QString ReadLine();
    // True when every byte was read and no buffered text is left.
    bool EOF_() const;

    // Opens Path as a new, empty file and writes the byte-order mark; false when it cannot be
    // opened.
    bool OpenForWriting(const QString& Path);
    void WriteText(const QString& Text);
    // Text, then CR LF.
    void WriteLine(const QString& Text);
    void Close_();

    static QString StrConvFromUTF8(const QByteArray& Bytes);
    static QByteArray StrConvToUTF8(const QString& Text);

private:
    // Where the buffered text's line end is and how long it is; -1 when there is none.
    qsizetype FindLineEnd(qsizetype& Length) const;
    void Write(const QByteArray& Bytes);

    QFile m_file;
    QString m_buffer;
    qint64 m_fileLength = 0;
    qint64 m_readPosition = 0;
    // Bytes read but not yet decoded: those after the last ASCII byte of the blocks read.
    QByteArray m_undecoded;
};

} // namespace TarnIndex
