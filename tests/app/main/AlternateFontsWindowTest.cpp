// Headings that reach an index other than by typing, holding an alternate font ("/f1" to "/f9")
// left open or a close ("/f0") with none open: the index the real main window generates from
// them is a whole document, for the strict reader and for a word processor.
#include "app/config/IndexSettings.h"
#include "app/config/IndexViewHost.h"
#include "app/data/AppGlobals.h"
#include "app/files/ui/IndexWindowHost.h"
#include "app/files/ui/JetIndexConversion.h"
#include "app/files/ui/V6IndexConversion.h"
#include "app/files/ui/frmImportIndexOptions.h"
#include "app/files/ui/IndexMenu.h"
#include "app/frame/ui/Toolbars.h"
#include "app/search/ui/frmFind.h"
#include "controls/findreplace/TarnFindControl.h"
#include "controls/findreplace/TarnReplaceCtrl.h"
#include "platform/commandbars/CommandBars.h"
#include "platform/jet/FakeJetDatabase.h"
#include "platform/runtime/DateSerial.h"
#include "tests/app/main/MainWindowFixture.h"
#include "tests/support/RtfChecker.h"
#include "tests/support/ScriptedDialogs.h"
#include "tests/support/Utf8Text.h"
#include "tests/support/WordProcessor.h"

#include <QPushButton>
#include <QRegularExpression>

namespace {

using platform::FakeJetDatabase;
using platform::JetType;
using platform::JetValue;

// The headings as a file that never paired its codes holds them: a close with no font open, a
// font left open in a subheading, a font left open in a locator; beside them "Zebras", which a
// document that ends early loses.
struct Unpaired {
    const char* entry; // levels joined by "|"
    const char* page;
};
const Unpaired kUnpaired[] = {
    {"Lone /f0close", "4"},
    {"Open|sub /f9font", "5"},
    {"Page", "/f9 6"},
};

// The window a conversion made apart from the main window reports to.
class ConversionHost : public TarnIndex::IndexWindowHost {
public:
    TarnIndex::IndexSettings& Settings() override { return settings; }
    TarnIndex::IndexViewHost& SectionGroups() override { return groups; }
    TarnIndex::IndexSettings settings;
    TarnIndex::IndexViewHost groups;
};

class AlternateFontsWindow : public MainWindowFixture {
protected:
    void Click(const char* tool) {
        window->Toolbars()->Click(window->Toolbars()->ToolByName(QLatin1String(tool)));
        QApplication::processEvents();
    }

    // Writes the records whole into the index file, codes as they stand.
    void WriteUnpaired(const QString& file, bool withZebras) {
        ASSERT_EQ(tests::WriteIndexFile(file,
                                        [&](TarnIndex::TNP7Recordset& grid) {
                                            qint32 number = 0;
                                            for (const Unpaired& r : kUnpaired)
                                                Whole(grid, ++number, r.entry, r.page);
                                            if (withZebras) Whole(grid, ++number, "Zebras", "9");
                                        }),
                  0);
    }
    static void Whole(TarnIndex::TNP7Recordset& grid, qint32 number, const char* entry,
                      const char* page) {
        grid.WriteWholeRecord(true, number, TarnIndex::JoinEntry(Q(entry).split(u'|')), Q(page),
                              false, 0, Q("ABC"), Q("ABC"), QVariant(), QVariant());
    }

    // The version-6 record table of a file at Path, holding the headings.
    static std::shared_ptr<FakeJetDatabase> VersionSix(const QString& path) {
        auto jet = std::make_shared<FakeJetDatabase>(path);
        jet->AddTable(Q("Index_Configuration"), {{Q("Data"), JetType::Memo, 0}});
        jet->AddRow(Q("Index_Configuration"), {JetValue::OfText(QString())});
        const QString table = Q("Tarn Index v60");
        jet->AddTable(table, {{Q("Page")},
                              {Q("Entry"), JetType::Memo, 0},
                              {Q("DateCreated"), JetType::DateTime, 8},
                              {Q("DateEdited"), JetType::DateTime, 8},
                              {Q("Owner")},
                              {Q("Editor")},
                              {Q("Deleted"), JetType::Boolean, 1},
                              {Q("Marked"), JetType::Boolean, 1}});
        const JetValue day =
            JetValue::OfDate(platform::ToDateSerial(QDateTime(QDate(2001, 2, 3), {})));
        for (const Unpaired& r : kUnpaired)
            jet->AddRow(table, {JetValue::OfText(Q(r.page)),
                                JetValue::OfText(Q(r.entry).replace(u'|', u'\t')), day, day,
                                JetValue::OfText(Q("AB")), JetValue::OfText(Q("ED")),
                                JetValue::OfBoolean(false), JetValue::Null()});
        return jet;
    }

