// Loading the options of another index or template into the open index: the whole configuration
// but the working time, the aid lists the user ticks, the source only read, and a list replaced
// only once its table in the source has been read.
#include "tests/app/files/FileMenuFixture.h"

#include "app/files/ui/Import.h"
#include "app/files/ui/frmImportIndexOptions.h"
#include "platform/db/Recordset.h"
#include "platform/jet/FakeJetDatabase.h"
#include "platform/runtime/Error.h"
#include "tests/support/RawSql.h"
#include "tests/support/ScriptedDialogs.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>

namespace {

using TarnIndex::App::AcronymsObj;
using TarnIndex::App::AutoEntryObj;
using TarnIndex::App::TranslationsObj;
using tests::Column;

class LoadIndexOptions : public tests::FileMenuFixture {
protected:
    void SetUp() override {
        FileMenuFixture::SetUp();
        // The source: settings and aid lists of its own, and five hours worked.
        source = MakeIndex(QStringLiteral("Source.tr7"), {QStringLiteral("Herons")});
        menu->OpenFile(source);
        window.settings.AutoCompleteIgnoreCase = true;
        window.settings.IgnoreWordsList = QStringList{QStringLiteral("per")};
        window.settings.ElapsedHours = 5;
        AcronymsObj().AddNew(QStringLiteral("UN"), QStringLiteral("United Nations"));
        AutoEntryObj().AddNew(QStringLiteral("Birds"), 0, QStringLiteral(","));
        TranslationsObj().AddNew(QStringLiteral("(c)"), QStringLiteral("{\\u169?}{/y1c/y0}"), true,
                                 false, true);
        TarnIndex::App::AutoCompleteObj().Add(QStringLiteral("Herons"));
        menu->CloseFile();

        index = MakeIndex(QStringLiteral("Birds.tr7"), {QStringLiteral("Owls")});
        menu->OpenFile(index);
        ASSERT_TRUE(db->IsOpen());
        window.settings.ElapsedHours = 1;
        window.settings.ElapsedMinutes = 2;
        AcronymsObj().AddNew(QStringLiteral("EU"), QStringLiteral("European Union"));
        AutoEntryObj().AddNew(QStringLiteral("Owls"), 1, QStringLiteral(";"));
        TranslationsObj().AddNew(QStringLiteral("--"), QStringLiteral("-"), true, false, false);
        window.calls.clear();
    }

    bool Load(const QString& path, bool all = true) {
        TarnIndex::Import importer(window, db);
        importer.OpenJet = jet;
        return importer.LoadIndexOptions(path, all, false);
    }
    QStringList Acronyms() { return Column(index, QStringLiteral("SELECT Acronym FROM Acronyms")); }
    QStringList AutoEntries() {
        return Column(index, QStringLiteral("SELECT Heading FROM AutoEntry"));
    }
    QStringList Translations() {
        return Column(index, QStringLiteral("SELECT Translation FROM Translations"));
    }
    QStringList Completions() {
        return Column(index, QStringLiteral("SELECT Text FROM AutoComplete ORDER BY Text"));
    }
    // The temporary folder holds nothing the load left behind.
    void ExpectNoTemporaries() {
        EXPECT_TRUE(QDir(home.File(QStringLiteral("tmp")))
                        .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden)
                        .isEmpty());
    }

    QString source;
    QString index;
    TarnIndex::JetOpener jet;
};

// An index file gives the open index its configuration and all four lists, keeps the open
// index's working time, and stays byte for byte as it was.
TEST_F(LoadIndexOptions, AnIndexGivesItsOptionsAndKeepsTheWorkingTime) {
    const QByteArray before = tests::FileBytes(source);
    ASSERT_TRUE(Load(source));
    EXPECT_TRUE(window.settings.AutoCompleteIgnoreCase);
    EXPECT_EQ(window.settings.IgnoreWordsList, QStringList{QStringLiteral("per")});
    EXPECT_EQ(window.settings.ElapsedHours, 1);
    EXPECT_EQ(window.settings.ElapsedMinutes, 2);
    EXPECT_EQ(Acronyms(), QStringList{QStringLiteral("UN")});
    EXPECT_EQ(AutoEntries(), QStringList{QStringLiteral("Birds")});
    // An RTF translation keeps its preview group.
    EXPECT_EQ(Translations(), QStringList{QStringLiteral("{\\u169?}{/y1c/y0}")});
    EXPECT_TRUE(Completions().contains(QStringLiteral("Herons")));
    EXPECT_EQ(tests::FileBytes(source), before);
    EXPECT_TRUE(prompts.Messages().empty());
    ExpectNoTemporaries();
    // The window takes the new options: toolbars, grid layout, then the panes.
    ASSERT_FALSE(window.calls.isEmpty());
    EXPECT_EQ(window.calls.first(), QStringLiteral("BuildIndexToolbars"));
}

