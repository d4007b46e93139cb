#include "app/config/PreferenceStore.h"
#include "app/config/ProgramSettings.h"
#include "app/files/XMLReader.h"
#include "app/files/XML_ExchangeWriter.h"
#include "core/format/iIndexInfo.h"
#include "core/text/TarnIndexFonts.h"
#include "tests/app/files/BackupExchangeFixture.h"
#include "tests/app/files/GoldenIndex.h"
#include "tests/support/WordProcessor.h"

#include <QProcess>
#include <QStandardPaths>

using namespace TarnIndex;
using tests::MemoryContext;
using tests::RecordingRun;

namespace {

// Each problem line up to its detail: "ERROR:\tLine 5: Unrecoginzed tag: <mark>".
QStringList Brief(const QStringList& problems) {
    QStringList lines;
    for (const QString& line : problems)
        lines << line.section(QStringLiteral(" ("), 0, 0);
    return lines;
}

// Readers of hand-written files into memory; the problem log goes to a temporary home.
class XmlRead : public ::testing::Test {
protected:
    struct Outcome {
        QStringList records;
        QStringList problems;
        qint32 highestLevel = 0;
        bool tooManyLevels = false;
        bool problemsLogged = false;
    };
    Outcome Run(const std::function<void(XMLReader&, RecordingRun&, ExchangeContext&)>& read) {
        MemoryContext memory;
        RecordingRun run;
        XMLReader reader(&fonts);
        read(reader, run, memory.context);
        return {memory.records, Brief(reader.Problems()), reader.HighestLevel(),
                reader.TooManyLevels(), reader.ProblemsLogged()};
    }
    Outcome ReadFile(const char* name) {
        return Run([&](XMLReader& reader, RecordingRun& run, ExchangeContext& context) {
            reader.ImportAsXML(run, context, QStringLiteral(TARN_TEST_DATA "/xml/") + name);
        });
    }
    // The fields of one record element.
    Outcome ReadFields(const QByteArray& fields) {
        const QByteArray file = "<indexdata>\r\n<record time=\"2011-03-03T03:41:14\" "
                                "createtime=\"2011-03-01T10:00:00\">" +
                                fields + "</record>\r\n</indexdata>\r\n";
        return Run([&](XMLReader& reader, RecordingRun& run, ExchangeContext& context) {
            reader.ImportBytes(run, context, file);
        });
    }
    tests::TempHome home;
    tests::ScriptedPrompts prompts;
    TarnTextbox::TarnIndexFonts fonts;
};

TEST_F(XmlRead, AFileReadsTheSameWithAndWithoutItsRecordsElement) {
    for (const char* name : {"records.ixml", "bare.ixml"}) {
        const Outcome read = ReadFile(name);
        EXPECT_EQ(read.records,
                  (QStringList{"/b1Red/b0 apples|storage & care @ 12-15", "Fruit|Pears @ 7"}))
            << name;
        EXPECT_EQ(read.highestLevel, 2) << name;
        EXPECT_FALSE(read.problemsLogged) << name << read.problems.join('\n').toStdString();
        // The name of each font, or its alternate name when the name is empty.
        EXPECT_EQ(fonts.Font(0), QStringLiteral("Times New Roman")) << name;
        EXPECT_EQ(fonts.Font(1), QStringLiteral("Arial")) << name;
    }
}

TEST_F(XmlRead, FieldsAndTextMarkupBecomeInlineCodes) {
    const struct {
        QByteArray fields;
        QString record;
    } cases[] = {
        {"<field>Fruit</field><field></field><field>Pears</field>", "Fruit|Pears @ "},
        {"", " @ "},
        {"<field class=\"locator\">5</field><field>A</field>", "A @ 5"},
        {"<field class=\"locator\">5</field><field class=\"locator\">6</field><field>A</field>",
         "A @ 6"},
        {"<field class=\"Locator\">5</field>", "5 @ "},
        {"<field><text style=\"b\"/>Red<text/></field>", "/b1Red/b0 @ "},
        {"<field><text font=\"2\"/>a<text font=\"2\" style=\"b\"/>b</field>",
         "/f2a/f0/f2/b1b/f0/b0 @ "},
        {"<field><text offset=\"u\"/>2</field><field><text offset=\"d\"/>x</field>",
         "/p12/p0|/s1x/s0 @ "},
        {"<field><text style=\"biu\" strikeout=\"s\" font=\"3\"/>a<text font=\"1\"/>b</field>",
         "/f3/b1/i1/u1/k1a/f0/f1/b0/i0/u0/k0b/f0 @ "},
        {"<field><text style=\"ib\"/>a</field>", "a @ "},
        {"<field>a<hide>b</hide>c<sort>d</sort>e</field>", "a/y1b/y0c/y2d/y0e @ "},
        {"<field><literal/>apple</field><field>x<literal/>y</field>", ":apple|xy @ "},
        {"<field>a<esc/>b</field>", "ab @ "},
        {"<field>A &#233; &lt;B&gt; &quot;C&quot; &apos;D&apos;</field>",
         "A &#233; <B> \"C\" 'D' @ "},
        {"<field>Before<!-- note -->After</field>", "After @ "},
        {"<field>Split\r\nline</field>", "Splitline @ "},
        {"<field>a\tb</field><field>c</field>", "a b|c @ "},
        {"<field class='locator'>9</field><field>Single quotes</field>", "Single quotes @ 9"},
    };
    for (const auto& c : cases) {
        const Outcome read = ReadFields(c.fields);
        EXPECT_EQ(read.records, QStringList{c.record}) << c.fields.toStdString();
        EXPECT_FALSE(read.problemsLogged) << c.fields.toStdString();
    }
}

// Small capitals read as strikethrough; the first switches on generating strikethrough as small
// capitals, with its notice, once.
TEST_F(XmlRead, SmallCapitalsSwitchOnStrikethroughAsSmallCapitals) {
    ProgramSettings& preferences = ProgramPreferences();
    preferences.GenerateStrikethruAsSmallCaps = false;
    prompts.ExpectMessage();
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(ReadFields("<field><text smallcaps=\"y\"/>a</field>").records,
                  QStringList{"/k1a/k0 @ "});
    ASSERT_EQ(prompts.Messages().size(), 1u);
    EXPECT_EQ(prompts.Messages()[0].title, QStringLiteral("Small Caps Notice"));
    EXPECT_TRUE(preferences.GenerateStrikethruAsSmallCaps);
    preferences.GenerateStrikethruAsSmallCaps = false;
}

TEST_F(XmlRead, UnknownAndStrayClosingTagsAreLoggedWithTheirLines) {
    const Outcome read = ReadFile("tags.ixml");
    EXPECT_EQ(read.records, QStringList{"Apples<mark> @ 4"});
    EXPECT_EQ(read.problems, (QStringList{"ERROR:\tLine 5: Unrecoginzed tag: <mark>",
                                          "ERROR:\tLine 7: Unmatched closing tag: </field>",
                                          "WARNING:\tLine 9: Unrecoginzed tag: <unknown>.",
                                          "ERROR:\tLine 10: Unmatched closing tag: </text>",
                                          "ERROR:\tLine 10: Encountered illegal tag: </text>.",
                                          "ERROR:\tLine 11: Unmatched closing tag: </source>",
                                          "ERROR:\tLine 11: Encountered illegal tag: </source>."}));
    // The log file holds the same lines.
    QFile log(XMLReader::LogPath());
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(log.readAll()).split(QStringLiteral("\r\n"));
    EXPECT_EQ(lines.size(), read.problems.size() + 1);
    EXPECT_EQ(lines.value(4),
              QStringLiteral("ERROR:\tLine 10: Encountered illegal tag: </text>. (<text> is "
                             "defined as EMPTY.)"));
}

TEST_F(XmlRead, AnUnclosedTagIsLoggedWhenItsHolderCloses) {
    const Outcome read = ReadFields("<field>a<bold>b</field>");
    EXPECT_EQ(read.records, QStringList{"a<bold>b @ "});
    EXPECT_EQ(read.problems, (QStringList{"ERROR:\tLine 2: Unrecoginzed tag: <bold>",
                                          "ERROR:\tLine 2: Unclosed opening tag. <bold>"}));
}

// An attribute part that is not name="value" pairs ends the scan, logged with the tag's line;
// the pairs before it are kept.
TEST_F(XmlRead, ABadAttributePartIsLoggedAndTheRestOfTheTagIgnored) {
    const Outcome read = ReadFile("attributes.ixml");
    EXPECT_EQ(read.records, (QStringList{"Pears @ 8", "/b1Plums/b0 @ 9"}));
    EXPECT_EQ(read.problems,
              (QStringList{"ERROR:\tLine 2: Unreadable attributes in tag: <record>.",
                           "ERROR:\tLine 7: Unreadable attributes in tag: <text>."}));
    for (const QByteArray tag : {"<record user=\"ab\" label=\"3>", "<record time=3>"}) {
        const QByteArray file = "<indexdata>" + tag + "<field>a</field></record></indexdata>";
        const Outcome bad = Run([&](XMLReader& reader, RecordingRun& run, ExchangeContext& c) {
            reader.ImportBytes(run, c, file);
        });
        EXPECT_EQ(bad.records, QStringList{"a @ "}) << tag.toStdString();
        EXPECT_EQ(bad.problems.size(), 1) << tag.toStdString();
    }
}

TEST_F(XmlRead, ANinthHeadingFieldSetsTooManyLevelsAndIsDropped) {
    const Outcome read = ReadFile("levels.ixml");
    EXPECT_EQ(read.records, QStringList{"1|2|3|4|5|6|7 @ 3"});
    EXPECT_TRUE(read.tooManyLevels);
    EXPECT_EQ(read.highestLevel, 6);
}

TEST_F(XmlRead, AFileWithoutIndexDataSaysSoAndAddsNothing) {
    prompts.ExpectMessage();
    const Outcome read = Run([&](XMLReader& reader, RecordingRun& run, ExchangeContext& c) {
        reader.ImportBytes(run, c, "<records><record><field>a</field></record></records>");
    });
    EXPECT_TRUE(read.records.isEmpty());
    ASSERT_EQ(prompts.Messages().size(), 1u);
    EXPECT_EQ(prompts.Messages()[0].prompt,
              QStringLiteral("This file does not appear to contain any index data. <indexdata> "
                             "tag was not found."));
    // An unreadable file imports nothing and says nothing.
    const Outcome missing = ReadFile("missing.ixml");
    EXPECT_TRUE(missing.records.isEmpty());
}

TEST_F(XmlRead, TheTokenizerKeepsTextUpToTheNextTagAndSkipsDeclarations) {
    const QStringView text =
        u"<?xml?><indexdata>dropped<a x='1'>one<?pi?><b/>two\r\n<!-- c -->three<c>rest";
    std::vector<XMLReader::Tag> tags;
    XMLReader::TokenizeXML(text, [&](const XMLReader::TagSpan& span) {
        tags.push_back(XMLReader::MakeTag(text, span));
    });
    ASSERT_EQ(tags.size(), 4u);
    EXPECT_EQ(tags[0].name, QStringLiteral("<indexdata>"));
    EXPECT_EQ(tags[0].text, QString());
    EXPECT_EQ(tags[1].text, QStringLiteral("one"));
    EXPECT_EQ(tags[2].name, QStringLiteral("<b/>"));
    EXPECT_EQ(tags[2].text, QStringLiteral("three"));
    EXPECT_EQ(tags[3].text, QStringLiteral("rest"));
    EXPECT_EQ(tags[3].line, 2);
}

// Every record of the view with its initials, dates and label, sorted.
QStringList StampedRows(TNP7Recordset& view) {
    QStringList rows;
    view.Requery();
    for (view.MoveFirst(); !view.EOF_(); view.MoveNext())
        rows << tests::Shown(view.Entry(), view.Page()) +
                    QStringLiteral(" [%1 %2 %3 %4 %5]")
                        .arg(view.Creator(), view.Editor(), view.Created().toString(Qt::ISODate),
                             view.Edited().toString(Qt::ISODate))
                        .arg(view.LabelID());
    rows.sort();
    return rows;
}

class XmlIndex : public tests::ExchangeIndex {
protected:
    QStringList Full() { return StampedRows(Grid()); }
    // Sets the current record's initials, dates and label.
    void Stamp(qint32 record, const QString& creator, const QString& editor,
               const QDateTime& created, const QDateTime& edited, qint16 label) {
        ASSERT_TRUE(Grid().FindRecord(record));
        Grid().SetKeepCreatorEditor(true);
        Grid().SetCreator(creator);
        Grid().SetEditor(editor);
        Grid().SetCreated(created);
        Grid().SetEdited(edited);
        Grid().SetLabelID(label);
        Grid().SetKeepCreatorEditor(false);
    }
    QString Xml(const QString& entry, const QString& page, qint16 label = 0) {
        return RecordToXML(context, info, entry, page, QDateTime(QDate(2011, 3, 1), QTime(10, 0)),
                           QDateTime(QDate(2011, 3, 3), QTime(3, 41, 14)), QStringLiteral("ABC"),
                           QStringLiteral("DEF"), label);
    }
    Galley::iIndexInfo info;
};

TEST_F(XmlIndex, EachRecordBecomesAnElement) {
    const QString start = QStringLiteral("<record time=\"2011-03-03T03:41:14\" user=\"DEF\" "
                                         "createtime=\"2011-03-01T10:00:00\" creator=\"ABC\"");
    EXPECT_EQ(Xml(QStringLiteral("/b1Red/b0 apples\tstorage & care"), QStringLiteral("12-15"), 3),
              start + QStringLiteral(" label=\"3\" >\r\n  <field><text style=\"b\"/>Red<text/> "
                                     "apples</field>\r\n  <field>storage &amp; care</field>\r\n  "
                                     "<field class=\"locator\">12-15</field>\r\n</record>"));
    info.HeadingStyle(1)->SetCapitalization(Galley::hsInitialCap);
    const struct {
        QString entry, page, fields;
    } cases[] = {
        {"", "", ""},
        {"\t\t", "", ""},
        {"", "4", "<field class=\"locator\">4</field>"},
        {"Fruit\t\t", "", "<field>Fruit</field>"},
        {"Fruit\t\tPears", "", "<field>Fruit</field>|<field></field>|<field>Pears</field>"},
        // Only a level whose heading style has an initial capital gives <literal/>.
        {":apple\t:apple", "", "<field>:apple</field>|<field><literal/>apple</field>"},
        {"a/y3note/y0 /y2hid/y0 /y1ign/y0", "",
         "<field>a<hide><sort>note</sort></hide> <sort>hid</sort> <hide>ign</hide></field>"},
        {"/f5five/f0 /u1/i1iu/i0/u0 /p1u/p0/s1d/s0 /k1s/k0", "",
         "<field><text font=\"5\"/>five<text/> <text style=\"iu\"/>iu<text/> <text "
         "offset=\"u\"/>u<text/><text offset=\"d\"/>d<text/> <text strikeout=\"s\"/>s<text/>"
         "</field>"},
        {"A & B <'\">", "see Smith & Jones",
         "<field>A &amp; B &lt;&apos;&quot;&gt;</field>|<field class=\"locator\">see Smith "
         "&amp; Jones</field>"},
    };
    for (const auto& c : cases) {
        const QString xml = Xml(c.entry, c.page);
        if (c.fields.isEmpty()) {
            EXPECT_EQ(xml, QString()) << c.entry.toStdString();
            continue;
        }
        EXPECT_EQ(xml, start + QStringLiteral(">\r\n  ") +
                           QString(c.fields).replace(u'|', QStringLiteral("\r\n  ")) +
                           QStringLiteral("\r\n</record>"))
            << c.entry.toStdString();
    }
}

TEST_F(XmlIndex, OnlyATxtAtTheEndOfTheNameBecomesIxml) {
    Add({{"A", "1"}});
    QDir(home.Path()).mkdir(QStringLiteral("notes.txt"));
    const struct {
        QString given, written;
    } cases[] = {
        {"list.txt", "list.ixml"},
        {"notes.txt/list.txt", "notes.txt/list.ixml"},
        {"notes.txt/list", "notes.txt/list"},
        {"list.TXT", "list.TXT"},
        {"list.ixml", "list.ixml"},
    };
    for (const auto& c : cases) {
        QString path = home.File(c.given);
        QString error;
        ASSERT_TRUE(ExportAsXML(context, info, path, error)) << error.toStdString();
        EXPECT_EQ(path, home.File(c.written));
        EXPECT_TRUE(QFile::exists(path)) << c.written.toStdString();
    }
}

TEST_F(XmlIndex, TheFileDeclaresUtf8AndEscapesFontNames) {
    Add({{"Café", "1"}});
    info.Fonts()->SetFont(1, QStringLiteral("Smith & Jones <Sans>"));
    QString path = home.File(QStringLiteral("f.ixml"));
    QString error;
    ASSERT_TRUE(ExportAsXML(context, info, path, error)) << error.toStdString();
    const QByteArray bytes = Written(QStringLiteral("f.ixml"));
    EXPECT_TRUE(bytes.startsWith("\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"));
    EXPECT_TRUE(bytes.contains("  <fname>Smith &amp; Jones &lt;Sans&gt;</fname>\r\n"));
    EXPECT_TRUE(bytes.contains("<field>Caf\xC3\xA9</field>"));
    EXPECT_TRUE(bytes.endsWith("</record>\r\n</indexdata>\r\n"));
    EXPECT_EQ(bytes.count("\r\n"), bytes.count("\n")) << "every line ends with CR LF";

    TarnTextbox::TarnIndexFonts read;
    MemoryContext memory;
    RecordingRun run;
    XMLReader reader(&read);
    reader.ImportAsXML(run, memory.context, path);
    EXPECT_EQ(read.Font(1), QStringLiteral("Smith & Jones <Sans>"));
}

TEST_F(XmlIndex, AFailedExportKeepsTheOldFileAndNamesThePath) {
    Add({{"A", "1"}});
    QString path = home.File(QStringLiteral("no folder/out.ixml"));
    QString error;
    EXPECT_FALSE(ExportAsXML(context, info, path, error));
    EXPECT_TRUE(error.startsWith(path)) << error.toStdString();
}

TEST_F(XmlIndex, AnEmptyViewWritesNothingAfterTheNotice) {
    ExpectEmptyExport(
        [](ExchangeContext& c, const QString& p, QString& e) {
            static Galley::iIndexInfo info;
            QString path = p;
            return ExportAsXML(c, info, path, e);
        },
        QStringLiteral("empty.ixml"));
}

// xmllint reads every export as well-formed XML.
TEST_F(XmlIndex, XmllintAcceptsTheExport) {
    const QString xmllint = QStandardPaths::findExecutable(QStringLiteral("xmllint"));
    if (xmllint.isEmpty()) {
        if (tests::ExternalChecksMaySkip()) GTEST_SKIP() << "xmllint is not installed";
        FAIL() << "xmllint (libxml2-utils) checks the XML export";
    }
    Add({{"A & B <c> \"d\" 'e'|/b1bold/b0 /y3note/y0 /y2h/y0 /y1i/y0", "12-15"},
         {":colon|/f2font/f0 /p1up/p0", "see Smith & Co"},
         {"Café 𝄞 €", "iv"},
         {"", "7"}});
    info.HeadingStyle(0)->SetCapitalization(Galley::hsInitialCap);
    info.Fonts()->SetFont(2, QStringLiteral("A & <B>"));
    QString path = home.File(QStringLiteral("lint.ixml"));
    QString error;
    ASSERT_TRUE(ExportAsXML(context, info, path, error)) << error.toStdString();
    // The golden file of the export as well.
    for (const QString& file : {path, QStringLiteral(TARN_TEST_DATA "/export/fixture.ixml")}) {
        QProcess process;
        process.start(xmllint, {QStringLiteral("--noout"), file});
        ASSERT_TRUE(process.waitForFinished(10000));
        EXPECT_EQ(process.exitCode(), 0)
            << file.toStdString() << process.readAllStandardError().toStdString();
    }
}

// Export, then import into the same index: every record stands twice with the same levels,
// initials, dates, label, styles and fonts 1 to 3.
TEST_F(XmlIndex, ExportThenImportGivesTheSameRecords) {
    const std::vector<qint32> numbers =
        Add({{"/b1Red/b0 apples|storage & care|/i1deep/i0|/u1more/u0", "12-15"},
             {"/f1one/f0 /f2two/f0 /f3three/f0|H/p12/p0O /s1x/s0 /k1struck/k0", "iv"},
             {"a /y1ignored/y0 /y2hidden/y0 b", "see Smith & Jones"},
             {"Café <tag> 'q' \"d\"", "3"},
             {"Six|1|2|3|4|5|6", "9"}});
    for (size_t i = 0; i < numbers.size(); ++i)
        Stamp(numbers[i], QStringLiteral("C%1").arg(i), QStringLiteral("E%1").arg(i),
              QDateTime(QDate(2011, 3, 1 + int(i)), QTime(10, 0, 5)),
              QDateTime(QDate(2012, 4, 2 + int(i)), QTime(3, 41, 14)), qint16(i));
    const QStringList before = Full();
    context.SubheadingLevels = 6;
    QString path = home.File(QStringLiteral("round.ixml"));
    QString error;
    ASSERT_TRUE(ExportAsXML(context, info, path, error)) << error.toStdString();
    RecordingRun run;
    XMLReader reader;
    reader.ImportAsXML(run, context, path);
    EXPECT_FALSE(reader.ProblemsLogged()) << reader.Problems().join('\n').toStdString();
    EXPECT_EQ(reader.HighestLevel(), 6);
    QStringList expected;
    for (const QString& row : before)
        expected << row << row;
    expected.sort();
    EXPECT_EQ(Full(), expected);
}

// A record without a creation time, or with an unreadable edit time, keeps the import time for
// that date only: the other date, the initials and the label are still read.
TEST_F(XmlIndex, ABadTimeKeepsTheImportTimeAndTheOtherValues) {
    RecordingRun run;
    XMLReader reader;
    reader.ImportAsXML(run, context, QStringLiteral(TARN_TEST_DATA "/xml/times.ixml"));
    EXPECT_EQ(Full(),
              (QStringList{"No creation time @ 1 [ ABC 2024-03-05T10:30:00 2011-03-03T03:41:14 5]",
                           "Unreadable edit time @ 2 [ ABC 2011-03-01T10:00:00 "
                           "2024-03-05T10:30:00 6]"}));
    EXPECT_EQ(Brief(reader.Problems()),
              QStringList{"WARNING:\tLine 6: Unreadable time \"yesterday\" in a record."});
}

// A record's time in the file's form, with "T" or a space, a one-digit hour or the date alone;
// any other text is logged and the record keeps the time of the import.
TEST_F(XmlIndex, RecordTimesAreReadInTheFilesFormOnly) {
    const QString imported = QStringLiteral("2024-03-05T10:30:00");
    const struct {
        const char* written;
        QString stored;
    } cases[] = {
        {"2011-03-03T03:41:14", "2011-03-03T03:41:14"},
        {"2011-03-03 03:41:14", "2011-03-03T03:41:14"},
        {"2011-03-03T3:41:14", "2011-03-03T03:41:14"},
        {"2011-03-03", "2011-03-03T00:00:00"},
        {"2011-02-30T03:41:14", imported},
        {"2011-03-03T24:00:00", imported},
        {"2011-03-03T03:41", imported},
        {"2011-03-03T03:41:14Z", imported},
        {"2011-3-3T03:41:14", imported},
        {"2011-03-03T03:41:1x", imported},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.written);
        RecordingRun run;
        XMLReader reader;
        reader.ImportBytes(
            run, context,
            QByteArray("<indexdata><record createtime=\"2011-03-01T10:00:00\" time=\"") +
                c.written + "\"><field>T</field></record></indexdata>");
        EXPECT_EQ(reader.Problems().size(), c.stored == imported ? 1 : 0);
        const QStringList rows = Full();
        ASSERT_EQ(rows.size(), 1);
        EXPECT_TRUE(rows[0].endsWith(c.stored + QStringLiteral(" 0]"))) << rows[0].toStdString();
        Grid().MoveFirst();
        Grid().DeleteCurrentRecord();
    }
}

