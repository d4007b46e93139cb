// The Options menu's commands through the real main window over an index file: what each does
// after its dialog closes, the template entries, and the menu switched off and on.
#include "app/aids/ui/frmAcronymManager.h"
#include "app/aids/ui/frmTranslationManager.h"
#include "app/commands/ui/ConfigPush.h"
#include "app/data/AppGlobals.h"
#include "app/frame/ui/Toolbars.h"
#include "app/main/CommandDispatch.h"
#include "app/options/PreferencesFileLocationsSheet.h"
#include "app/options/frmPreferences.h"
#include "controls/tabs/Tarn_TabStrip.h"
#include "controls/grid/Fields.h"
#include "core/format/iDocumentInfo.h"
#include "platform/commandbars/CommandBars.h"
#include "tests/app/options/IndexOptionsFixture.h"

#include <QAbstractItemView>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>

namespace tests {
namespace {

using TarnIndex::frmIndexOptions;
using TarnIndex::IndexOptionsProbe;

const QString kResortNotice = QStringLiteral("Notice");

// How the indexer picks an entry of a list.
enum class PickBy { Mouse, Keys };

// The preferences dialog shown on its File Locations sheet.
TarnIndex::frmPreferences& OnFileLocations(QDialog& shown) {
    auto& dialog = static_cast<TarnIndex::frmPreferences&>(shown);
    dialog.activateWindow();
    dialog.tabsOptions->SetCurrentTab(3);
    QApplication::processEvents();
    return dialog;
}

// Picks entry `item` of a shown list as the indexer does: with the mouse, a click opens the list
// and a click on the entry picks it; with the keys, Alt+Down opens it, the arrow keys move to the
// entry and Enter picks it.
void Pick(QComboBox* list, int item, PickBy by) {
    list->window()->activateWindow();
    list->setFocus();
    QApplication::processEvents();
    QAbstractItemView* view = list->view();
    if (by == PickBy::Mouse) {
        QTest::mouseClick(list, Qt::LeftButton);
        ASSERT_TRUE(view->isVisible()) << list->objectName().toStdString();
        // The open list takes a release within a double click's time for the opening click's.
        QTest::qWait(QApplication::doubleClickInterval() + 20);
        const QRect entry = view->visualRect(view->model()->index(item, list->modelColumn()));
        QTest::mouseMove(view->viewport(), entry.center());
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, entry.center());
    } else {
        QTest::keyClick(list, Qt::Key_Down, Qt::AltModifier);
        ASSERT_TRUE(view->isVisible()) << list->objectName().toStdString();
        for (int press = 0; press < list->count() && view->currentIndex().row() != item; ++press)
            QTest::keyClick(view, view->currentIndex().row() < item ? Qt::Key_Down : Qt::Key_Up);
        QTest::keyClick(view, Qt::Key_Return);
    }
    QApplication::processEvents();
    EXPECT_FALSE(view->isVisible()) << list->objectName().toStdString();
    EXPECT_EQ(list->currentIndex(), item) << list->objectName().toStdString();
}
const QString kEditViewNotice = QStringLiteral("Important notice about Edit View");

class OptionsMenuTest : public IndexOptionsFixture {
protected:
    // The index opened through the File menu, as the program opens it, so that its aid lists
    // are open for the template commands.
    void SetUp() override {
        MainWindowFixture::SetUp();
        AddAnimals();
        Start({});
        window->ConnectFileMenu();
        prompts.ExpectOpenFile(path);
        // The seeded index was keyed by an earlier revision.
        prompts.ExpectMessage();
        Click(QStringLiteral("miOpen"));
        ASSERT_TRUE(TarnIndex::App::OpenDB());
        TarnIndex::OptionsMenu::FillCommands(TarnIndex::TheDispatchTable());
        TarnIndex::ProgramPreferences().MustPressF2 = false;
    }

    void Click(const QString& tool) {
        window->Toolbars()->Click(window->Toolbars()->ToolByName(tool));
        QApplication::processEvents();
    }

