// The generation driver: the file, the run's events and how it reports a failure.
#include "GalleyFixture.h"

#include "platform/runtime/CodePage.h"
#include "platform/runtime/Error.h"

#include <QFile>
#include <QRegularExpression>
#include <algorithm>
#include <span>
#include <gtest/gtest.h>

using namespace Galley;

namespace {

QByteArray ReadFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class Generation : public testing::Test {
protected:
    tests::GalleySetup s;

    void SetUp() override {
        s.host.Add("Apples", "12");
        s.host.Add("Apples", "14");
        s.host.Add("Bananas", "3-7");
    }
};

TEST_F(Generation, StatusIsLeftAsPassedOnSuccess) {
    s.Apply(PresetRTF);
    s.engine.SetFilename(s.dir.filePath("index.rtf"));
    QString status = "x";
    s.engine.GenerateForPrint(status);
    EXPECT_EQ(status, "x");
    EXPECT_TRUE(s.engine.Enabled());
    EXPECT_TRUE(ReadFile(s.dir.filePath("index.rtf")).endsWith("}"));
}

TEST_F(Generation, AFileThatCannotBeOpenedRaisesNothingAndSaysWhy) {
    s.Apply(PresetRTF);
    s.host.ClearEvents();
    s.engine.SetFilename(s.dir.filePath("missing/index.rtf"));
    QString status;
    s.engine.GenerateForPrint(status);
    EXPECT_TRUE(status.startsWith("76 - ")) << status;
    EXPECT_TRUE(s.host.Events().isEmpty());
    EXPECT_TRUE(s.engine.Enabled());
}

// A host whose record cursor fails while the index is read.
class FailingHost : public MemoryIndexHost {
public:
    void DBQueryField(qint16 FieldNo, QVariant& Fld) override {
        if (FieldNo == 11) platform::Raise(3021, "IndexData", "No current record.");
        MemoryIndexHost::DBQueryField(FieldNo, Fld);
    }
};

TEST(GenerationFailure, AFailedRunLeavesTheEarlierFileAsItWas) {
    FailingHost host;
    host.Add("Apples", "12");
    GalleyEngine engine(&host);
    QTemporaryDir dir;
    const QString path = dir.filePath("index.rtf");
    QFile old(path);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("the earlier index");
    old.close();
    engine.SetFilename(path);
    QString status;
    engine.GenerateForPrint(status);
    EXPECT_EQ(status, "3021 - No current record.");
    EXPECT_EQ(ReadFile(path), "the earlier index");
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 1);
}

TEST_F(Generation, CombinedTableSequence) {
    s.sorting.SetCombineLocators(true);
    s.Apply(PresetText);
    s.host.ClearEvents();
    const QString text = QString::fromUtf8(s.Generate());
    EXPECT_EQ(s.host.Events(),
              QStringList({"Generating Index: Phase 1...", "DBRequeryRecordset",
                           "DBDeleteCombineTable", "DBCreateCombineTable", "DBPopulateCombineTable",
                           "DBCombinePages", "DBUseCombineTable", "Generating Index: Phase 2...",
                           "Generating Index: Phase 3...", "DBUseIndexTable", "CMDStopProgress"}));
    EXPECT_TRUE(text.contains("Apples, 12, 14")) << text;

    // A table that cannot be made: the index table serves, and the run says what failed.
    s.host.FailCombineTable = true;
    s.host.ClearEvents();
    QString status;
    const QString fallback = QString::fromUtf8(s.Generate(&status));
    EXPECT_TRUE(status.startsWith("3010 - ")) << status;
    EXPECT_FALSE(s.host.Events().contains("DBUseCombineTable"));
    EXPECT_TRUE(s.host.Events().contains("DBUseIndexTable"));
    EXPECT_TRUE(fallback.contains("Apples, 12, 14")) << fallback;
}

TEST(GenerationWithoutHost, AnUnansweredHostEndsTheRun) {
    GalleyEngine engine;
    QTemporaryDir dir;
    engine.SetFilename(dir.filePath("index.rtf"));
    QString status;
    engine.GenerateForPrint(status);
    EXPECT_EQ(status, QString());
    EXPECT_TRUE(
        ReadFile(dir.filePath("index.rtf")).startsWith("{\\rtf1\\ansi\\ansicpg1252\\deff0"));
}

