#include "platform/db/Bookmark.h"

namespace platform::db {

QString BookmarkToText(const QByteArray& bookmark) {
    QString text;
    text.reserve((bookmark.size() + 1) / 2);
    for (qsizetype i = 0; i < bookmark.size(); i += 2) {
        const auto low = quint8(bookmark[i]);
        const auto high = i + 1 < bookmark.size() ? quint8(bookmark[i + 1]) : 0;
        text += QChar(char16_t(low | (high << 8)));
    }
    return text;
}

QByteArray TextToBookmark(const QString& text) {
    QByteArray bytes;
    bytes.reserve(text.size() * 2);
    for (QChar c : text) {
        bytes += char(c.unicode() & 0xff);
        bytes += char(c.unicode() >> 8);
    }
    return bytes;
}

} // namespace platform::db
