#include "app/files/ui/frmImport.h"
#include "app/config/PreferenceStore.h"
#include "app/config/ProgramSettings.h"
#include "tests/support/ScriptedDialogs.h"
#include "tests/support/ScriptedPrompts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using namespace TarnIndex;

QStringList Items(const QComboBox* list) {
    QStringList items;
    for (int i = 0; i < list->count(); ++i)
        items << list->itemText(i);
    return items;
}

// A click on the box's indicator, which lies at its left whatever its width.
void Click(QCheckBox* box) {
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
}

// The mapping as list positions: main, Sub1 to Sub6, locator, volume.
std::vector<int> Mapping(const frmImport& dialog) {
    std::vector<int> mapping;
    for (int i = 0; i < 7; ++i)
        mapping.push_back(dialog.FieldListIndex(i));
    mapping.push_back(dialog.PageListIndex());
    mapping.push_back(dialog.VolumeListIndex());
    return mapping;
}

class FrmImportTest : public ::testing::Test {
protected:
    void SetUp() override {
        saved = ProgramPreferences();
        ProgramPreferences().ImportIncludesFieldNames = false;
        ProgramPreferences().ImportShowFieldNames = false;
    }
    void TearDown() override { ProgramPreferences() = saved; }

    QString Write(const QByteArray& bytes, const char* name = "table.csv") {
        const QString path = folder.filePath(QLatin1String(name));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }
    // Shows the dialog for the file through the program's entry and works it with the script.
    bool Map(const QByteArray& bytes, std::function<void(frmImport&)> script) {
        dialogs.Expect([&](QDialog& shown) { script(dynamic_cast<frmImport&>(shown)); });
        return ShowFieldMapping(Write(bytes), settings);
    }

    ProgramSettings saved;
    QTemporaryDir folder;
    tests::ScriptedDialogs dialogs;
    DelimitedImportSettings settings;
};

TEST_F(FrmImportTest, DetectsTheDelimiterQuotingAndCountMapping) {
    const struct {
        QByteArray file;
        const char* delimiter; // as the box shows it
        bool quoted;
        int fields;
        std::vector<int> mapping;
    } cases[] = {
        // a TAB wins over commas; the last field is the locator
        {"\r\na,b\tc,d\t1\r\n", "Tab", false, 3, {1, 2, 0, 0, 0, 0, 0, 3, 0}},
        {"\"a\",\"b\"\n\"c\",\"d\"\n", ",", true, 2, {1, 0, 0, 0, 0, 0, 0, 2, 0}},
        {"a,b,,\na\n", ",", false, 2, {1, 0, 0, 0, 0, 0, 0, 2, 0}},
        // one field: the locator, no main heading
        {"12\n13\n", "Tab", false, 1, {0, 0, 0, 0, 0, 0, 0, 1, 0}},
        // twelve fields: seven headings, the locator and the volume; the rest unmapped
        {"1,2,3,4,5,6,7,8,9,10,11,12\n", ",", false, 12, {1, 2, 3, 4, 5, 6, 7, 8, 9}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file.toStdString());
        EXPECT_FALSE(Map(c.file, [&](frmImport& dialog) {
            EXPECT_EQ(dialog.cboDelimiter()->currentText(), QLatin1String(c.delimiter));
            EXPECT_EQ(dialog.chkHasQuotes()->isChecked(), c.quoted);
            EXPECT_EQ(dialog.FieldCount(), c.fields);
            EXPECT_EQ(dialog.cboPage()->count(), c.fields + 1);
            EXPECT_EQ(Mapping(dialog), c.mapping);
            QTest::mouseClick(dialog.cmdCancel(), Qt::LeftButton);
        }));
    }
}

// A file the delimited export wrote with two subheading levels and field names.
TEST_F(FrmImportTest, AnExportedHeaderIsTakenAsFieldNames) {
    ASSERT_TRUE(Map("\"Main\",\"Sub1\",\"Sub2\",\"Page\"\r\n\"A\",\"b\",\"\",\"3\"\r\n",
                    [](frmImport& dialog) {
                        EXPECT_TRUE(dialog.chkHasFieldNames()->isChecked());
                        EXPECT_TRUE(dialog.chkShowContents()->isChecked());
                        EXPECT_FALSE(dialog.chkShowContents()->isEnabled());
                        EXPECT_EQ(Items(dialog.cboFields(0)),
                                  QStringList({"(not mapped)", "Main", "Sub1", "Sub2", "Page"}));
                        QTest::mouseClick(dialog.cmdOK(), Qt::LeftButton);
                    }));
    EXPECT_EQ(settings.Delimiter, QStringLiteral(","));
    EXPECT_TRUE(settings.Quoted);
    EXPECT_TRUE(settings.HasFieldNames);
    EXPECT_EQ(settings.FieldListIndex, (std::array<qint32, 7>{1, 2, 3, 0, 0, 0, 0}));
    EXPECT_EQ(settings.PageListIndex, 4);
    EXPECT_EQ(settings.VolumeListIndex, 0);
    // OK keeps the two check boxes' states for the next import.
    EXPECT_TRUE(ProgramPreferences().ImportIncludesFieldNames);
    EXPECT_TRUE(ProgramPreferences().ImportShowFieldNames);
}

