// Saving the open index's options and aid lists as a template, and loading that template into a
// new index.
#include "tests/app/files/FileMenuFixture.h"

#include "app/files/ui/Import.h"
#include "app/files/ui/IndexTemplate.h"
#include "app/frame/FilesDialogs.h"
#include "platform/db/TableDefCollection.h"
#include "platform/runtime/Error.h"

#include <QDir>
#include <QFile>

namespace {

using TarnIndex::App::AcronymsObj;
using TarnIndex::App::AutoCompleteObj;
using TarnIndex::App::AutoEntryObj;
using TarnIndex::App::TranslationsObj;
using tests::Column;

// The rows of a query on an index or template file, each as its fields joined by "|".
QStringList IndexTemplateRows(const QString& file, const QString& sql) {
    QStringList values;
    auto database = platform::db::DBEngine::OpenDatabaseReadOnly(file);
    auto rows = database->OpenRecordset(sql, platform::db::dbOpenDynaset);
    if (!(rows->BOF() && rows->EOF_()))
        for (rows->MoveFirst(); !rows->EOF_(); rows->MoveNext()) {
            QStringList fields;
            for (int field = 0; field < rows->FieldCount(); ++field)
                fields << rows->Fields(field).Value().toString();
            values << fields.join(u'|');
        }
    rows->Close();
    database->Close();
    return values;
}

// The aid lists of an index or template file but auto-completion, each row's values in a fixed
// order.
QStringList AidRows(const QString& file) {
    QStringList rows;
    for (const char* sql :
         {"SELECT Acronym, Expansion FROM Acronyms ORDER BY Acronym",
          "SELECT Heading, Action, PromoteChar FROM AutoEntry ORDER BY Heading",
          "SELECT [Text], Translation, [In Entry Fields], [In Page Field], [Allow RTF] FROM "
          "Translations ORDER BY [Text]"})
        rows << IndexTemplateRows(file, QLatin1String(sql));
    return rows;
}

// A window whose section groups cannot be read, so writing a configuration fails part-way.
class FailingWindow : public tests::RecordingWindow {
public:
    TarnIndex::IndexViewHost& SectionGroups() override {
        platform::Raise(61, QStringLiteral("Test"), QStringLiteral("Disk full"));
    }
};

class IndexTemplate : public tests::FileMenuFixture {
protected:
    void SetUp() override {
        FileMenuFixture::SetUp();
        QDir().mkpath(home.File(QStringLiteral("Templates")));
        TarnIndex::ProgramPreferences().TemplateFolder = home.File(QStringLiteral("Templates"));
        index = MakeIndex(QStringLiteral("Birds.tr7"), {QStringLiteral("Herons")});
        menu->OpenFile(index);
        ASSERT_TRUE(db->IsOpen());
        window.settings.AutoCompleteIgnoreCase = true;
        window.settings.IgnoreWordsList = QStringList{QStringLiteral("per")};
        window.settings.ElapsedHours = 5;
        AcronymsObj().AddNew(QStringLiteral("UN"), QStringLiteral("United Nations"));
        AcronymsObj().AddNew(QStringLiteral("EU"), QStringLiteral("European Union"));
        AutoEntryObj().AddNew(QStringLiteral("Birds"), 0, QStringLiteral(","));
        AutoEntryObj().AddNew(QStringLiteral("Owls"), 1, QStringLiteral(";"));
        TranslationsObj().AddNew(QStringLiteral("(c)"), QStringLiteral("{\\u169?}{/y1c/y0}"), true,
                                 false, true);
        TranslationsObj().AddNew(QStringLiteral("--"), QStringLiteral("-"), false, true, false);
        AutoCompleteObj().Add(QStringLiteral("Herons"));
        AutoCompleteObj().Add(QStringLiteral("Herons"));
        AutoCompleteObj().Add(QStringLiteral("Egrets"));
        templatePath = home.File(QStringLiteral("Templates/Birds.tp7"));
    }

    // The files of the template folder, hidden ones included.
    QStringList TemplateFolder() {
        return QDir(home.File(QStringLiteral("Templates")))
            .entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
    }

