// The import command in the real main window, on the offscreen platform: with no index open it
// makes one, reads a file of the own text into it, is cancelled half-way, and one Undo removes
// every record it added; delimited text goes through the field-mapping dialog first.
#include "app/controls/GaugeControl.h"
#include "app/data/AppGlobals.h"
#include "app/data/Undo.h"
#include "app/files/ui/frmImport.h"
#include "app/files/ui/frmImporting.h"
#include "app/frame/ui/Toolbars.h"
#include "platform/commandbars/CommandBars.h"
#include "tests/app/main/MainWindowFixture.h"
#include "tests/support/ScriptedDialogs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {

// The bytes of a text literal, the NUL characters inside it included.
template <size_t N> QByteArray Bytes(const char (&text)[N]) {
    return QByteArray(text, N - 1);
}

class ImportWindow : public MainWindowFixture {
protected:
    void Click(const char* tool) {
        window->Toolbars()->Click(window->Toolbars()->ToolByName(QLatin1String(tool)));
        QApplication::processEvents();
    }
    qint64 Records() {
        auto grid = TarnIndex::App::GridRS();
        return grid ? grid->RecordCount() : -1;
    }
    // Clicks Cancel of the import window once its gauge has reached Lines.
    void CancelOnceRead(QTimer& clicker, float Lines) {
        QObject::connect(&clicker, &QTimer::timeout, [&clicker, Lines] {
            for (QWidget* widget : QApplication::topLevelWidgets()) {
                auto* run = qobject_cast<TarnIndex::frmImporting*>(widget);
                if (!run || run->Progress()->Value() < Lines) continue;
                clicker.stop();
                run->cmdCancel()->click();
            }
        });
        clicker.start(0);
    }
};

TEST_F(ImportWindow, ImportIntoANewIndexCancelledHalfWayIsUndoneInOneStep) {
    Start({});
    window->ConnectFileMenu();
    ASSERT_FALSE(TarnIndex::App::OpenDB());
    const QString file = home.File(QStringLiteral("Wrens.txttarn7"));
    {
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write("Main\tSub1\tPage\r\n");
        for (int i = 1; i <= 60; ++i)
            out.write("Wren " + QByteArray::number(i) + "\tnests\t" + QByteArray::number(i) +
                      "\r\n");
    }
    const QString index = home.File(QStringLiteral("Wrens.tr7"));

    tests::ScriptedDialogs dialogs;
    QTimer clicker;
    QString notice;
    dialogs.Expect([&](QDialog& dialog) {
        auto& run = dynamic_cast<TarnIndex::frmImporting&>(dialog);
        notice = run.Notice();
        run.cmdCancel()->click();
    });
    CancelOnceRead(clicker, 20);
    prompts.ExpectOpenFile(file);
    prompts.ExpectSaveFile(index);
    Click("miImport");

    ASSERT_TRUE(TarnIndex::App::OpenDB());
    EXPECT_EQ(TarnIndex::App::OpenDB()->FullPath(), index);
    ASSERT_EQ(prompts.SaveRequests().size(), 1u);
    EXPECT_EQ(prompts.SaveRequests()[0].title,
              QStringLiteral("Please specify a name for the new index"));
    EXPECT_EQ(prompts.SaveRequests()[0].fileName, QStringLiteral("Wrens"));
    EXPECT_TRUE(notice.startsWith(QStringLiteral("Import was canceled by the user.")));
    const qint64 kept = Records();
    EXPECT_GE(kept, 19);
    EXPECT_LT(kept, 60);
    EXPECT_TRUE(window->Grid()->isVisible());

    TarnIndex::App::UndoObject().Undo_();
    EXPECT_EQ(Records(), 0);
    EXPECT_TRUE(prompts.Messages().empty());
}

