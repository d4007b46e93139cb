#include "app/config/PreferenceStore.h"
#include "app/files/FileDialogModel.h"
#include "app/files/ui/FileDialogPrompts.h"
#include "app/files/ui/FolderTree.h"
#include "app/files/ui/frmFilesDialog.h"
#include "app/frame/FilesDialogs.h"
#include "tests/app/files/FileFolderFixture.h"
#include "tests/support/ScriptedDialogs.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileSystemModel>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using namespace TarnIndex;

QStringList Items(const QListWidget* list) {
    QStringList items;
    for (int row = 0; row < list->count(); ++row)
        items << list->item(row)->text();
    return items;
}

// The real file dialog, answered by keys through the wrappers.
class FrmFilesDialogTest : public tests::FileFolderFixture {
protected:
    void SetUp() override {
        FileFolderFixture::SetUp();
        for (const char* name : {"a.tr7", "B.TR7", ".hidden.tr7", "notes.txt", "Sub/x.tr7"})
            Make(QString::fromUtf8(name));
        previous = platform::SetPromptHandler(std::make_shared<FileDialogPrompts>());
    }
    void TearDown() override {
        platform::SetPromptHandler(previous);
        FileFolderFixture::TearDown();
    }

    QString Open(qint32 flags = 4124) {
        return FilesDialogs::ShowOpenFileDialog(
            QStringLiteral("Open Index"), flags, QStringLiteral("tr7"), root, {},
            QStringLiteral("Tarn Index v7.0:*.tr7\tAll Files:*.*"), 1, -1, {}, 0, 0, {},
            QStringLiteral("Open"));
    }

    std::shared_ptr<platform::PromptHandler> previous;
    tests::ScriptedDialogs dialogs;
};

TEST_F(FrmFilesDialogTest, OpensTheFileChosenByKeys) {
    dialogs.Expect([&](QDialog& shown) {
        auto& dialog = dynamic_cast<frmFilesDialog&>(shown);
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Open Index"));
        EXPECT_EQ(dialog.cmdOK()->text(), QStringLiteral("Open"));
        EXPECT_EQ(Items(dialog.lstFiles(0)), QStringList({"a.tr7", "B.TR7"}));
        EXPECT_EQ(dialog.lstFolder()->Folder(), root);
        EXPECT_FALSE(dialog.txtFilename()->isEnabled());
        EXPECT_FALSE(dialog.lstFiles(1)->isVisible());
        QTest::keyClick(dialog.lstFiles(0), Qt::Key_Down);
        QTest::keyClick(dialog.lstFiles(0), Qt::Key_Down);
        EXPECT_EQ(dialog.txtFilename()->text(), QStringLiteral("B.TR7"));
        QTest::keyClick(dialog.lstFiles(0), Qt::Key_Return);
    });
    EXPECT_EQ(Open(), root + QStringLiteral("/B.TR7"));
    EXPECT_EQ(FilesDialogs::RememberedFolder(), root);

    // The next use opens in the remembered folder; Esc cancels.
    dialogs.Expect([&](QDialog& shown) {
        auto& dialog = dynamic_cast<frmFilesDialog&>(shown);
        dialog.cboFileType()->setCurrentIndex(1);
        emit dialog.cboFileType()->activated(1);
        EXPECT_EQ(Items(dialog.lstFiles(0)), QStringList({"a.tr7", "B.TR7", "notes.txt"}));
        QTest::keyClick(&dialog, Qt::Key_Escape);
    });
    EXPECT_EQ(Open(), QString());
    // So does the title bar's close button, after a file was chosen.
    dialogs.Expect([&](QDialog& shown) {
        auto& dialog = dynamic_cast<frmFilesDialog&>(shown);
        QTest::keyClick(dialog.lstFiles(0), Qt::Key_Down);
        EXPECT_EQ(dialog.txtFilename()->text(), QStringLiteral("a.tr7"));
        dialog.close();
    });
    EXPECT_EQ(Open(), QString());
}

