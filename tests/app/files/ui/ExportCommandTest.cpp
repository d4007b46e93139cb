#include "app/aids/AidObjects.h"
#include "app/aids/Translations.h"
#include "app/config/IndexSettings.h"
#include "app/config/PreferenceStore.h"
#include "app/config/ProgramSettings.h"
#include "app/files/ui/Export.h"
#include "app/files/ui/frmExportOptions.h"
#include "core/format/iLocatorInfo.h"
#include "tests/app/files/FileMenuFixture.h"
#include "tests/support/ScriptedDialogs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QTest>

using namespace TarnIndex;

namespace {

// Stored choices that differ from every fixed setting, so each row shows where a box comes from.
void StoreDelimitedChoices(qint32 code) {
    ProgramSettings& settings = ProgramPreferences();
    settings.ExportFormat = code;
    settings.ExportDelimiter = QStringLiteral(";");
    settings.ExportQuotes = true;
    settings.ExportIncludeFieldNames = false;
    settings.ExportIncludeFormatting = false;
}

void Choose(frmExportOptions& dialog, int type) {
    dialog.cboOutputFormat()->setCurrentIndex(type);
    emit dialog.cboOutputFormat()->activated(type);
}

class ExportOptionsDialog : public tests::FileMenuFixture {};

TEST_F(ExportOptionsDialog, EachOutputTypeSetsTheDelimitedTextControls) {
    StoreDelimitedChoices(0);
    frmExportOptions dialog;
    ASSERT_EQ(dialog.cboOutputFormat()->count(), 7);
    EXPECT_EQ(dialog.cboOutputFormat()->itemText(6), QStringLiteral("XML Records 'ixml' File"));
    EXPECT_EQ(dialog.cboDelimiter()->currentText(), QStringLiteral("Tab"));
    const struct {
        int type;
        bool enabled, quotes, formatting, names;
        const char* delimiter;
    } cases[] = {
        {0, false, false, true, true, "Tab"},  {1, false, true, true, true, ","},
        {2, false, true, true, true, ","},     {3, true, true, false, false, "Tab"},
        {4, false, false, true, true, "Tab"},  {5, false, false, true, true, "Tab"},
        {6, false, false, true, false, "Tab"},
    };
    for (const auto& c : cases) {
        Choose(dialog, c.type);
        EXPECT_EQ(dialog.chkQuotes()->isChecked(), c.quotes) << c.type;
        EXPECT_EQ(dialog.chkIncludeFormatting()->isChecked(), c.formatting) << c.type;
        EXPECT_EQ(dialog.chkIncludeFieldNames()->isChecked(), c.names) << c.type;
        EXPECT_EQ(dialog.cboDelimiter()->currentText(), QLatin1String(c.delimiter)) << c.type;
        for (QWidget* control : std::initializer_list<QWidget*>{
                 dialog.chkQuotes(), dialog.chkIncludeFormatting(), dialog.chkIncludeFieldNames(),
                 dialog.cboDelimiter(), dialog.lblDelimChar()})
            EXPECT_EQ(control->isEnabled(), c.enabled) << c.type;
    }
}

// OK stores the output type always, the delimited-text choices only for delimited text, and
// saves them; Cancel stores nothing.
TEST_F(ExportOptionsDialog, OKStoresTheChoicesAndCancelNothing) {
    const struct {
        qint32 stored;
        int opensOn;
        int choose; // -2: leave the type as it opened
        const char* typed;
        bool ok;
        qint32 code;
        const char* delimiter;
        bool quotes;
    } cases[] = {
        // a stored ";" opens as "Tab", and OK without touching the combo stores TAB
        {3, 3, -2, nullptr, true, 3, "\t", true},
        {3, 3, -2, "||", true, 3, "||", true},
        {3, 3, 5, nullptr, true, 5, ";", true},
        {0, 0, 3, ",", true, 3, ",", true},
        {3, 3, 1, nullptr, false, 3, ";", true},
        // a code the list cannot show opens on delimited text; -1 selects nothing
        {9, 3, -2, nullptr, true, 3, "\t", true},
        {-1, -1, -2, nullptr, true, -1, ";", true},
    };
    for (const auto& c : cases) {
        StoreDelimitedChoices(c.stored);
        frmExportOptions dialog;
        dialog.show();
        EXPECT_EQ(dialog.cboOutputFormat()->currentIndex(), c.opensOn) << c.stored;
        if (c.choose != -2) Choose(dialog, c.choose);
        if (c.typed) dialog.cboDelimiter()->setEditText(QString::fromUtf8(c.typed));
        (c.ok ? dialog.cmdOK() : dialog.cmdCancel())->click();
        EXPECT_FALSE(dialog.isVisible());
        EXPECT_EQ(dialog.Tag(), c.ok ? QStringLiteral("ok") : QString());
        const ProgramSettings& settings = ProgramPreferences();
        EXPECT_EQ(settings.ExportFormat, c.code) << c.stored << " " << c.choose;
        EXPECT_EQ(settings.ExportDelimiter, QString::fromUtf8(c.delimiter)) << c.stored;
        EXPECT_EQ(settings.ExportQuotes, c.quotes);
        PreferenceReader reader;
        if (c.ok)
            EXPECT_EQ(
                reader.Text(QStringLiteral("Export Options"), QStringLiteral("ExportFormat"), {}),
                QString::number(c.code));
    }
}

// An open index "Birds" of two records, exported through the command with the dialog answered.
class ExportCommand : public tests::FileMenuFixture {
protected:
    void SetUp() override {
        FileMenuFixture::SetUp();
        index = MakeIndex(QStringLiteral("Birds.tr7"), {QStringLiteral("Owls")});
        menu->OpenFile(index, true);
        ASSERT_TRUE(db->IsOpen());
        db->GridRS()->AddEntry(QStringLiteral("Wrens"), QStringLiteral("4-6"));
        db->GridRS()->Requery();
        StoreDelimitedChoices(3);
    }
    void ChooseInDialog(int type) {
        dialogs.Expect([type](QDialog& dialog) {
            auto& options = dynamic_cast<frmExportOptions&>(dialog);
            Choose(options, type);
            options.cmdOK()->click();
        });
    }
    QString index;
    tests::ScriptedDialogs dialogs;
};

TEST_F(ExportCommand, WritesTheChosenTypeIntoTheChosenFile) {
    ChooseInDialog(0);
    const QString target = home.File(QStringLiteral("out.txttarn7"));
    prompts.ExpectSaveFile(target);
    Export(window).Index();
    ASSERT_EQ(prompts.SaveRequests().size(), 1u);
    const platform::FileRequest& request = prompts.SaveRequests()[0];
    EXPECT_EQ(request.title, QStringLiteral("Export As"));
    EXPECT_EQ(request.fileName, QStringLiteral("Birds"));
    EXPECT_EQ(request.defaultExtension, QStringLiteral("txttarn7"));
    EXPECT_EQ(request.buttonCaption, QStringLiteral("Export"));
    EXPECT_EQ(request.filters, QStringLiteral("Tarn Index 7.0 Text Delimited:*.txttarn7"));
    EXPECT_TRUE(tests::FileBytes(target).contains("Wrens"));
    EXPECT_TRUE(window.calls.contains(QStringLiteral("CommitPendingEdits")));
}

// The version-5 note follows a written file only; a cancelled save dialog writes nothing.
TEST_F(ExportCommand, TheVersion5NoteFollowsAWrittenFileOnly) {
    ChooseInDialog(2);
    prompts.ExpectSaveFile(std::nullopt);
    Export(window).Index();
    EXPECT_TRUE(prompts.Messages().empty());

    ChooseInDialog(2);
    const QString target = home.File(QStringLiteral("v5.txt"));
    prompts.ExpectSaveFile(target);
    prompts.ExpectMessage();
    Export(window).Index();
    ASSERT_EQ(prompts.Messages().size(), 1u);
    EXPECT_TRUE(prompts.Messages()[0].prompt.startsWith(
        QStringLiteral("Please note that cross-references are always placed")));
    EXPECT_TRUE(QFile::exists(target));
}

TEST_F(ExportCommand, AnInvalidStoredTypeWritesNothing) {
    StoreDelimitedChoices(-1);
    dialogs.Expect(
        [](QDialog& dialog) { dynamic_cast<frmExportOptions&>(dialog).cmdOK()->click(); });
    prompts.ExpectMessage();
    Export(window).Index();
    ASSERT_EQ(prompts.Messages().size(), 1u);
    EXPECT_EQ(prompts.Messages()[0].prompt, QStringLiteral("Invalid Export format."));
    EXPECT_TRUE(prompts.SaveRequests().empty());
}

// A file that cannot be written is reported with its path; the old file and the index's own
// range separator stay as they were.
TEST_F(ExportCommand, AFailedExportSaysWhyAndChangesNothing) {
    window.settings.LocatorInfo().SetRangeSeparator(QStringLiteral("\u2013"));
    const QString folder = home.File(QStringLiteral("folder.txt"));
    ASSERT_TRUE(QDir().mkpath(folder));
    ChooseInDialog(3);
    prompts.ExpectSaveFile(folder);
    prompts.ExpectMessage();
    Export(window).Index();
    ASSERT_EQ(prompts.Messages().size(), 1u);
    EXPECT_TRUE(prompts.Messages()[0].prompt.contains(folder + QStringLiteral(": ")))
        << prompts.Messages()[0].prompt.toStdString();
    EXPECT_EQ(prompts.Messages()[0].title, QStringLiteral("Error"));
    EXPECT_TRUE(QFileInfo(folder).isDir());
    EXPECT_EQ(window.settings.LocatorInfo().RangeSeparator(), QStringLiteral("\u2013"));

    // a written export leaves the separator too
    ChooseInDialog(3);
    const QString target = home.File(QStringLiteral("ok.txt"));
    prompts.ExpectSaveFile(target);
    Export(window).Index();
    EXPECT_TRUE(tests::FileBytes(target).contains("4-6"));
    EXPECT_EQ(window.settings.LocatorInfo().RangeSeparator(), QStringLiteral("\u2013"));
}

// XML records are written through the command with the index's fonts, into the chosen file.
TEST_F(ExportCommand, XmlRecordsAreWrittenThroughTheCommand) {
    ChooseInDialog(6);
    const QString target = home.File(QStringLiteral("r.ixml"));
    prompts.ExpectSaveFile(target);
    Export(window).Index();
    EXPECT_TRUE(prompts.Messages().empty());
    const QByteArray written = tests::FileBytes(target);
    EXPECT_TRUE(written.contains("<indexdata")) << written.left(200).toStdString();
    EXPECT_TRUE(written.contains("</indexdata>"));
    EXPECT_TRUE(written.contains("<record"));
}

} // namespace