TEST_F(Generation, IntroductoryNote) {
    s.index.SetIntroductoryNote("one/nltwo");
    s.Apply(PresetRTF);
    EXPECT_TRUE(QString::fromLatin1(s.Generate())
                    .contains(QRegularExpression(R"(\\s12\\f30[^ ]*\\fs\d+ one\{\\par\}two)")));
    s.index.SetIntroductoryNote("/nl");
    s.Apply(PresetRTF);
    EXPECT_EQ(s.Generate().count("\\s12\\f30"), 1); // the style sheet's only
}

TEST_F(Generation, RangeDashByFormatAndSetting) {
    struct Case {
        OutputFormats format;
        const char* separator;
        const char* range;
    };
    const Case cases[] = {
        {PresetRTF, "En Dash", "3\\endash 7"}, {PresetRTF, "to", "3 to 7"},
        {PresetRTF, "hyphen", "3-7"},          {PresetRTF, "\xe2\x80\x93", "3\\'967"},
        {PresetANSI, "to", "3&ndash;7"},
    };
    for (const Case& c : cases) {
        s.locators.SetRangeSeparator(QString::fromUtf8(c.separator));
        s.Apply(c.format);
        EXPECT_TRUE(s.Generate().contains(c.range)) << c.range;
    }
    s.Apply(PresetCustom);
    s.engine.State().mDocumentInfo->StartStopCodes()->Dash.clear();
    EXPECT_TRUE(s.Generate().contains("3-7"));
}

TEST_F(Generation, NoLineBreakWhenTheFormatHasNone) {
    s.index.SetIncludeSectionBreaks(false);
    s.index.SetLinesBeforeSecBreak(0);
    s.document.StartStopCodes()->NewLine = nlNone;
    s.engine.SetConfig_IndexInfo(s.index);
    s.document.SetOutputFormat(PresetCustom);
    s.engine.SetConfig_DocumentInfo(s.document);
    s.host.Sort(s.engine);
    EXPECT_EQ(s.Generate(), "Apples, 12, 14Bananas, 3-7");
}

TEST_F(Generation, CharactersBeyondTheCodePage) {
    s.host.Add(QString::fromUtf8("\u6771\u4eac"), "50");
    s.Apply(PresetText);
    const QByteArray text = s.Generate();
    EXPECT_TRUE(text.contains("\xe6\x9d\xb1\xe4\xba\xac, 50"));
    EXPECT_EQ(s.engine.Notices().size(), 1);
    s.Apply(PresetRTF);
    EXPECT_TRUE(s.Generate().contains("\\u26481?\\u20140?, 50"));
    EXPECT_TRUE(s.engine.Notices().isEmpty());
}

// A cross-reference links to a heading whose text it names, in any case and with any codes; a
// target no heading has stays plain text and anchors nothing.
TEST_F(Generation, HtmlLinksOnlyTargetsThatHaveAHeading) {
    s.host.Add("Cherries", "see also Nowhere");
    s.host.Add("Dates", "see /i1BANANAS/i0");
    s.host.Add("Elderberries", "see also Apples");
    s.Apply(PresetHTML);
    const QString html = QString::fromLatin1(s.Generate());
    for (const char* name : {"apples", "bananas"}) {
        EXPECT_EQ(html.count(QStringLiteral("<a name=\"%1\">").arg(name)), 1) << name;
        EXPECT_EQ(html.count(QStringLiteral("<a href=\"#%1\">").arg(name)), 1) << name;
    }
    EXPECT_FALSE(html.contains(QRegularExpression("<a [^>]*nowhere"))) << html.toStdString();
    EXPECT_TRUE(html.contains("Nowhere")) << html.toStdString();
}

struct TargetCase {
    const char* heading;
    const char* target;
    bool linked;
};

// Each case's heading, and a record referring to its target, generated as HTML: the reference
// links to the target exactly when the case says so.
void ExpectTargetLinks(tests::GalleySetup& s, std::span<const TargetCase> cases) {
    int holder = 0;
    for (const TargetCase& c : cases) {
        s.host.Add(QString::fromUtf8(c.heading), "5");
        s.host.Add(QStringLiteral("zz holder %1").arg(++holder),
                   "see also " + QString::fromUtf8(c.target));
    }
    s.Apply(PresetHTML);
    const QString html = platform::FromWindows1252(s.Generate());
    for (const TargetCase& c : cases) {
        const QString link = QStringLiteral("<a href=\"#%1\">")
                                 .arg(HeadingText::AnchorName(QString::fromUtf8(c.target)));
        EXPECT_EQ(html.contains(link), c.linked) << c.heading << " " << c.target;
    }
}

