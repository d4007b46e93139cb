// The indexer's named index styles in the program preferences, through the index options
// dialog: saving, reusing free slots, names that differ only in case, deleting, list positions,
// loading with defaults, the recovery of a style the index names but the store lost, and the
// Save As and Delete buttons answered by scripted prompts. The settings file's text is checked.
#include "tests/app/options/IndexOptionsFixture.h"

#include "app/config/PreferenceStore.h"
#include "app/options/UserIndexStyles.h"
#include "platform/settings/Settings.h"
#include "platform/system/SpecialFolders.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

using TarnIndex::frmIndexOptions;
using TarnIndex::IndexOptionsProbe;
namespace Styles = TarnIndex::UserIndexStyles;

namespace {

QString SettingsPath() {
    return platform::TarnSettingsFolder() + u'/' + TarnIndex::kPreferencesAppName +
           QStringLiteral(".ini");
}

QByteArray SettingsBytes() {
    QFile file(SettingsPath());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The "key=value" lines of one section of the settings file, as written.
QStringList SectionLines(const QString& section) {
    QStringList lines;
    bool inside = false;
    for (const QString& line : QString::fromUtf8(SettingsBytes()).split(u'\n')) {
        const QString text = line.trimmed();
        if (text.startsWith(u'[')) {
            inside = text.compare(u'[' + section + u']', Qt::CaseInsensitive) == 0;
            continue;
        }
        if (inside && !text.isEmpty()) lines << text;
    }
    return lines;
}

// The text of one key in the settings file ("" when it is not there).
QString FileValue(const QString& section, const QString& key) {
    const QString escaped = QString(key).replace(u' ', QStringLiteral("%20"));
    for (const QString& line : SectionLines(section))
        if (line.startsWith(escaped + u'=')) return line.mid(escaped.size() + 1);
    return {};
}

QString SlotName(int slot) {
    return FileValue(QStringLiteral("UserFormat%1").arg(slot), QStringLiteral("Name"));
}

// Slots named as given, with Count, written straight into the store.
void StoreSlots(const QStringList& names) {
    QList<platform::SettingValue> values = {
        {QStringLiteral("UserFormatInfo"), QStringLiteral("Count"), QString::number(names.size())}};
    for (qsizetype i = 0; i < names.size(); ++i)
        values.append(
            {QStringLiteral("UserFormat%1").arg(i + 1), QStringLiteral("Name"), names[i]});
    platform::SaveSettings(TarnIndex::kPreferencesAppName, values);
}

class UserIndexStyles : public tests::IndexOptionsFixture {
protected:
    void TearDown() override {
        dialog.reset();
        IndexOptionsFixture::TearDown();
    }
    // Opens the dialog on the Index Style tab.
    void OpenStyleTab() {
        dialog = IndexOptionsFixture::Open();
        dialog->tabOptions->SetCurrentTab(frmIndexOptions::tabIndexStyle);
        QApplication::processEvents();
    }
    Galley::iIndexInfo& Working() { return IndexOptionsProbe{*dialog}.IndexConfig(); }
    Galley::iIndexInfo& Stored() { return Settings()->IndexInfo(); }
    QStringList ListEntries() {
        QStringList entries;
        for (int i = 0; i < dialog->cboIndexStyle->count(); ++i)
            entries << dialog->cboIndexStyle->itemText(i);
        return entries.mid(8);
    }
    bool Save(const QString& name, bool overwrite) {
        bool exists = false;
        dialog->SaveIndexStyleAs(name, exists, overwrite);
        return exists;
    }

    std::unique_ptr<frmIndexOptions> dialog;
};

TEST_F(UserIndexStyles, SavingIntoAnEmptyStoreWritesCountAndEveryKeyOfSlotOne) {
    OpenStyleTab();
    Galley::iIndexInfo& style = Working();
    style.SetSubheadingLevels(4);
    style.SetIncludeSectionBreaks(false);
    style.SetLinesBeforeSecBreak(2);
    style.SetIndexStyleVariant(3);
    style.SetDoubleSpaced(true);
    style.HeadingStyle(3)->SetPrefix(2, QStringLiteral("; "));
    style.HeadingStyle(3)->SetPrefixCondition(2, Galley::pfcSameLevelPrecedes);
    style.HeadingStyle(6)->SetSuffix(2, QStringLiteral("."));
    style.HeadingStyle(6)->SetSuffixCondition(2, Galley::sfcWithLocator);
    EXPECT_FALSE(Save(QStringLiteral("Alpha"), false));

    EXPECT_EQ(FileValue("UserFormatInfo", "Count"), "1");
    EXPECT_EQ(SectionLines("UserFormat1").size(), 120);
    const std::pair<const char*, const char*> keys[] = {
        {"Name", "Alpha"},
        {"Index Style", "0"},
        {"Subheading Levels", "4"},
        {"Include Sections", "False"},
        {"Lines before section break", "2"},
        {"Cross-ref Placement", "3"},
        {"Double Spaced", "True"},
        {"MainPrefix1", "\\\\nl"}, // "\nl" as the INI file writes a backslash
        {"MainPrefixCond1", "1"},
        {"Sub3Prefix2", "\"; \""}, // quoted for its blank
        {"Sub3PrefixCond2", "8"},
        {"Sub6PrefixLocator4", "0"},
        {"Sub6Suffix2", "."},
        {"Sub6SuffixCond2", "2"},
    };
    for (const auto& [key, value] : keys)
        EXPECT_EQ(FileValue("UserFormat1", key), QLatin1String(value)) << key;
    // The new entry follows the built-in ones and shows as the index's style.
    EXPECT_EQ(ListEntries(), QStringList{"Alpha"});
    EXPECT_EQ(dialog->cboIndexStyle->currentIndex(), 8);
    EXPECT_EQ(Working().UserDefinedName(), "Alpha");
}

TEST_F(UserIndexStyles, NewNameTakesTheFirstFreeSlotAndANameInAnyCaseIsTheSameStyle) {
    StoreSlots({"Alpha", "<deleted>", "Beta"});
    OpenStyleTab();
    EXPECT_EQ(ListEntries(), (QStringList{"Alpha", "Beta"}));
    EXPECT_FALSE(Save(QStringLiteral("Gamma"), false));
    EXPECT_EQ(SlotName(2), "Gamma");
    EXPECT_EQ(FileValue("UserFormatInfo", "Count"), "3");

    const QByteArray before = SettingsBytes();
    EXPECT_TRUE(Save(QStringLiteral("beta"), false)) << "Exists";
    EXPECT_EQ(SettingsBytes(), before) << "nothing written without overwrite";
    Working().SetSubheadingLevels(5);
    EXPECT_TRUE(Save(QStringLiteral("beta"), true));
    EXPECT_EQ(SlotName(3), "beta");
    EXPECT_EQ(FileValue("UserFormat3", "Subheading Levels"), "5");
    EXPECT_EQ(FileValue("UserFormatInfo", "Count"), "3");
}

TEST_F(UserIndexStyles, OfTwoSlotsDifferingInCaseTheFirstIsLoadedOverwrittenAndDeleted) {
    StoreSlots({"Beta", "BETA"});
    platform::SaveSettings(
        TarnIndex::kPreferencesAppName,
        {{"UserFormat1", "Subheading Levels", "2"}, {"UserFormat2", "Subheading Levels", "5"}});
    OpenStyleTab();
    dialog->LoadIndexStyle(QStringLiteral("beta"));
    EXPECT_EQ(Working().SubheadingLevels(), 2);
    EXPECT_EQ(Working().UserDefinedName(), "beta");

    Working().SetSubheadingLevels(3);
    EXPECT_TRUE(Save(QStringLiteral("beta"), true));
    EXPECT_EQ(SlotName(1), "beta");
    EXPECT_EQ(FileValue("UserFormat1", "Subheading Levels"), "3");
    EXPECT_EQ(SlotName(2), "BETA");

    prompts.ExpectMessage(platform::vbYes);
    dialog->DeleteIndexStyle(QStringLiteral("Beta"));
    EXPECT_EQ(SlotName(1), "<deleted>");
    EXPECT_EQ(SlotName(2), "BETA");
}

TEST_F(UserIndexStyles, DeletingMovesTheLaterEntriesUpAndTheIndexStillFindsItsStyleByName) {
    StoreSlots({"Alpha", "<deleted>", "Gamma"});
    Stored().SetIndexStyle(9);
    Stored().SetUserDefinedName(QStringLiteral("Gamma"));
    OpenStyleTab();
    EXPECT_EQ(dialog->cboIndexStyle->currentIndex(), 9);

    prompts.ExpectMessage(platform::vbYes);
    dialog->DeleteIndexStyle(QStringLiteral("Alpha"));
    EXPECT_EQ(SlotName(1), "<deleted>");
    EXPECT_EQ(FileValue("UserFormatInfo", "Count"), "3");
    dialog.reset();
    OpenStyleTab(); // the list is filled at load
    EXPECT_EQ(ListEntries(), QStringList{"Gamma"});
    EXPECT_EQ(dialog->cboIndexStyle->currentIndex(), 8);
    EXPECT_EQ(dialog->cboIndexStyle->currentText(), "Gamma");
    EXPECT_EQ(prompts.Messages().size(), 1u) << "the confirmation only: no recovery";
}

// The index names a style the store no longer holds: its settings are saved under the first
// free "Unknown Style" name (ignoring case), the message names it, and the index's own settings
// point at it at once, before OK or Cancel.
TEST_F(UserIndexStyles, MissingStyleIsSavedAsTheNextFreeUnknownStyleName) {
    StoreSlots({"Unknown Style", "unknown style 1"});
    Stored().SetIndexStyle(8);
    Stored().SetUserDefinedName(QStringLiteral("Gone"));
    Stored().SetSubheadingLevels(4);
    prompts.ExpectMessage();
    OpenStyleTab();
    ASSERT_EQ(prompts.Messages().size(), 1u);
    EXPECT_TRUE(prompts.Messages()[0].prompt.contains("'Unknown Style 2'"));
    EXPECT_TRUE(prompts.Messages()[0].prompt.startsWith(
        "A user defined style used for this index could not be found. The settings for the "
        "style have been saved under the name 'Unknown Style 2'."));
    EXPECT_EQ(SlotName(3), "Unknown Style 2");
    EXPECT_EQ(FileValue("UserFormat3", "Subheading Levels"), "4");
    EXPECT_EQ(dialog->cboIndexStyle->currentText(), "Unknown Style 2");
    dialog->cmdCancel->click();
    EXPECT_EQ(Stored().IndexStyle(), 10);
    EXPECT_EQ(Stored().UserDefinedName(), "Unknown Style 2");
}

// Known fault: the list was searched exactly while the store ignores case, so an index using
// "Beta" lost its style once it had been saved again as "beta".
TEST_F(UserIndexStyles, IndexFindsItsStyleAfterTheStyleWasSavedAgainInOtherCase) {
    StoreSlots({"beta"});
    Stored().SetIndexStyle(8);
    Stored().SetUserDefinedName(QStringLiteral("Beta"));
    OpenStyleTab();
    EXPECT_TRUE(prompts.Messages().empty());
    EXPECT_EQ(dialog->cboIndexStyle->currentIndex(), 8);
    EXPECT_EQ(ListEntries(), QStringList{"beta"});
    EXPECT_EQ(FileValue("UserFormatInfo", "Count"), "1");
    EXPECT_EQ(Stored().UserDefinedName(), "Beta");
}

// Known fault: a style named "<deleted>" freed its own slot and was lost.
TEST_F(UserIndexStyles, FreeSlotMarkIsRefusedAsAName) {
    StoreSlots({"Alpha"});
    OpenStyleTab();
    const QByteArray before = SettingsBytes();
    for (const char* name : {"<deleted>", "<DELETED>"}) {
        prompts.ExpectMessage();
        EXPECT_FALSE(Save(QLatin1String(name), false)) << name;
        EXPECT_EQ(prompts.Messages().back().prompt, "The index format has not been saved.");
        EXPECT_EQ(prompts.Messages().back().title, "Notice");
    }
    EXPECT_EQ(SettingsBytes(), before);
}

// Known fault: a recovery save that failed was tried again for ever. One failure ends it with
// a notice; the list selection and the index's settings stay as they were.
TEST_F(UserIndexStyles, FailedRecoverySaveEndsWithOneNotice) {
    Stored().SetIndexStyle(8);
    Stored().SetUserDefinedName(QStringLiteral("Gone"));
    const QString before = Stored().All();
    // A folder where the settings file should be: nothing can be read or written.
    const QByteArray preferences = SettingsBytes();
    ASSERT_TRUE(QFile::remove(SettingsPath()));
    ASSERT_TRUE(QDir().mkpath(SettingsPath()));
    prompts.ExpectMessage();
    OpenStyleTab();
    ASSERT_EQ(prompts.Messages().size(), 1u);
    EXPECT_EQ(prompts.Messages()[0].title, "Notice");
    EXPECT_TRUE(prompts.Messages()[0].prompt.contains("'Unknown Style'"));
    EXPECT_EQ(dialog->cboIndexStyle->currentIndex(), -1);
    EXPECT_EQ(Stored().All(), before);
    // Save As reports the failure rather than a saved style.
    prompts.ExpectInput(QStringLiteral("Mine"));
    prompts.ExpectMessage();
    dialog->cmdSaveAs->click();
    EXPECT_TRUE(
        prompts.Messages().back().prompt.startsWith("The index format has not been saved."));
    EXPECT_EQ(dialog->cboIndexStyle->count(), 8);
    dialog.reset();
    ASSERT_TRUE(QDir(SettingsPath()).removeRecursively());
    QFile file(SettingsPath());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(preferences);
}

TEST_F(UserIndexStyles, LoadingReadsDefaultsForMissingOrUnreadableKeysAndKeepsTheStyleNumber) {
    StoreSlots({"Sparse"});
    platform::SaveSettings(TarnIndex::kPreferencesAppName,
                           {{"UserFormat1", "Subheading Levels", "many"},
                            {"UserFormat1", "Cross-ref Placement", "3"},
                            {"UserFormat1", "Double Spaced", "maybe"},
                            {"UserFormat1", "Sub2PrefixCond3", "25"},
                            {"UserFormat1", "Index Style", "5"}});
    OpenStyleTab();
    Working().SetIndexStyle(9);
    Working().SetDoubleSpaced(true);
    Working().HeadingStyle(4)->SetSuffix(1, QStringLiteral("x"));
    dialog->LoadIndexStyle(QStringLiteral("SPARSE"));
    const Galley::iIndexInfo& style = Working();
    EXPECT_EQ(style.IndexStyle(), 9);
    EXPECT_EQ(style.UserDefinedName(), "SPARSE");
    EXPECT_EQ(style.SubheadingLevels(), 1);
    EXPECT_TRUE(style.IncludeSectionBreaks());
    EXPECT_EQ(style.LinesBeforeSecBreak(), 0);
    EXPECT_EQ(style.IndexStyleVariant(), 3);
    EXPECT_FALSE(style.DoubleSpaced());
    EXPECT_EQ(style.HeadingStyle(0)->Prefix(4), "\\nl");
    EXPECT_EQ(style.HeadingStyle(0)->PrefixCondition(4), Galley::pfcAlways);
    EXPECT_EQ(style.HeadingStyle(2)->PrefixCondition(3), 25) << "kept as stored";
    EXPECT_EQ(style.HeadingStyle(4)->Suffix(1), "");

    // An unknown name changes nothing.
    const QString loaded = style.All();
    dialog->LoadIndexStyle(QStringLiteral("Nowhere"));
    EXPECT_EQ(Working().All(), loaded);
}

// Choosing a listed style that has since left the store clears the rules and names no style.
TEST_F(UserIndexStyles, ChoosingAStyleNoLongerStoredOnlyClearsTheRules) {
    StoreSlots({"Mine"});
    OpenStyleTab();
    platform::SaveSetting(TarnIndex::kPreferencesAppName, QStringLiteral("UserFormat1"),
                          QStringLiteral("Name"), QStringLiteral("<deleted>"));
    const qint16 levels = Working().SubheadingLevels();
    dialog->cboIndexStyle->setCurrentIndex(8);
    EXPECT_EQ(Working().IndexStyle(), 8);
    EXPECT_EQ(Working().UserDefinedName(), "");
    EXPECT_EQ(Working().SubheadingLevels(), levels);
    for (int level = 0; level < 7; ++level) {
        EXPECT_EQ(Working().HeadingStyle(level)->Prefix(1), "") << level;
        EXPECT_EQ(Working().HeadingStyle(level)->PrefixCondition(1), Galley::pfcNever) << level;
    }
}

TEST_F(UserIndexStyles, SaveAsButtonAsksForTheNameAndBeforeOverwriting) {
    StoreSlots({"Alpha"});
    OpenStyleTab();
    prompts.ExpectInput(std::nullopt);
    dialog->cmdSaveAs->click();
    EXPECT_EQ(prompts.Inputs().back().prompt, "Please enter a name for the index format");
    EXPECT_EQ(prompts.Inputs().back().title, "Save Index Format As");
    EXPECT_EQ(FileValue("UserFormatInfo", "Count"), "1");

    Working().SetSubheadingLevels(6);
    prompts.ExpectInput(QStringLiteral("ALPHA"));
    prompts.ExpectMessage(platform::vbNo);
    prompts.ExpectMessage();
    dialog->cmdSaveAs->click();
    ASSERT_EQ(prompts.Messages().size(), 2u);
    EXPECT_EQ(prompts.Messages()[0].prompt, "That name is already being used for an existing "
                                            "index format. Do you want to overwrite it?");
    EXPECT_EQ(prompts.Messages()[0].buttons, platform::vbYesNo + platform::vbCritical);
    EXPECT_EQ(prompts.Messages()[1].prompt, "The index format has not been saved.");
    EXPECT_EQ(SlotName(1), "Alpha");

    prompts.ExpectInput(QStringLiteral("ALPHA"));
    prompts.ExpectMessage(platform::vbYes);
    dialog->cmdSaveAs->click();
    EXPECT_EQ(SlotName(1), "ALPHA");
    EXPECT_EQ(FileValue("UserFormat1", "Subheading Levels"), "6");
    EXPECT_EQ(ListEntries(), QStringList{"ALPHA"});

    prompts.ExpectInput(QStringLiteral("Indented")); // a built-in entry's text is a new name
    dialog->cmdSaveAs->click();
    EXPECT_EQ(SlotName(2), "Indented");
    EXPECT_EQ(ListEntries(), (QStringList{"ALPHA", "Indented"}));
    EXPECT_EQ(dialog->cboIndexStyle->currentIndex(), 9);
}

TEST_F(UserIndexStyles, DeleteButtonOffersTheOtherStylesAndConfirmsTheChoice) {
    StoreSlots({"Alpha", "Beta", "Indented", "Gone"});
    Stored().SetIndexStyle(9);
    Stored().SetUserDefinedName(QStringLiteral("Beta"));
    OpenStyleTab();
    QStringList offered;
    QString answer;
    TarnIndex::SubDialogs().DeleteUserDefinedIndexStyle = [&](QWidget*, const QString& names,
                                                              QString& chosen) {
        offered << names;
        chosen = answer;
        return !answer.isEmpty();
    };
    const struct {
        const char* choose;
        int confirm; // 0: no confirmation asked
        const char* message;
        const char* slot1;
    } cases[] = {
        {"", 0, nullptr, "Alpha"},
        {"Alpha", platform::vbNo, nullptr, "Alpha"},
        {"Indented", platform::vbYes,
         "You may not delete any of the programs default index styles. The default styles are: "
         "'Indented', 'Run-on first subheading', 'Run-on second subheading', 'Run-on third "
         "subheading', and 'Run-on lowest subheading'.",
         "Alpha"},
        {"Nowhere", platform::vbYes, "The specified style could not be located.", "Alpha"},
        {"alpha", platform::vbYes, nullptr, "<deleted>"},
    };
    for (const auto& c : cases) {
        answer = QLatin1String(c.choose);
        if (c.confirm) prompts.ExpectMessage(c.confirm);
        if (c.message) prompts.ExpectMessage();
        const size_t before = prompts.Messages().size();
        dialog->cmdDeleteIndexFormat->click();
        if (c.confirm) {
            EXPECT_EQ(prompts.Messages().at(before).prompt,
                      "Are you certain you wish to permanently delete the index Output Style: " +
                          answer + "?");
        }
        if (c.message) EXPECT_EQ(prompts.Messages().back().prompt, QLatin1String(c.message));
        EXPECT_EQ(SlotName(1), QLatin1String(c.slot1)) << c.choose;
    }
    EXPECT_EQ(prompts.Beeps(), 1);
    // The style in use is never offered.
    EXPECT_EQ(offered.front(), "Alpha\tIndented\tGone");
    EXPECT_EQ(ListEntries(), (QStringList{"Beta", "Indented", "Gone"}));
    EXPECT_EQ(dialog->cboIndexStyle->currentText(), "Beta");
}

} // namespace
