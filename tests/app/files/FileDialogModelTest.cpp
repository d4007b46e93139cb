#include "app/config/PreferenceStore.h"
#include "app/files/FileDialogModel.h"
#include "app/files/PreviousLocations.h"
#include "app/frame/FilesDialogs.h"
#include "platform/system/Prompts.h"
#include "tests/app/files/FileFolderFixture.h"
#include "tests/support/ScriptedPrompts.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using namespace TarnIndex;

const QString kIndexFolder = QStringLiteral("/home/writer/Tarn Index/");

QString Free(int count) {
    return QStringLiteral("\t::").repeated(count);
}

TEST(PreviousLocations, FirstUseAddsAfterHome) {
    PreviousLocations locations(kIndexFolder);
    locations.Load({});
    EXPECT_EQ(locations.At(1).Name, QStringLiteral("Home"));
    EXPECT_TRUE(locations.Add(QStringLiteral("/srv/Indexes/Old"), kIndexFolder));
    EXPECT_EQ(locations.Save(), "Home::" + kIndexFolder + "\tOld::/srv/Indexes/Old" + Free(8));
}

TEST(PreviousLocations, AddsOnlyANewFolderIntoAFreeEntry) {
    struct Case {
        const char* folder;
        bool added;
    };
    const Case cases[] = {
        {"/home/writer/Tarn Index", false}, // Home stands for it
        {"/home/writer/Tarn Index/Sub", true},
        {"/", false},                // a root has no name
        {"/elsewhere/Sub", false},   // that last component is listed
        {"/srv/Tab\tFolder", false}, // TAB or "::" would shift the stored entries
        {"/srv/two::parts", false},
        {"/home/writer/tarn index", true}, // case counts
    };
    PreviousLocations locations(kIndexFolder);
    for (const Case& c : cases)
        EXPECT_EQ(locations.Add(QString::fromUtf8(c.folder), kIndexFolder), c.added) << c.folder;
    // The stored form reads back into the same entries.
    PreviousLocations copy;
    copy.Load(locations.Save());
    for (int n = 1; n <= PreviousLocations::kCount; ++n) {
        EXPECT_EQ(copy.At(n).Name, locations.At(n).Name) << n;
        EXPECT_EQ(copy.At(n).Path, locations.At(n).Path) << n;
    }
}

TEST(PreviousLocations, AFullListAddsNothingAndDeleteMovesUp) {
    PreviousLocations locations(kIndexFolder);
    for (int i = 2; i <= 10; ++i)
        ASSERT_TRUE(locations.Add(QStringLiteral("/f/L%1").arg(i), kIndexFolder));
    EXPECT_FALSE(locations.Add(QStringLiteral("/f/More"), kIndexFolder));
    EXPECT_EQ(locations.At(10).Name, QStringLiteral("L10"));

    locations.Delete(3);
    EXPECT_EQ(locations.At(2).Name, QStringLiteral("L2"));
    EXPECT_EQ(locations.At(3).Name, QStringLiteral("L4"));
    EXPECT_EQ(locations.At(9).Path, QStringLiteral("/f/L10"));
    EXPECT_EQ(locations.At(10).Name, QString());
    EXPECT_TRUE(locations.Add(QStringLiteral("/f/More"), kIndexFolder));
    EXPECT_EQ(locations.At(10).Name, QStringLiteral("More"));
    locations.Delete(1); // Home goes like any other
    EXPECT_EQ(locations.At(1).Name, QStringLiteral("L2"));
}

TEST(PreviousLocations, LoadTakesOnlyTenEntries) {
    PreviousLocations locations(kIndexFolder);
    locations.Load(QStringLiteral("Old::/old") + Free(8)); // nine entries: ignored
    EXPECT_EQ(locations.At(1).Name, QStringLiteral("Home"));
    EXPECT_EQ(locations.At(2).Name, QString());

    // An entry without "::" takes only its name; an empty one changes nothing.
    locations.Load(QStringLiteral("Start\tOld::/old\t") + Free(7));
    EXPECT_EQ(locations.At(1).Name, QStringLiteral("Start"));
    EXPECT_EQ(locations.At(1).Path, kIndexFolder);
    EXPECT_EQ(locations.At(2).Path, QStringLiteral("/old"));
    EXPECT_EQ(locations.At(3).Name, QString());
}