// Names that say what a field holds take their target over the count's choice.
TEST_F(FrmImportTest, FieldNamesMatchTheirTargetsOverTheCountDefaults) {
    ASSERT_TRUE(Map("Page\tTopic\tVolume\tsub1\nx\ty\tz\tw\n", [](frmImport& dialog) {
        EXPECT_FALSE(dialog.chkHasFieldNames()->isChecked());
        EXPECT_EQ(Mapping(dialog), (std::vector<int>{1, 2, 3, 0, 0, 0, 0, 4, 0}));
        Click(dialog.chkHasFieldNames());
        EXPECT_EQ(Mapping(dialog), (std::vector<int>{2, 4, 3, 0, 0, 0, 0, 1, 3}));
        QTest::mouseClick(dialog.cmdOK(), Qt::LeftButton);
    }));
    EXPECT_TRUE(settings.HasFieldNames);
    EXPECT_EQ(settings.PageListIndex, 1);
    EXPECT_EQ(settings.VolumeListIndex, 3);
}

TEST_F(FrmImportTest, TypingADelimiterAndChoosingFieldsByKeys) {
    ASSERT_TRUE(Map("a;b;c\nd;e;f\n", [](frmImport& dialog) {
        // no TAB and no comma: TAB, one field
        EXPECT_EQ(dialog.cboDelimiter()->currentText(), QStringLiteral("Tab"));
        EXPECT_EQ(dialog.FieldCount(), 1);
        Click(dialog.chkShowContents());
        EXPECT_EQ(Items(dialog.cboPage()), QStringList({"(not mapped)", "Field 1: 'a;b;c'"}));

        QLineEdit* edit = dialog.cboDelimiter()->lineEdit();
        edit->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, QStringLiteral(";"));
        EXPECT_EQ(dialog.Delimiter(), QStringLiteral(";"));
        // the count stays; the sample line is the first of that many fields, else the last
        EXPECT_EQ(Items(dialog.cboPage()), QStringList({"(not mapped)", "Field 1: 'd'"}));

        // Enter and Escape in a list are swallowed: the dialog stays open.
        dialog.cboPage()->setFocus();
        QTest::keyClick(dialog.cboPage(), Qt::Key_Escape);
        QTest::keyClick(dialog.cboPage(), Qt::Key_Return);
        EXPECT_TRUE(dialog.isVisible());
        QTest::keyClick(dialog.cboPage(), Qt::Key_Up);
        EXPECT_EQ(dialog.PageListIndex(), 0);
        dialog.cboFields(0)->setFocus();
        QTest::keyClick(dialog.cboFields(0), Qt::Key_Down);
        QTest::mouseClick(dialog.cmdOK(), Qt::LeftButton);
    }));
    EXPECT_EQ(settings.Delimiter, QStringLiteral(";"));
    EXPECT_EQ(settings.FieldListIndex[0], 1);
    EXPECT_EQ(settings.PageListIndex, 0);
    EXPECT_FALSE(settings.HasFieldNames);
}

TEST_F(FrmImportTest, AnEmptyOrMissingFileIsRefused) {
    for (const QByteArray& bytes : {QByteArray(), QByteArray("\r\n\n\r")}) {
        tests::ScriptedPrompts prompts;
        prompts.ExpectMessage();
        EXPECT_FALSE(Map(bytes, [](frmImport& dialog) { EXPECT_FALSE(dialog.isVisible()); }));
        ASSERT_EQ(prompts.Messages().size(), 1u);
        EXPECT_EQ(prompts.Messages()[0].title, QStringLiteral("Could not import"));
        EXPECT_EQ(prompts.Messages()[0].prompt,
                  QStringLiteral("The file was empty or could not be read."));
    }
    tests::ScriptedPrompts prompts;
    prompts.ExpectMessage();
    dialogs.Expect([](QDialog&) {});
    EXPECT_FALSE(ShowFieldMapping(folder.filePath(QStringLiteral("missing.csv")), settings));
}

} // namespace