    // An index in the older Jet format at Path, holding the headings.
    static std::shared_ptr<FakeJetDatabase> JetFormat(const QString& path) {
        auto jet = std::make_shared<FakeJetDatabase>(path);
        jet->AddTable(Q("Index_70"), {{Q("Record"), JetType::Long, 4},
                                      {Q("Entry"), JetType::Memo, 0},
                                      {Q("Page"), JetType::Text, 255},
                                      {Q("Sort Key"), JetType::Text, 255},
                                      {Q("Page Key"), JetType::Text, 255},
                                      {Q("Selected"), JetType::Boolean, 1},
                                      {Q("Label"), JetType::Integer, 2},
                                      {Q("Created"), JetType::DateTime, 8},
                                      {Q("Edited"), JetType::DateTime, 8},
                                      {Q("Creator"), JetType::Text, 3},
                                      {Q("Editor"), JetType::Text, 3},
                                      {Q("ID"), JetType::Long, 4}});
        qint32 number = 0;
        for (const Unpaired& r : kUnpaired) {
            ++number;
            jet->AddRow(Q("Index_70"), {JetValue::OfInteger(number),
                                        JetValue::OfText(Q(r.entry).replace(u'|', u'\t') + u'\t'),
                                        JetValue::OfText(Q(r.page)), JetValue::OfText(Q("key")),
                                        JetValue::OfText(Q("pkey")), JetValue::OfBoolean(false),
                                        JetValue::OfInteger(0), JetValue::Null(), JetValue::Null(),
                                        JetValue::OfText(Q("AB")), JetValue::OfText(Q("ED")),
                                        JetValue::OfInteger(number)});
        }
        return jet;
    }

    // A new index file at Path holding Records ("Main|Sub" and the locator) as typing stores
    // them, which this program's revision has keyed.
    QString NewIndex(const char* name,
                     std::initializer_list<std::pair<const char*, const char*>> records) {
        const QString file = home.File(Q(name));
        TarnIndex::TNP7DB maker;
        qint32 error = 0;
        EXPECT_TRUE(maker.CreateIndexDatabase(file, error)) << error;
        tests::WriteIndexFile(file, [&](TarnIndex::TNP7Recordset& grid) {
            for (const auto& [entry, page] : records)
                grid.AddEntry(Q(entry).replace(u'|', u'\t'), Q(page));
        });
        tests::StoreProgramRevision(file);
        return file;
    }

    // Replace All in the find and replace dialog that Search > Replace opens: Find text is
    // replaced by With as typed, wherever it is; Count replacements are reported.
    void ReplaceAll(const char* find, const char* with, int count) {
        Click("miReplace");
        TarnIndex::frmFind& dialog = window->FindDialog();
        ASSERT_TRUE(dialog.ReplaceCtrl()->isVisible());
        for (auto [box, text] : {std::pair{dialog.FindCtrl()->Line(0)->TextBox(), find},
                                 std::pair{dialog.ReplaceCtrl()->Line(0)->TextBox(), with}}) {
            box->selectAll();
            QTest::keyClicks(box, Q(text));
        }
        QTest::mouseClick(dialog.cmdFind(), Qt::LeftButton);
        prompts.ExpectMessage();
        QTest::mouseClick(dialog.cmdReplaceAll(), Qt::LeftButton);
        ASSERT_FALSE(prompts.Messages().empty());
        EXPECT_EQ(prompts.Messages().back().prompt,
                  QString::number(count) + Q(" replacements were made."));
        QTest::mouseClick(dialog.cmdClose(), Qt::LeftButton);
        QApplication::processEvents();
    }