// A model over a temporary folder tree.
class FileDialogModelTest : public tests::FileFolderFixture {
protected:
    void SetUp() override {
        FileFolderFixture::SetUp();
        model = std::make_unique<FileDialogModel>();
        model->Load();
    }

    platform::FileRequest Request(const QString& folder, const QString& filters,
                                  const QString& caption = QStringLiteral("Open")) {
        platform::FileRequest request;
        request.title = QStringLiteral("Choose");
        request.filters = filters;
        request.startFolder = folder;
        request.defaultExtension = QStringLiteral("tr7");
        request.requireExtension = -1;
        request.buttonCaption = caption;
        return request;
    }

    std::unique_ptr<FileDialogModel> model;
};

TEST_F(FileDialogModelTest, FiltersAndTheirSelection) {
    model->SetFilters(QStringLiteral("A:*.a:*.b\tNo pattern\tTexts:*.TXT;*.text"));
    EXPECT_EQ(model->FilterLines(),
              QStringList({"A (*.a)", "No pattern ()", "Texts (*.TXT;*.text)"}));
    model->SetFilterIndex(3);
    EXPECT_EQ(model->Pattern(), QStringLiteral("*.TXT;*.text"));
    model->SetFilterIndex(7);
    EXPECT_EQ(model->SelectedFilter(), 0);
    model->SetFilters({});
    EXPECT_EQ(model->Filters().size(), 3u) << "an empty text leaves the filters";
    model->SetFilterIndex(0);
    EXPECT_EQ(model->SelectedFilter(), -1);
    EXPECT_EQ(model->Pattern(), QStringLiteral("*.*"));
}

TEST_F(FileDialogModelTest, ListsMatchWithoutCaseAndHideDotFiles) {
    for (const char* name :
         {"a.tr7", "B.TR7", "c.trx", "Makefile", ".hidden.tr7", "Sub/x.tr7", ".dot/y.tr7"})
        Make(QString::fromUtf8(name));
    model->SetFolder(root);
    model->SetFilters(QStringLiteral("Indexes:*.tr7;*.TRX\tAll Files:*.*"));
    model->SetFilterIndex(1);
    EXPECT_EQ(model->FileList(), QStringList({"a.tr7", "B.TR7", "c.trx"}));
    model->SelectFilter(1);
    EXPECT_EQ(model->FileList(), QStringList({"a.tr7", "B.TR7", "c.trx", "Makefile"}));
    EXPECT_TRUE(FileDialogModel::Drives().contains(QStringLiteral("/")));
    EXPECT_TRUE(FileDialogModel::Drives().contains(QDir::homePath()));
}

