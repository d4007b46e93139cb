// The views kept up to date by the running program: after an import into a new index, a filter
// that matches nothing, a switch of index from the recent files and a restart, the grid, the
// formatted index and the toolbars show what the index and the program hold.
#include "app/files/ui/frmImporting.h"
#include "app/search/ui/frmFilter.h"
#include "tests/app/main/ProgramFixture.h"

#include <QCheckBox>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>

namespace tests {
namespace {

class Refresh : public ProgramFixture {
protected:
    // The grid's picture of one row, its row head and cells, as the user sees it.
    QImage Row(int row) {
        Ledger::Ledger& grid = *window->Grid();
        const QImage shown = grid.picGrid()->grab().toImage();
        const qreal ratio = shown.devicePixelRatio();
        const QRect place(0, grid.HeadHeight() + (row - 1) * grid.RowHeight(),
                          grid.picGrid()->width(), grid.RowHeight());
        return shown.copy(QRect(place.topLeft() * ratio, place.size() * ratio));
    }
    // The row head and the end of the first cell, where no text reaches: how the row is marked.
    QImage Marks(int row) {
        const QImage picture = Row(row);
        Ledger::Ledger& grid = *window->Grid();
        return picture.copy(0, 0, grid.HeadWidth() + 2, picture.height());
    }
    // The cells of a row without its row head: what the row shows of a record.
    QImage Cells(int row) {
        const QImage picture = Row(row);
        const int head = window->Grid()->HeadWidth() + 2;
        return picture.copy(head, 0, picture.width() - head, picture.height());
    }
    // Whether a picture holds text: dark pixels, which no fill or grid line of the grid has.
    static bool ShowsText(const QImage& picture) {
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                if (qGray(picture.pixel(x, y)) < 60) return true;
        return false;
    }
    // Clicks a cell of a grid row as the user does.
    void ClickRow(int row) {
        Ledger::Ledger& grid = *window->Grid();
        QTest::mouseClick(
            grid.picGrid(), Qt::LeftButton, {},
            QPoint(grid.HeadWidth() + 20,
                   grid.HeadHeight() + (row - 1) * grid.RowHeight() + grid.RowHeight() / 2));
        QApplication::processEvents();
    }
    void WriteFile(const QString& file, const QByteArray& text) {
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(text);
    }
};

// File > Import with no index open makes a new index; its records show in the formatted index
// at once, and the grid marks the row the indexer clicks, and no other.
TEST_F(Refresh, AnImportIntoANewIndexShowsItsRecordsAtOnce) {
    Run();
    const QString file = home.File(QStringLiteral("Wrens.txttarn7"));
    WriteFile(file, "Main\tSub1\tPage\r\nWrens\tnests\t4\r\nOwls\t\t9\r\nHerons\t\t2\r\n");
    ScriptedDialogs dialogs;
    dialogs.Expect([](QDialog& dialog) {
        auto& run = dynamic_cast<TarnIndex::frmImporting&>(dialog);
        while (run.cmdCancel()->text() != QStringLiteral("&OK"))
            QApplication::processEvents();
        run.cmdCancel()->click();
    });
    prompts.ExpectOpenFile(file);
    prompts.ExpectSaveFile(home.File(QStringLiteral("Wrens.tr7")));
    Click("miImport");
    ASSERT_TRUE(window->mDB()->IsOpen());
    EXPECT_EQ(ShownLines().join(u'\n').toStdString(), "Herons, 2\nOwls, 9\nWrens, nests, 4");

    ClickRow(2);
    EXPECT_EQ(window->Grid()->RowBookmark(), 2);
    EXPECT_NE(Marks(2), Marks(1));
    EXPECT_EQ(Marks(1), Marks(3)) << "the first row is still marked";
}

// A filter that matches no record leaves the grid with no record row: the first row shows
// nothing of the records that the view no longer holds.
TEST_F(Refresh, AFilterMatchingNothingEmptiesTheGrid) {
    AddAnimals();
    RunOnIndex();
    ASSERT_TRUE(ShowsText(Cells(1)));
    ScriptedDialogs dialogs;
    dialogs.Expect([](QDialog& dialog) {
        auto* creator = dialog.findChild<QCheckBox*>(QStringLiteral("chkFilterOnCreator"));
        ASSERT_NE(creator, nullptr);
        creator->setChecked(true);
        auto* initials = dialog.findChild<QLineEdit*>(QStringLiteral("txtCreator"));
        ASSERT_NE(initials, nullptr);
        initials->setText(QStringLiteral("ZZZ"));
        dialog.findChild<QPushButton*>(QStringLiteral("cmdOK"))->click();
    });
    Click("miFiltered");
    EXPECT_EQ(TarnIndex::App::GridRS()->RecordCount(), 0);
    EXPECT_EQ(ShownLines(), QStringList());
    EXPECT_FALSE(ShowsText(Cells(1))) << "the first row still shows a record";
    EXPECT_EQ(window->Grid()->FirstRowBookmark(), 0);
}

// Opening an index from the recent files: the toolbar's Undo and Redo are enabled as the Edit
// menu's items are.
TEST_F(Refresh, UndoButtonsFollowTheEditMenuAfterARecentFileOpens) {
    AddAnimals();
    const QString other = home.File(QStringLiteral("Fish.tr7"));
    {
        TarnIndex::TNP7DB maker;
        qint32 error = 0;
        ASSERT_TRUE(maker.CreateIndexDatabase(other, error)) << error;
    }
    ASSERT_EQ(WriteIndexFile(other,
                             [](TarnIndex::TNP7Recordset& grid) {
                                 grid.AddEntry(QStringLiteral("Carp"), QStringLiteral("2"));
                             }),
              0);
    ASSERT_TRUE(StoreProgramRevision(other));
    RunOnIndex();
    TypeRow({QStringLiteral("Bats"), QString(), QStringLiteral("6")});
    prompts.ExpectOpenFile(other);
    Click("miOpen");
    ASSERT_EQ(window->mDB()->FullPath(), other);
    Click("miRecent2");
    ASSERT_EQ(window->mDB()->FullPath(), path);

    platform::CommandBars& bars = *window->Toolbars();
    for (const char* tool : {"miUndo", "miRedo"}) {
        platform::Tool* item =
            bars.BandByName(QStringLiteral("EditBand")).FindTool(QLatin1String(tool));
        platform::Tool* button =
            bars.BandByName(QStringLiteral("tbStandard")).FindTool(QLatin1String(tool));
        ASSERT_TRUE(item && button) << tool;
        EXPECT_EQ(button->Enabled(), item->Enabled())
            << tool << " " << item->Caption().toStdString();
    }
}

// After File > Exit and a new start the toolbars stand where they stood, in their order, the
// Standard toolbar as wide as before.
TEST_F(Refresh, ToolbarsComeBackInTheirPlacesAfterARestart) {
    AddAnimals();
    RunOnIndex();
    const QStringList before = ToolbarOrder();
    ASSERT_GT(before.size(), 2);
    const auto standardWidth = [this] {
        return window->findChild<QToolBar*>(QStringLiteral("tbStandard"))->width();
    };
    const int width = standardWidth();
    Exit();
    Run({path});
    EXPECT_EQ(ToolbarOrder(), before);
    EXPECT_GE(standardWidth(), width);
}

} // namespace
} // namespace tests
