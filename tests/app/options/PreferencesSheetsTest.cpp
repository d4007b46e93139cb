// The File Locations and User Info sheets of the preferences dialog, each hosted in a plain
// window over the dialog's working copy, and the Choose Path dialog on temporary folders.
#include "app/config/PreferenceStore.h"
#include "app/data/AppGlobals.h"
#include "app/data/Undo.h"
#include "app/files/FileDialogModel.h"
#include "app/files/ui/FolderTree.h"
#include "app/frame/FilesDialogs.h"
#include "app/frame/ui/Preferences.h"
#include "app/frame/ui/ViewPositioning.h"
#include "app/options/PreferencesCopy.h"
#include "app/options/PreferencesFileLocationsSheet.h"
#include "app/options/PreferencesUserInfoSheet.h"
#include "app/options/frmChoosePath.h"
#include "app/options/frmPreferences.h"
#include "controls/tabs/Tarn_TabStrip.h"
#include "platform/settings/Settings.h"
#include "platform/system/SpecialFolders.h"
#include "tests/app/data/IndexFixture.h"
#include "tests/app/main/MainWindowFixture.h"
#include "tests/support/RawSql.h"
#include "tests/support/ScriptedDialogs.h"
#include "tests/support/TempHome.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileSystemModel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeView>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace tests {
namespace {

using TarnIndex::FileDialogModel;
using TarnIndex::frmChoosePath;
using TarnIndex::PreferencesCopy;
using TarnIndex::PreferencesFileLocationsSheet;
using TarnIndex::PreferencesUserInfoSheet;
using TarnIndex::ProgramPreferences;
using TarnIndex::ProgramSettings;

void WriteFile(const QString& path, const QByteArray& bytes = {}) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

QStringList Items(const QComboBox& list) {
    QStringList items;
    for (int i = 0; i < list.count(); ++i)
        items << list.itemText(i);
    return items;
}

// Sets an environment variable for the life of the object.
class ScopedVariable {
public:
    ScopedVariable(const char* name, const QString& value)
        : m_name(name), m_had(qEnvironmentVariableIsSet(name)), m_previous(qgetenv(name)) {
        qputenv(name, value.toUtf8());
    }
    ~ScopedVariable() {
        if (m_had)
            qputenv(m_name, m_previous);
        else
            qunsetenv(m_name);
    }

private:
    const char* m_name;
    bool m_had;
    QByteArray m_previous;
};

// The program preferences as the test left them are put back at its end.
class PreferencesGuard {
public:
    PreferencesGuard() : m_saved(ProgramPreferences()) {}
    ~PreferencesGuard() { ProgramPreferences() = m_saved; }

private:
    ProgramSettings m_saved;
};

// A sheet in a window of its own, over the working copy the dialog would hand it.
template <typename Sheet> struct Hosted {
    QWidget host;
    PreferencesCopy copy;
    Sheet sheet{copy, &host};
};

// ---- File Locations

class FileLocationsTest : public ::testing::Test {
protected:
    void SetUp() override {
        dictionaries = home.File(QStringLiteral("hunspell/"));
        for (const char* name :
             {"en_US.dic", "en_US.aff", "de_DE.dic", "de_DE.aff", "orphan.dic", "readme.txt"})
            WriteFile(dictionaries + QLatin1String(name));
        PreferencesFileLocationsSheet::SetMainDictionaryFolder(dictionaries);

        // A desktop of the test's own with two document programs.
        const QString apps = home.File(QStringLiteral("data/applications/"));
        WriteFile(apps + QStringLiteral("writer.desktop"),
                  "[Desktop Entry]\nType=Application\nName=Writer\nExec=/opt/writer %U\n"
                  "MimeType=application/rtf;\n");
        WriteFile(apps + QStringLiteral("editor.desktop"),
                  "[Desktop Entry]\nType=Application\nName=Editor\nExec=/opt/editor %f\n"
                  "MimeType=text/plain;\n");

        ProgramSettings& prefs = ProgramPreferences();
        prefs.IndexFolder = home.File(QStringLiteral("Indexes/"));
        prefs.BackupFolder = home.File(QStringLiteral("Indexes/Backups/"));
        prefs.TemplateFolder = home.File(QStringLiteral("Indexes/Templates/"));
        prefs.UserDictionary = prefs.TemplateFolder + QStringLiteral("UserDictionary.dic");
        prefs.MainDictionary = dictionaries + QStringLiteral("en_US.dic");
        prefs.WordProcessorName = QStringLiteral("Writer");
        prefs.WordProcessorOpenString = QStringLiteral("/opt/writer %U");
        prefs.WordProcessorPrintString = QStringLiteral("/opt/writer -p %f");
        QDir().mkpath(prefs.TemplateFolder);
    }
    void TearDown() override {
        PreferencesFileLocationsSheet::SetMainDictionaryFolder(
            QStringLiteral("/usr/share/hunspell/"));
        TarnIndex::App::SetTemplatesFolder(templatesBefore);
    }