// A record's label attribute as a number from 0 to 9, otherwise 0: a number beyond the labels,
// negative or out of the 16-bit range is as unreadable as a word, and is never stored wrapped.
TEST_F(XmlIndex, ALabelOutOfRangeIsReadAsZero) {
    const struct {
        const char* attribute;
        qint16 stored;
    } cases[] = {
        {" label=\"3\"", 3},
        {" label=\" 7 \"", 7},
        {" label=\"9\"", 9},
        {" label=\"10\"", 0},
        {" label=\"-1\"", 0},
        {" label=\"32767\"", 0},
        {" label=\"70000\"", 0},
        {" label=\"-70000\"", 0},
        {" label=\"65539\"", 0},
        {" label=\"three\"", 0},
        {"", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.attribute);
        RecordingRun run;
        XMLReader reader;
        reader.ImportBytes(run, context,
                           QByteArray("<indexdata><record createtime=\"2011-03-01T10:00:00\" "
                                      "time=\"2011-03-03T03:41:14\"") +
                               c.attribute + "><field>T</field></record></indexdata>");
        Grid().Requery();
        Grid().MoveFirst();
        ASSERT_FALSE(Grid().EOF_());
        EXPECT_EQ(Grid().LabelID(), c.stored);
        Grid().DeleteCurrentRecord();
    }
}