    QString index;
    QString templatePath;
};

// The template holds the configuration and the four lists and no records; loaded into a new
// index it gives that index the same configuration (but its own working time) and lists.
TEST_F(IndexTemplate, SavedTemplateLoadsIntoANewIndex) {
    const QString completions =
        QStringLiteral("SELECT [Text], Frequency, [Last Use] FROM AutoComplete ORDER BY SearchKey");
    prompts.ExpectSaveFile(templatePath);
    TarnIndex::FilesDialogs::SetRememberedFolder(QStringLiteral("/elsewhere"));
    TarnIndex::ExportIndexOptions(window, *db);
    EXPECT_TRUE(prompts.Messages().empty());
    EXPECT_EQ(TarnIndex::FilesDialogs::RememberedFolder(), QStringLiteral("/elsewhere"));
    TarnIndex::FilesDialogs::SetRememberedFolder({});
    ASSERT_EQ(prompts.SaveRequests().size(), 1u);
    const platform::FileRequest& asked = prompts.SaveRequests()[0];
    EXPECT_EQ(asked.title, QStringLiteral("Save File As"));
    EXPECT_EQ(asked.filters, QStringLiteral("Index Template:*.tp7"));
    EXPECT_EQ(asked.defaultExtension, QStringLiteral("tp7"));
    EXPECT_EQ(asked.fileName, QStringLiteral("Birds"));
    EXPECT_EQ(asked.buttonCaption, QStringLiteral("Save"));
    // The dialog asks before it replaces a file.
    EXPECT_TRUE(asked.flags & 2);
    EXPECT_EQ(TemplateFolder(), QStringList{QStringLiteral("Birds.tp7")});

    {
        auto saved = platform::db::DBEngine::OpenDatabaseReadOnly(templatePath);
        QStringList tables;
        for (const auto& table : saved->TableDefs())
            tables << table.Name();
        saved->Close();
        tables.sort(Qt::CaseInsensitive);
        EXPECT_EQ(tables, (QStringList{"Acronyms", "AutoComplete", "AutoEntry",
                                       "Index_Configuration", "Translations"}));
    }
    const QStringList lists = AidRows(index);
    EXPECT_EQ(lists.size(), 6);
    EXPECT_EQ(AidRows(templatePath), lists);
    // Frequencies and last uses go into the template as they stand.
    EXPECT_EQ(IndexTemplateRows(templatePath, completions), IndexTemplateRows(index, completions));

    menu->CloseFile();
    const QString fresh = MakeIndex(QStringLiteral("Fresh.tr7"), {});
    menu->OpenFile(fresh);
    ASSERT_TRUE(db->IsOpen());
    window.settings.ElapsedHours = 1;
    TarnIndex::Import importer(window, db);
    ASSERT_TRUE(importer.LoadIndexOptions(templatePath, true, true));
    EXPECT_TRUE(window.settings.AutoCompleteIgnoreCase);
    EXPECT_EQ(window.settings.IgnoreWordsList, QStringList{QStringLiteral("per")});
    EXPECT_EQ(window.settings.ElapsedHours, 1);
    EXPECT_EQ(AidRows(fresh), lists);
    EXPECT_EQ(Column(fresh, QStringLiteral("SELECT [Text] FROM AutoComplete ORDER BY SearchKey")),
              (QStringList{"Egrets", "Herons"}));
}

// Saving over a template replaces it whole: nothing of the old one survives, and nothing is
// left beside it.
TEST_F(IndexTemplate, SavingOverATemplateReplacesItWhole) {
    {
        auto old = platform::db::DBEngine::CreateDatabase(templatePath);
        old->Execute(QStringLiteral("CREATE TABLE Leftover (Name TEXT)"));
        old->Close();
    }
    const QStringList warnings = TarnIndex::WriteIndexTemplate(window, templatePath);
    EXPECT_TRUE(warnings.isEmpty()) << warnings.join(u'\n').toStdString();
    auto saved = platform::db::DBEngine::OpenDatabaseReadOnly(templatePath);
    EXPECT_EQ(saved->TableDefs().Count(), 5);
    saved->Close();
    EXPECT_EQ(TemplateFolder(), QStringList{QStringLiteral("Birds.tp7")});
}

// A template that cannot be written whole keeps the old template byte for byte, leaves no
// partial file, and says why with the path.
TEST_F(IndexTemplate, AFailedSaveKeepsTheOldTemplate) {
    QFile old(templatePath);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("the old template");
    old.close();
    FailingWindow failing;
    prompts.ExpectSaveFile(templatePath);
    prompts.ExpectMessage();
    TarnIndex::ExportIndexOptions(failing, *db);
    EXPECT_EQ(tests::FileBytes(templatePath), QByteArray("the old template"));
    EXPECT_EQ(TemplateFolder(), QStringList{QStringLiteral("Birds.tp7")});
    ASSERT_EQ(prompts.Messages().size(), 1u);
    EXPECT_EQ(prompts.Messages()[0].title, QStringLiteral("Warning"));
    EXPECT_TRUE(prompts.Messages()[0].prompt.startsWith(
        QStringLiteral("The template '%1' could not be written: ").arg(templatePath)));
    EXPECT_TRUE(prompts.Messages()[0].prompt.endsWith(QStringLiteral("Disk full")));
}

// The open index is never replaced by a template of itself, by any path to it.
TEST_F(IndexTemplate, TheOpenIndexIsNeverTheTarget) {
    const QByteArray before = tests::FileBytes(index);
    for (const QString& target : {index, home.File(QStringLiteral("Templates/../Birds.tr7"))}) {
        SCOPED_TRACE(target.toStdString());
        prompts.ExpectSaveFile(target);
        prompts.ExpectMessage();
        TarnIndex::ExportIndexOptions(window, *db);
        ASSERT_FALSE(prompts.Messages().empty());
        EXPECT_EQ(prompts.Messages().back().prompt,
                  QStringLiteral("You can not save a file to itself."));
        EXPECT_EQ(tests::FileBytes(index), before);
        EXPECT_TRUE(db->IsOpen());
    }
    EXPECT_TRUE(TemplateFolder().isEmpty());
}

// Cancelling the save dialog writes nothing.
TEST_F(IndexTemplate, CancellingWritesNothing) {
    prompts.ExpectSaveFile(std::nullopt);
    TarnIndex::ExportIndexOptions(window, *db);
    EXPECT_TRUE(TemplateFolder().isEmpty());
    EXPECT_TRUE(prompts.Messages().empty());
}

} // namespace
