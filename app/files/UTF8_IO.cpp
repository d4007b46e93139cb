#include "app/files/UTF8_IO.h"

#include "platform/runtime/Error.h"
#include "platform/runtime/RegularFile.h"

#include <QStringDecoder>
#include <algorithm>
#include <unistd.h>

namespace TarnIndex {

namespace {
constexpr qint64 kBlockSize = 512;
}

QString UTF8_IO::StrConvFromUTF8(const QByteArray& Bytes) {
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom);
    return decoder.decode(Bytes);
}

QByteArray UTF8_IO::StrConvToUTF8(const QString& Text) {
    return Text.toUtf8();
}

bool UTF8_IO::OpenForReading(const QString& Path) {
    m_readPosition = 0;
    m_fileLength = 0;
    m_buffer.clear();
    m_undecoded.clear();
    if (m_file.isOpen()) m_file.close();
    m_file.setFileName(Path);
    // Only a regular file is read, and no more of it than its size when opened.
    const platform::OpenedRegularFile opened = platform::OpenRegularFile(Path);
    if (opened.Status != platform::FileReadStatus::Ok) return false;
    if (!m_file.open(opened.Fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(opened.Fd);
        return false;
    }
    m_fileLength = opened.Size;
    return true;
}

QString UTF8_IO::ReadAll() {
    if (m_fileLength == 0) return QString();
    // The line reader goes on from where it was.
    const qint64 position = m_file.pos();
    const QString text = StrConvFromUTF8(m_file.read(m_fileLength));
    m_file.seek(position);
    return text;
}

qsizetype UTF8_IO::FindLineEnd(qsizetype& Length) const {
    Length = 2;
    qsizetype at = m_buffer.indexOf(QStringLiteral("\r\n"));
    if (at >= 0) return at;
    Length = 1;
    for (const QChar end : {QChar(u'\n'), QChar(u'\r'), QChar(u'\v')})
        if ((at = m_buffer.indexOf(end)) >= 0) return at;
    return -1;
}

QString UTF8_IO::ReadLine() {
    qsizetype length = 0;
    qsizetype end = FindLineEnd(length);
    while (end < 0 && m_readPosition < m_fileLength) {
        const QByteArray block = m_file.read(std::min(kBlockSize, m_fileLength - m_readPosition));
        if (block.isEmpty()) break;
        m_undecoded += block;
        m_readPosition += block.size();
        // Decoded up to the last ASCII byte, where every decoder starts afresh: a character that
        // goes on into the next block waits for it, and bytes that are not UTF-8 are replaced as
        // ReadAll replaces them. The last block is decoded whole.
        qsizetype decoded = m_undecoded.size();
        if (m_readPosition < m_fileLength)
            while (decoded > 0 && quint8(m_undecoded[decoded - 1]) >= 0x80)
                --decoded;
        m_buffer += StrConvFromUTF8(m_undecoded.first(decoded));
        m_undecoded.remove(0, decoded);
        end = FindLineEnd(length);
    }
    QString line;
    if (end >= 0) {
        line = m_buffer.left(end);
        m_buffer.remove(0, end + length);
    } else {
        line.swap(m_buffer);
    }
    return line;
}

bool UTF8_IO::EOF_() const {
    return m_buffer.isEmpty() && m_readPosition >= m_fileLength;
}

bool UTF8_IO::OpenForWriting(const QString& Path) {
    if (m_file.isOpen()) m_file.close();
    m_file.setFileName(Path);
    // Truncated: a shorter file written over a longer one keeps nothing of the old one.
    if (!m_file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
    Write(QByteArray("\xEF\xBB\xBF"));
    return true;
}

void UTF8_IO::Write(const QByteArray& Bytes) {
    if (Bytes.isEmpty()) return;
    if (m_file.write(Bytes) != Bytes.size())
        platform::Raise(75, QStringLiteral("UTF8_IO"),
                        m_file.fileName() + QStringLiteral(": ") + m_file.errorString());
}

void UTF8_IO::WriteText(const QString& Text) {
    Write(StrConvToUTF8(Text));
}

void UTF8_IO::WriteLine(const QString& Text) {
    Write(StrConvToUTF8(Text) + "\r\n");
}

void UTF8_IO::Close_() {
    m_file.close();
}

} // namespace TarnIndex
