#include "app/files/ImportExchange.h"

namespace TarnIndex {

std::vector<QByteArrayView> SplitExchangeLines(QByteArrayView Bytes) {
    if (Bytes.startsWith("\xEF\xBB\xBF")) Bytes = Bytes.sliced(3);
    std::vector<QByteArrayView> lines;
    const char* data = Bytes.data();
    const qsizetype size = Bytes.size();
    qsizetype start = 0;
    for (qsizetype i = 0; i < size; ++i) {
        const char c = data[i];
        if (c != '\r' && c != '\n') continue;
        lines.emplace_back(data + start, i - start);
        if (c == '\r' && i + 1 < size && data[i + 1] == '\n') ++i;
        start = i + 1;
    }
    if (start < size) lines.emplace_back(data + start, size - start);
    return lines;
}

} // namespace TarnIndex
