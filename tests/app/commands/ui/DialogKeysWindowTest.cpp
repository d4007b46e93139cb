// The dialogs opened from the real main window's menus, typed into at once: every key goes to
// whatever has the focus, as the keyboard sends it, so the first field must have it, Tab must
// walk the fields, and Enter and Escape must press OK and Cancel.
#include "app/data/AppGlobals.h"
#include "app/files/ui/FileDialogPrompts.h"
#include "platform/commandbars/CommandBars.h"
#include "tests/app/main/MainWindowFixture.h"
#include "tests/controls/grid/GridTyping.h"
#include "tests/support/ScriptedDialogs.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QLineEdit>

namespace {

// Opens a dialog through its menu tool and types Keys into it: "\t" is Tab, "\r" Enter and
// "\x1b" Escape, each with the text the keyboard gives it. The keys must close the dialog and
// leave Text in the field named Field.
void TypeIntoDialog(frmMain& window, tests::ScriptedDialogs& dialogs, const char* tool,
                    const QString& keys, const char* field, const QString& text) {
    dialogs.Expect([&](QDialog& dialog) {
        QApplication::processEvents();
        tests::TypeKeys(keys);
        EXPECT_FALSE(dialog.isVisible()) << dialog.windowTitle().toStdString();
        auto* box = dialog.findChild<QLineEdit*>(QLatin1String(field));
        ASSERT_NE(box, nullptr) << field;
        EXPECT_EQ(box->text(), text) << field;
    });
    platform::CommandBars& bars = *window.Toolbars();
    bars.Click(bars.ToolByName(QLatin1String(tool)));
    QApplication::processEvents();
    EXPECT_EQ(dialogs.Shown(), 1) << tool;
}

using Records = std::vector<std::pair<const char*, const char*>>;

struct ToolCase {
    const char* tool;
    Records records;
    const char* keys;
    const char* field;  // the text box that holds
    const char* text;   // this text afterwards
    qint32 gridRecord;  // the grid's record afterwards (from the last); 0: not looked at
    const char* stored; // the records afterwards; nullptr when unchanged
};

void PrintTo(const ToolCase& c, std::ostream* out) {
    *out << c.tool << " " << testing::PrintToString(std::string(c.keys));
}

class DialogKeys : public MainWindowFixture, public testing::WithParamInterface<ToolCase> {
protected:
    tests::ScriptedDialogs dialogs;
};

// Volume labels, and chapter labels after ";", are recognised; the index has one subheading.
TEST_P(DialogKeys, TypedAtOnceIntoTheFirstField) {
    const ToolCase& c = GetParam();
    AddRecords(c.records);
    Start({path});
    ASSERT_TRUE(window->mDB()->IsOpen());
    window->mDB()->SetSubheadingLevels(1);
    Galley::cLocators& locators = *window->mDB()->LocatorsObj();
    locators.Section(1)->SetEnabled(true);
    locators.Section(2)->SetEnabled(true);
    locators.Section(2)->SetInputDelim(QStringLiteral(";"));
    locators.Section(2)->SetOutputDelim(QStringLiteral(";"));
    window->Grid()->SetRowBookmark(qint32(c.records.size()));
    const std::string before = StoredRecords();

    TypeIntoDialog(*window, dialogs, c.tool, QString::fromLatin1(c.keys), c.field,
                   QString::fromLatin1(c.text));
    if (c.gridRecord) EXPECT_EQ(window->Grid()->RowBookmark(), c.gridRecord);
    EXPECT_EQ(StoredRecords(), c.stored ? std::string(c.stored) : before);
}

const Records kOwls = {{"Owls|barn", "1"}, {"Owls|snowy", "2"}, {"Apes", "3"}};
const Records kPages = {{"Cats", "5"}, {"Apes", "1"}};
const Records kChapters = {{"Cats", "1;3"}, {"Apes", "2;5"}};
const Records kApes = {{"Apes", "1"}};

INSTANTIATE_TEST_SUITE_P(
    EveryToolDialog, DialogKeys,
    testing::Values(
        ToolCase{"miGoto", kOwls, "Owls\tsnowy\r", "txtField(1)", "snowy", 2, nullptr},
        // Volume label, chapter label, then the page.
        ToolCase{"miGotoLocator", kOwls, "\t\t2\r", "txtPage", "2", 2, nullptr},
        ToolCase{"miGotoRecord", kOwls, "1\r", "txtRecord", "1", 1, nullptr},
        // Decrement, Act Upon, then from page 2 on: the start's "1" is typed over.
        ToolCase{"miRenumberPages", kPages, "D\t\t2\r", "txtStartPage", "2", 0,
                 "1|Cats/|4\n2|Apes/|1\n"},
        // Chapter 1 starts on page 7, typed over the "1" the field opens with.
        ToolCase{"miRepaginate", kChapters, "7\r", "txtStartingPage", "7", 0,
                 "1|Cats/|9\n2|Apes/|2;5\n"},
        ToolCase{"miRepaginate", kChapters, "7\x1b", "txtStartingPage", "7", 0, nullptr},
        ToolCase{"miAddRemVolChpLbls", kApes, "II\r", "txtLabel", "II", 0, "1|Apes/|II:1\n"},
        ToolCase{"miAddRemVolChpLbls", kApes, "II\x1b", "txtLabel", "II", 0, nullptr}));

// The program's own file dialog for open and save requests; every other prompt is answered by
// the test's scripted prompts.
class OwnFileDialog : public TarnIndex::FileDialogPrompts {
public:
    int MessageBox(const platform::MessageRequest& request) override {
        return scripted->MessageBox(request);
    }
    std::optional<QString> InputBox(const platform::InputRequest& request) override {
        return scripted->InputBox(request);
    }
    void Beep() override { scripted->Beep(); }