    // Runs a tool whose dialog is closed by its Cancel button (or, without one, rejected) after
    // Script has run while it is shown.
    void RunCancelled(const QString& tool, const std::function<void(QDialog&)>& Script = {}) {
        ScriptedDialogs dialogs;
        dialogs.Expect([&](QDialog& shown) {
            if (Script) Script(shown);
            if (auto* cancel = shown.findChild<QPushButton*>(QStringLiteral("cmdCancel")))
                cancel->click();
            else
                shown.reject();
        });
        Click(tool);
        EXPECT_EQ(dialogs.Shown(), 1) << tool.toStdString();
    }

    // The titles of the message boxes shown so far.
    QStringList MessageTitles() const {
        QStringList titles;
        for (const platform::MessageRequest& message : prompts.Messages())
            titles << message.title;
        return titles;
    }

    // How many of the grid's Sub columns (subheading levels 1 to 6) are shown.
    int SubColumnsShown() {
        Ledger::Fields& fields = window->Grid()->GetFields();
        int shown = 0;
        for (int field = 3; field <= 8; ++field)
            if (fields.Item(field)->Visible()) ++shown;
        return shown;
    }

    // Brings the formatted-index pane to the edit view or back to the data-entry view.
    void ShowEditView(bool on) {
        const Galley::gleViewModes wanted = on ? Galley::vmMaster : Galley::vmSlave;
        if (window->Preview()->Mode() != wanted) {
            const TarnIndex::DispatchEntry* toggle =
                TarnIndex::TheDispatchTable().Find(QStringLiteral("miMode"));
            toggle->Slot(toggle->Arguments);
        }
        ASSERT_EQ(window->Preview()->Mode(), wanted);
    }