// Headings are matched to targets by their text without codes in lower case, however the
// heading's text starts: with codes, with a character beyond ASCII, shorter or longer than the
// target.
TEST_F(Generation, HtmlLinksTargetsByTheirKey) {
    const TargetCase cases[] = {
        {"Apricots", "APRICOTS", true},
        {"Blackcurrants", "blackcurrants", true},
        {"Blackberryish", "Blackberry", false},
        {"/b1Damsons/b0", "damsons", true},
        {"Elder/i1flower/i0", "elderflower", true},
        {"Fig", "fig", true},
        {"Gooseberry", "Goose", false},
        {"Hawthorn", "Hawthorns", false},
        {"\u00celex berries", "\u00eelex berries", true},
        {"Juniper /y2hidden/y0berries", "juniper berries", true},
        {"Kiwi", "Kiwi/b1", true},
    };
    ExpectTargetLinks(s, cases);
}

// A code written with "~" before it is text, also where note and hidden text are left out: an
// escaped "/y3" or "/y2" starts no stretch and an escaped "/y0" ends none. The file of every
// format prints the heading's text, the escaped codes as their characters, and the preview's
// line keeps what follows them.
TEST(EscapedColourCodes, StayTextInTheFileAndThePreview) {
    const struct {
        const char* stored;
        const char* printed;
        const char* shown; // what the preview keeps, at the heading's end
    } cases[] = {
        {"Angle ~/y3 and ~/f2, comma", "Angle /y3 and /f2, comma", "comma"},
        {"Bend ~/y2 and ~/f2, comma", "Bend /y2 and /f2, comma", "comma"},
        {"Curve/y3 a note/y0 and ~/y3 kept", "Curve and /y3 kept", "kept"},
        {"Dent/y2 hidden/y0 and ~/y2 kept", "Dent and /y2 kept", "kept"},
        {"Edge/y3 a note ~/y0 still a note/y0 after", "Edge after", "after"},
        {"Fold/y2 hidden ~/y0 still hidden/y0 after", "Fold after", "after"},
    };
    for (const Galley::OutputFormats format : {PresetRTF, PresetText, PresetHTML,
                                               PresetQuarkXPress}) {
        SCOPED_TRACE(int(format));
        tests::GalleySetup s;
        for (const auto& c : cases)
            s.host.Add(QString::fromUtf8(c.stored), "5");
        s.Apply(format);
        const QByteArray file = s.Generate();
        for (const auto& c : cases)
            EXPECT_TRUE(file.contains(c.printed)) << c.stored << "\n" << file.toStdString();
        tests::SetPicture(s.engine, 800, 40);
        PositionRecord start;
        s.engine.Preview().FillPreviewArray(start, mc_Forward, false);
        const auto& lines = s.engine.State().mPreview;
        for (const auto& c : cases) {
            const QString word = QString::fromUtf8(c.stored).section(u' ', 0, 0).left(4);
            const auto line = std::find_if(lines.begin() + 1, lines.end(), [&](const auto& l) {
                return l.Text.contains(word);
            });
            ASSERT_NE(line, lines.end()) << c.stored;
            EXPECT_TRUE(line->Text.contains(QString::fromUtf8(c.shown)))
                << c.stored << ": " << line->Text;
            EXPECT_FALSE(line->Text.contains(QStringLiteral("hidden"))) << line->Text;
        }
    }
}

// Headings match cross-references by a key that keeps escaped codes as text: a heading and a
// target that differ only after an escaped "/y2" are not the same, and a hidden stretch ends
// at its own "/y0", not at an escaped one.
TEST_F(Generation, HtmlTargetKeysKeepEscapedCodes) {
    const TargetCase cases[] = {
        {"Bend ~/y2 left", "Bend ~/y2 left", true},
        {"Crease ~/y2 left", "Crease ~/y2 right", false},
        {"Dent/y2 hidden/y0 left ~/y2 kept", "Dent left ~/y2 kept", true},
        {"Edge/y2 hidden ~/y0 still/y0 left", "Edge left", true},
    };
    ExpectTargetLinks(s, cases);
}

TEST_F(Generation, LeadingNoteOnlyRecordsAreLeftOut) {
    s.host.Add("/y3a note/y0", "1");
    s.index.SetIncludeSectionBreaks(false);
    s.index.SetLinesBeforeSecBreak(0);
    s.Apply(PresetCustom);
    const QString text = QString::fromUtf8(s.Generate());
    EXPECT_TRUE(text.startsWith("\r\nApples")) << text;
}

} // namespace