    // The stored heading levels and locators of File whose fonts are not paired: a font ("/f1"
    // to "/f9") opened while another is open or left open at the end, or a close ("/f0") with
    // none open.
    static QStringList UnpairedInStore(const QString& file) {
        const QString stored = QString::fromStdString(
            tests::SqliteDump(file, Q("SELECT Entry || char(9) || Page FROM Index_70")));
        EXPECT_TRUE(stored.contains(Q("Zebras"))) << stored.toStdString();
        static const QRegularExpression code(Q("/f([0-9])"));
        static const QRegularExpression ends(Q("[\t\n]"));
        QStringList unpaired;
        for (const QString& text : stored.split(ends)) {
            bool open = false;
            bool paired = true;
            for (auto codes = code.globalMatch(text); codes.hasNext();) {
                const bool close = codes.next().captured(1) == u"0";
                paired = paired && open == close;
                open = !close;
            }
            if (!paired || open) unpaired << text;
        }
        return unpaired;
    }

    // Index > Generate in the window, and the finished index it wrote.
    QByteArray Generate() {
        window->IndexConfig().IndexHasChanged = true;
        Click("miGenerate");
        EXPECT_FALSE(window->IndexConfig().IndexHasChanged);
        return tests::FileBytes(TarnIndex::IndexMenu::OutputFilePath());
    }
};

// Merge, paste, Replace All, the conversions of version-6 and older Jet-format indexes, and Save
// As of the grouped records each store the headings with their fonts paired, and the finished
// index holds every heading, "Zebras" too, and both readers read it whole.
TEST_F(AlternateFontsWindow, EveryWayInPairsTheFontsOfTheFinishedIndex) {
    TARN_REQUIRE_WORD_PROCESSOR(soffice);
    const QString unpaired = home.File(Q("Unpaired.tr7"));
    {
        TarnIndex::TNP7DB maker;
        qint32 error = 0;
        ASSERT_TRUE(maker.CreateIndexDatabase(unpaired, error)) << error;
    }
    WriteUnpaired(unpaired, false);
    AddRecords({{"Zebras", "9"}});

    const struct {
        const char* way;
        std::function<QString()> run; // the index the window then generates
    } ways[] = {
        {"merge",
         [&] {
             Start({path});
             window->ConnectFileMenu();
             // The dialog's choice: how many files, their folder, their names.
             prompts.ExpectOpenFile(Q("1\t") + home.Path() + Q("\tUnpaired.tr7"));
             Click("miMerge");
             return path;
         }},
        {"version-6 conversion",
         [&] {
             QString file = home.File(Q("Six.trx"));
             ConversionHost host;
             TarnIndex::TNP7DB db;
             auto sorting = std::make_shared<Galley::Sorting>();
             auto locators = std::make_shared<Galley::cLocators>();
             locators->SetSorting(sorting);
             db.SetSortingObj(sorting, locators);
             const auto jet = VersionSix(file);
             EXPECT_TRUE(TarnIndex::ConvertV6Index(
                 host, db, [&](const QString&) { return jet; }, file, false, [] { return false; }));
             tests::WriteIndexFile(
                 file, [&](TarnIndex::TNP7Recordset& grid) { Whole(grid, 10, "Zebras", "9"); });
             return file;
         }},
        {"Jet-format conversion",
         [&] {
             const QString source = home.File(Q("Windows.tr7"));
             QFile(source).open(QIODevice::WriteOnly);
             const QString target = TarnIndex::ConvertedIndexName(source);
             QString error;
             EXPECT_TRUE(TarnIndex::ConvertJetIndex(
                 source, target, error, [&](const QString& file) { return JetFormat(file); }))
                 << error.toStdString();
             tests::WriteIndexFile(
                 target, [&](TarnIndex::TNP7Recordset& grid) { Whole(grid, 10, "Zebras", "9"); });
             return target;
         }},
        {"paste",
         [&] {
             // Copied from the index that holds them unpaired, as they stand there.
             const QString copied = home.File(Q("Copied.tr7"));
             QFile::copy(unpaired, copied);
             tests::StoreProgramRevision(copied);
             Start({copied});
             Click("miSelectAll");
             Click("miCopy");
             const QByteArray clip = tests::FileBytes(window->Grid()->ClipboardFileName());
             EXPECT_TRUE(clip.contains("Lone /f0close")) << clip.toStdString();
             window.reset();
             const QString pasted = NewIndex("Pasted.tr7", {{"Zebras", "9"}});
             Start({pasted});
             Click("miPaste");
             return pasted;
         }},
        {"Replace All",
         [&] {
             // The replacement typed holds the codes: a close with no font open, and a font
             // left open in a subheading and in a locator.
             // The found text is in small letters, so a replacement that keeps its case stays
             // so too.
             const QString replaced = NewIndex("Replaced.tr7", {{"Lone qqclose", "4"},
                                                                {"Open|sub rrfont", "5"},
                                                                {"Page", "rr6"},
                                                                {"Zebras", "9"}});
             Start({replaced});
             ReplaceAll("qq", "/f0", 1);
             ReplaceAll("rr", "/f9", 2);
             return replaced;
         }},
        {"grouped Save As",
         [&] {
             const QString whole = home.File(Q("Whole.tr7"));
             QFile::copy(unpaired, whole);
             tests::WriteIndexFile(
                 whole, [&](TarnIndex::TNP7Recordset& grid) { Whole(grid, 10, "Zebras", "9"); });
             tests::StoreProgramRevision(whole);
             Start({whole});
             window->ConnectFileMenu();
             qint32 error = 0;
             EXPECT_TRUE(TarnIndex::App::OpenDB()->GroupOnSQL(Q("Record > 0"), error)) << error;
             const QString saved = home.File(Q("Grouped.tr7"));
             tests::ScriptedDialogs dialogs;
             dialogs.Expect([](QDialog& dialog) {
                 dynamic_cast<TarnIndex::frmImportIndexOptions&>(dialog).cmdOK()->click();
             });
             prompts.ExpectMessage(platform::vbYes);
             prompts.ExpectSaveFile(saved);
             Click("miSaveAs");
             EXPECT_EQ(TarnIndex::App::OpenDB()->FullPath(), saved);
             return saved;
         }},
    };
    // The finished index of each way; the word processor then reads them all in one run.
    QList<QByteArray> rtfs;
    for (const auto& way : ways) {
        SCOPED_TRACE(way.way);
        window.reset();
        const QString file = way.run();
        if (!window) {
            tests::StoreProgramRevision(file);
            Start({file});
        }
        ASSERT_EQ(TarnIndex::App::OpenDB()->FullPath(), file);
        const QStringList unpaired = UnpairedInStore(file);
        EXPECT_TRUE(unpaired.isEmpty()) << unpaired.join(u'\n').toStdString();
        rtfs << Generate();
        EXPECT_EQ(tests::CheckRtf(rtfs.back()), QString());
    }
    const std::vector<tests::ReadBack> reads = tests::ReadAllWithWordProcessor(soffice, rtfs);
    ASSERT_EQ(reads.size(), std::size(ways));
    for (size_t i = 0; i < reads.size(); ++i) {
        SCOPED_TRACE(ways[i].way);
        const tests::ReadBack& read = reads[i];
        ASSERT_TRUE(read.problem.isEmpty()) << read.problem.toStdString();
        QStringList lines = read.text.split(u'\n', Qt::SkipEmptyParts);
        for (QString& line : lines)
            line = line.simplified();
        EXPECT_TRUE(lines.contains(Q("Lone close, 4"))) << read.text.toStdString();
        EXPECT_TRUE(lines.contains(Q("Open, sub font, 5"))) << read.text.toStdString();
        EXPECT_TRUE(lines.contains(Q("Page, 6"))) << read.text.toStdString();
        EXPECT_TRUE(lines.contains(Q("Zebras, 9"))) << read.text.toStdString();
    }
}

} // namespace