// The golden index exported, then imported into a freshly created index through the import
// run's context and undo step: every record comes back with its levels, initials, dates, label,
// styles and fonts 1 to 3, the format's losses aside, and one Undo takes the import back.
class XmlIntoNewIndex : public tests::GoldenIndex {};

TEST_F(XmlIntoNewIndex, RecordsComeBackWithTheirStampsAndStyles) {
    Galley::iIndexInfo info;
    for (int font = 1; font <= 3; ++font)
        info.Fonts()->SetFont(font, QStringLiteral("Font %1").arg(font));
    ExchangeContext source = Context();
    QString file = home.File(QStringLiteral("round.ixml"));
    QString error;
    ASSERT_TRUE(ExportAsXML(source, info, file, error)) << error.toStdString();
    QStringList expected = StampedRows(Grid());
    // What the format does not carry: small capitals, note text (read back as hidden text),
    // line breaks, an empty level between two levels with text (the reader closes the gap) and
    // the page field's translation trigger, which the writer replaces by its text.
    const struct {
        QString stored, read;
    } losses[] = {
        {"/c1Small caps/c0", "Small caps"},
        {"/y3note/y0", "/y2note/y0"},
        {"Line/nlbreak", "Linebreak"},
        {"Main||third", "Main|third"},
        {"5[n]8", "5\u20138"},
    };
    for (QString& row : expected)
        for (const auto& loss : losses)
            row.replace(loss.stored, loss.read);
    expected.sort();

    db->CloseDB();
    path = home.File(QStringLiteral("New.tr7"));
    CreateAndOpen();
    ExchangeContext target = MakeExchangeContext(Grid(), undo(), 3, locatorSettings);
    TarnTextbox::TarnIndexFonts fonts;
    XMLReader reader(&fonts);
    RecordingRun run;
    QString failure;
    const ImportStepOutcome outcome = RunImportStep(
        undo(),
        [&] {
            reader.ImportAsXML(run, target, file);
            return true;
        },
        failure);
    ASSERT_EQ(outcome, ImportStepOutcome::Kept) << failure.toStdString();
    EXPECT_FALSE(reader.ProblemsLogged()) << reader.Problems().join(u'\n').toStdString();
    EXPECT_EQ(reader.HighestLevel(), 3);
    EXPECT_EQ(StampedRows(Grid()).join(u'\n').toStdString(), expected.join(u'\n').toStdString());
    for (int font = 1; font <= 3; ++font)
        EXPECT_EQ(fonts.Font(font), info.Fonts()->Font(font)) << font;

    EXPECT_EQ(undo().NextUndoActionDescription(), QStringLiteral("Undo Import Records"));
    undo().Undo_();
    EXPECT_EQ(StampedRows(Grid()), QStringList());
}

} // namespace
