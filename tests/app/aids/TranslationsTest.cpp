#include "app/aids/Translations.h"
#include "controls/galley/OutputCodes.h"
#include "tests/app/aids/AidFixture.h"
#include "tests/support/WordProcessor.h"

#include <QRegularExpression>

namespace {

using TarnIndex::Translations;

class TranslationsTest : public tests::AidTableFixture<Translations> {
protected:
    std::string Apply(const char* text, bool preview, bool page, bool skipRTF) {
        return table.HandleTranslations(QString::fromUtf8(text), preview, page, skipRTF)
            .toStdString();
    }
};

TEST_F(TranslationsTest, RowsApplyInScopeAndInOrder) {
    table.AddNew(QStringLiteral("~e"), QStringLiteral("é"), true, false, false);
    table.AddNew(QStringLiteral("[p]"), QStringLiteral("pp."), false, true, false);
    table.AddNew(QStringLiteral("[b]"), QStringLiteral("/b1B/b0"), true, true, false);
    table.AddNew(QStringLiteral("[x"), QStringLiteral("short"), true, false, false);
    table.AddNew(QStringLiteral("[xy]"), QStringLiteral("long"), true, false, false);
    table.AddNew(QStringLiteral("[r]"), QStringLiteral("{\\i r}"), true, false, true);
    table.AddNew(QStringLiteral("[n]"), QStringLiteral("nowhere"), false, false, false);
    table.AddNew(QStringLiteral("[c]"), QStringLiteral("~e"), true, false, false); // ~e came first
    struct Case {
        const char* text;
        bool preview, page, skipRTF;
        const char* expected;
    };
    const Case cases[] = {
        {"caf~e ~e", false, false, false, "café é"},
        {"CAF~E", false, false, false, "CAF~E"},
        {"caf~e [p]", false, true, false, "caf~e pp."},
        {"[p] [b]", false, false, false, "[p] /b1B/b0"},
        {"[b][b]", false, true, false, "/b1B/b0/b1B/b0"},
        {"[xy]", false, false, false, "shorty]"}, // the shorter trigger was added first
        {"[r]", false, false, false, "<rtfLB><rtfBS>i r<rtfRB>"},
        {"[r]", false, false, true, "[r]"},
        {"[n]", false, false, false, "nowhere"}, // stored as an entry-field row
        {"[c]", false, false, false, "~e"},
        {"", false, false, false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(Apply(c.text, c.preview, c.page, c.skipRTF), c.expected);
    }
    // A later change to the table is seen by the next call.
    table.AddNew(QStringLiteral("CAF"), QStringLiteral("Café"), true, false, false);
    EXPECT_EQ(Apply("CAF~E", false, false, false), "Café~E");
}

TEST_F(TranslationsTest, TranslationAndDisplayCharReadTheStoredForm) {
    struct Case {
        const char* stored;
        bool rtf;
        const char* translation;
        const char* display;
    };
    const Case cases[] = {
        {"plain {kept}", false, "plain {kept}", "/y1kept/y0"},
        {"/y1{\\u8364 E}/y0/y2E/y0{euro sign}", true, "/y1{\\u8364 E}/y0/y2E/y0",
         "/y1euro sign/y0"},
        {"{\\b x}{shown}", true, "{\\b x}{shown}", "/y1shown/y0"}, // 22 characters or fewer
        {"{\\b x}\\}", true, "{\\b x}}", "{\\b x}}"},
        {"no braces", true, "no braces", "no braces"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        table.AddNew(QStringLiteral("t"), QString::fromUtf8(c.stored), true, false, c.rtf);
        table.DataSrc().MoveLast();
        EXPECT_EQ(table.Translation().toStdString(), c.translation);
        EXPECT_EQ(table.DisplayChar().toStdString(), c.display);
    }
}

TEST_F(TranslationsTest, UnicodeCharactersBecomeTriggersOfTheirWholeCode) {
    QString text = QStringLiteral("a") + QChar(0x4E2D) + QChar(0x9000) + QChar(12) + u'b';
    for (int position = 4; position >= 2; --position)
        table.ConvertUnicodeCharToTranslation(text, position);
    EXPECT_EQ(text.toStdString(), "a[u20013][u-28672][u12]b");
    // Converting again reuses the rows; "\u12" is not taken for "\u120" or the other way.
    QString again = QString(QChar(12)) + QChar(0x4E2D) + QChar(120);
    for (int position = 3; position >= 1; --position)
        table.ConvertUnicodeCharToTranslation(again, position);
    EXPECT_EQ(again.toStdString(), "[u12][u20013][u120]");
    EXPECT_EQ(Dump(QStringLiteral("SELECT Text, Translation, [In Entry Fields], [In Page Field], "
                                  "[Allow RTF] FROM Translations ORDER BY ID")),
              "[u12]|/y1{\\u12 ?}/y0/y2?/y0{[?]}|-1|-1|-1\n"
              "[u-28672]|/y1{\\u-28672 ?}/y0/y2?/y0{[?]}|-1|-1|-1\n"
              "[u20013]|/y1{\\u20013 ?}/y0/y2?/y0{[?]}|-1|-1|-1\n"
              "[u120]|/y1{\\u120 ?}/y0/y2?/y0{[?]}|-1|-1|-1\n");

    table.DataSrc().MoveFirst();
    EXPECT_EQ(table.Translation().toStdString(), "/y1{\\u12 ?}/y0/y2?/y0");
    EXPECT_EQ(table.DisplayChar().toStdString(), "/y1[?]/y0");
    EXPECT_EQ(Apply("[u-28672]", true, false, false), "/y1[?]/y0");
    EXPECT_EQ(
        table.HandleXMLTranslations(QStringLiteral("x[u-28672]y[u20013]"), false).toStdString(),
        (QStringLiteral("x") + QChar(0x9000) + u'y' + QChar(0x4E2D)).toStdString());
}

TEST_F(TranslationsTest, XmlTakesPlainRowsAndUnicodeRowsOnly) {
    table.AddNew(QStringLiteral("[p]"), QStringLiteral("plain"), true, false, false);
    table.AddNew(QStringLiteral("[r]"), QStringLiteral("{\\b bold}"), true, false, true);
    table.AddNew(QStringLiteral("[s]"), QStringLiteral("/y1{\\unospacehere}/y0{[?]}"), true, false,
                 true);
    EXPECT_EQ(table.HandleXMLTranslations(QStringLiteral("[p][r][s]"), false).toStdString(),
              "plain[r]/y1{\\unospacehere}/y0");
    EXPECT_EQ(table.HandleXMLTranslations(QStringLiteral("[p]"), true).toStdString(), "[p]");
}

// A fragment whose braces do not pair up would end or open a group of the RTF around it: it is
// applied as plain text, which the engine escapes.
TEST_F(TranslationsTest, UnbalancedFragmentsAreAppliedAsText) {
    EXPECT_TRUE(Translations::BalancedBraces(QStringLiteral("{\\b x}\\{")));
    table.AddNew(QStringLiteral("[o]"), QStringLiteral("{\\b open"), true, false, true);
    table.AddNew(QStringLiteral("[c]"), QStringLiteral("close}}"), true, false, true);
    table.AddNew(QStringLiteral("[e]"), QStringLiteral("\\{x"), true, false, true);
    EXPECT_EQ(Apply("[o][c]", false, false, false), "{\\b openclose}}");
    EXPECT_EQ(Apply("[e]", false, false, false), "<rtfBS><rtfLB>x");
}

TEST(TranslationsTable, ClosedOrEmptyTablesLeaveTheTextAlone) {
    Translations closed;
    EXPECT_EQ(closed.HandleTranslations(QStringLiteral("caf~e"), false, false, false).toStdString(),
              "caf~e");
    tests::TempHome home;
    const QString path = home.File(QStringLiteral("New.tr7"));
    platform::db::DBEngine::CreateDatabase(path)->Close();
    Translations table;
    ASSERT_TRUE(table.Initialize(path));
    EXPECT_EQ(table.HandleXMLTranslations(QStringLiteral("caf~e"), false).toStdString(), "caf~e");
    try {
        table.AddNew(QStringLiteral("long"), QString(256, u'x'), true, false, false);
        ADD_FAILURE() << "accepted";
    } catch (const platform::Error& e) {
        EXPECT_EQ(e.Number(), TarnIndex::kComponentErrorBase + 1007);
        EXPECT_EQ(e.Source().toStdString(), "TranslationData");
    }
    table.CloseDataSource();
}

// The fragments of converted characters, codes from 0x8000 up among them, reach a word processor
// as the characters themselves.
TEST_F(TranslationsTest, AWordProcessorReadsConvertedCharacters) {
    TARN_REQUIRE_WORD_PROCESSOR(soffice);
    const QString characters = QStringLiteral("\u00e9\u4e2d\u9000\uac00\uffe5");
    QString text = QStringLiteral("<") + characters + u'>';
    for (int position = int(characters.size()) + 1; position >= 2; --position)
        table.ConvertUnicodeCharToTranslation(text, position);
    // The output as the engine writes it: markers back to RTF, ignored text shown, hidden text
    // left out.
    QString body =
        Galley::OutputCodes::RtfEscape(table.HandleTranslations(text, false, false, false), 1);
    body.remove(QRegularExpression(QStringLiteral("/y2.*?/y0")));
    body.remove(QRegularExpression(QStringLiteral("/y[0-9]")));
    const QByteArray rtf =
        "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Liberation Serif;}}\\f0 " + body.toLatin1() + "\\par}";
    const tests::ReadBack read = tests::ReadWithWordProcessor(soffice, rtf);
    ASSERT_EQ(read.problem.toStdString(), "");
    EXPECT_EQ(read.text.trimmed(), QStringLiteral("<") + characters + u'>');
}

} // namespace
