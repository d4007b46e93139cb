#include "platform/runtime/CodePage.h"

#include <QHash>
#include <QStringDecoder>
#include <QStringEncoder>

#include <array>

namespace platform {

namespace {

bool isUndefined1252(uchar b) {
    return b == 0x81 || b == 0x8D || b == 0x8F || b == 0x90 || b == 0x9D;
}

QString decode(const char* codec, QByteArrayView bytes) {
    QStringDecoder decoder(codec, QStringDecoder::Flag::Stateless);
    return decoder.decode(bytes);
}

// Characters the page lacks become "?" (the encoder itself would write a SUB control byte).
QByteArray encode(const char* codec, QStringView text, bool* lossless) {
    QStringEncoder encoder(codec, QStringEncoder::Flag::Stateless);
    QByteArray out = encoder.encode(text);
    if (!encoder.hasError()) {
        if (lossless) *lossless = true;
        return out;
    }
    out.clear();
    for (qsizetype i = 0; i < text.size(); ++i) {
        const qsizetype len = text[i].isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        QStringEncoder one(codec, QStringEncoder::Flag::Stateless);
        const QByteArray bytes = one.encode(text.sliced(i, len));
        out += one.hasError() ? QByteArray("?") : bytes;
        i += len - 1;
    }
    if (lossless) *lossless = false;
    return out;
}

} // namespace

QString FromWindows1252(QByteArrayView bytes) {
    QString out;
    out.reserve(bytes.size());
    qsizetype runStart = 0;
    for (qsizetype i = 0; i <= bytes.size(); ++i) {
        if (i == bytes.size() || isUndefined1252(uchar(bytes[i]))) {
            if (i > runStart) out += decode("windows-1252", bytes.sliced(runStart, i - runStart));
            if (i < bytes.size()) out += QChar(char16_t(uchar(bytes[i])));
            runStart = i + 1;
        }
    }
    return out;
}

QByteArray ToWindows1252(QStringView text, bool* lossless) {
    QByteArray out;
    out.reserve(text.size());
    bool ok = true;
    qsizetype runStart = 0;
    for (qsizetype i = 0; i <= text.size(); ++i) {
        const bool undefined = i < text.size() && text[i].unicode() <= 0xFF &&
                               isUndefined1252(uchar(text[i].unicode()));
        if (i == text.size() || undefined) {
            if (i > runStart) {
                bool runOk = true;
                out += encode("windows-1252", text.sliced(runStart, i - runStart), &runOk);
                ok = ok && runOk;
            }
            if (i < text.size()) out += char(text[i].unicode());
            runStart = i + 1;
        }
    }
    if (lossless) *lossless = ok;
    return out;
}

namespace {

// Code page 437 byte by byte, as ICU's IBM437 reads it with two corrections: bytes 0x00 to 0x7F
// are ASCII (ICU keeps IBM's layout that swaps 0x1A, 0x1C and 0x7F), and 0xE6 is the micro sign
// that other programs read there (ICU gives the Greek small mu).
struct CodePage437 {
    std::array<char16_t, 256> toUnicode{};
    QHash<char16_t, char> fromUnicode;

    CodePage437() {
        for (int b = 0; b < 256; ++b) {
            const char byte = char(b);
            const QString text = decode("IBM437", QByteArrayView(&byte, 1));
            toUnicode[b] = b < 0x80 || text.size() != 1 ? char16_t(b) : text[0].unicode();
        }
        toUnicode[0xE6] = 0x00B5;
        for (int b = 0x80; b < 256; ++b)
            fromUnicode.insert(toUnicode[b], char(b));
    }
};

const CodePage437& Page437() {
    static const CodePage437 page;
    return page;
}

} // namespace

QString FromCodePage437(QByteArrayView bytes) {
    const auto& table = Page437().toUnicode;
    QString out(bytes.size(), Qt::Uninitialized);
    QChar* to = out.data();
    for (qsizetype i = 0; i < bytes.size(); ++i)
        to[i] = QChar(table[uchar(bytes[i])]);
    return out;
}

QByteArray ToCodePage437(QStringView text, bool* lossless) {
    const auto& fromUnicode = Page437().fromUnicode;
    QByteArray out;
    out.reserve(text.size());
    bool ok = true;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (c < 0x80) {
            out += char(c);
            continue;
        }
        const auto found = fromUnicode.constFind(c);
        if (found != fromUnicode.constEnd()) {
            out += *found;
            continue;
        }
        // A character the page lacks (a surrogate pair counts as one) becomes "?".
        if (QChar::isHighSurrogate(c) && i + 1 < text.size() && text[i + 1].isLowSurrogate()) ++i;
        out += '?';
        ok = false;
    }
    if (lossless) *lossless = ok;
    return out;
}

QString DecodeTextFile(QByteArrayView bytes) {
    QByteArrayView body = bytes;
    if (body.startsWith("\xEF\xBB\xBF")) body = body.sliced(3);
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(body);
    if (!utf8.hasError()) return text;
    return FromWindows1252(bytes);
}

QByteArray EncodeTextFile(QStringView text) {
    QString normalised;
    normalised.reserve(text.size() + text.size() / 32);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == u'\r') {
            normalised += QStringLiteral("\r\n");
            if (i + 1 < text.size() && text[i + 1] == u'\n') ++i;
        } else if (c == u'\n') {
            normalised += QStringLiteral("\r\n");
        } else {
            normalised += c;
        }
    }
    return normalised.toUtf8();
}

QStringList SplitLines(QStringView text) {
    QStringList lines;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'\r' || text[i] == u'\n') {
            lines << text.sliced(start, i - start).toString();
            if (text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') ++i;
            start = i + 1;
        }
    }
    if (start < text.size()) lines << text.sliced(start).toString();
    return lines;
}

} // namespace platform