// The "Import Options" dialog decides which lists are replaced; with no box ticked only the
// configuration loads; Cancel loads nothing.
TEST_F(LoadIndexOptions, TheDialogChoosesTheLists) {
    struct Case {
        const char* name;
        bool acronyms, autoEntry, translations;
        bool ok;
    };
    const Case cases[] = {
        {"acronyms only", true, false, false, true},
        {"automatic entries and translations", false, true, true, true},
        {"none", false, false, false, true},
        {"cancelled", true, true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QStringList acronyms = Acronyms(), entries = AutoEntries(),
                          translations = Translations();
        window.settings.AutoCompleteIgnoreCase = false;
        tests::ScriptedDialogs dialogs;
        dialogs.Expect([&](QDialog& dialog) {
            auto& form = dynamic_cast<TarnIndex::frmImportIndexOptions&>(dialog);
            form.chkAcronyms()->setChecked(c.acronyms);
            form.chkAutoComplete()->setChecked(false);
            form.chkAutoEntry()->setChecked(c.autoEntry);
            form.chkTranslations()->setChecked(c.translations);
            (c.ok ? form.cmdOK() : form.cmdCancel())->click();
        });
        EXPECT_EQ(Load(source, false), c.ok);
        EXPECT_EQ(window.settings.AutoCompleteIgnoreCase, c.ok);
        EXPECT_EQ(Acronyms(), c.acronyms && c.ok ? QStringList{QStringLiteral("UN")} : acronyms);
        EXPECT_EQ(AutoEntries(),
                  c.autoEntry && c.ok ? QStringList{QStringLiteral("Birds")} : entries);
        EXPECT_EQ(Translations().size(), c.translations && c.ok ? 1 : translations.size());
        if (c.translations && c.ok)
            EXPECT_EQ(Translations(), QStringList{QStringLiteral("{\\u169?}{/y1c/y0}")});
        // Put the open index's own lists back for the next case.
        if (c.ok) {
            menu->CloseFile();
            QFile::remove(index);
            index = MakeIndex(QStringLiteral("Birds.tr7"), {QStringLiteral("Owls")});
            menu->OpenFile(index);
            AcronymsObj().AddNew(QStringLiteral("EU"), QStringLiteral("European Union"));
            AutoEntryObj().AddNew(QStringLiteral("Owls"), 1, QStringLiteral(";"));
            TranslationsObj().AddNew(QStringLiteral("--"), QStringLiteral("-"), true, false, false);
        }
    }
}

// The dialog's controls, texts and starting state.
TEST_F(LoadIndexOptions, TheDialogStartsWithEveryListTicked) {
    TarnIndex::frmImportIndexOptions form;
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Import Options"));
    EXPECT_FALSE(form.OKClicked());
    for (QCheckBox* box :
         {form.chkAcronyms(), form.chkAutoComplete(), form.chkAutoEntry(), form.chkTranslations()})
        EXPECT_TRUE(box->isChecked()) << box->objectName().toStdString();
    EXPECT_EQ(form.chkAutoComplete()->text(), QStringLiteral("Auto&Complete"));
    EXPECT_TRUE(form.cmdOK()->isDefault());
    // Top to bottom in the order listed.
    EXPECT_LT(form.chkAcronyms()->y(), form.chkAutoComplete()->y());
    EXPECT_LT(form.chkAutoComplete()->y(), form.chkAutoEntry()->y());
    EXPECT_LT(form.chkAutoEntry()->y(), form.chkTranslations()->y());
    auto* label = form.findChild<QLabel*>(QStringLiteral("Label1"));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), QStringLiteral("Check the items you wish to import and click OK. "
                                            "Click Cancel if you do not with to import any of "
                                            "these items."));
}

// The open index by its own name, a linked folder or "../" is no source: nothing is loaded; a
// name that differs only in letter case is another file.
TEST_F(LoadIndexOptions, TheOpenIndexByAnyPathLoadsNothing) {
    QDir().mkpath(home.File(QStringLiteral("Sub")));
    const QString link = home.File(QStringLiteral("Linked"));
    ASSERT_TRUE(QFile::link(home.Path(), link));
    const QStringList acronyms = Acronyms();
    for (const QString& path : {index, link + QStringLiteral("/Birds.tr7"),
                                home.File(QStringLiteral("Sub/../Birds.tr7"))}) {
        SCOPED_TRACE(path.toStdString());
        EXPECT_FALSE(Load(path));
        EXPECT_EQ(Acronyms(), acronyms);
    }
    EXPECT_TRUE(window.calls.isEmpty());
    // A name in other letters is another file: it loads.
    const QString other = home.File(QStringLiteral("BIRDS.tr7"));
    ASSERT_TRUE(QFile::copy(source, other));
    EXPECT_TRUE(Load(other));
    EXPECT_EQ(Acronyms(), QStringList{QStringLiteral("UN")});
}