TEST_F(FileDialogModelTest, SaveCompletesAndChecksTheName) {
    Make(QStringLiteral("Existing.tr7"));
    model->Apply(Request(root, QStringLiteral("Tarn Index v7.0:*.tr7"), QStringLiteral("Save")),
                 FileDialogModel::SaveStyle);
    struct Case {
        const char* typed;
        const char* extension;
        bool hides;
        const char* name; // the name box afterwards
        int message;      // the answer to a prompt, 0 for none
    };
    const Case cases[] = {
        {"Index", "tr7", true, "Index.tr7", 0},
        {"Index.tr7", "tr7", true, "Index.tr7", 0},
        {"Index.old.tr7", "tr7", false, "Index.old.tr7", platform::vbOK},
        {"Index.old", "tr7", true, "Index.old", 0},
        {"a.b.text", "text", true, "a.b.text", 0}, // only a three-letter extension is checked
        {"Report", "", true, "Report", 0},         // no extension: no point either
        {"Existing", "tr7", false, "Existing.tr7", platform::vbNo},
        {"Existing", "tr7", true, "Existing.tr7", platform::vbYes},
    };
    for (const Case& c : cases) {
        tests::ScriptedPrompts prompts;
        if (c.message) prompts.ExpectMessage(c.message);
        model->SetDefaultExtension(QString::fromUtf8(c.extension));
        model->SetName(QString::fromUtf8(c.typed));
        EXPECT_EQ(model->Ok(), c.hides) << c.typed;
        EXPECT_EQ(model->SelectedFileName(), QString::fromUtf8(c.name)) << c.typed;
        EXPECT_EQ(model->Result(), root + u'/' + QString::fromUtf8(c.name));
    }
    tests::ScriptedPrompts prompts;
    prompts.ExpectMessage(platform::vbNo);
    prompts.ExpectMessage(platform::vbOK);
    model->SetDefaultExtension(QStringLiteral("tr7"));
    model->SetName(QStringLiteral("Existing"));
    model->Ok();
    model->SetName(QStringLiteral("a.b.tr7"));
    model->Ok();
    ASSERT_EQ(prompts.Messages().size(), 2u);
    EXPECT_EQ(prompts.Messages()[0].title, QStringLiteral("Please Confirm"));
    EXPECT_EQ(prompts.Messages()[0].buttons, platform::vbYesNo + platform::vbExclamation);
    EXPECT_EQ(prompts.Messages()[0].prompt,
              "The file you selected already exists. Do you wish to overwrite the file: '" + root +
                  "/Existing.tr7'?");
    EXPECT_EQ(prompts.Messages()[1].title, platform::ProgramTitle());
    EXPECT_EQ(prompts.Messages()[1].prompt,
              QStringLiteral("You may not use a period in the filename. Please remove the "
                             "period and try again."));
}

TEST_F(FileDialogModelTest, OpenChecksTheExtensionAgainstTheFilters) {
    model->Apply(Request(root, QStringLiteral("Tarn Index v7.0:*.tr7\tAll readable Tarn Index "
                                              "versions:*.tr7;*.trx;*.mdb")),
                 FileDialogModel::OpenStyle);
    struct Case {
        const char* name;
        const char* require;
        bool hides;
    };
    const Case cases[] = {
        {"old.trx", "-1", true},
        {"Book.TR7", "-1", true},
        {"README", "-1", true},
        {"notes.txt", "-1", false},
        {"notes.txt", "0", true},
        {"notes.txt", "True", false},
        {"notes.txt", "False", true},
        // With several names only the extension of the last is tested.
        {"a.txt; b.tr7", "-1", true},
    };
    for (const Case& c : cases) {
        tests::ScriptedPrompts prompts;
        if (!c.hides) prompts.ExpectMessage();
        model->SetRequireExtension(QString::fromUtf8(c.require));
        model->SetName(QString::fromUtf8(c.name));
        EXPECT_EQ(model->Ok(), c.hides) << c.name << " " << c.require;
        if (!c.hides) {
            ASSERT_EQ(prompts.Messages().size(), 1u);
            EXPECT_EQ(prompts.Messages()[0].prompt,
                      QStringLiteral("You must select a file with an extension of 'TR7 or MDB'."));
            EXPECT_EQ(prompts.Messages()[0].title, QStringLiteral("Notice"));
        }
    }
    // "*.*" accepts no extension in this check and is listed as it stands.
    tests::ScriptedPrompts prompts;
    prompts.ExpectMessage();
    model->SetFilters(QStringLiteral("All Files:*.*"));
    model->SetRequireExtension(QStringLiteral("-1"));
    model->SetName(QStringLiteral("a.tr7"));
    EXPECT_FALSE(model->Ok());
    EXPECT_EQ(prompts.Messages()[0].prompt,
              QStringLiteral("You must select a file with an extension of '*.*'."));
}

