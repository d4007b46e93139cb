#include "app/files/ExportText.h"
#include "app/files/ImportExport_Cindex.h"
#include "app/files/ImportExport_Macrex.h"
#include "app/files/ImportExport_TN7.h"
#include "app/files/ImportExport_Text.h"
#include "app/files/XML_ExchangeWriter.h"
#include "core/format/iIndexInfo.h"
#include "core/format/iLocatorInfo.h"
#include "tests/app/files/BackupExchangeFixture.h"
#include "tests/support/GoldenFile.h"
#include "tests/support/WordProcessor.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QStandardPaths>
#include <functional>
#include <gtest/gtest.h>

namespace {

using namespace TarnIndex;

struct ExportTextConversion {
    const char* in;
    const char* out;
};

TEST(EarlierCodesExport, Version5SpansStrikethroughAndSwappedScripts) {
    const ExportTextConversion cases[] = {
        {"/y1a/y0 and /y2b/y0", "{a|} and {|b}"},
        {"/y2a/y0/y2b/y0", "{|a}{|b}"},
        {"/y1a/y0/y1b/y0", "{a|}{b|}"},
        {"/y1a/y2b/y0", "/y1a{|b}"},
        {"/s1x/s0 /p1y/p0", "/p1x/p0 /s1y/s0"},
        {"/k1/c1x/k0", "/c1/c1x/c0"},
        {"a/y0b/y1c", "a/y0b/y1c"}, // a close with no opener, an opener after the last close
        {"ab", "ab"},
        {"plain text", "plain text"},
        {"/b1bold/b0 /f2font/f0", "/b1bold/b0 /f2font/f0"},
        // the swap is one pass: texts that look like its old intermediate steps stay
        {"/sup1x/sup0 /sub1y/sub0", "/sup1x/sup0 /sub1y/sub0"},
        {"/s1/sup1/s0", "/p1/sup1/p0"},
        {"Caf\u00E9 /s1\u20AC/s0", "Caf\u00E9 /p1\u20AC/p0"},
    };
    for (const ExportTextConversion& c : cases)
        EXPECT_EQ(ConvertV7toV5(QString::fromUtf8(c.in)), QString::fromUtf8(c.out)) << c.in;
}

// What the version-6 output writes is read back by the import's version-6 conversion as it was.
TEST(EarlierCodesExport, Version6TextReadsBackThroughTheImportConversion) {
    for (const char* text : {"plain", "/b1bold/b0 and /i1italic/i0", "/y2hidden/y0 after",
                             "/u1under/u0 /s1sup/s0", "Caf\u00E9"}) {
        const QString coded = QString::fromUtf8(text);
        EXPECT_EQ(ImportExport_Text::ConvertV6toV7(ConvertV7toV6(coded)), coded) << text;
    }
    EXPECT_EQ(ConvertV7toV6(QStringLiteral("/y2note/y0")), QStringLiteral("/z1note/z0"));
}

class TextExport : public tests::ExchangeIndex {
protected:
    QByteArray Delimited(const DelimitedExportOptions& options, const QString& name) {
        QString error;
        EXPECT_TRUE(ExportAsDelimitedText(context, home.File(name), options, error))
            << error.toStdString();
        return Written(name);
    }
};

TEST_F(TextExport, DelimitedTextByItsOptions) {
    Add({{"A", "3"}, {"B /b1bold/b0|\"Big\" ones; few", "7"}, {"Caf\u00E9|\u20AC", "see Birds"}});
    context.SubheadingLevels = 2;
    const struct {
        DelimitedExportOptions options;
        QByteArray bytes;
        int notices;
    } cases[] = {
        {{QStringLiteral(","), true, true, true},
         "\"Main\",\"Sub1\",\"Sub2\",\"Page\"\r\n\"A\",\"\",\"\",\"3\"\r\n"
         "\"B /b1bold/b0\",\"\"\"Big\"\" ones; few\",\"\",\"7\"\r\n"
         "\"Caf\xC3\xA9\",\"\xE2\x82\xAC\",\"\",\"see Birds\"\r\n",
         0},
        // the semicolon inside a heading shifts its fields: one record, told at the end
        {{QStringLiteral(";"), false, false, true},
         "A;;;3\r\nB /b1bold/b0;\"Big\" ones; few;;7\r\nCaf\xC3\xA9;\xE2\x82\xAC;;see Birds\r\n",
         1},
        {{QStringLiteral("\t"), false, true, false},
         "Main\tSub1\tSub2\tPage\r\nA\t\t\t3\r\nB bold\t\"Big\" ones; few\t\t7\r\n"
         "Caf\xC3\xA9\t\xE2\x82\xAC\t\tsee Birds\r\n",
         0},
        // a delimiter of two characters is used whole
        {{QStringLiteral("~~"), true, false, true},
         "\"A\"~~\"\"~~\"\"~~\"3\"\r\n\"B /b1bold/b0\"~~\"\"\"Big\"\" ones; few\"~~\"\"~~\"7\"\r\n"
         "\"Caf\xC3\xA9\"~~\"\xE2\x82\xAC\"~~\"\"~~\"see Birds\"\r\n",
         0},
    };
    for (const auto& c : cases) {
        for (int i = 0; i < c.notices; ++i)
            prompts.ExpectMessage();
        const size_t before = prompts.Messages().size();
        EXPECT_EQ(Delimited(c.options, QStringLiteral("out.txt")), c.bytes)
            << c.options.Delimiter.toStdString();
        ASSERT_EQ(prompts.Messages().size(), before + size_t(c.notices));
        if (c.notices) {
            EXPECT_TRUE(prompts.Messages().back().prompt.startsWith(
                QStringLiteral("1 record holds the delimiter")));
        }
    }
}

// Without formatting, an escaped code ("~/b1") is text: it is written as the generated index
// prints it, beside real codes that go, in the headings and the page field alike.
TEST_F(TextExport, DelimitedTextWithoutFormattingKeepsEscapedCodesAsText) {
    Add({{"/b1Plain/b0", "3"}, {"Use ~/b1 here|/i1Sub~/i1/i0 ~/f2", "~/y1 /b112/b0"}});
    context.SubheadingLevels = 1;
    DelimitedExportOptions options;
    options.IncludeFormatting = false;
    EXPECT_EQ(Delimited(options, QStringLiteral("escaped.txt")),
              "Main\tSub1\tPage\r\nPlain\t\t3\r\nUse /b1 here\tSub/i1 /f2\t/y1 12\r\n");
}

// Translations: all but "Allow RTF" rows, through the context; levels deeper than the index's
// are not written, and an empty view writes the header after the notice.
TEST_F(TextExport, DelimitedTextTranslatesAndCutsDeepLevels) {
    DelimitedExportOptions options;
    prompts.ExpectMessage();
    EXPECT_EQ(Delimited(options, QStringLiteral("empty.txt")), "Main\tSub1\tSub2\tSub3\tPage\r\n");
    EXPECT_EQ(prompts.Messages().back().prompt,
              QStringLiteral("There is nothing in the database to export."));

    Add({{"T1|b|c|d|e", "T1"}});
    context.Translate = [](const QString& text, bool page) {
        return QString(text).replace(QStringLiteral("T1"), page ? "page" : "entry");
    };
    EXPECT_EQ(Delimited(options, QStringLiteral("t.txt")),
              "Main\tSub1\tSub2\tSub3\tPage\r\nentry\tb\tc\td\tpage\r\n");
}

// Ranges come out with "-" on the context's copy; the index's own separator is never touched,
// and a failed export says why and keeps the old file.
TEST_F(TextExport, RangesUseAHyphenAndTheIndexSettingsStay) {
    Galley::iLocatorInfo indexSettings;
    indexSettings.SetRangeSeparator(QStringLiteral("\u2013"));
    ExchangeContext made = MakeExchangeContext(Grid(), App::UndoObject(), 0, indexSettings);
    context.LocatorSettings = made.LocatorSettings;
    context.Locators = made.Locators;
    context.SubheadingLevels = 0;
    Add({{"Owls", "4-6"}});
    EXPECT_EQ(Delimited({}, QStringLiteral("r.txt")), "Main\tPage\r\nOwls\t4-6\r\n");
    EXPECT_EQ(indexSettings.RangeSeparator(), QStringLiteral("\u2013"));

    QString error;
    const QString folder = home.File(QStringLiteral("folder.txt"));
    ASSERT_TRUE(QDir().mkpath(folder));
    EXPECT_FALSE(ExportAsDelimitedText(context, folder, {}, error));
    EXPECT_TRUE(error.startsWith(folder + QStringLiteral(": "))) << error.toStdString();
    EXPECT_TRUE(QFileInfo(folder).isDir());
    EXPECT_EQ(indexSettings.RangeSeparator(), QStringLiteral("\u2013"));
}

TEST_F(TextExport, EarlierCodeTextsInWindows1252WithTheirHeader) {
    prompts.ExpectMessage();
    QString error;
    ASSERT_TRUE(ExportAsV5Text(context, home.File(QStringLiteral("e.txt")), error));
    EXPECT_EQ(Written(QStringLiteral("e.txt")), "\"Main\",\"Sub1\",\"Sub2\",\"Sub3\",\"Page\"\r\n");

    Add({{"Caf\u00E9 /y2hid/y0|/s1x/s0", "T1"}});
    context.SubheadingLevels = 1;
    // both the headings and the page field take the page field's translations
    context.Translate = [](const QString& text, bool page) {
        return page ? QString(text).replace(QStringLiteral("T1"), "12") : text;
    };
    ASSERT_TRUE(ExportAsV5Text(context, home.File(QStringLiteral("v5.txt")), error));
    EXPECT_EQ(Written(QStringLiteral("v5.txt")),
              "\"Main\",\"Sub1\",\"Page\"\r\n\"Caf\xE9 {|hid}\",\"/p1x/p0\",\"12\"\r\n");
    ASSERT_TRUE(ExportAsV6Text(context, home.File(QStringLiteral("v6.txt")), error));
    EXPECT_EQ(Written(QStringLiteral("v6.txt")),
              "\"Main\",\"Sub1\",\"Page\"\r\n\"Caf\xE9 /z1hid/z0\",\"/s1x/s0\",\"12\"\r\n");
}

// python3's csv module, an independent reader, reads the export back to the index's fields.
TEST_F(TextExport, PythonsCsvModuleReadsTheFieldsBack) {
    const QString python = QStandardPaths::findExecutable(QStringLiteral("python3"));
    if (python.isEmpty()) {
        if (tests::ExternalChecksMaySkip()) GTEST_SKIP() << "python3 is not installed";
        FAIL() << "the python3 program is missing (TARN_SKIP_EXTERNAL_CHECKS=1 skips this)";
    }
    const char* script = R"(
import csv, json, sys
quoting = csv.QUOTE_ALL if sys.argv[3] == '1' else csv.QUOTE_NONE
with open(sys.argv[1], encoding='utf-8', newline='') as f:
    json.dump(list(csv.reader(f, delimiter=sys.argv[2], quoting=quoting)), sys.stdout)
)";
    const QStringList quotedHeadings = {"Comma, semicolon; end", "\"Quoted\" \u00E9\u20AC",
                                        "/b1Bold/b0 \u03B1"};
    const QStringList plainHeadings = {"Plain \u00E9\u00DF", "Q\"uote", "/i1It/i0"};
    for (const bool quotes : {true, false}) {
        for (const QString& delimiter :
             {QStringLiteral(","), QStringLiteral(";"), QStringLiteral("\t")}) {
            Grid().Requery();
            for (Grid().MoveFirst(); !Grid().EOF_(); Grid().MoveFirst())
                Grid().DeleteCurrentRecord();
            const QStringList& headings = quotes ? quotedHeadings : plainHeadings;
            QList<QStringList> expected{{"Main", "Sub1", "Page"}};
            for (int i = 0; i < headings.size(); ++i) {
                Grid().AddEntry(headings[i] + u'\t' + headings[i], QString::number(i + 1));
                expected.append({headings[i], headings[i], QString::number(i + 1)});
            }
            Grid().Requery();
            context.SubheadingLevels = 1;
            DelimitedExportOptions options{delimiter, quotes, true, true};
            const QString file = home.File(QStringLiteral("oracle.txt"));
            QString error;
            ASSERT_TRUE(ExportAsDelimitedText(context, file, options, error));
            QProcess process;
            process.start(python, {QStringLiteral("-c"), QString::fromUtf8(script), file, delimiter,
                                   quotes ? "1" : "0"});
            ASSERT_TRUE(process.waitForFinished(30000));
            ASSERT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
            QList<QStringList> read;
            for (const QJsonValue& row :
                 QJsonDocument::fromJson(process.readAllStandardOutput()).array()) {
                QStringList fields;
                for (const QJsonValue& field : row.toArray())
                    fields << field.toString();
                read << fields;
            }
            std::sort(read.begin() + 1, read.end());
            std::sort(expected.begin() + 1, expected.end());
            EXPECT_EQ(read, expected) << quotes << delimiter.toStdString();
        }
    }
}

} // namespace