    // A change of the open index's own settings made while a dialog is shown; whether the
    // command stored the configuration afterwards shows in the index file.
    void ChangeLiveDocumentSetting() {
        Galley::iDocumentInfo& document = Settings()->DocumentInfo();
        document.SetHideStartStopCodes(!document.HideStartStopCodes());
    }
    bool StoredDocumentSettingIsLive() {
        return ConfigText().find(Settings()->DocumentInfo().All().toStdString()) !=
               std::string::npos;
    }
};

// Whichever way a dialog closes, its command stores the configuration again, except the macro
// manager, which stores none, and the document options, which store it only when the dialog
// reported a change during that showing.
TEST_F(OptionsMenuTest, TheConfigurationIsStoredAfterEachDialogAsItsCommandSays) {
    struct Case {
        const char* tool;
        const char* dialog;
        bool reportsDocumentChange;
        bool stores;
    };
    const Case cases[] = {
        {"miIndexOptions", "TarnIndex::frmIndexOptions", false, true},
        {"miDataEntryOpts", "TarnIndex::frmOptionsDataEntry", false, true},
        {"miDocumentOptions", "TarnIndex::frmOptionsDocument", false, false},
        {"miDocumentOptions", "TarnIndex::frmOptionsDocument", true, true},
        {"miPreferences", "TarnIndex::frmPreferences", false, true},
        {"miAutoEntry", "TarnIndex::frmAutoEntryManager", false, true},
        {"miAutoComplete", "TarnIndex::frmAutoCompleteManager", false, true},
        {"miAcronyms", "TarnIndex::frmAcronymManager", false, true},
        {"stAcronym", "TarnIndex::frmAcronymManager", false, true},
        {"miTranslations", "TarnIndex::frmTranslationManager", false, true},
        {"miMacros", "TarnIndex::frmMacroManager", false, false},
        {"stNewMacro", "TarnIndex::frmMacroManager", false, false},
    };
    for (const Case& c : cases) {
        const std::string name = std::string(c.tool) + (c.reportsDocumentChange ? " +flag" : "");
        const size_t before = prompts.Messages().size();
        // A flag left over from an earlier showing does not count.
        Settings()->DocumentOptionsChanged = true;
        RunCancelled(QLatin1String(c.tool), [&](QDialog& shown) {
            EXPECT_STREQ(shown.metaObject()->className(), c.dialog) << name;
            ChangeLiveDocumentSetting();
            if (c.reportsDocumentChange) Settings()->DocumentOptionsChanged = true;
        });
        EXPECT_EQ(StoredDocumentSettingIsLive(), c.stores) << name;
        EXPECT_EQ(prompts.Messages().size(), before) << name;
        // Stored again for the next case.
        TarnIndex::Application::ApplyIndexOptionChanges();
    }
}

// A resort, with its notice, only when the dialog's OK asked for one; the request is used up.
TEST_F(OptionsMenuTest, ResortsOnlyWhenTheDialogAskedForIt) {
    struct Case {
        const char* tool;
        // Changes something that needs a resort, or nothing.
        std::function<void(QDialog&)> change;
        bool asked;
    };
    const auto nothing = [](QDialog&) {};
    const Case cases[] = {
        {"miIndexOptions", nothing, false},
        {"miIndexOptions",
         [](QDialog& shown) {
             Galley::iSortingInfo& sorting =
                 IndexOptionsProbe{static_cast<frmIndexOptions&>(shown)}.SortingConfig();
             sorting.SetSortDates(!sorting.SortDates());
         },
         true},
        {"miDataEntryOpts", nothing, false},
        {"miDataEntryOpts",
         [](QDialog& shown) {
             shown.findChild<QAbstractButton*>(QStringLiteral("chkUseIgnoreList"))->click();
         },
         true},
        // The translation manager asks by its changed flag.
        {"miTranslations", nothing, false},
        {"miTranslations",
         [](QDialog& shown) {
             static_cast<TarnIndex::frmTranslationManager&>(shown).AddUnicodeTranslation(
                 QStringLiteral("{20AC}\t{\\u8364 ?}"));
         },
         true},
    };
    for (const Case& c : cases) {
        const size_t before = prompts.Messages().size();
        if (c.asked) prompts.ExpectMessage();
        {
            ScriptedDialogs dialogs;
            dialogs.Expect([&](QDialog& shown) {
                c.change(shown);
                shown.findChild<QPushButton*>(QStringLiteral("cmdOK"))->click();
            });
            Click(QLatin1String(c.tool));
        }
        ASSERT_EQ(prompts.Messages().size() - before, c.asked ? 1u : 0u) << c.tool << c.asked;
        if (c.asked) {
            EXPECT_EQ(prompts.Messages().back().title, kResortNotice);
        }
        EXPECT_FALSE(Settings()->ResortRequired) << c.tool;
    }
}

// A changed number of subheading levels shows or hides the grid's Sub columns and reaches the
// database object; an unchanged one does neither.
TEST_F(OptionsMenuTest, SubColumnsFollowTheLevelsOfIndexOptions) {
    const qint16 start = Settings()->IndexInfo().SubheadingLevels();
    ASSERT_EQ(SubColumnsShown(), start);
    for (const qint16 levels : {qint16(start + 2), qint16(start + 2), qint16(1), qint16(start)}) {
        const bool changes = levels != Settings()->IndexInfo().SubheadingLevels();
        if (changes) prompts.ExpectMessage();
        RunIndexOptions([&](frmIndexOptions& dialog) {
            IndexOptionsProbe{dialog}.IndexConfig().SetSubheadingLevels(levels);
            dialog.cmdOK->click();
        });
        EXPECT_EQ(SubColumnsShown(), levels);
        EXPECT_EQ(TarnIndex::App::DB()->SubheadingLevels(), levels);
    }
}

// Sorting a subheading by page closes the edit view after a notice; in the data-entry view, or
// with every heading sorted by heading, nothing is said.
TEST_F(OptionsMenuTest, SortingByPageClosesTheEditView) {
    struct Case {
        bool editView;
        bool byPage;
        bool notice;
    };
    const Case cases[] = {{true, true, true}, {false, true, false}, {true, false, false}};
    for (const Case& c : cases) {
        Settings()->SortingInfo().SetSortByPage(false);
        ShowEditView(c.editView);
        const size_t before = prompts.Messages().size();
        if (c.notice) prompts.ExpectMessage();
        RunCancelled(QStringLiteral("miIndexOptions"),
                     [&](QDialog&) { Settings()->SortingInfo().SetSortByPage(c.byPage); });
        ASSERT_EQ(prompts.Messages().size() - before, c.notice ? 1u : 0u) << c.editView << c.byPage;
        if (c.notice) {
            const platform::MessageRequest& notice = prompts.Messages().back();
            EXPECT_EQ(notice.title, kEditViewNotice);
            EXPECT_EQ(notice.buttons, platform::vbOKOnly | platform::vbExclamation);
            EXPECT_TRUE(notice.prompt.startsWith(QStringLiteral("You have chosen to sort one")));
        }
        EXPECT_EQ(window->Preview()->Mode(),
                  c.editView && !c.byPage ? Galley::vmMaster : Galley::vmSlave);
    }
    Settings()->SortingInfo().SetSortByPage(false);
}

// Save as Template writes the template; Load from Template brings its levels back into the
// grid's Sub columns, resorts with the notice and keeps the index's working time. A cancelled
// file dialog loads nothing and says nothing.
TEST_F(OptionsMenuTest, TemplateEntriesSaveAndLoadTheOptions) {
    const QString templatePath = home.File(QStringLiteral("Four levels.tp7"));
    const qint16 start = Settings()->IndexInfo().SubheadingLevels();
    const qint16 saved = start == 4 ? 3 : 4;
    Settings()->IndexInfo().SetSubheadingLevels(saved);
    prompts.ExpectSaveFile(templatePath);
    Click(QStringLiteral("miExportIndexOpts"));
    ASSERT_TRUE(QFileInfo::exists(templatePath));

    prompts.ExpectMessage();
    RunIndexOptions([&](frmIndexOptions& dialog) {
        IndexOptionsProbe{dialog}.IndexConfig().SetSubheadingLevels(1);
        dialog.cmdOK->click();
    });
    ASSERT_EQ(SubColumnsShown(), 1);
    Settings()->ElapsedHours = 7;
    Settings()->ElapsedMinutes = 8;
    Settings()->ElapsedSeconds = 9;

    const size_t before = prompts.Messages().size();
    prompts.ExpectOpenFile(std::nullopt);
    Click(QStringLiteral("miImportIndexOpts"));
    EXPECT_EQ(prompts.Messages().size(), before);
    EXPECT_EQ(Settings()->IndexInfo().SubheadingLevels(), 1);

    prompts.ExpectOpenFile(templatePath);
    prompts.ExpectMessage();
    {
        ScriptedDialogs dialogs;
        dialogs.Expect([](QDialog& choice) {
            choice.findChild<QPushButton*>(QStringLiteral("cmdOK"))->click();
        });
        Click(QStringLiteral("miImportIndexOpts"));
    }
    ASSERT_EQ(prompts.Messages().size(), before + 1);
    EXPECT_EQ(prompts.Messages().back().title, kResortNotice);
    EXPECT_EQ(Settings()->IndexInfo().SubheadingLevels(), saved);
    EXPECT_EQ(SubColumnsShown(), saved);
    EXPECT_EQ(QStringLiteral("%1:%2:%3")
                  .arg(Settings()->ElapsedHours)
                  .arg(Settings()->ElapsedMinutes)
                  .arg(Settings()->ElapsedSeconds),
              QStringLiteral("7:8:9"));
}

// The Acronym Manager is offered the text the indexer is on: the grid's current cell in the
// data-entry view, the current heading in the edit view.
TEST_F(OptionsMenuTest, TheAcronymManagerIsOfferedTheCurrentText) {
    // The grid stands on the locator of the first record, "Cats", where the edit view is put.
    window->Grid()->FirstCell();
    window->Grid()->SetFieldNo(12);
    window->Preview()->SetEditInPlace(true);
    const struct {
        bool editView;
        const char* offered;
    } cases[] = {{false, "12"}, {true, "Cats"}};
    const qint32 cats = qint32(window->Grid()->RowBookmark());
    for (const auto& c : cases) {
        ShowEditView(c.editView);
        // The edit view stands on the grid's record however the toggle placed it.
        if (c.editView) window->Preview()->SetCurrentRecord(cats, 0, false);
        RunCancelled(QStringLiteral("miAcronyms"), [&](QDialog& shown) {
            EXPECT_EQ(static_cast<TarnIndex::frmAcronymManager&>(shown).NewAcronym(),
                      QLatin1String(c.offered))
                << c.editView;
        });
    }
}

// Switching the menu off disables its title and every tool of its band; switching it on brings
// each tool back as it was, enabled or not.
TEST_F(OptionsMenuTest, DisableThenEnableRestoresEachTool) {
    platform::Band& band = window->Toolbars()->BandByName(QStringLiteral("OptionsBand"));
    ASSERT_GT(band.Count(), 2);
    std::vector<bool> before;
    for (int i = 0; i < band.Count(); ++i) {
        band.ToolAt(i).SetEnabled(i % 3 != 1);
        before.push_back(band.ToolAt(i).Enabled());
    }
    platform::Tool& title =
        TarnIndex::Application::BandTool(QStringLiteral("MainMenu"), QStringLiteral("miOptions"));
    TarnIndex::OptionsMenu::Disable();
    EXPECT_FALSE(title.Enabled());
    for (int i = 0; i < band.Count(); ++i)
        EXPECT_FALSE(band.ToolAt(i).Enabled()) << band.ToolAt(i).Name().toStdString();
    TarnIndex::OptionsMenu::Enable();
    EXPECT_TRUE(title.Enabled());
    for (int i = 0; i < band.Count(); ++i)
        EXPECT_EQ(band.ToolAt(i).Enabled(), before[size_t(i)])
            << band.ToolAt(i).Name().toStdString();
}

// After the preferences dialog closes, whichever button closed it, the preferences are in the
// store, the grid pastes as the preference says and a new Templates folder reaches the aid
// managers; without an open index as well, where no configuration is stored.
TEST_F(OptionsMenuTest, PreferencesAreSavedAndAppliedAfterTheDialog) {
    for (const bool indexOpen : {true, false}) {
        if (!indexOpen) Click(QStringLiteral("miClose"));
        ASSERT_EQ(TarnIndex::App::OpenDB() != nullptr, indexOpen);
        const size_t before = prompts.Messages().size();
        const bool paste = !TarnIndex::ProgramPreferences().PasteTextOnly;
        const QString templates =
            home.File(indexOpen ? QStringLiteral("Shared templates") : QStringLiteral("Mine"));
        RunCancelled(QStringLiteral("miPreferences"), [&](QDialog&) {
            TarnIndex::ProgramPreferences().PasteTextOnly = paste;
            TarnIndex::ProgramPreferences().TemplateFolder = templates;
        });
        EXPECT_EQ(prompts.Messages().size(), before) << indexOpen;
        TarnIndex::PreferenceReader store;
        EXPECT_EQ(store.Boolean(QStringLiteral("Editing Options"),
                                QStringLiteral("Paste Text Only"), !paste),
                  paste);
        EXPECT_EQ(store.Text(QStringLiteral("File Locations"), QStringLiteral("Templates"), {}),
                  templates);
        EXPECT_EQ(window->Grid()->PasteTextOnly(), paste);
        EXPECT_EQ(TarnIndex::App::TemplatesFolder(), templates + u'/');
    }
}

// Each pick from a list of the index options acts, the entry already shown picked again
// included, with the mouse or with the keys; a pick of another entry acts once. A list whose
// pick resets text boxes shows it in its box; "<Custom>" opens the custom page-range rules.
TEST_F(OptionsMenuTest, EachPickFromAnIndexOptionsListActs) {
    struct Case {
        int tab;
        const char* list;
        int other; // an entry the list does not show when the dialog opens
        const char* box; // the text box the pick resets; none for "<Custom>"
    };
    const Case cases[] = {
        {frmIndexOptions::tabSorting, "cboSorting", 2, "txtIgnoredChars"},
        {frmIndexOptions::tabLocators, "cboCombineOptions", 5, nullptr},
        {frmIndexOptions::tabCrossReferences, "cboXrefSeeStyle", 3, "txtSeeText"},
        {frmIndexOptions::tabCrossReferences, "cboXrefSeeAlsoStyle", 3, "txtSeeAlsoText"},
    };
    int opened = 0;
    TarnIndex::SubDialogs().CustomPageRangeRules = [&](QWidget*, Galley::iLocatorInfo&) {
        ++opened;
        // The dialog's own loop runs the events before the list reports the pick.
        QApplication::processEvents();
        return false;
    };
    for (const Case& c : cases) {
        RunCancelled(QStringLiteral("miIndexOptions"), [&](QDialog& shown) {
            auto& dialog = static_cast<frmIndexOptions&>(shown);
            dialog.tabOptions->SetCurrentTab(qint16(c.tab));
            QApplication::processEvents();
            auto* list = dialog.findChild<QComboBox*>(QLatin1String(c.list));
            ASSERT_NE(list, nullptr) << c.list;
            ASSERT_NE(list->currentIndex(), c.other) << c.list;
            auto* box = c.box ? dialog.findChild<QLineEdit*>(QLatin1String(c.box)) : nullptr;
            // Another entry first, then the one it leaves shown, by mouse and by keys.
            for (const PickBy by : {PickBy::Keys, PickBy::Mouse, PickBy::Keys}) {
                const std::string trace = std::string(c.list) +
                                          (by == PickBy::Mouse ? " by mouse" : " by keys");
                if (box) box->setText(QStringLiteral("zz"));
                const int before = opened;
                Pick(list, c.other, by);
                if (box)
                    EXPECT_NE(box->text(), QStringLiteral("zz")) << trace;
                else
                    EXPECT_EQ(opened, before + 1) << trace;
            }
        });
    }
    EXPECT_EQ(opened, 3);
}

// The preferences' lists act on each pick as well: the word processor's gives the open path of
// its entry again, the one shown included; the main dictionary's names the dictionary picked.
TEST_F(OptionsMenuTest, EachPickFromAFileLocationsListActs) {
    const QString dictionaries = home.File(QStringLiteral("hunspell/"));
    QDir().mkpath(dictionaries);
    for (const char* name : {"de_DE.dic", "de_DE.aff", "en_US.dic", "en_US.aff"}) {
        QFile file(dictionaries + QLatin1String(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    TarnIndex::PreferencesFileLocationsSheet::SetMainDictionaryFolder(dictionaries);
    struct Case {
        const char* list;
        QString item; // the entry picked
        PickBy by;
        const char* expected; // the main dictionary's file after OK; none for the word processor
    };
    const Case cases[] = {
        {"cboWP", QStringLiteral("(custom)"), PickBy::Mouse, nullptr},
        {"cboWP", QStringLiteral("(custom)"), PickBy::Keys, nullptr},
        {"cboMainDictionary", QStringLiteral("de_DE.dic"), PickBy::Keys, "de_DE.dic"},
    };
    for (const Case& c : cases) {
        const std::string trace = std::string(c.list) + " " + c.item.toStdString() +
                                  (c.by == PickBy::Mouse ? " by mouse" : " by keys");
        TarnIndex::ProgramSettings& prefs = TarnIndex::ProgramPreferences();
        prefs.MainDictionary = dictionaries + QStringLiteral("en_US.dic");
        prefs.WordProcessorName = QStringLiteral("(custom)");
        prefs.WordProcessorOpenString = QString();
        ScriptedDialogs dialogs;
        dialogs.Expect([&](QDialog& shown) {
            TarnIndex::frmPreferences& dialog = OnFileLocations(shown);
            auto* list = dialog.findChild<QComboBox*>(QLatin1String(c.list));
            ASSERT_NE(list, nullptr) << trace;
            auto* path = dialog.findChild<QLineEdit*>(QStringLiteral("txtWP_Path"));
            path->setText(QStringLiteral("/opt/wp %f"));
            const int item = list->findText(c.item);
            ASSERT_GE(item, 0) << trace;
            Pick(list, item, c.by);
            if (!c.expected) EXPECT_EQ(path->text(), QString()) << trace;
            dialog.cmdOK->click();
        });
        Click(QStringLiteral("miPreferences"));
        ASSERT_EQ(dialogs.Shown(), 1) << trace;
        if (c.expected)
            EXPECT_EQ(prefs.MainDictionary, dictionaries + QLatin1String(c.expected)) << trace;
        else
            EXPECT_EQ(prefs.WordProcessorOpenString, QString()) << trace;
    }
    TarnIndex::PreferencesFileLocationsSheet::SetMainDictionaryFolder(
        QStringLiteral("/usr/share/hunspell/"));
}

// An office suite on the program path with no desktop entry for RTF is offered on the File
// Locations sheet: picking it by mouse gives its open command, its program quoted, and OK keeps
// it with its print command.
TEST_F(OptionsMenuTest, AnOfficeSuiteOnThePathIsOfferedAsTheWordProcessor) {
    const QString folder = home.File(QStringLiteral("office suite/bin"));
    const QString empty = home.File(QStringLiteral("no desktop"));
    ASSERT_TRUE(QDir().mkpath(folder) && QDir().mkpath(empty));
    QFile program(folder + QStringLiteral("/soffice"));
    ASSERT_TRUE(program.open(QIODevice::WriteOnly));
    program.write("#!/bin/sh\n");
    program.close();
    program.setPermissions(QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    // The machine's own desktop entries and programs stay out of the test.
    struct Variable {
        QByteArray name, previous;
        bool set;
    };
    std::vector<Variable> variables;
    for (const char* name : {"PATH", "XDG_DATA_HOME", "XDG_DATA_DIRS", "XDG_CONFIG_HOME",
                             "XDG_CONFIG_DIRS"}) {
        variables.push_back({name, qgetenv(name), qEnvironmentVariableIsSet(name)});
        qputenv(name, (QByteArrayView(name) == "PATH" ? folder : empty).toUtf8());
    }
    const QString quoted = u'"' + folder + QStringLiteral("/soffice\"");
    TarnIndex::ProgramSettings& prefs = TarnIndex::ProgramPreferences();
    prefs.WordProcessorName = QStringLiteral("(custom)");
    prefs.WordProcessorOpenString.clear();
    prefs.WordProcessorPrintString.clear();
    ScriptedDialogs dialogs;
    dialogs.Expect([&](QDialog& shown) {
        TarnIndex::frmPreferences& dialog = OnFileLocations(shown);
        auto* list = dialog.findChild<QComboBox*>(QStringLiteral("cboWP"));
        auto* path = dialog.findChild<QLineEdit*>(QStringLiteral("txtWP_Path"));
        ASSERT_TRUE(list && path);
        const int item = list->findText(QStringLiteral("LibreOffice"));
        ASSERT_GE(item, 0) << list->count();
        Pick(list, item, PickBy::Mouse);
        EXPECT_EQ(path->text(), quoted + QStringLiteral(" %f"));
        dialog.cmdOK->click();
    });
    Click(QStringLiteral("miPreferences"));
    for (const Variable& variable : variables)
        variable.set ? qputenv(variable.name, variable.previous) : qunsetenv(variable.name);
    EXPECT_EQ(dialogs.Shown(), 1);
    EXPECT_EQ(prefs.WordProcessorName, QStringLiteral("LibreOffice"));
    EXPECT_EQ(prefs.WordProcessorOpenString, quoted + QStringLiteral(" %f"));
    EXPECT_EQ(prefs.WordProcessorPrintString, quoted + QStringLiteral(" -p %f"));
}

} // namespace
} // namespace tests