    // The sheet as the dialog loads it and shows its tab, after the first activation.
    std::unique_ptr<Hosted<PreferencesFileLocationsSheet>> Open(bool activated = true) {
        auto hosted = std::make_unique<Hosted<PreferencesFileLocationsSheet>>();
        hosted->sheet.Get_FileLocationPrefs();
        hosted->sheet.FillListsFromSystem();
        hosted->copy.Activated = activated;
        hosted->sheet.Load_FileLocationSettings();
        hosted->host.show();
        QApplication::processEvents();
        return hosted;
    }

    TempHome home;
    ScopedVariable dataHome{"XDG_DATA_HOME", home.File(QStringLiteral("data"))};
    ScopedVariable dataDirs{"XDG_DATA_DIRS", home.File(QStringLiteral("none"))};
    ScopedVariable configHome{"XDG_CONFIG_HOME", home.File(QStringLiteral("config"))};
    ScopedVariable configDirs{"XDG_CONFIG_DIRS", home.File(QStringLiteral("none"))};
    PreferencesGuard guard;
    ScriptedPrompts prompts;
    QString dictionaries;
    const QString templatesBefore = TarnIndex::App::TemplatesFolder();
};

TEST_F(FileLocationsTest, EveryControlReachesItsPreferenceOnSave) {
    auto s = Open();
    auto& sheet = s->sheet;
    struct Case {
        const char* control;
        std::function<void()> change;
        QString ProgramSettings::*preference;
        QString expected;
    };
    const QString folder = home.File(QStringLiteral("elsewhere/"));
    const std::vector<Case> cases = {
        {"txtIndexPath", [&] { sheet.txtIndexPath->setText(folder + "ix/"); },
         &ProgramSettings::IndexFolder, folder + "ix/"},
        {"txtBackupPath", [&] { sheet.txtBackupPath->setText(folder + "bk/"); },
         &ProgramSettings::BackupFolder, folder + "bk/"},
        {"txtTemplatePath", [&] { sheet.txtTemplatePath->setText(folder + "tp/"); },
         &ProgramSettings::TemplateFolder, folder + "tp/"},
        {"txtDictionaryPath", [&] { sheet.txtDictionaryPath->setText(folder + "Mine.dic"); },
         &ProgramSettings::UserDictionary, folder + "Mine.dic"},
        {"cboMainDictionary", [&] { sheet.cboMainDictionary->setCurrentText("de_DE.dic"); },
         &ProgramSettings::MainDictionary, dictionaries + "de_DE.dic"},
        {"cboWP", [&] { sheet.cboWP->setCurrentText("Editor"); },
         &ProgramSettings::WordProcessorName, "Editor"},
        {"txtWP_Path", [&] { sheet.txtWP_Path->setText("/opt/editor --new %f"); },
         &ProgramSettings::WordProcessorOpenString, "/opt/editor --new %f"},
    };
    for (const Case& c : cases) {
        ASSERT_NE(s->host.findChild<QWidget*>(QString::fromLatin1(c.control)), nullptr)
            << c.control;
        c.change();
    }
    const ProgramSettings before = ProgramPreferences();
    for (const Case& c : cases)
        EXPECT_EQ(ProgramPreferences().*c.preference, before.*c.preference)
            << c.control << ": the preference changed before Save";
    sheet.Save_FileLocationSettings();
    for (const Case& c : cases)
        EXPECT_EQ(ProgramPreferences().*c.preference, c.expected) << c.control;
    EXPECT_EQ(ProgramPreferences().WordProcessorPrintString, QString())
        << "the editor has no print command of its own";
    EXPECT_EQ(TarnIndex::App::TemplatesFolder(), folder + "tp/")
        << "the aid managers' template dialogs follow the Templates folder";

    // A second visit shows what was saved.
    auto again = Open();
    EXPECT_EQ(again->sheet.txtIndexPath->text(), folder + "ix/");
    EXPECT_EQ(again->sheet.cboMainDictionary->currentText(), QStringLiteral("de_DE.dic"));
    EXPECT_EQ(again->sheet.cboWP->currentText(), QStringLiteral("Editor"));
    EXPECT_EQ(again->sheet.txtWP_Path->text(), QStringLiteral("/opt/editor %f"));
}

TEST_F(FileLocationsTest, MainDictionariesAreTheHunspellPairsOfTheFolder) {
    struct Case {
        const char* stored;
        const char* selected;
        const char* working; // the working main dictionary's file in the folder
    };
    const std::vector<Case> cases = {
        {"de_DE.dic", "de_DE.dic", "de_DE.dic"},
        // Stored elsewhere in another letter case: the folder's own file is taken.
        {"/old/place/EN_us.DIC", "en_US.dic", "en_US.dic"},
        // No longer there: the first dictionary.
        {"/old/place/fr_FR.dic", "de_DE.dic", "de_DE.dic"},
    };
    for (const Case& c : cases) {
        const QString stored = QString::fromLatin1(c.stored);
        ProgramPreferences().MainDictionary =
            stored.startsWith(u'/') ? stored : dictionaries + stored;
        auto s = Open();
        EXPECT_EQ(Items(*s->sheet.cboMainDictionary), QStringList({"de_DE.dic", "en_US.dic"}))
            << "a .dic without its .aff, and other files, are no dictionaries";
        EXPECT_EQ(s->sheet.cboMainDictionary->currentText(), QLatin1String(c.selected)) << c.stored;
        EXPECT_EQ(s->copy.Settings.MainDictionary, dictionaries + QLatin1String(c.working))
            << c.stored;
    }
}

TEST_F(FileLocationsTest, WithoutDictionariesTheStoredOneStays) {
    PreferencesFileLocationsSheet::SetMainDictionaryFolder(home.File(QStringLiteral("empty")));
    ProgramPreferences().MainDictionary = QStringLiteral("/somewhere/en_GB.dic");
    auto s = Open();
    EXPECT_EQ(s->sheet.cboMainDictionary->count(), 0);
    EXPECT_EQ(s->sheet.cboMainDictionary->currentIndex(), -1);
    s->sheet.Save_FileLocationSettings();
    EXPECT_EQ(ProgramPreferences().MainDictionary, QStringLiteral("/somewhere/en_GB.dic"));
}

// Showing the sheet takes the command of a listed program; a custom command, or the command of a
// program no longer installed, is kept rather than emptied.
TEST_F(FileLocationsTest, ShowingTheSheetKeepsACustomCommand) {
    struct Case {
        const char* name;
        const char* open;
        const char* shownItem;
        const char* shownCommand;
    };
    const std::vector<Case> cases = {
        {"Writer", "/opt/old-writer %f", "Writer", "/opt/writer %U"},
        {"(custom)", "/home/me/bin/wp %f", "(custom)", "/home/me/bin/wp %f"},
        {"Gone Program", "/opt/gone %f", "(custom)", "/opt/gone %f"},
    };
    for (const Case& c : cases) {
        ProgramPreferences().WordProcessorName = QString::fromLatin1(c.name);
        ProgramPreferences().WordProcessorOpenString = QString::fromLatin1(c.open);
        auto s = Open();
        EXPECT_EQ(Items(*s->sheet.cboWP), QStringList({"(custom)", "Writer", "Editor"}));
        EXPECT_EQ(s->sheet.cboWP->currentText(), QLatin1String(c.shownItem)) << c.name;
        EXPECT_EQ(s->sheet.txtWP_Path->text(), QLatin1String(c.shownCommand)) << c.name;
        // A revisit of the sheet (Revert) still shows it.
        s->sheet.Load_FileLocationSettings();
        EXPECT_EQ(s->sheet.txtWP_Path->text(), QLatin1String(c.shownCommand)) << c.name;
        s->sheet.Save_FileLocationSettings();
        EXPECT_EQ(ProgramPreferences().WordProcessorOpenString, QLatin1String(c.shownCommand))
            << c.name;
    }
}

TEST_F(FileLocationsTest, PickingCustomEmptiesTheCommandsUntilOneIsTyped) {
    auto s = Open();
    s->sheet.cboWP->setCurrentText(QStringLiteral("(custom)"));
    EXPECT_EQ(s->sheet.txtWP_Path->text(), QString());
    QTest::keyClicks(s->sheet.txtWP_Path, QStringLiteral("/usr/local/bin/wp"));
    s->sheet.Save_FileLocationSettings();
    EXPECT_EQ(ProgramPreferences().WordProcessorName, QStringLiteral("(custom)"));
    EXPECT_EQ(ProgramPreferences().WordProcessorOpenString, QStringLiteral("/usr/local/bin/wp"));
    EXPECT_EQ(ProgramPreferences().WordProcessorPrintString, QString());
}

TEST_F(FileLocationsTest, BeforeTheFirstActivationTheListLeavesTheNameAlone) {
    auto s = Open(false);
    s->sheet.cboWP->setCurrentText(QStringLiteral("Editor"));
    EXPECT_EQ(s->copy.Settings.WordProcessorName, QStringLiteral("Writer"));
}

TEST_F(FileLocationsTest, LeavingAFolderBoxEndsTheFoldersInASeparator) {
    auto s = Open();
    auto& sheet = s->sheet;
    QApplication::setActiveWindow(&s->host);
    sheet.txtTemplatePath->setFocus();
    QApplication::processEvents();
    sheet.txtIndexPath->setText(QStringLiteral("/data/indexes"));
    sheet.txtBackupPath->clear();
    sheet.txtTemplatePath->setText(QStringLiteral("/data/templates"));
    sheet.txtDictionaryPath->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(sheet.txtTemplatePath->text(), QStringLiteral("/data/templates"))
        << "leaving the template box adds nothing by itself";
    sheet.txtDictionaryPath->setText(QStringLiteral("/data/words"));
    sheet.txtIndexPath->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(sheet.txtIndexPath->text(), QStringLiteral("/data/indexes/"));
    EXPECT_EQ(sheet.txtTemplatePath->text(), QStringLiteral("/data/templates/"));
    EXPECT_EQ(sheet.txtBackupPath->text(), QString()) << "an empty box stays empty";
    EXPECT_EQ(sheet.txtDictionaryPath->text(), QStringLiteral("/data/words"))
        << "the user dictionary is a file";
    EXPECT_EQ(s->copy.Settings.TemplateFolder, QStringLiteral("/data/templates/"));
}

TEST_F(FileLocationsTest, FolderButtonsChooseThroughChoosePath) {
    QDir().mkpath(ProgramPreferences().BackupFolder);
    auto s = Open();
    const QString chosen = home.File(QStringLiteral("chosen"));
    QDir().mkpath(chosen);
    ScriptedDialogs dialogs;
    QString startedIn;
    dialogs.Expect([&](QDialog& shown) {
        auto* dialog = qobject_cast<frmChoosePath*>(&shown);
        ASSERT_NE(dialog, nullptr);
        startedIn = dialog->txtPath->text();
        dialog->txtPath->setText(chosen);
        dialog->cmdOK->click();
    });
    dialogs.Expect(
        [&](QDialog& shown) { qobject_cast<frmChoosePath*>(&shown)->cmdCancel->click(); });
    s->sheet.cmdBrowse[1]->click();
    EXPECT_EQ(startedIn, ProgramPreferences().BackupFolder);
    EXPECT_EQ(s->sheet.txtBackupPath->text(), chosen + u'/');
    EXPECT_EQ(s->copy.Settings.BackupFolder, chosen + u'/');
    // Cancelled: the box stays as it was.
    s->sheet.cmdBrowse[2]->click();
    EXPECT_EQ(s->sheet.txtTemplatePath->text(), ProgramPreferences().TemplateFolder);
}

TEST_F(FileLocationsTest, UserDictionaryBrowseOpensTheFileOrResetsAMissingOne) {
    const QString templates = ProgramPreferences().TemplateFolder;
    const QString mine = home.File(QStringLiteral("words/Mine.dic"));
    WriteFile(mine, "kestrel\n");
    struct Case {
        QString box;
        bool missing;
        QString startFolder;
        QString fileName;
    };
    const std::vector<Case> cases = {
        {mine, false, home.File(QStringLiteral("words/")), QStringLiteral("Mine.dic")},
        {home.File(QStringLiteral("gone/Old.dic")), true, templates,
         QStringLiteral("UserDictionary.dic")},
    };
    for (const Case& c : cases) {
        QFile::remove(templates + QStringLiteral("UserDictionary.dic"));
        auto s = Open();
        s->sheet.txtDictionaryPath->setText(c.box);
        TarnIndex::FilesDialogs::SetRememberedFolder(QStringLiteral("/remembered/"));
        if (c.missing) prompts.ExpectMessage();
        prompts.ExpectOpenFile(mine);
        s->sheet.cmdBrowse[3]->click();
        const platform::FileRequest& request = prompts.FileRequests().back();
        EXPECT_EQ(request.title, QStringLiteral("Select User Dictionary File"));
        EXPECT_EQ(request.startFolder, c.startFolder) << c.box.toStdString();
        EXPECT_EQ(request.fileName, c.fileName) << c.box.toStdString();
        EXPECT_EQ(s->sheet.txtDictionaryPath->text(), mine);
        EXPECT_EQ(TarnIndex::FilesDialogs::RememberedFolder(), QStringLiteral("/remembered/"));
        if (c.missing) {
            EXPECT_TRUE(prompts.Messages().back().prompt.contains(c.box));
            EXPECT_TRUE(QFile::exists(templates + QStringLiteral("UserDictionary.dic")))
                << "the default user dictionary is made";
        }
    }
    TarnIndex::FilesDialogs::SetRememberedFolder(QString());
}

// The new-dictionary command only looks at folders, and empties an existing file only when the
// save dialog, which asks before replacing a file, returned it.
TEST_F(FileLocationsTest, NewUserDictionaryNeverMovesTheCurrentFolder) {
    const QString templates = ProgramPreferences().TemplateFolder;
    const QString existing = templates + QStringLiteral("Birds.dic");
    WriteFile(existing, "kestrel\nmerlin\n");
    const QString current = QDir::currentPath();
    auto s = Open();

    prompts.ExpectSaveFile(std::nullopt);
    s->sheet.cmdNewUserDictionary->click();
    EXPECT_EQ(FileBytes(existing), QByteArray("kestrel\nmerlin\n")) << "cancelled";
    EXPECT_EQ(s->sheet.txtDictionaryPath->text(), ProgramPreferences().UserDictionary);

    prompts.ExpectSaveFile(existing);
    s->sheet.cmdNewUserDictionary->click();
    const platform::FileRequest& request = prompts.SaveRequests().back();
    EXPECT_EQ(request.title, QStringLiteral("New User Dictionary"));
    EXPECT_EQ(request.startFolder, templates);
    EXPECT_NE(request.flags & platform::fdOverwritePrompt, 0) << "the dialog asks before replacing";
    EXPECT_EQ(FileBytes(existing), QByteArray());
    EXPECT_EQ(s->sheet.txtDictionaryPath->text(), existing);

    const QString fresh = templates + QStringLiteral("Fresh.dic");
    prompts.ExpectSaveFile(fresh);
    s->sheet.cmdNewUserDictionary->click();
    EXPECT_TRUE(QFile::exists(fresh));
    EXPECT_EQ(QDir::currentPath(), current);
}

TEST_F(FileLocationsTest, NewUserDictionaryRepairsAMissingFolder) {
    ProgramSettings& prefs = ProgramPreferences();
    const QString templates = prefs.TemplateFolder;
    const QString chosen = home.File(QStringLiteral("picked"));
    QDir().mkpath(chosen);
    struct Case {
        const char* name;
        bool templatesExist;
        int answer; // to "You must select a path"; 0 when not asked
        QString pathChosen;
        QString preference; // the user-dictionary preference afterwards
        bool saveShown;
    };
    const std::vector<Case> cases = {
        {"templates folder", true, 0, {}, templates + "UserDictionary.dic", true},
        {"cancelled question",
         false,
         platform::vbCancel,
         {},
         templates + "UserDictionary.dic",
         false},
        {"cancelled Choose Path",
         false,
         platform::vbOK,
         {},
         templates + "UserDictionary.dic",
         false},
        {"chosen folder", false, platform::vbOK, chosen, chosen + u'/', true},
    };
    for (const Case& c : cases) {
        if (c.templatesExist)
            QDir().mkpath(templates);
        else
            QDir(templates).removeRecursively();
        prefs.UserDictionary = home.File(QStringLiteral("missing/UserDictionary.dic"));
        auto s = Open();
        ScriptedDialogs dialogs;
        if (c.answer) prompts.ExpectMessage(c.answer);
        if (c.answer == platform::vbOK)
            dialogs.Expect([&](QDialog& shown) {
                auto* dialog = qobject_cast<frmChoosePath*>(&shown);
                ASSERT_NE(dialog, nullptr);
                if (c.pathChosen.isEmpty()) return dialog->cmdCancel->click();
                dialog->txtPath->setText(c.pathChosen);
                dialog->cmdOK->click();
            });
        if (c.saveShown) prompts.ExpectSaveFile(std::nullopt);
        s->sheet.cmdNewUserDictionary->click();
        EXPECT_EQ(prefs.UserDictionary, c.preference) << c.name;
        if (c.answer)
            EXPECT_EQ(prompts.Messages().back().title, QStringLiteral("You must select a path"));
        if (c.saveShown)
            EXPECT_EQ(prompts.SaveRequests().back().startFolder,
                      PreferencesFileLocationsSheet::FolderOfPath(c.preference))
                << c.name;
    }
}

TEST_F(FileLocationsTest, WordProcessorBrowseTakesAnyProgram) {
    const QString program = home.File(QStringLiteral("bin/mywriter"));
    const QString text = home.File(QStringLiteral("bin/notes.txt"));
    WriteFile(program, "#!/bin/sh\n");
    WriteFile(text, "notes");
    QFile(program).setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    struct Case {
        std::optional<QString> answer;
        QString expected;
    };
    const std::vector<Case> cases = {
        {program, program},
        {text, QStringLiteral("/opt/writer %U")},
        {std::nullopt, QStringLiteral("/opt/writer %U")},
    };
    for (const Case& c : cases) {
        auto s = Open();
        prompts.ExpectOpenFile(c.answer);
        s->sheet.cmdWP_Browse->click();
        EXPECT_EQ(prompts.FileRequests().back().title,
                  QStringLiteral("Select word processor to use with Tarn Index"));
        EXPECT_EQ(s->sheet.txtWP_Path->text(), c.expected);
        EXPECT_EQ(s->sheet.cboWP->currentText(), QStringLiteral("Writer"));
    }
}

// ---- Through the dialog: OK, then the preferences saved as the Options menu saves them

class SheetsInDialogTest : public MainWindowFixture {
protected:
    void SetUp() override {
        MainWindowFixture::SetUp();
        Start({path});
        dictionaries = home.File(QStringLiteral("hunspell/"));
        for (const char* name : {"en_US.dic", "en_US.aff", "de_DE.dic", "de_DE.aff"})
            WriteFile(dictionaries + QLatin1String(name));
        PreferencesFileLocationsSheet::SetMainDictionaryFolder(dictionaries);
        // Stored values that showing the sheets keeps as they are.
        ProgramPreferences().MainDictionary = dictionaries + QStringLiteral("en_US.dic");
        ProgramPreferences().WordProcessorName = QStringLiteral("(custom)");
        Save();
    }
    void TearDown() override {
        PreferencesFileLocationsSheet::SetMainDictionaryFolder(
            QStringLiteral("/usr/share/hunspell/"));
        MainWindowFixture::TearDown();
    }
    static void Save() {
        TarnIndex::Application::MainViews& views = TarnIndex::Application::Views();
        TarnIndex::Preferences::Targets targets;
        targets.Colors = views.Colors.get();
        targets.Fonts = views.Fonts.get();
        TarnIndex::Preferences::SavePreferences(targets);
    }
    // The stored values of the sheets' sections, as "section/key=value".
    static QStringList Stored() {
        QStringList values;
        for (const char* section : {"File Locations", "Word Processor", "IndexerInfo"})
            for (const auto& [key, value] :
                 platform::GetAllSettings(TarnIndex::kPreferencesAppName, QLatin1String(section)))
                values << QLatin1String(section) + u'/' + key + u'=' + value;
        return values;
    }
    QString dictionaries;
};

// Each control writes its own key and no other.
TEST_F(SheetsInDialogTest, EachControlStoresItsOwnKeyOnOk) {
    struct Case {
        int tab;
        const char* control;
        QString value; // typed, or the list item picked
        const char* stored;
    };
    const std::vector<Case> cases = {
        {3, "txtIndexPath", "/data/ix/", "File Locations/Indexes=/data/ix/"},
        {3, "txtBackupPath", "/data/bk/", "File Locations/Backups=/data/bk/"},
        {3, "txtTemplatePath", "/data/tp/", "File Locations/Templates=/data/tp/"},
        {3, "txtDictionaryPath", "/data/My.dic", "File Locations/UserDictionary=/data/My.dic"},
        {3, "cboMainDictionary", "de_DE.dic", nullptr},
        {3, "txtWP_Path", "/opt/wp %f", "Word Processor/OpenString=/opt/wp %f"},
        {4, "txtIndexerName", "Ann Lee", "IndexerInfo/Name=Ann Lee"},
        {4, "txtIndexerInitials", "AL", "IndexerInfo/Initials=AL"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.control);
        const QStringList before = Stored();
        auto dialog = std::make_unique<TarnIndex::frmPreferences>(window.get());
        dialog->show();
        QApplication::processEvents();
        dialog->tabsOptions->SetCurrentTab(qint16(c.tab));
        QWidget* control = dialog->findChild<QWidget*>(QLatin1String(c.control));
        ASSERT_NE(control, nullptr);
        if (auto* box = qobject_cast<QLineEdit*>(control))
            box->setText(c.value);
        else
            qobject_cast<QComboBox*>(control)->setCurrentText(c.value);
        dialog->cmdOK->click();
        Save();
        QStringList changed;
        for (const QString& value : Stored())
            if (!before.contains(value)) changed << value;
        const QString expected = c.stored ? QLatin1String(c.stored)
                                          : "File Locations/MainDictionary=" + dictionaries +
                                                QStringLiteral("de_DE.dic");
        EXPECT_EQ(changed, QStringList{expected});
    }
}

// Cancel, and the close box, leave the settings file as it was, whatever the sheets edited.
TEST_F(SheetsInDialogTest, CancelLeavesTheSettingsFileByteIdentical) {
    const QString file = QDir(platform::TarnSettingsFolder())
                             .filePath(TarnIndex::kPreferencesAppName + QStringLiteral(".ini"));
    for (const bool closeBox : {false, true}) {
        const QByteArray before = FileBytes(file);
        ASSERT_FALSE(before.isEmpty());
        auto dialog = std::make_unique<TarnIndex::frmPreferences>(window.get());
        dialog->show();
        QApplication::processEvents();
        dialog->tabsOptions->SetCurrentTab(3);
        dialog->findChild<QLineEdit*>(QStringLiteral("txtIndexPath"))->setText("/elsewhere/");
        dialog->findChild<QComboBox*>(QStringLiteral("cboMainDictionary"))
            ->setCurrentText(QStringLiteral("de_DE.dic"));
        dialog->tabsOptions->SetCurrentTab(4);
        dialog->findChild<QLineEdit*>(QStringLiteral("txtIndexerName"))->setText("Someone");
        if (closeBox)
            dialog->close();
        else
            dialog->cmdCancel->click();
        Save();
        EXPECT_EQ(FileBytes(file), before) << (closeBox ? "close box" : "Cancel");
    }
}

// ---- User Info

class UserInfoTest : public IndexFixture {
protected:
    void TearDown() override {
        TarnIndex::App::DB().reset();
        IndexFixture::TearDown();
    }
    // An open index of three records created by "OLD" and edited by "ED".
    void OpenIndex() {
        TarnIndex::App::DB() = db;
        CreateAndOpen();
        records = Add({{"kestrel", "3"}, {"merlin", "7"}, {"hobby", "12"}});
        for (qint32 record : records) {
            ASSERT_TRUE(Grid().FindRecord(record));
            Grid().SetCreator(QStringLiteral("OLD"));
            Grid().SetEditor(QStringLiteral("ED"));
        }
        TarnIndex::App::PreviewRS()->Requery();
    }
    QStringList Column(bool editor) {
        QStringList values;
        for (qint32 record : records) {
            EXPECT_TRUE(Grid().FindRecord(record));
            values << (editor ? Grid().Editor() : Grid().Creator());
        }
        return values;
    }

