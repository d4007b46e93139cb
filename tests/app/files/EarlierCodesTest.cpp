#include "app/files/ImportExport_Text.h"

#include <QRandomGenerator>
#include <QString>
#include <gtest/gtest.h>

namespace {

using TarnIndex::ImportExport_Text;

struct Conversion {
    const char* in;
    const char* out;
};

void ExpectConversions(QString (*convert)(const QString&),
                       std::initializer_list<Conversion> cases) {
    for (const Conversion& c : cases)
        EXPECT_EQ(convert(QString::fromUtf8(c.in)), QString::fromUtf8(c.out)) << c.in;
}

TEST(EarlierCodes, Version5BraceSpansBecomeIgnoredAndHiddenText) {
    ExpectConversions(ImportExport_Text::ConvertV5toV7,
                      {
                          {"{a|b}", "/y1a/y0/y2b/y0"},
                          {"x{a|}y", "x/y1a/y0y"},
                          {"{|b}", "/y2b/y0"},
                          {"{|}", "/y2/y0"},
                          {"k{a|b} m{c|d}", "k/y1a/y0/y2b/y0 m/y1c/y0/y2d/y0"},
                          // after the first span the first bar lies before the next brace
                          {"{a|b} x|y {c|d}", "/y1a/y0/y2b/y0 x|y {c|d}"},
                          {"{a|b", "{a|b"},
                          {"a|b{c}", "a|b{c}"},
                          {"", ""},
                          {"plain", "plain"},
                          {"}{a|b}", "}{a|b}"},
                          // a brace inside the ignored half is taken by the next round
                          {"{a{b|c}|d}", "/y1a/y1b/y0/y2c/y0/y0/y2d/y0"},
                          // the second round's ignored half is the first round's empty bar
                          {"{{|}|}", "/y1/y1/y0/y0"},
                          {"é{ü|ß}", "é/y1ü/y0/y2ß/y0"},
                      });
}

TEST(EarlierCodes, Version6HiddenTextCodesBecomeColourTwo) {
    ExpectConversions(ImportExport_Text::ConvertV6toV7, {
                                                            {"/z1note/z0", "/y2note/y0"},
                                                            {"/Z1note/Z0", "/Z1note/Z0"},
                                                            {"a/z0b/z1", "a/y0b/y2"},
                                                        });
}

TEST(EarlierCodes, Version4BracketSpansBecomeSlashCodes) {
    ExpectConversions(ImportExport_Text::ConvertV4toV7,
                      {
                          {"[B|bold]", "/b1bold/b0"},
                          {"[i|it]", "/i1it/i0"},
                          {"[U|under]", "/u1under/u0"},
                          {"[b|[i|x]]", "/b1/i1x/b0/i0"},
                          {"[b|x", "/b1x"},
                          {"[i|a] [b|b]", "/i1a/i0 /b1b/b0"},
                          // bold takes its bracket first, whatever the order in the text
                          {"[i|[b|x] y]", "/i1/b1x/b0 y/i0"},
                          {"[b|a] [b|b] c]", "/b1a/b0 /b1b/b0 c]"},
                          {"x] [b|y", "x] /b1y"},
                          {"[x|y]", "[x|y]"},
                          {"[b|", "/b1"},
                      });
}

// The conversions as the earlier program ran them: replace, then search again from the start.
QString RescanningV5(QString text) {
    while (true) {
        const qsizetype f = text.indexOf(u'{');
        const qsizetype p = text.indexOf(u'|');
        const qsizetype c = text.indexOf(u'}');
        if (f < 0 || p <= f || c <= p) return text;
        const QString a = text.mid(f + 1, p - f - 1);
        const QString b = text.mid(p + 1, c - p - 1);
        QString span;
        if (!a.isEmpty() && !b.isEmpty())
            span = "/y1" + a + "/y0/y2" + b + "/y0";
        else if (!a.isEmpty())
            span = "/y1" + a + "/y0";
        else
            span = "/y2" + b + "/y0";
        text.replace(f, c - f + 1, span);
    }
}

QString RescanningV4(QString text) {
    for (const char* kind : {"b", "i", "u"}) {
        const QString opener = QStringLiteral("[%1|").arg(QLatin1String(kind));
        while (true) {
            const qsizetype at = text.toLower().indexOf(opener);
            if (at < 0) break;
            text.replace(at, 3, u'/' + QLatin1String(kind) + u'1');
            const qsizetype close = text.indexOf(u']', at);
            if (close >= 0) text.replace(close, 1, u'/' + QLatin1String(kind) + u'0');
        }
    }
    return text;
}

QString RandomText(QRandomGenerator& random, const QString& alphabet) {
    QString text;
    const int size = int(random.bounded(16));
    for (int i = 0; i < size; ++i)
        text += alphabet[int(random.bounded(qint32(alphabet.size())))];
    return text;
}

TEST(EarlierCodes, OnePassGivesWhatRescanningGave) {
    QRandomGenerator random(7);
    for (int round = 0; round < 20000; ++round) {
        const QString v5 = RandomText(random, QStringLiteral("{|}{|}a"));
        ASSERT_EQ(ImportExport_Text::ConvertV5toV7(v5), RescanningV5(v5)) << v5.toStdString();
        const QString v4 = RandomText(random, QStringLiteral("[bIu|]]x"));
        ASSERT_EQ(ImportExport_Text::ConvertV4toV7(v4), RescanningV4(v4)) << v4.toStdString();
    }
}

// A long line of spans, which a rescan from the start after every span would take minutes on.
TEST(EarlierCodes, LongLinesConvertEverySpan) {
    const int spans = 200000;
    const QString v5 = QStringLiteral("{a|b}").repeated(spans);
    EXPECT_EQ(ImportExport_Text::ConvertV5toV7(v5),
              QStringLiteral("/y1a/y0/y2b/y0").repeated(spans));
    const QString v4 = QStringLiteral("[b|x][i|y][u|z]").repeated(spans);
    EXPECT_EQ(ImportExport_Text::ConvertV4toV7(v4),
              QStringLiteral("/b1x/b0/i1y/i0/u1z/u0").repeated(spans));
}

// Which code set a file's lines carry, and so how its headings are converted.
TEST(EarlierCodes, DetectionFollowsTheFirstLineThatDecides) {
    const struct {
        std::vector<const char*> lines;
        bool version5;
        bool version6;
    } cases[] = {
        {{"plain", "{a|b}"}, false, false},           // brace spans alone are not codes
        {{"/z1x/z0 {a|b}"}, false, true},             // "/z1" wins on its line
        {{"/b1x/b0 {a|b}", "/z1y/z0"}, true, false},  // the span decides first
        {{"/b1x/b0", "plain", "{a|b}"}, true, false}, // lines after the first code count too
        {{"/b1x/b0", "b|a{c}"}, false, true},         // unordered: version 6 at the end
        {{"{a|b}", "/i1x/i0"}, false, true},          // the span came before any code
        {{}, false, false},
    };
    for (const auto& c : cases) {
        ImportExport_Text::EarlierCodes codes;
        for (const char* line : c.lines)
            codes.Detect(QString::fromUtf8(line));
        codes.Finish();
        EXPECT_EQ(codes.Version5, c.version5) << (c.lines.empty() ? "" : c.lines.front());
        EXPECT_EQ(codes.Version6, c.version6) << (c.lines.empty() ? "" : c.lines.front());
    }
}

} // namespace
