// The import command in the real main window, on the offscreen platform: with no index open it
// makes one, reads a file of the own text into it, is cancelled half-way, and one Undo removes
// every record it added.
#include "app/controls/GaugeControl.h"
#include "app/data/AppGlobals.h"
#include "app/data/Undo.h"
#include "app/files/frmImporting.h"
#include "app/frame/Toolbars.h"
#include "platform/commandbars/CommandBars.h"
#include "tests/app/main/MainWindowFixture.h"
#include "tests/support/ScriptedDialogs.h"

#include <QFile>
#include <QPushButton>
#include <QTimer>

namespace {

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
    QObject::connect(&clicker, &QTimer::timeout, [&] {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            auto* run = qobject_cast<TarnIndex::frmImporting*>(widget);
            if (!run || run->Progress()->Value() < 20) continue;
            clicker.stop();
            run->cmdCancel()->click();
        }
    });
    clicker.start(0);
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

} // namespace