TEST_F(FrmFilesDialogTest, OpensSeveralFiles) {
    dialogs.Expect([&](QDialog& shown) {
        auto& dialog = dynamic_cast<frmFilesDialog&>(shown);
        QListWidget* list = dialog.lstFiles(1);
        EXPECT_TRUE(list->isVisible());
        QTest::keyClick(list, Qt::Key_Down);
        QTest::keyClick(list, Qt::Key_Down, Qt::ShiftModifier);
        EXPECT_EQ(dialog.txtFilename()->text(), QStringLiteral("a.tr7; B.TR7"));
        QTest::keyClick(list, Qt::Key_Return);
    });
    EXPECT_EQ(Open(4636), "2\t" + root + "\ta.tr7; B.TR7");
}

TEST_F(FrmFilesDialogTest, SavesATypedNameWithTheDefaultExtension) {
    dialogs.Expect([&](QDialog& shown) {
        auto& dialog = dynamic_cast<frmFilesDialog&>(shown);
        EXPECT_TRUE(dialog.txtFilename()->isEnabled());
        EXPECT_EQ(dialog.txtFilename()->text(), QStringLiteral("Untitled"));
        dialog.txtFilename()->selectAll();
        QTest::keyClicks(dialog.txtFilename(), QStringLiteral("Report"));
        QTest::keyClick(dialog.txtFilename(), Qt::Key_Return);
    });
    EXPECT_EQ(FilesDialogs::ShowSaveFileDialog(QStringLiteral("Save"), 30, QStringLiteral("tr7"),
                                               root, QStringLiteral("Untitled"),
                                               QStringLiteral("Tarn Index v7.0:*.tr7"), -1, {}, 0,
                                               0, {}, QStringLiteral("Save")),
              root + QStringLiteral("/Report.tr7"));
}

TEST_F(FrmFilesDialogTest, PreviousLocationsFollowTheMouse) {
    ProgramPreferences().RecentDirectories = "Home::" + root + "/Tarn Index/\tSub::" + root +
                                             "/Sub" + QStringLiteral("\t::").repeated(8);
    dialogs.Expect([&](QDialog& shown) {
        auto& dialog = dynamic_cast<frmFilesDialog&>(shown);
        QLabel* sub = dialog.lblPrevLoc(1);
        EXPECT_EQ(sub->text(), QStringLiteral("Sub"));
        QEvent enter(QEvent::Enter);
        QApplication::sendEvent(sub, &enter);
        EXPECT_EQ(dialog.windowTitle(), root + QStringLiteral("/Sub"));
        EXPECT_TRUE(sub->font().underline());
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(sub, &leave);
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Open Index"));
        EXPECT_FALSE(sub->font().underline());

        QTest::mouseClick(sub, Qt::LeftButton);
        EXPECT_EQ(Items(dialog.lstFiles(0)), QStringList({"x.tr7"}));
        QTest::keyClick(dialog.lstFiles(0), Qt::Key_Down);
        QTest::keyClick(dialog.lstFiles(0), Qt::Key_Return);
    });
    EXPECT_EQ(Open(), root + QStringLiteral("/Sub/x.tr7"));
}