    PreferencesGuard guard;
    std::vector<qint32> records;
};

TEST_F(UserInfoTest, NameAndInitialsReachThePreferencesAndTheDatabase) {
    TarnIndex::App::DB() = db;
    ProgramPreferences().IndexerName = QStringLiteral("Ann Lee");
    ProgramPreferences().Initials = QStringLiteral("AL");
    Hosted<PreferencesUserInfoSheet> s;
    s.sheet.Get_UserInfoPrefs();
    s.sheet.Load_UserInfoSettings();
    EXPECT_EQ(s.sheet.txtIndexerName->text(), QStringLiteral("Ann Lee"));
    EXPECT_EQ(s.sheet.txtIndexerInitials->text(), QStringLiteral("AL"));

    s.sheet.txtIndexerName->setText(QStringLiteral("Bo Dahl"));
    s.sheet.txtIndexerInitials->clear();
    QTest::keyClicks(s.sheet.txtIndexerInitials, QStringLiteral("BODX"));
    EXPECT_EQ(s.sheet.txtIndexerInitials->text(), QStringLiteral("BOD")) << "three at most";
    EXPECT_EQ(ProgramPreferences().Initials, QStringLiteral("AL")) << "not before Save";

    // Revert brings back the stored values.
    s.sheet.Get_UserInfoPrefs();
    s.sheet.Load_UserInfoSettings();
    EXPECT_EQ(s.sheet.txtIndexerName->text(), QStringLiteral("Ann Lee"));
    EXPECT_EQ(s.sheet.txtIndexerInitials->text(), QStringLiteral("AL"));

    s.sheet.txtIndexerName->setText(QStringLiteral("Bo Dahl"));
    s.sheet.txtIndexerInitials->setText(QStringLiteral("BOD"));
    s.sheet.Save_UserInfoSettings();
    EXPECT_EQ(ProgramPreferences().IndexerName, QStringLiteral("Bo Dahl"));
    EXPECT_EQ(ProgramPreferences().Initials, QStringLiteral("BOD"));
    EXPECT_EQ(db->UserInitials(), QStringLiteral("BOD"));
}

TEST_F(UserInfoTest, ResetStampsEveryRecordAsOneUndoableAction) {
    OpenIndex();
    struct Case {
        bool editor;
        std::optional<QString> answer;
        bool refused; // the "Reset failed." notice
        QStringList creators;
        QStringList editors;
    };
    const QStringList old{"OLD", "OLD", "OLD"}, ed{"ED", "ED", "ED"};
    const std::vector<Case> cases = {
        {false, QStringLiteral(" ab "), false, {"ab", "ab", "ab"}, ed},
        {true, QStringLiteral("XYZ"), false, old, {"XYZ", "XYZ", "XYZ"}},
        {false, QStringLiteral("   "), true, old, ed},
        {false, QStringLiteral("abcd"), true, old, ed},
        {true, std::nullopt, false, old, ed},
    };
    for (const Case& c : cases) {
        Hosted<PreferencesUserInfoSheet> s;
        const QString tag = c.editor ? QStringLiteral("Editor") : QStringLiteral("Creator");
        const QString before = TarnIndex::App::UndoObject().NextUndoActionDescription();
        prompts.ExpectInput(c.answer);
        if (c.refused) prompts.ExpectMessage();
        (c.editor ? s.sheet.cmdResetEditor : s.sheet.cmdResetCreator)->click();
        EXPECT_EQ(prompts.Inputs().back().title, "Please enter " + tag + " initials");
        EXPECT_EQ(Column(false), c.creators) << tag.toStdString();
        EXPECT_EQ(Column(true), c.editors) << tag.toStdString();
        if (c.refused) EXPECT_TRUE(prompts.Messages().back().prompt.endsWith("Reset failed."));
        if (c.creators == old && c.editors == ed) {
            EXPECT_EQ(TarnIndex::App::UndoObject().NextUndoActionDescription(), before)
                << "nothing recorded";
            continue;
        }
        EXPECT_EQ(TarnIndex::App::UndoObject().NextUndoActionDescription(), "Undo Reset " + tag);
        TarnIndex::App::UndoObject().Undo_();
        EXPECT_EQ(Column(false), old);
        EXPECT_EQ(Column(true), ed);
    }
}

TEST_F(UserInfoTest, ResetWithoutAnOpenIndexAsksNothing) {
    Hosted<PreferencesUserInfoSheet> s;
    // The strict prompts fail the test on any input box or message.
    s.sheet.cmdResetCreator->click();
    s.sheet.cmdResetEditor->click();
    EXPECT_TRUE(prompts.Inputs().empty());
}

TEST_F(UserInfoTest, ARecordThatCannotBeWrittenLeavesEveryRecordAsItWas) {
    OpenIndex();
    const QString before = TarnIndex::App::UndoObject().NextUndoActionDescription();
    RawSql(path, "CREATE TRIGGER Refuse BEFORE UPDATE ON Index_70 WHEN NEW.Page = '7' "
                 "BEGIN SELECT RAISE(ABORT, 'refused'); END");
    EXPECT_THROW(TarnIndex::ResetRecordInitials(*TarnIndex::App::PreviewRS(),
                                                TarnIndex::App::UndoObject(), false,
                                                QStringLiteral("NEW")),
                 platform::Error);
    EXPECT_EQ(Column(false), QStringList({"OLD", "OLD", "OLD"}));
    EXPECT_EQ(TarnIndex::App::UndoObject().NextUndoActionDescription(), before);
}

// ---- Choose Path

class ChoosePathTest : public ::testing::Test {
protected:
    // The dialog shown with a starting folder, as the sheet shows it.
    std::unique_ptr<frmChoosePath> Show(const QString& start) {
        auto dialog = std::make_unique<frmChoosePath>();
        dialog->SetTag(start);
        dialog->show();
        QApplication::processEvents();
        return dialog;
    }
    TempHome home;
    ScriptedPrompts prompts;
};

TEST_F(ChoosePathTest, ReturnsTheFolderEndingInASeparatorOrNothing) {
    const QString existing = home.File(QStringLiteral("Indexes"));
    QDir().mkpath(existing + QStringLiteral("/Books"));
    const QString homeFolder = QDir::homePath() + u'/';
    struct Case {
        const char* name;
        QString start;
        QString shown;                           // txtPath once shown
        std::function<void(frmChoosePath&)> act; // the user's part
        QString result;
    };
    const auto ok = [](frmChoosePath& d) { d.cmdOK->click(); };
    const std::vector<Case> cases = {
        {"existing folder", existing, existing + u'/', ok, existing + u'/'},
        {"missing folder shows home", home.File(QStringLiteral("nope")), homeFolder, ok,
         homeFolder},
        {"typed folder taken unchecked", existing, existing + u'/',
         [](frmChoosePath& d) {
             d.txtPath->setText(QStringLiteral("/no/such/folder"));
             d.cmdOK->click();
         },
         QStringLiteral("/no/such/folder/")},
        {"picked in the folder list", existing, existing + u'/',
         [&](frmChoosePath& d) {
             auto* model = qobject_cast<QFileSystemModel*>(d.dirPath->model());
             d.dirPath->setCurrentIndex(model->index(existing + QStringLiteral("/Books")));
             d.cmdOK->click();
         },
         existing + QStringLiteral("/Books/")},
        // OK with an empty box gives no folder, as Cancel, rather than the root.
        {"empty start, OK", QString(), QString(), ok, QString()},
        {"cancel", existing, existing + u'/', [](frmChoosePath& d) { d.cmdCancel->click(); },
         QString()},
        {"closed", existing, existing + u'/', [](frmChoosePath& d) { d.close(); }, QString()},
    };
    for (const Case& c : cases) {
        auto dialog = Show(c.start);
        EXPECT_EQ(dialog->txtPath->text(), c.shown) << c.name;
        c.act(*dialog);
        EXPECT_EQ(dialog->Tag(), c.result) << c.name;
        EXPECT_FALSE(dialog->isVisible()) << c.name;
    }
}

TEST_F(ChoosePathTest, AVolumeThatCannotBeReadGoesBackToTheStartingOne) {
    const QString existing = home.File(QStringLiteral("Indexes"));
    QDir().mkpath(existing);
    auto dialog = Show(existing);
    const QString start = FileDialogModel::DriveOf(existing);
    EXPECT_EQ(dialog->CurrentDrive(), start);
    EXPECT_EQ(dialog->Drive(), start);
    dialog->cboDrive->addItem(QStringLiteral("/no-such-volume"));
    prompts.ExpectMessage();
    dialog->cboDrive->setCurrentText(QStringLiteral("/no-such-volume"));
    ASSERT_FALSE(prompts.Messages().empty());
    EXPECT_EQ(prompts.Messages().back().title, QStringLiteral("Notice"));
    EXPECT_EQ(prompts.Messages().back().prompt,
              "The drive you specified: '/no-such-volume' is not available. The current drive "
              "has been changed back to: '" +
                  start + "'.");
    EXPECT_EQ(dialog->Drive(), start);
}

TEST_F(ChoosePathTest, TheOpenerGivesTheResultOfOneShowing) {
    const QString existing = home.File(QStringLiteral("Backups"));
    QDir().mkpath(existing);
    ScriptedDialogs dialogs;
    dialogs.Expect([&](QDialog& shown) {
        auto* dialog = qobject_cast<frmChoosePath*>(&shown);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Choose Path"));
        dialog->cmdOK->click();
    });
    EXPECT_EQ(TarnIndex::ChoosePath(nullptr, existing), existing + u'/');
}

// Under Xvfb (TARN_SCREENSHOT_DIR set by the test run), the sheets and the dialog in real
// windows are saved as pictures for review.
TEST_F(FileLocationsTest, Screenshots) {
    const QString dir = qEnvironmentVariable("TARN_SCREENSHOT_DIR");
    if (dir.isEmpty()) GTEST_SKIP() << "run under Xvfb to take the screenshots";
    auto files = Open();
    files->host.resize(files->sheet.size());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&files->host));
    EXPECT_TRUE(files->host.grab().save(QDir(dir).filePath("sheet-file-locations.png")));

    Hosted<PreferencesUserInfoSheet> info;
    info.sheet.Get_UserInfoPrefs();
    info.sheet.Load_UserInfoSettings();
    info.host.resize(info.sheet.size());
    info.host.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&info.host));
    EXPECT_TRUE(info.host.grab().save(QDir(dir).filePath("sheet-user-info.png")));

    frmChoosePath choose;
    choose.SetTag(home.File(QStringLiteral("Indexes")));
    choose.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&choose));
    QTest::qWait(50);
    EXPECT_TRUE(choose.grab().save(QDir(dir).filePath("choose-path.png")));
}

} // namespace
} // namespace tests