TEST_F(FileDialogModelTest, OpenActivationAndItsResults) {
    Make(QStringLiteral("Books/a.tr7"));
    Make(QStringLiteral("Books/b.tr7"));
    const QString books = root + QStringLiteral("/Books");
    platform::FileRequest request = Request(books, QStringLiteral("Indexes:*.tr7"));
    request.fileName = QStringLiteral("b.tr7");
    model->Apply(request, FileDialogModel::OpenStyle);
    model->Activate();
    EXPECT_FALSE(model->NameEnabled());
    EXPECT_EQ(model->SelectedFileName(), QStringLiteral("b.tr7")) << "the default name is listed";
    EXPECT_EQ(model->Result(), books + QStringLiteral("/b.tr7"));

    request.fileName = QStringLiteral("missing.tr7");
    model->Load();
    model->Apply(request, FileDialogModel::OpenStyle);
    model->Activate();
    EXPECT_EQ(model->SelectedFileName(), FileDialogModel::kChooseAFile);
    EXPECT_FALSE(model->Ok()) << "OK does nothing while the box asks for a file";
    model->Cancel();
    EXPECT_EQ(model->Result(), QString());

    // Multiple selection: the count, the folder and the names.
    request.flags = platform::fdAllowMultiSelect;
    model->Load();
    model->Apply(request, FileDialogModel::OpenStyle);
    model->Activate();
    model->ClickFiles({QStringLiteral("a.tr7"), QStringLiteral("b.tr7")}, QStringLiteral("b.tr7"));
    EXPECT_EQ(model->SelectedFileName(), QStringLiteral("a.tr7; b.tr7"));
    EXPECT_EQ(model->SelectedFileCount(), 2);
    EXPECT_EQ(model->SelectedFiles(2), QStringLiteral("b.tr7"));
    EXPECT_EQ(model->SelectedFiles(3), QString());
    EXPECT_TRUE(model->Ok());
    EXPECT_EQ(model->Result(), "2\t" + books + "\ta.tr7; b.tr7");
    model->Cancel();
    EXPECT_EQ(model->Result(), QString()) << "a cancelled selection gives no count";

    // A save after it selects one file.
    model->Load();
    model->Apply(Request(books, {}, QStringLiteral("Save")), FileDialogModel::SaveStyle);
    EXPECT_FALSE(model->AllowMultiSelect());
    model->SetAllowMultiSelect(true);
    EXPECT_FALSE(model->AllowMultiSelect());
    model->Activate();
    model->SetName(QStringLiteral("New"));
    EXPECT_TRUE(model->Ok());
    EXPECT_EQ(model->Result(), books + QStringLiteral("/New.tr7"));
}

TEST_F(FileDialogModelTest, OkRemembersTheFolderAndItsLocationEvenWhenItStaysOpen) {
    Make(QStringLiteral("Old/x.tr7"));
    const QString old = root + QStringLiteral("/Old");
    model->Apply(Request(old, QStringLiteral("Indexes:*.tr7")), FileDialogModel::OpenStyle);
    model->Activate();
    EXPECT_FALSE(model->Ok());
    EXPECT_EQ(FilesDialogs::RememberedFolder(), old);
    EXPECT_EQ(ProgramPreferences().RecentDirectories,
              "Home::" + root + "/Tarn Index/\tOld::" + old + Free(8));

    // The next use opens in the remembered folder rather than its starting folder.
    model->Load();
    model->Apply(Request(root, QStringLiteral("Indexes:*.tr7")), FileDialogModel::OpenStyle);
    EXPECT_EQ(model->SelectedFolder(), root);
    model->Activate();
    EXPECT_EQ(model->SelectedFolder(), old);
    EXPECT_EQ(model->SavedTitle(), QStringLiteral("Choose"));
}