namespace {

// The index's translations: delimited text leaves the "Allow RTF" rows out and translates the
// page field alone with a page-field row; the version-5 text applies both kinds of row, escaped,
// to every field as page-field texts.
TEST_F(ExportCommand, EachOutputTypeTakesItsTranslationRows) {
    ASSERT_TRUE(App::TranslationsObj().Initialize(index));
    App::TranslationsObj().AddNew(QStringLiteral("[r]"), QStringLiteral("{\\b x}"), true, true,
                                  true);
    App::TranslationsObj().AddNew(QStringLiteral("[p]"), QStringLiteral("P"), false, true, false);
    db->GridRS()->AddEntry(QStringLiteral("Tr[r][p]"), QStringLiteral("1[p][r]"));
    db->GridRS()->Requery();

    ChooseInDialog(3);
    const QString delimited = home.File(QStringLiteral("d.txt"));
    prompts.ExpectSaveFile(delimited);
    Export(window).Index();
    EXPECT_TRUE(tests::FileBytes(delimited).contains("\"Tr[r][p]\"\t\"\"\t\"1P[r]\"\r\n"))
        << tests::FileBytes(delimited).toStdString();

    ChooseInDialog(2);
    const QString v5 = home.File(QStringLiteral("v5.txt"));
    prompts.ExpectSaveFile(v5);
    prompts.ExpectMessage();
    Export(window).Index();
    const QByteArray written = tests::FileBytes(v5);
    EXPECT_TRUE(written.endsWith("\"Tr<rtfLB><rtfBS>b x<rtfRB>P\",\"\",\"1P<rtfLB><rtfBS>b "
                                 "x<rtfRB>\"\r\n"))
        << written.toStdString();
    App::TranslationsObj().CloseDataSource();
}

} // namespace