// A list whose table in the source cannot be read keeps the open index's rows and is reported;
// a table the source lacks reads as empty; the other lists and the configuration still load.
TEST_F(LoadIndexOptions, AnUnreadableListIsKeptAndAMissingOneReadsAsEmpty) {
    tests::RawSql(source, "DROP TABLE Acronyms; CREATE TABLE Acronyms (Other text);"
                          "DROP TABLE Translations;");
    const QByteArray before = tests::FileBytes(source);
    prompts.ExpectMessage();
    ASSERT_TRUE(Load(source));
    ASSERT_EQ(prompts.Messages().size(), 1u);
    EXPECT_EQ(prompts.Messages()[0].prompt,
              QStringLiteral("Acronym information could not be imported."));
    EXPECT_EQ(prompts.Messages()[0].title, QStringLiteral("Warning"));
    EXPECT_EQ(prompts.Messages()[0].buttons, platform::vbOKOnly + platform::vbCritical);
    EXPECT_EQ(Acronyms(), QStringList{QStringLiteral("EU")});
    EXPECT_TRUE(Translations().isEmpty());
    EXPECT_EQ(AutoEntries(), QStringList{QStringLiteral("Birds")});
    EXPECT_TRUE(window.settings.AutoCompleteIgnoreCase);
    // Nothing was created in the source.
    EXPECT_EQ(tests::FileBytes(source), before);
    ExpectNoTemporaries();
}

// A list whose rows cannot all be added is left as it was: emptying and adding are one
// transaction.
TEST_F(LoadIndexOptions, AFailedAddLeavesTheListAsItWas) {
    tests::RawSql(index, "CREATE TRIGGER NoBirds BEFORE INSERT ON AutoEntry "
                         "WHEN NEW.Heading = 'Birds' BEGIN SELECT RAISE(ABORT, 'refused'); END;");
    prompts.ExpectMessage();
    ASSERT_TRUE(Load(source));
    ASSERT_EQ(prompts.Messages().size(), 1u);
    EXPECT_EQ(prompts.Messages()[0].prompt,
              QStringLiteral("AutoEntry information could not be imported."));
    EXPECT_EQ(AutoEntries(), QStringList{QStringLiteral("Owls")});
    EXPECT_EQ(Acronyms(), QStringList{QStringLiteral("UN")});
}

// A file that is no index or template of ours is refused with its name, and nothing changes.
TEST_F(LoadIndexOptions, AFileThatIsNoIndexIsRefused) {
    const QString text = home.File(QStringLiteral("Notes.tp7"));
    {
        QFile file(text);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("not a database at all, just some words");
    }
    for (const QString& path : {text, home.File(QStringLiteral("Missing.tp7"))}) {
        SCOPED_TRACE(path.toStdString());
        try {
            Load(path);
            ADD_FAILURE() << "loaded";
        } catch (const platform::Error& e) {
            EXPECT_TRUE(e.Description().contains(QFileInfo(path).fileName()))
                << e.Description().toStdString();
        }
        EXPECT_EQ(Acronyms(), QStringList{QStringLiteral("EU")});
        EXPECT_FALSE(window.settings.AutoCompleteIgnoreCase);
    }
    ExpectNoTemporaries();
}

// A version-6 template, its extension in any letter case, is converted into a template of the
// same name beside it, which stays, and the options load from there.
TEST_F(LoadIndexOptions, AVersion6TemplateLoadsThroughItsConversion) {
    const QString tpl = home.File(QStringLiteral("Setup.TPL"));
    auto v6 = std::make_shared<platform::FakeJetDatabase>(tpl);
    v6->AddTable(QStringLiteral("Index_Configuration"),
                 {platform::JetColumn{QStringLiteral("Data"), platform::JetType::Memo, 0}});
    v6->AddRow(QStringLiteral("Index_Configuration"), {platform::JetValue::OfText(QString())});
    jet = [&](const QString&) { return std::static_pointer_cast<platform::JetDatabase>(v6); };
    ASSERT_TRUE(Load(tpl));
    EXPECT_TRUE(QFileInfo::exists(home.File(QStringLiteral("Setup.tp7"))));
    EXPECT_EQ(window.settings.ElapsedHours, 1);
    ExpectNoTemporaries();
}

// An older Jet-format index is read through a conversion into a temporary file; a conversion that
// fails is reported with the file's name and leaves no temporary behind.
TEST_F(LoadIndexOptions, AWindowsIndexThatCannotBeConvertedIsReported) {
    const QString mdb = home.File(QStringLiteral("Windows.tr7"));
    {
        QFile file(mdb);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray("\x00\x01\x00\x00Standard Jet DB\x00", 20) + QByteArray(2028, '\0'));
    }
    auto windows = std::make_shared<platform::FakeJetDatabase>(mdb);
    windows->AddTable(QStringLiteral("Index_70"), {platform::JetColumn{QStringLiteral("Entry")}});
    // The probe reads the file's tables; the conversion's own read fails.
    int opened = 0;
    jet = [&](const QString&) -> std::shared_ptr<platform::JetDatabase> {
        if (++opened > 1) platform::Raise(3343, QStringLiteral("Jet"), QStringLiteral("Damaged"));
        return windows;
    };
    try {
        Load(mdb);
        ADD_FAILURE() << "loaded";
    } catch (const platform::Error& e) {
        EXPECT_TRUE(e.Description().contains(QStringLiteral("Windows.tr7")))
            << e.Description().toStdString();
    }
    EXPECT_GE(opened, 1);
    EXPECT_EQ(Acronyms(), QStringList{QStringLiteral("EU")});
    ExpectNoTemporaries();
}

} // namespace