// Delimited text: the field mapping is worked by keys and mouse before the run.
TEST_F(ImportWindow, ANewIndexTakesTheMappedRecordsUntilCancelAndUndoRemovesThem) {
    Start({});
    window->ConnectFileMenu();
    ASSERT_FALSE(TarnIndex::App::OpenDB());

    const int lines = 60;
    QByteArray csv = "\"Main\",\"Sub1\",\"Page\"\r\n";
    for (int i = 1; i <= lines; ++i)
        csv += "\"Wren \"\"" + QByteArray::number(i) + "\"\"\",\"song, call\",\"" +
               QByteArray::number(i) + "\"\r\n";
    const QString file = home.File(QStringLiteral("Wrens.csv"));
    {
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(csv);
    }
    prompts.ExpectOpenFile(file);
    prompts.ExpectSaveFile(home.File(QStringLiteral("Wrens.tr7")));

    tests::ScriptedDialogs dialogs;
    dialogs.Expect([](QDialog& shown) {
        auto& mapping = dynamic_cast<TarnIndex::frmImport&>(shown);
        EXPECT_EQ(mapping.cboDelimiter()->currentText(), QStringLiteral(","));
        EXPECT_TRUE(mapping.chkHasQuotes()->isChecked());
        EXPECT_TRUE(mapping.chkHasFieldNames()->isChecked());
        // The locator moved off and back by keys; OK by mouse.
        mapping.cboPage()->setFocus();
        QTest::keyClick(mapping.cboPage(), Qt::Key_Up);
        EXPECT_EQ(mapping.PageListIndex(), 2);
        QTest::keyClick(mapping.cboPage(), Qt::Key_Down);
        EXPECT_EQ(mapping.FieldListIndex(0), 1);
        EXPECT_EQ(mapping.FieldListIndex(1), 2);
        EXPECT_EQ(mapping.PageListIndex(), 3);
        QTest::mouseClick(mapping.cmdOK(), Qt::LeftButton);
    });
    // Cancel once ten lines were read; the window then waits for OK.
    QString notice;
    dialogs.Expect([&notice](QDialog& shown) {
        auto& run = dynamic_cast<TarnIndex::frmImporting&>(shown);
        notice = run.Notice();
        if (run.isVisible()) run.cmdCancel()->click();
    });
    QTimer clicker;
    CancelOnceRead(clicker, 10);
    Click("miImport");

    ASSERT_TRUE(TarnIndex::App::OpenDB());
    EXPECT_EQ(TarnIndex::App::OpenDB()->FullPath(), home.File(QStringLiteral("Wrens.tr7")));
    EXPECT_TRUE(notice.startsWith(QStringLiteral("Import was canceled by the user.")));
    const qint64 kept = Records();
    EXPECT_GE(kept, 8);
    EXPECT_LT(kept, lines);
    auto grid = TarnIndex::App::GridRS();
    grid->MoveFirst();
    EXPECT_EQ(grid->Entry(), QStringLiteral("Wren \"1\"\tsong, call\t"));
    EXPECT_EQ(grid->Page(), QStringLiteral("1"));

    Click("miUndo");
    EXPECT_EQ(Records(), 0);
}

// A NUL character in a heading or a locator of an imported line is dropped: the text after it,
// the subheadings included, is stored, and the import reports no error.
TEST_F(ImportWindow, ANulCharacterIsDroppedAndNothingAfterItIsLost) {
    Start({path});
    window->ConnectFileMenu();
    const struct {
        const char* name;
        QByteArray bytes;
    } files[] = {
        {"Cats.txttarn7", Bytes("Main\tSub1\tPage\r\nCa\0ts\twi\0ld\t1\0 2\r\n")},
        {"Cats.csv", Bytes("\"Main\",\"Sub1\",\"Page\"\r\n\"Ca\0ts\",\"wi\0ld\",\"1\0 2\"\r\n")},
    };
    int imported = 0;
    for (const auto& f : files) {
        SCOPED_TRACE(f.name);
        ASSERT_EQ(f.bytes.count('\0'), 3);
        const QString file = home.File(QString::fromLatin1(f.name));
        {
            QFile out(file);
            ASSERT_TRUE(out.open(QIODevice::WriteOnly));
            out.write(f.bytes);
        }
        tests::ScriptedDialogs dialogs;
        if (file.endsWith(QStringLiteral(".csv")))
            dialogs.Expect([](QDialog& shown) {
                QTest::mouseClick(dynamic_cast<TarnIndex::frmImport&>(shown).cmdOK(),
                                  Qt::LeftButton);
            });
        QString notice;
        dialogs.Expect([&notice](QDialog& shown) {
            auto& run = dynamic_cast<TarnIndex::frmImporting&>(shown);
            QTest::qWaitFor([&run] { return run.cmdCancel()->text() == QStringLiteral("&OK"); });
            notice = run.Notice();
            run.cmdCancel()->click();
        });
        prompts.ExpectOpenFile(file);
        Click("miImport");
        EXPECT_EQ(notice, QStringLiteral("Importing has completed."));
        // Each import numbers its record after the one the last import added.
        EXPECT_EQ(StoredRecords(), std::to_string(++imported) + "|Cats/wild/|1 2\n");
        TarnIndex::App::UndoObject().Undo_();
        EXPECT_EQ(Records(), 0);
    }
    EXPECT_TRUE(prompts.Messages().empty());
}

} // namespace