TEST_F(FileDialogModelTest, Version6NoticeOnlyForOpeningIndexesBesideOldOnes) {
    Make(QStringLiteral("Old/book.TRX"));
    Make(QStringLiteral("New/book.tr7"));
    struct Case {
        const char* folder;
        const char* filters;
        const char* caption;
        bool notice;
    };
    const Case cases[] = {
        {"Old", "Tarn Index v7.0:*.tr7\tAll:*.tr7;*.trx", "Open", true},
        {"New", "Tarn Index v7.0:*.tr7\tAll:*.tr7;*.trx", "Open", false},
        {"Old", "Tarn Index v7.0:*.tr7\tAll:*.tr7;*.trx", "Merge", false},
        {"Old", "All:*.tr7;*.trx\tTarn Index v7.0:*.tr7", "Open", false},
    };
    for (const Case& c : cases) {
        model->Load();
        model->Apply(Request(root + u'/' + QString::fromUtf8(c.folder),
                             QString::fromUtf8(c.filters), QString::fromUtf8(c.caption)),
                     FileDialogModel::OpenStyle);
        EXPECT_EQ(model->Activate(), c.notice) << c.folder << " " << c.caption;
    }
}

TEST_F(FileDialogModelTest, MissingFoldersAreReportedAndUndone) {
    Make(QStringLiteral("Keep/x.tr7"));
    const QString keep = root + QStringLiteral("/Keep");
    model->Apply(Request(keep, {}), FileDialogModel::OpenStyle);
    model->Apply(Request(root + QStringLiteral("/Gone"), {}), FileDialogModel::OpenStyle);
    EXPECT_EQ(model->SelectedFolder(), keep) << "a missing starting folder keeps the lists";

    tests::ScriptedPrompts prompts;
    prompts.ExpectMessage();
    model->SetDrive(root + QStringLiteral("/Unmounted"));
    EXPECT_EQ(model->SelectedFolder(), keep);
    ASSERT_EQ(prompts.Messages().size(), 1u);
    EXPECT_EQ(prompts.Messages()[0].title, QStringLiteral("Notice"));
    EXPECT_EQ(prompts.Messages()[0].prompt,
              QStringLiteral("The drive could not be changed because of the following "
                             "error:\r\n\r\nPath not found"));
}

TEST_F(FileDialogModelTest, PreviousLocationClicksAndHover) {
    Make(QStringLiteral("Gone/x.tr7"));
    Make(QStringLiteral("Here/x.tr7"));
    const QString gone = root + QStringLiteral("/Gone");
    const QString here = root + QStringLiteral("/Here");
    model->Setstyle(FileDialogModel::SaveStyle);
    model->SetOverwritePrompt(false);
    for (const QString& folder : {gone, here}) {
        model->SetFolder(folder);
        model->SetName(QStringLiteral("y"));
        model->Ok();
    }
    QDir(gone).removeRecursively();
    model->Load();
    model->Activate();
    EXPECT_EQ(model->Locations().At(2).Name, QStringLiteral("Gone"));

    model->ClickLocation(2);
    EXPECT_EQ(model->SelectedFolder(), here);
    model->ClickLocation(0);
    EXPECT_EQ(model->SelectedFolder(), root + QStringLiteral("/Tarn Index"));

    EXPECT_EQ(model->HoverCaption(2), here);
    EXPECT_EQ(model->HoverCaption(-1), QStringLiteral("Select File"));
    EXPECT_EQ(model->HoverCaption(5), QString());

    tests::ScriptedPrompts prompts;
    prompts.ExpectMessage();
    model->ClickLocation(1);
    ASSERT_EQ(prompts.Messages().size(), 1u);
    EXPECT_EQ(prompts.Messages()[0].title, QStringLiteral("Path does not exist"));
    EXPECT_EQ(model->Locations().At(2).Name, QStringLiteral("Here")) << "the gone one is deleted";
    EXPECT_EQ(ProgramPreferences().RecentDirectories,
              "Home::" + root + "/Tarn Index/\tHere::" + here + Free(8));

    prompts.ExpectMessage(platform::vbNo);
    prompts.ExpectMessage(platform::vbYes);
    model->RightClickLocation(1);
    EXPECT_EQ(model->Locations().At(2).Name, QStringLiteral("Here"));
    model->RightClickLocation(1);
    EXPECT_EQ(model->Locations().At(2).Name, QString());
    EXPECT_EQ(prompts.Messages()[1].prompt, QStringLiteral("Delete the location 'Here'?"));
    EXPECT_EQ(prompts.Messages()[1].title, QStringLiteral("Delete?"));
}

} // namespace
