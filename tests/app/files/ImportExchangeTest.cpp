#include "app/files/ImportExchange.h"

#include <QByteArray>
#include <gtest/gtest.h>

namespace {

std::vector<QByteArray> Lines(const QByteArray& bytes) {
    std::vector<QByteArray> out;
    for (QByteArrayView line : TarnIndex::SplitExchangeLines(bytes))
        out.emplace_back(line.toByteArray());
    return out;
}

TEST(ExchangeLines, EndAtEachKindOfLineEndAndDropTheByteOrderMark) {
    const struct {
        QByteArray bytes;
        std::vector<QByteArray> lines;
    } cases[] = {
        {"", {}},
        {"a", {"a"}},
        {"a\r\nb\r\n", {"a", "b"}},
        {"a\nb\n", {"a", "b"}},
        {"a\rb\r", {"a", "b"}},
        {"a\r\n\r\nb", {"a", "", "b"}},
        {"a\n\rb", {"a", "", "b"}}, // LF then a lone CR: two line ends
        {"a\r\r\nb", {"a", "", "b"}},
        {"\r\n", {""}},
        {"\xEF\xBB\xBFMain\tPage\r\n", {"Main\tPage"}},
        {"x\xEF\xBB\xBF", {"x\xEF\xBB\xBF"}}, // a mark inside the text is text
    };
    for (const auto& c : cases)
        EXPECT_EQ(Lines(c.bytes), c.lines) << c.bytes.toStdString();
}

} // namespace