    std::shared_ptr<platform::PromptHandler> scripted;
};

class FileDialogKeys : public MainWindowFixture {
protected:
    void TearDown() override {
        if (own) platform::SetPromptHandler(own->scripted);
        MainWindowFixture::TearDown();
    }
    std::shared_ptr<OwnFileDialog> own;
};

// Save As and New open the file dialog on its name box: the name typed and Enter make the index
// of that name in the index folder, which then is the open index.
TEST_F(FileDialogKeys, TheNameTypedAtOnceIsTheFile) {
    AddRecords({{"Owls", "1"}});
    Start({path});
    window->ConnectFileMenu();
    own = std::make_shared<OwnFileDialog>();
    own->scripted = platform::SetPromptHandler(own);
    const struct {
        const char* tool;
        const char* name;
    } cases[] = {{"miSaveAs", "Wrens"}, {"miNew", "Terns"}};
    for (const auto& c : cases) {
        tests::ScriptedDialogs typed;
        const QString name = QString::fromLatin1(c.name);
        TypeIntoDialog(*window, typed, c.tool, name + u'\r', "txtFilename", name);
        const QString file = QDir(TarnIndex::ProgramPreferences().IndexFolder)
                                 .filePath(name + QStringLiteral(".tr7"));
        EXPECT_TRUE(QFileInfo::exists(file)) << c.tool;
        ASSERT_TRUE(TarnIndex::App::OpenDB()) << c.tool;
        EXPECT_EQ(QFileInfo(TarnIndex::App::OpenDB()->FullPath()).canonicalFilePath(),
                  QFileInfo(file).canonicalFilePath())
            << c.tool;
    }
}

// The rightmost column of a label's grab that holds dark ink, or -1.
int InkRight(QLabel& label) {
    const QImage image = label.grab().toImage();
    const qreal ratio = image.devicePixelRatio();
    for (int x = image.width() - 1; x >= 0; --x)
        for (int y = 0; y < image.height(); ++y)
            if (qGray(image.pixel(x, y)) < 128) return int(x / ratio);
    return -1;
}

class CaptionKeys : public MainWindowFixture {
protected:
    tests::ScriptedDialogs dialogs;
};

// A caption with an access key shows no "&" and its key moves the focus to its field.
TEST_F(CaptionKeys, AccessKeysOfTheFieldCaptions) {
    AddRecords({{"Apes", "1"}});
    Start({path});
    const struct {
        const char* tool;
        const char* caption;
        Qt::Key key;
        const char* field;
    } cases[] = {{"miRepaginate", "&Starting Page:", Qt::Key_S, "txtStartingPage"},
                 {"miAddRemVolChpLbls", "&Label:", Qt::Key_L, "txtLabel"}};
    for (const auto& c : cases) {
        const QString caption = QString::fromLatin1(c.caption);
        dialogs.Expect([&](QDialog& dialog) {
            QApplication::processEvents();
            QLabel* label = nullptr;
            for (QLabel* each : dialog.findChildren<QLabel*>())
                if (each->text() == caption) label = each;
            ASSERT_NE(label, nullptr) << c.caption;
            const QFontMetrics metrics(label->font());
            const int shown = metrics.horizontalAdvance(caption.mid(1));
            EXPECT_GT(InkRight(*label), shown / 2) << c.caption;
            EXPECT_LT(InkRight(*label), shown + metrics.horizontalAdvance(u'&') / 2) << c.caption;

            tests::PressKey(Qt::Key_Tab);
            EXPECT_NE(QApplication::focusWidget()->objectName(), QLatin1String(c.field));
            tests::PressKey(c.key, Qt::AltModifier);
            EXPECT_EQ(QApplication::focusWidget()->objectName(), QLatin1String(c.field));
            dialog.reject();
        });
        platform::CommandBars& bars = *window->Toolbars();
        bars.Click(bars.ToolByName(QLatin1String(c.tool)));
        QApplication::processEvents();
    }
    EXPECT_EQ(dialogs.Shown(), 2);
}

} // namespace