// The folder tree says where the dialog stands: the shown folder is its current item, in view
// once the folders above it have loaded, under its open ancestors, with no ".." entry and no
// hidden folder; moving in the tree moves the dialog, and the drive list holds the home folder
// and "/" as drives. The home folder is the test's folder, so its drive's rows are the test's:
// the shown folder four levels down, forty folders listed before it at every level.
TEST_F(FrmFilesDialogTest, TheFolderTreeShowsWhereTheDialogStands) {
    const struct Home {
        explicit Home(const QString& folder) { qputenv("HOME", folder.toLocal8Bit()); }
        ~Home() { qputenv("HOME", saved); }
        QByteArray saved = qgetenv("HOME");
    } home(root);
    const QStringList levels = {QStringLiteral("Sub"), QStringLiteral("Deeper"),
                                QStringLiteral("Third"), QStringLiteral("Fourth")};
    QString level = root;
    for (const QString& name : levels) {
        for (int sibling = 1; sibling <= 40; ++sibling)
            ASSERT_TRUE(QDir(level).mkpath(QStringLiteral("Aside%1").arg(sibling, 2, 10, u'0')));
        level += u'/' + name;
    }
    const QString shownFolder = level;
    Make(QStringLiteral("Sub/Deeper/Third/Fourth/y.tr7"));
    Make(QStringLiteral("Sub/Deeper/Third/w.tr7"));
    Make(QStringLiteral(".dot/z.tr7"));
    dialogs.Expect([&](QDialog& shown) {
        auto& dialog = dynamic_cast<frmFilesDialog&>(shown);
        FolderTree* tree = dialog.lstFolder();
        const auto* folders = static_cast<const QFileSystemModel*>(tree->model());
        EXPECT_EQ(tree->Folder(), shownFolder);
        EXPECT_EQ(dialog.lstDrive()->currentText(), root);
        for (const QString& drive : {QStringLiteral("/"), QDir::homePath()})
            EXPECT_GE(dialog.lstDrive()->findText(drive), 0) << drive.toStdString();
        // Every level above the shown folder lists its folders, sorted, a hidden one left out:
        // forty before the way down, and the index folder at the top after it.
        EXPECT_EQ(folders->filePath(tree->currentIndex()), shownFolder);
        EXPECT_EQ(tree->rootIndex(), folders->index(root));
        QString above = root;
        for (const QString& name : levels) {
            const int rows = above == root ? 42 : 41;
            EXPECT_TRUE(QTest::qWaitFor(
                [&] { return folders->rowCount(folders->index(above)) == rows; }, 10000))
                << above.toStdString();
            if (above != root)
                EXPECT_TRUE(tree->isExpanded(folders->index(above))) << above.toStdString();
            above += u'/' + name;
            EXPECT_TRUE(QTest::qWaitFor([&] { return folders->index(above).row() == 40; }, 10000))
                << above.toStdString();
            const QModelIndex level = folders->index(above).parent();
            for (int row = 0; row < folders->rowCount(level); ++row) {
                const QString listed = folders->index(row, 0, level).data().toString();
                EXPECT_NE(listed, QStringLiteral(".dot"));
                EXPECT_NE(listed, QStringLiteral(".."));
            }
        }
        // The shown folder stays current and comes into view.
        EXPECT_EQ(folders->filePath(tree->currentIndex()), shownFolder);
        EXPECT_TRUE(QTest::qWaitFor(
            [&] {
                return tree->viewport()->rect().contains(
                    tree->visualRect(tree->currentIndex()).center());
            },
            5000));
        EXPECT_EQ(Items(dialog.lstFiles(0)), QStringList({"y.tr7"}));

        // Up to the parent by keys: its files show.
        tree->setFocus();
        QTest::keyClick(tree, Qt::Key_Left);
        EXPECT_EQ(tree->Folder(), root + QStringLiteral("/Sub/Deeper/Third"));
        EXPECT_EQ(Items(dialog.lstFiles(0)), QStringList({"w.tr7"}));
        QTest::keyClick(dialog.lstFiles(0), Qt::Key_Down);
        QTest::keyClick(dialog.lstFiles(0), Qt::Key_Return);
    });
    EXPECT_EQ(FilesDialogs::ShowOpenFileDialog(
                  QStringLiteral("Open Index"), 4124, QStringLiteral("tr7"), shownFolder, {},
                  QStringLiteral("Tarn Index v7.0:*.tr7\tAll Files:*.*"), 1, -1, {}, 0, 0, {},
                  QStringLiteral("Open")),
              root + QStringLiteral("/Sub/Deeper/Third/w.tr7"));
}

} // namespace
