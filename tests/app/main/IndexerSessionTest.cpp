// An indexer's session through the real main window, offscreen: a new index, twenty entries
// typed into the grid, the formatted index read line by line, Undo and Redo, Replace All, the
// three views, the generated RTF read back by an independent reader, an export imported into a
// new index, and the whole kept over an exit and a restart.
#include "app/files/ui/frmExportOptions.h"
#include "app/files/ui/frmImporting.h"
#include "app/files/ui/IndexMenu.h"
#include "app/search/ui/frmFind.h"
#include "controls/findreplace/TarnFindControl.h"
#include "controls/findreplace/TarnReplaceCtrl.h"
#include "tests/app/main/ProgramFixture.h"
#include "tests/app/main/TipCloser.h"
#include "tests/support/RtfChecker.h"
#include "tests/support/WordProcessor.h"

#include <QComboBox>
#include <QFileInfo>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>

namespace tests {
namespace {

// Main heading, subheading and locator of each entry, in the order the indexer types them.
const char* const kEntries[][3] = {
    {"Birds", "migration", "12-15"},
    {"Birds", "nesting", "20"},
    {"Birds", "song", "xii"},
    {"Cats", "wild", "7"},
    {"Cats", "domestic", "3"},
    {"Dogs", "training of", "45-47"},
    {"Dogs", "breeds", "50"},
    {"Dogs", "", "9"},
    {"Eagles", "", "33"},
    {"Eagles", "golden", "34-36"},
    {"Fish", "freshwater", "60"},
    {"Fish", "marine", "61-64"},
    {"Hounds", "", "see Dogs"},
    {"Felines", "", "see Cats"},
    {"Pets", "", "see also Cats"},
    {"Pets", "", "see also Dogs"},
    {"Horses", "racing", "70"},
    {"Horses", "", "iv"},
    {"Owls", "barn", "80"},
    {"Wolves", "", "90-92"},
};

// The formatted index of the twenty entries, line by line (a subheading's line indented by two
// spaces): main headings with their locators or cross-references, subheadings below them,
// ranges joined by an en dash, a lone subheading run into its main heading's line, the two
// "see also" references of a heading merged.
const QStringList kIndex = {
    QStringLiteral(u"Birds"),
    QStringLiteral(u"  migration, 12–15"),
    QStringLiteral(u"  nesting, 20"),
    QStringLiteral(u"  song, xii"),
    QStringLiteral(u"Cats"),
    QStringLiteral(u"  domestic, 3"),
    QStringLiteral(u"  wild, 7"),
    QStringLiteral(u"Dogs, 9"),
    QStringLiteral(u"  breeds, 50"),
    QStringLiteral(u"  training of, 45–47"),
    QStringLiteral(u"Eagles, 33"),
    QStringLiteral(u"  golden, 34–36"),
    QStringLiteral(u"Felines. see Cats"),
    QStringLiteral(u"Fish"),
    QStringLiteral(u"  freshwater, 60"),
    QStringLiteral(u"  marine, 61–64"),
    QStringLiteral(u"Horses, iv"),
    QStringLiteral(u"  racing, 70"),
    QStringLiteral(u"Hounds. see Dogs"),
    QStringLiteral(u"Owls, barn, 80"),
    QStringLiteral(u"Pets. see also Cats; Dogs"),
    QStringLiteral(u"Wolves, 90–92"),
};

// The index after Replace All renamed the eagles to hawks: the heading and its subheading move
// to the new heading's place, before the horses.
QStringList Renamed() {
    QStringList lines = kIndex;
    const qsizetype eagles = lines.indexOf(QStringLiteral("Eagles, 33"));
    const QStringList moved = {QStringLiteral("Hawks, 33"), lines[eagles + 1]};
    lines.remove(eagles, 2);
    const qsizetype horses = lines.indexOf(QStringLiteral("Horses, iv"));
    lines.insert(horses, moved[1]);
    lines.insert(horses, moved[0]);
    return lines;
}
const QStringList kRenamed = Renamed();

class IndexerSession : public ProgramFixture {
protected:
    // The formatted index as the pane lays it out: each line's text without its codes, indented
    // by two spaces a level; and each line's band of the pane's picture checked for text drawn
    // on it, from further right the deeper its level.
    QStringList Index() {
        const QStringList texts = ShownLines();
        const Galley::GalleyState& state = window->Preview()->Engine().State();
        const QImage shown = window->Preview()->grab().toImage();
        const qreal ratio = shown.devicePixelRatio();
        // The text starts right of the pane's left border, the first dark column at the bottom.
        int border = 0;
        while (border < shown.width() && qGray(shown.pixel(border, shown.height() - 2)) > 100)
            ++border;
        QStringList lines;
        int left[2] = {-1, -1};
        for (qsizetype i = 0; i < texts.size(); ++i) {
            const Galley::LineRecord& line = state.mPreview.at(size_t(i + 1));
            lines << QString(2 * line.Level, u' ') + texts[i];
            const int top = int(line.TopY * ratio), bottom = int(line.BotY * ratio);
            if (bottom <= top || bottom > shown.height()) continue;
            // The first column, from the margin on, that differs from the line's background.
            const int background = qGray(shown.pixel(border + 2, (top + bottom) / 2));
            int x = -1;
            for (int px = border + 2; px < shown.width() && x < 0; ++px)
                for (int py = top; py < bottom; ++py)
                    if (std::abs(qGray(shown.pixel(px, py)) - background) > 80) {
                        x = px;
                        break;
                    }
            EXPECT_GE(x, 0) << "nothing drawn on line " << texts[i].toStdString();
            if (x >= 0 && line.Level < 2) {
                if (left[line.Level] < 0) left[line.Level] = x;
                EXPECT_LE(std::abs(x - left[line.Level]), 2 * ratio) << texts[i].toStdString();
            }
        }
        if (left[0] >= 0 && left[1] >= 0) EXPECT_GT(left[1], left[0] + 5 * ratio);
        return lines;
    }
    // The grid view's records as "main/locator", in the view's order.
    QStringList ViewOrder() {
        QStringList records;
        auto grid = TarnIndex::App::GridRS();
        for (grid->MoveFirst(); !grid->EOF_(); grid->MoveNext())
            records << grid->Entry().section(u'\t', 0, 0) + u'/' + grid->Page();
        return records;
    }
    // Runs the import window to its end and closes it with OK.
    static void FinishImport(QDialog& dialog) {
        auto& run = dynamic_cast<TarnIndex::frmImporting&>(dialog);
        while (run.cmdCancel()->text() != QStringLiteral("&OK"))
            QApplication::processEvents();
        run.cmdCancel()->click();
    }
    static std::string Text(const QStringList& lines) { return lines.join(u'\n').toStdString(); }
};

// A new index from File > New; twenty entries typed into the grid; the formatted index read;
// Undo and Redo of the last entry; Replace All; the three views; Generate; an export imported
// into a new index; Exit, a restart and the first index reopened from the recent files.
TEST_F(IndexerSession, AnIndexIsMadeCheckedGeneratedExchangedAndKept) {
    Run();
    const QString index = home.File(QStringLiteral("Animals.tr7"));
    prompts.ExpectSaveFile(index);
    Click("miNew");
    ASSERT_TRUE(window->mDB()->IsOpen());

    TipCloser tips;
    for (const auto& entry : kEntries)
        TypeRow({QString::fromUtf8(entry[0]), QString::fromUtf8(entry[1]),
                 QString::fromUtf8(entry[2])});
    ASSERT_EQ(TarnIndex::App::GridRS()->RecordCount(), 20);
    EXPECT_EQ(Text(Index()), Text(kIndex));

    // The last row was made in three steps, each undone and redone on its own: the new record
    // with the main heading and locator carried over from the row above, then its main heading,
    // then its locator.
    const QStringList withoutLast = kIndex.mid(0, kIndex.size() - 1);
    QStringList carried = withoutLast, renamedOnly = withoutLast;
    carried.insert(carried.indexOf(QStringLiteral("Owls, barn, 80")) + 1, QString());
    carried.replace(carried.indexOf(QStringLiteral("Owls, barn, 80")), QStringLiteral("Owls, 80"));
    carried.replace(carried.indexOf(QString()), QStringLiteral("  barn, 80"));
    renamedOnly << QStringLiteral("Wolves, 80");
    const std::vector<std::pair<const char*, QStringList>> steps = {
        {"Undo Edit Record", renamedOnly},
        {"Undo Edit Record", carried},
        {"Undo Append New Record", withoutLast},
    };
    for (const auto& [description, after] : steps) {
        EXPECT_EQ(UndoObj().NextUndoActionDescription().toStdString(), description);
        Click("miUndo");
        EXPECT_EQ(Text(Index()), Text(after));
    }
    EXPECT_EQ(TarnIndex::App::GridRS()->RecordCount(), 19);
    for (auto step = steps.rbegin() + 1; step != steps.rend(); ++step) {
        Click("miRedo");
        EXPECT_EQ(Text(Index()), Text(step->second));
    }
    Click("miRedo");
    EXPECT_EQ(TarnIndex::App::GridRS()->RecordCount(), 20);
    EXPECT_EQ(Text(Index()), Text(kIndex));

    // Replace All renames the eagles, in one step that one Undo takes back.
    Click("miReplace");
    TarnIndex::frmFind& find = window->FindDialog();
    ASSERT_TRUE(find.isVisible());
    QTest::keyClicks(find.FindCtrl()->Line(0)->TextBox(), QStringLiteral("Eagles"));
    QTest::keyClicks(find.ReplaceCtrl()->Line(0)->TextBox(), QStringLiteral("Hawks"));
    // Replace All acts once a search has shown its first hit.
    EXPECT_FALSE(find.cmdReplaceAll()->isEnabled());
    QTest::mouseClick(find.cmdFind(), Qt::LeftButton);
    ASSERT_TRUE(find.cmdReplaceAll()->isEnabled());
    prompts.ExpectMessage();
    QTest::mouseClick(find.cmdReplaceAll(), Qt::LeftButton);
    ASSERT_EQ(prompts.Messages().size(), 1u);
    EXPECT_EQ(prompts.Messages().back().prompt, QStringLiteral("2 replacements were made."));
    QTest::mouseClick(find.cmdClose(), Qt::LeftButton);
    EXPECT_EQ(Text(Index()), Text(kRenamed));
    Click("miUndo");
    EXPECT_EQ(Text(Index()), Text(kIndex));
    Click("miRedo");
    EXPECT_EQ(Text(Index()), Text(kRenamed));

    // The three views of the grid.
    Click("miAsEntered");
    QStringList entered;
    for (const auto& entry : kEntries)
        entered << QString::fromUtf8(entry[0]).replace(QStringLiteral("Eagles"),
                                                       QStringLiteral("Hawks")) +
                       u'/' + QString::fromUtf8(entry[2]);
    EXPECT_EQ(Text(ViewOrder()), Text(entered));
    // By page: roman numerals before arabic numbers, ranges by their first page, then the
    // cross-references.
    Click("miPageOrdered");
    EXPECT_EQ(Text(ViewOrder()),
              "Horses/iv\nBirds/xii\nCats/3\nCats/7\nDogs/9\nBirds/12-15\nBirds/20\nHawks/33\n"
              "Hawks/34-36\nDogs/45-47\nDogs/50\nFish/60\nFish/61-64\nHorses/70\nOwls/80\n"
              "Wolves/90-92\nFelines/see Cats\nPets/see also Cats\nHounds/see Dogs\n"
              "Pets/see also Dogs");
    // Sorted as the formatted index is.
    Click("miSorted");
    const QStringList sorted = ViewOrder();
    EXPECT_EQ(Text(sorted),
              "Birds/12-15\nBirds/20\nBirds/xii\nCats/3\nCats/7\nDogs/9\nDogs/50\nDogs/45-47\n"
              "Felines/see Cats\nFish/60\nFish/61-64\nHawks/33\nHawks/34-36\nHorses/iv\n"
              "Horses/70\nHounds/see Dogs\nOwls/80\nPets/see also Cats\nPets/see also Dogs\n"
              "Wolves/90-92");

    // The generated RTF is well formed and reads, in an independent reader, as the pane shows
    // the index.
    Click("miGenerate");
    const QString output = TarnIndex::IndexMenu::OutputFilePath();
    EXPECT_EQ(QFileInfo(output).fileName(), QStringLiteral("Animals.RTF"));
    const QByteArray rtf = FileBytes(output);
    ASSERT_FALSE(rtf.isEmpty());
    EXPECT_EQ(CheckRtf(rtf).toStdString(), "");
    {
        TARN_REQUIRE_WORD_PROCESSOR(program);
        const ReadBack read = ReadWithWordProcessor(program, rtf);
        ASSERT_TRUE(read.problem.isEmpty()) << read.problem.toStdString();
        QStringList paragraphs = read.text.split(u'\n', Qt::SkipEmptyParts);
        // Each letter's entries under the letter's own heading, as the index's section groups
        // set them out.
        QStringList expected;
        QChar letter;
        for (const QString& line : kRenamed) {
            if (!line.startsWith(u' ') && line.front() != letter) {
                letter = line.front();
                expected << QString(letter);
            }
            expected << line.trimmed();
        }
        for (QString& paragraph : paragraphs)
            paragraph = paragraph.trimmed();
        EXPECT_EQ(Text(paragraphs), Text(expected));
    }

    // Exported as the program's own text, then imported with no index open into a new one,
    // whose pane shows the records at once.
    const QString exported = home.File(QStringLiteral("Animals.txttarn7"));
    {
        ScriptedDialogs dialogs;
        dialogs.Expect([](QDialog& dialog) {
            auto& options = dynamic_cast<TarnIndex::frmExportOptions&>(dialog);
            options.cboOutputFormat()->setCurrentIndex(0);
            emit options.cboOutputFormat()->activated(0);
            options.cmdOK()->click();
        });
        prompts.ExpectSaveFile(exported);
        Click("miExport");
    }
    ASSERT_TRUE(QFileInfo::exists(exported));
    Click("miClose");
    ASSERT_FALSE(window->mDB()->IsOpen());
    const QString copy = home.File(QStringLiteral("Animals again.tr7"));
    {
        ScriptedDialogs dialogs;
        dialogs.Expect(FinishImport);
        prompts.ExpectOpenFile(exported);
        prompts.ExpectSaveFile(copy);
        Click("miImport");
    }
    ASSERT_TRUE(window->mDB()->IsOpen());
    EXPECT_EQ(window->mDB()->FullPath(), copy);
    EXPECT_EQ(TarnIndex::App::GridRS()->RecordCount(), 20);
    EXPECT_EQ(Text(Index()), Text(kRenamed));

    // Exit, start again and reopen the first index from the recent files: the toolbars stand in
    // their order, the index and its views as they were.
    const QStringList toolbars = ToolbarOrder();
    Exit();
    Run();
    EXPECT_EQ(ToolbarOrder(), toolbars);
    Click("miRecent2");
    ASSERT_TRUE(window->mDB()->IsOpen());
    EXPECT_EQ(window->mDB()->FullPath(), index);
    EXPECT_EQ(TarnIndex::App::GridRS()->RecordCount(), 20);
    EXPECT_EQ(Text(Index()), Text(kRenamed));
    EXPECT_EQ(Text(ViewOrder()), Text(sorted));
    EXPECT_EQ(prompts.Messages().size(), 1u);
}

} // namespace
} // namespace tests