namespace {

// One small index exported by every text writer, compared with the files of tests/data/export;
// TARN_REGENERATE_GOLDEN=1 writes the files instead (scripts/regenerate-golden.sh).
class ExportGoldenFiles : public TextExport {
protected:
    void Compare(const QString& name, const QByteArray& generated) {
        tests::CompareGoldenFile(QStringLiteral(TARN_TEST_DATA "/export/") + name, generated);
    }
};

TEST_F(ExportGoldenFiles, EveryTextWriterOnTheFixtureIndex) {
    Add({{"/b1Birds/b0 of /i1prey/i0|/u1Owls/u0|Barn", "4-6, 12"},
         {"Caf\u00E9 \u00BD|/c1Small/c0 /k1struck/k0", "iv, 23-25"},
         {"H/p12/p0O and x/s12/s0|/f1Font one/f0 /f2two/f0 /f3three/f0", "7"},
         {"Hidden /y2note/y0 and /y1ignored/y0|Quote \"q\", comma; semi", "TR1 9"},
         {"Owls", "see Birds"},
         {"Raptors", "see also Owls; Hawks"},
         {"TR1 translated|one|two|three|four", "30-31"}});
    context.SubheadingLevels = 3;
    context.Translate = [](const QString& text, bool page) {
        return QString(text).replace(QStringLiteral("TR1"), page ? "p." : "Tr\u00E9");
    };
    const struct {
        const char* name;
        std::function<bool(ExchangeContext&, const QString&, QString&)> write;
    } writers[] = {
        {"fixture.txttarn7", ExportAsTN7Text},
        {"fixture-v6.txt", ExportAsV6Text},
        {"fixture-v5.txt", ExportAsV5Text},
        {"fixture-quoted.txt",
         [](ExchangeContext& c, const QString& p, QString& e) {
             return ExportAsDelimitedText(c, p, {QStringLiteral(","), true, true, true}, e);
         }},
        {"fixture-plain.txt",
         [](ExchangeContext& c, const QString& p, QString& e) {
             return ExportAsDelimitedText(c, p, {QStringLiteral("\t"), false, true, false}, e);
         }},
        {"fixture.dat", ExportAsCindex},
        {"fixture.mbk", ExportAsMacrex},
        {"fixture.ixml",
         [](ExchangeContext& c, const QString& p, QString& e) {
             Galley::iIndexInfo info;
             info.Fonts()->SetFont(1, QStringLiteral("Smith & Jones"));
             QString path = p;
             return ExportAsXML(c, info, path, e);
         }},
    };
    for (const auto& w : writers) {
        const QString name = QString::fromUtf8(w.name);
        QString error;
        ASSERT_TRUE(w.write(context, home.File(name), error)) << error.toStdString();
        Compare(name, Written(name));
    }
}

} // namespace
