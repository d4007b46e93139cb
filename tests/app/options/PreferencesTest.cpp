// The preferences dialog over the real main window: its frame, the General and Program Font
// sheets, and what OK leaves in the settings file once the preferences are saved.
#include "app/config/Folders.h"
#include "app/controls/HelpButton.h"
#include "app/data/AppGlobals.h"
#include "app/frame/ui/Preferences.h"
#include "app/frame/ui/ViewPositioning.h"
#include "app/options/PreferencesFontSheet.h"
#include "app/options/PreferencesGeneralSheet.h"
#include "app/options/frmPreferences.h"
#include "controls/tabs/Tarn_TabStrip.h"
#include "core/text/TarnIndexColors.h"
#include "core/text/TarnIndexFonts.h"
#include "core/text/TarnText.h"
#include "platform/db/DBEngine.h"
#include "platform/db/Database.h"
#include "platform/draw/Conversions.h"
#include "platform/runtime/Numbers.h"
#include "platform/settings/Settings.h"
#include "platform/system/Help.h"
#include "platform/system/SpecialFolders.h"
#include "tests/app/main/MainWindowFixture.h"
#include "tests/support/RecordedHelp.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QMap>
#include <QPushButton>
#include <QScrollBar>
#include <QWheelEvent>
#include <optional>

namespace tests {
namespace {

using TarnIndex::frmPreferences;

const QString kEditing = QStringLiteral("Editing Options");
const QString kApp = TarnIndex::kPreferencesAppName;

QString Flag(bool value) {
    return value ? QStringLiteral("True") : QStringLiteral("False");
}

class PreferencesTest : public MainWindowFixture {
protected:
    void SetUp() override {
        MainWindowFixture::SetUp();
        AddAnimals();
        Start({path});
        // Every preference in the file, so that a later save writes only what changed.
        SavePreferences();
    }

    std::unique_ptr<frmPreferences> Open() {
        auto dialog = std::make_unique<frmPreferences>(window.get());
        dialog->show();
        QApplication::processEvents();
        return dialog;
    }

    // What the Options menu's command does once the dialog has closed.
    static void SavePreferences() {
        TarnIndex::Application::MainViews& views = TarnIndex::Application::Views();
        TarnIndex::Preferences::Targets targets;
        targets.Colors = views.Colors.get();
        targets.Fonts = views.Fonts.get();
        TarnIndex::Preferences::SavePreferences(targets);
    }

    static QString SettingsFile() {
        return QDir(platform::TarnSettingsFolder()).filePath(kApp + QStringLiteral(".ini"));
    }

    // Every stored value of the sections the dialog edits, by "section/key".
    static QMap<QString, QString> Stored() {
        QMap<QString, QString> values;
        for (const QString& section : {kEditing, QStringLiteral("Toolbars")})
            for (const auto& [key, value] : platform::GetAllSettings(kApp, section))
                values.insert(section + u'/' + key, value);
        return values;
    }

    // The values of the second reading that differ from the first, as "section/key=value".
    static QStringList Changed(const QMap<QString, QString>& before,
                               const QMap<QString, QString>& after) {
        QStringList changed;
        for (auto it = after.begin(); it != after.end(); ++it)
            if (!before.contains(it.key()) || before.value(it.key()) != it.value())
                changed << it.key() + u'=' + it.value();
        return changed;
    }

    template <typename T> static T* Child(QWidget& dialog, const char* name) {
        return dialog.findChild<T*>(QString::fromLatin1(name));
    }

    static TarnTextbox::TarnIndexColors& Colors() {
        return *TarnIndex::Application::Views().Colors;
    }
    static TarnTextbox::TarnIndexFonts& Fonts() { return TarnIndex::Application::ProgramFonts(); }

    // The stored "Fonts" record read back into a font table.
    static TarnTextbox::TarnIndexFonts StoredFonts() {
        TarnTextbox::TarnIndexFonts fonts;
        fonts.SetAll(platform::GetSetting(kApp, kEditing, QStringLiteral("Fonts")));
        return fonts;
    }

    // An installed font other than Name.
    static QString OtherInstalledFont(const QString& Name) {
        for (const QString& font : TarnIndex::Application::ScreenFontList)
            if (font != Name) return font;
        return {};
    }
};

// Each switch writes its own key and no other: a box wired to another preference shows as a
// second changed key.
TEST_F(PreferencesTest, EachSwitchStoresItsOwnKeyOnOk) {
    struct Case {
        const char* box;
        int tab;
        QString section;
        const char* key;
    };
    const QString toolbars = QStringLiteral("Toolbars");
    const Case cases[] = {
        {"chkAutoLoadIndex", 1, kEditing, "AutoLoad Last Index"},
        {"chkSeekCurrentRec", 1, kEditing, "Seek Current"},
        {"chkProportionalScrolling", 1, kEditing, "Absolute Positioning"},
        {"chkPreviewOnLeft", 1, toolbars, "Preview on Left"},
        {"chkEmbedWithSortInfo", 1, kEditing, "Embed Sort Info"},
        {"chkUseMetricMeasurements", 1, kEditing, "Use Metric Measurements"},
        {"chkCommasInsideQuotes", 1, kEditing, "Commas Inside Quotes"},
        {"chkUseAlternateWheelDetection", 1, kEditing, "Alternate Mouse Wheel Code"},
        {"chkGenerateStrikeThruAsSmallCaps", 1, kEditing, "Generate strikethru as small caps"},
        {"chkStartInDataEntryView", 1, kEditing, "Start in Data Entry View"},
        {"chkVerifyCrossRefs", 1, kEditing, "Verify Cross-Refs"},
        {"chkNextPageReminder", 1, kEditing, "Next Page Reminder"},
        {"chkFmtReplacesPage", 1, kEditing, "Format Replaces Page"},
        {"chkAutoMaidenNames", 1, kEditing, "Maiden Names"},
        {"chkSmartQuotes", 1, kEditing, "SmartQuotes"},
        {"chkRemoveDoubleSpaces", 1, kEditing, "RemoveDoubleSpaces"},
        {"chkStdSelectAll", 1, kEditing, "Assign Ctrl+A to Add New"},
        {"chkUseCtrlPForDupAndSwap", 1, kEditing, "Assign Ctrl+P to Dup&Swap"},
        {"chkMustPressF2", 1, kEditing, "Must Press F2"},
        {"chkPasteTextOnly", 1, kEditing, "Paste Text Only"},
        {"chkUsePDFHelp", 1, kEditing, "PDF Help"},
        {"chkUseProgramFont", 2, kEditing, "UseProgramFont"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.box);
        const QMap<QString, QString> before = Stored();
        auto dialog = Open();
        dialog->tabsOptions->SetCurrentTab(qint16(c.tab));
        auto* box = Child<QCheckBox>(*dialog, c.box);
        ASSERT_NE(box, nullptr);
        const bool was = box->isChecked();
        EXPECT_EQ(before.value(c.section + u'/' + QLatin1String(c.key)), Flag(was));
        box->click();
        dialog->cmdOK->click();
        SavePreferences();
        EXPECT_EQ(Changed(before, Stored()),
                  QStringList{c.section + u'/' + QLatin1String(c.key) + u'=' + Flag(!was)});
    }
}

// Texts are stored exactly as typed: a separator keeps its trailing space, an empty one stays
// empty.
TEST_F(PreferencesTest, EachTextStoresItsOwnKeyOnOk) {
    struct Case {
        const char* control;
        QString typed;
        const char* key;
        QString stored;
    };
    const Case cases[] = {
        {"txtPromoteSeparator", QStringLiteral("; "), "Promote Separator", QStringLiteral("; ")},
        {"txtDemoteSeparator", QString(), "Demote Separator", QString()},
        {"txtSplitSeparator", QStringLiteral(" - "), "Split Separator", QStringLiteral(" - ")},
        {"txtSplitCount", QStringLiteral("3"), "Split Count", QStringLiteral("3")},
        {"txtPDFZoom", QStringLiteral("150"), "PDF Help Zoom", QStringLiteral("150")},
        {"txtPDFZoom", QStringLiteral("87.5"), "PDF Help Zoom", QStringLiteral("87.5")},
        {"cboPDFPageMode", QStringLiteral("Thumbs"), "PDF Help Show Bookmarks",
         QStringLiteral("Thumbs")},
        {"cboPDFPageMode", QStringLiteral("FullScreen"), "PDF Help Show Bookmarks",
         QStringLiteral("FullScreen")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.control + (u' ' + c.typed).toStdString());
        const QMap<QString, QString> before = Stored();
        auto dialog = Open();
        if (auto* text = Child<QLineEdit>(*dialog, c.control))
            text->setText(c.typed);
        else if (auto* list = Child<QComboBox>(*dialog, c.control))
            list->setEditText(c.typed);
        else
            FAIL() << "no control " << c.control;
        dialog->cmdOK->click();
        SavePreferences();
        EXPECT_EQ(Changed(before, Stored()),
                  QStringList{kEditing + u'/' + QLatin1String(c.key) + u'=' + c.stored});
    }
}

// A zoom that is no number, as while it is retyped, keeps the last number.
TEST_F(PreferencesTest, ZoomThatIsNoNumberKeepsTheLastOne) {
    auto dialog = Open();
    auto* zoom = Child<QLineEdit>(*dialog, "txtPDFZoom");
    zoom->setText(QStringLiteral("120"));
    for (const char* typed : {"", "abc", "1e999"})
        zoom->setText(QString::fromLatin1(typed));
    dialog->cmdOK->click();
    EXPECT_EQ(TarnIndex::ProgramPreferences().PDFHelpZoom, 120.0f);
}

// The split count changes only for a text that is exactly a number's own text.
TEST_F(PreferencesTest, SplitCountTable) {
    struct Case {
        const char* typed;
        qint16 count;
    };
    const Case cases[] = {
        {"0", 1},  {"-4", 1}, {"2.5", 2}, {"3.5", 4},   {"03", 7},
        {"3 ", 7}, {"", 7},   {"x3", 7},  {"40000", 7}, {"12", 12},
    };
    auto dialog = Open();
    auto* box = Child<QLineEdit>(*dialog, "txtSplitCount");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        box->setText(QStringLiteral("7"));
        box->setText(QString::fromLatin1(c.typed));
        EXPECT_EQ(dialog->WorkingCopy().Settings.SplitCount, c.count);
    }
}

// Reset Tips deletes the section at once for "yes" in any letter case; Cancel of the dialog
// does not bring it back.
TEST_F(PreferencesTest, ResetTipsTable) {
    struct Case {
        std::optional<QString> answer;
        bool resets;
    };
    const Case cases[] = {
        {QStringLiteral("Yes"), true}, {QStringLiteral("yEs"), true},
        {QStringLiteral("y"), false},  {QString(), false},
        {std::nullopt, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer.value_or(QStringLiteral("(cancelled)")).toStdString());
        platform::SaveSetting(kApp, QStringLiteral("Tips"), QStringLiteral("Browse Instructions"),
                              QStringLiteral("-1"));
        ScriptedPrompts answers;
        answers.ExpectInput(c.answer);
        auto dialog = Open();
        Child<QPushButton>(*dialog, "cmdResetTips")->click();
        dialog->cmdCancel->click();
        ASSERT_EQ(answers.Inputs().size(), 1u);
        EXPECT_EQ(answers.Inputs()[0].title, QStringLiteral("Reset Tips"));
        EXPECT_EQ(answers.Inputs()[0].defaultText, QStringLiteral("Yes"));
        EXPECT_EQ(platform::GetAllSettings(kApp, QStringLiteral("Tips")).isEmpty(), c.resets);
    }
}

// A colour chosen shows in its swatch and, after OK, in the colour table, the renderer, the
// pane and the grid; a cancelled colour dialog changes nothing.
TEST_F(PreferencesTest, ColoursReachTheViewsOnOk) {
    struct Case {
        const char* button;
        const char* swatch;
        quint32 (TarnTextbox::TarnIndexColors::*table)() const;
        quint32 (Galley::GalleyPane::*pane)() const;
        int gridColor;
        const char* key;
    };
    const Case cases[] = {
        {"cmdIgnoredTextColor", "picIgnoredTextColor", &TarnTextbox::TarnIndexColors::IgnoredColor,
         &Galley::GalleyPane::IgnoredTextColor, 1, "Ignored Text Color"},
        {"cmdHiddenTextColor", "picHiddenTextColor", &TarnTextbox::TarnIndexColors::HiddenColor,
         &Galley::GalleyPane::HiddenTextColor, 2, "Hidden Text Color"},
        {"cmdNoteColor", "picNoteColor", &TarnTextbox::TarnIndexColors::NoteColor,
         &Galley::GalleyPane::NoteTextColor, 3, "Note Color"},
    };
    const quint32 chosen = 0x123456;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        const quint32 old = (Colors().*c.table)();
        ASSERT_NE(old, chosen);
        const QMap<QString, QString> before = Stored();
        ScriptedPrompts answers;
        answers.ExpectColor(std::nullopt);
        answers.ExpectColor(chosen);
        auto dialog = Open();
        auto* button = Child<QPushButton>(*dialog, c.button);
        auto* swatch = Child<QWidget>(*dialog, c.swatch);
        EXPECT_EQ(swatch->palette().color(QPalette::Window), platform::ToQColor(old));
        button->click();
        EXPECT_FALSE(dialog->WorkingCopy().ColorsChanged);
        EXPECT_EQ(swatch->palette().color(QPalette::Window), platform::ToQColor(old));
        button->click();
        EXPECT_TRUE(dialog->WorkingCopy().ColorsChanged);
        EXPECT_EQ(swatch->palette().color(QPalette::Window), platform::ToQColor(chosen));
        ASSERT_EQ(answers.ColorRequests().size(), 2u);
        EXPECT_EQ(answers.ColorRequests()[1].color, old);
        EXPECT_EQ((Colors().*c.table)(), old) << "the table changes only on OK";
        dialog->cmdOK->click();
        EXPECT_EQ((Colors().*c.table)(), chosen);
        EXPECT_EQ((window->Preview()->*c.pane)(), chosen);
        EXPECT_EQ(window->Grid()->AltColor(c.gridColor), chosen);
        const TarnTextbox::TarnText& renderer = *TarnIndex::Application::Views().Renderer;
        const quint32 rendered = c.gridColor == 1   ? renderer.IgnoredColor()
                                 : c.gridColor == 2 ? renderer.HiddenColor()
                                                    : renderer.NoteColor();
        EXPECT_EQ(rendered, chosen);
        SavePreferences();
        EXPECT_EQ(Changed(before, Stored()), QStringList{kEditing + u'/' + QLatin1String(c.key) +
                                                         u'=' + QString::number(chosen)});
    }
}

// Cancel and the close box leave the settings file as it was, whatever was edited.
TEST_F(PreferencesTest, CancelLeavesTheSettingsFileByteIdentical) {
    for (const bool closeBox : {false, true}) {
        SCOPED_TRACE(closeBox ? "close box" : "Cancel");
        const QByteArray before = FileBytes(SettingsFile());
        ASSERT_FALSE(before.isEmpty());
        const TarnIndex::ProgramSettings settings = TarnIndex::ProgramPreferences();
        const QString colors = Colors().All();
        const QString fonts = Fonts().All();
        ScriptedPrompts answers;
        answers.ExpectColor(0x00FF00);
        auto dialog = Open();
        Child<QCheckBox>(*dialog, "chkAutoLoadIndex")->click();
        Child<QLineEdit>(*dialog, "txtPromoteSeparator")->setText(QStringLiteral("; "));
        Child<QLineEdit>(*dialog, "txtPDFZoom")->setText(QStringLiteral("50"));
        Child<QPushButton>(*dialog, "cmdNoteColor")->click();
        dialog->tabsOptions->SetCurrentTab(2);
        auto* font = Child<QComboBox>(*dialog, "cboFont");
        font->setCurrentIndex(font->currentIndex() == 0 ? 1 : 0);
        Child<QComboBox>(*dialog, "cboFontSize")->setCurrentText(QStringLiteral("16"));
        Child<QCheckBox>(*dialog, "chkUseProgramFont")->click();
        if (closeBox)
            dialog->close();
        else
            dialog->cmdCancel->click();
        EXPECT_EQ(dialog->result(), QDialog::Rejected);
        EXPECT_TRUE(TarnIndex::ProgramPreferences() == settings);
        EXPECT_EQ(Colors().All(), colors);
        EXPECT_EQ(Fonts().All(), fonts);
        SavePreferences();
        EXPECT_EQ(FileBytes(SettingsFile()), before);
    }
}

// Proportional scrolling reaches the grid and the pane on OK whenever it differs from theirs,
// with or without a colour change, and the box stays available with an index open.
TEST_F(PreferencesTest, ProportionalScrollingReachesTheViews) {
    for (const bool withColour : {false, true}) {
        SCOPED_TRACE(withColour ? "with a colour change" : "alone");
        ScriptedPrompts answers;
        if (withColour) answers.ExpectColor(0x0000FF);
        auto dialog = Open();
        auto* box = Child<QCheckBox>(*dialog, "chkProportionalScrolling");
        EXPECT_TRUE(box->isEnabled());
        const bool was = box->isChecked();
        ASSERT_EQ(window->Grid()->AbsPositioning(), was);
        box->click();
        if (withColour) Child<QPushButton>(*dialog, "cmdHiddenTextColor")->click();
        dialog->cmdOK->click();
        EXPECT_EQ(TarnIndex::ProgramPreferences().AbsolutePositioning, !was);
        EXPECT_EQ(window->Grid()->AbsPositioning(), !was);
        EXPECT_EQ(window->Preview()->AbsPositioning(), !was);
    }
}

// The grid's view of an index with more records than 16-bit scroll values held.
class LargeIndexPreferencesTest : public MainWindowFixture {
protected:
    void SetUp() override {
        MainWindowFixture::SetUp();
        AddAnimals();
        // Each copy doubles the records: 5 become 40,960.
        const auto database = platform::db::DBEngine::OpenDatabase(path);
        for (int count = 5; count <= 32000; count *= 2)
            database->Execute(
                QStringLiteral(
                    "INSERT INTO Index_70 (Record, Entry, Page, [Sort Key], [Page Key], Selected, "
                    "Label, Created, Edited, Creator, Editor) SELECT Record + %1, Entry, Page, "
                    "[Sort Key], [Page Key], Selected, Label, Created, Edited, Creator, Editor "
                    "FROM "
                    "Index_70")
                    .arg(count));
        database->Close();
        Start({path});
    }
};

// Proportional scrolling stays available and reaches the views in an index of any size.
TEST_F(LargeIndexPreferencesTest, ProportionalScrollingHasNoRecordLimit) {
    ASSERT_GT(TarnIndex::App::GridRS()->RecordCount(), 32000);
    auto dialog = std::make_unique<frmPreferences>(window.get());
    dialog->show();
    auto* box = dialog->findChild<QCheckBox*>(QStringLiteral("chkProportionalScrolling"));
    ASSERT_TRUE(box->isEnabled());
    const bool was = box->isChecked();
    box->click();
    dialog->cmdOK->click();
    EXPECT_EQ(window->Grid()->AbsPositioning(), !was);
    EXPECT_EQ(window->Preview()->AbsPositioning(), !was);
}

// A stored font that is not installed, or is spelt in other letters, and a size the list lacks
// are listed, selected and kept by OK; an installed font is selected without being added.
TEST_F(PreferencesTest, StoredFontAndSizeAreKept) {
    const QStringList installed = TarnIndex::Application::ScreenFontList;
    ASSERT_FALSE(installed.isEmpty());
    struct Case {
        QString name;
        float size;
        QString sizeText;
        bool added;
    };
    const Case cases[] = {
        {QStringLiteral("Times New Roman Not Installed"), 10.5f, QStringLiteral("10.5"), true},
        {installed.first().toLower() + u'x', 12.0f, QStringLiteral("12"), true},
        {installed.last(), 10.0f, QStringLiteral("10"), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        Fonts().SetDefaultFont(c.name);
        Fonts().SetFontSize(c.size);
        auto dialog = Open();
        dialog->tabsOptions->SetCurrentTab(2);
        auto* font = Child<QComboBox>(*dialog, "cboFont");
        auto* size = Child<QComboBox>(*dialog, "cboFontSize");
        EXPECT_EQ(font->currentText(), c.name);
        EXPECT_EQ(font->count(), installed.size() + (c.added ? 1 : 0));
        EXPECT_EQ(size->currentText(), c.sizeText);
        // A kept name or size joins its list in the list's order.
        for (int i = 1; i < font->count(); ++i)
            EXPECT_LE(font->itemText(i - 1).compare(font->itemText(i), Qt::CaseInsensitive), 0)
                << font->itemText(i).toStdString();
        for (int i = 1; i < size->count(); ++i)
            EXPECT_LT(size->itemText(i - 1).toDouble(), size->itemText(i).toDouble());
        dialog->cmdOK->click();
        EXPECT_EQ(Fonts().DefaultFont(), c.name);
        EXPECT_EQ(Fonts().FontSize(), c.size);
        SavePreferences();
        EXPECT_EQ(StoredFonts().DefaultFont(), c.name);
        EXPECT_EQ(StoredFonts().FontSize(), c.size);
    }
}

// A font picked on the sheet reaches the renderer on OK; without a visit to the sheet the
// renderer keeps its own.
TEST_F(PreferencesTest, PickedFontReachesTheRenderer) {
    TarnTextbox::TarnText& renderer = *TarnIndex::Application::Views().Renderer;
    for (const bool visit : {false, true}) {
        SCOPED_TRACE(visit ? "picked" : "not visited");
        renderer.SetDefaultFontSize(77);
        auto dialog = Open();
        QString picked;
        if (visit) {
            dialog->tabsOptions->SetCurrentTab(2);
            picked = OtherInstalledFont(Fonts().DefaultFont());
            Child<QComboBox>(*dialog, "cboFont")->setCurrentText(picked);
            Child<QComboBox>(*dialog, "cboFontSize")->setCurrentText(QStringLiteral("14"));
        }
        dialog->cmdOK->click();
        EXPECT_EQ(dialog->WorkingCopy().FontChanged, visit);
        EXPECT_EQ(renderer.DefaultFontSize(), visit ? 14.0f : 77.0f);
        if (visit) {
            EXPECT_EQ(Fonts().DefaultFont(), picked);
            EXPECT_EQ(renderer.Fonts()->DefaultFont(), picked);
        }
    }
}

// The sample follows each pick at once: a larger size draws taller letters.
TEST_F(PreferencesTest, SampleFollowsTheSizePicked) {
    auto dialog = Open();
    dialog->tabsOptions->SetCurrentTab(2);
    QWidget& sample = *dialog->ProgramFont->picPreview;
    auto* size = Child<QComboBox>(*dialog, "cboFontSize");
    // The rows of the sample that hold ink.
    const auto inkRows = [&] {
        const QImage image = sample.grab().toImage();
        int rows = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (qGray(image.pixel(x, y)) < 128) {
                    ++rows;
                    break;
                }
        return rows;
    };
    size->setCurrentText(QStringLiteral("8"));
    const int small = inkRows();
    size->setCurrentText(QStringLiteral("18"));
    const int large = inkRows();
    EXPECT_GT(small, 0);
    EXPECT_GT(large, small * 3 / 2);
    dialog->cmdCancel->click();
}

// The dialog opens on "General" with the focus on its first box; each sheet sets its help
// context and topic; F1 opens the form's topic; Ctrl+Tab reaches the strip, where Enter is not
// OK's.
TEST_F(PreferencesTest, SheetsHelpAndKeys) {
    struct Case {
        int tab;
        const char* focus;
        QString suffix;
        int context;
    };
    const Case cases[] = {
        {1, "chkAutoLoadIndex", QString(), 888},
        {2, "cboFont", QStringLiteral("_ProgramFont"), 933},
        {3, nullptr, QStringLiteral("_FileLocations"), 916},
        {4, nullptr, QStringLiteral("_UserInfo"), 942},
    };
    auto help = std::make_shared<RecordedHelp>();
    const auto previous = platform::SetHelpHandler(help);
    TarnIndex::ProgramSettings& settings = TarnIndex::ProgramPreferences();
    const bool pdf = settings.PDFHelp;
    auto dialog = Open();
    EXPECT_EQ(dialog->CurrentTab(), 1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tab);
        dialog->tabsOptions->SetCurrentTab(qint16(c.tab));
        EXPECT_TRUE(dialog->picTabSheets[size_t(c.tab - 1)]->isVisible());
        for (size_t i = 0; i < dialog->picTabSheets.size(); ++i)
            EXPECT_EQ(dialog->picTabSheets[i]->isVisible(), int(i) == c.tab - 1);
        if (c.focus) EXPECT_EQ(dialog->focusWidget()->objectName(), QLatin1String(c.focus));
        EXPECT_EQ(dialog->property(TarnIndex::HelpButton::HelpContextProperty).toInt(), c.context);
        help->requests.clear();
        settings.PDFHelp = true;
        dialog->HelpButton1->Icons_Click();
        QTest::keyClick(dialog.get(), Qt::Key_F1);
        settings.PDFHelp = false;
        QTest::keyClick(dialog.get(), Qt::Key_F1);
        EXPECT_EQ(help->requests, (QStringList{QStringLiteral("pdf:frmPreferences") + c.suffix,
                                               QStringLiteral("pdf:frmPreferences"),
                                               QStringLiteral("html:%1").arg(c.context)}));
    }
    settings.PDFHelp = pdf;
    platform::SetHelpHandler(previous);
    dialog->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(dialog.get()));
    EXPECT_TRUE(dialog->WorkingCopy().Activated);
    dialog->tabsOptions->SetCurrentTab(1);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(QApplication::focusWidget(), dialog->tabsOptions);
    EXPECT_FALSE(dialog->cmdOK->isDefault());
    dialog->cmdCancel->click();
}

// Edits survive switching sheets; Revert restores only the sheet shown, and on "General" not
// the PDF help values.
TEST_F(PreferencesTest, RevertRestoresOnlyTheSheetShown) {
    const TarnIndex::ProgramSettings stored = TarnIndex::ProgramPreferences();
    const QString storedSize = platform::SingleToText(Fonts().FontSize());
    ASSERT_NE(storedSize, QStringLiteral("14"));
    auto dialog = Open();
    auto* separator = Child<QLineEdit>(*dialog, "txtPromoteSeparator");
    auto* zoom = Child<QLineEdit>(*dialog, "txtPDFZoom");
    auto* metric = Child<QCheckBox>(*dialog, "chkUseMetricMeasurements");
    separator->setText(QStringLiteral("; "));
    zoom->setText(QStringLiteral("150"));
    metric->click();
    dialog->tabsOptions->SetCurrentTab(2);
    auto* size = Child<QComboBox>(*dialog, "cboFontSize");
    size->setCurrentText(QStringLiteral("14"));
    dialog->tabsOptions->SetCurrentTab(1);
    EXPECT_EQ(separator->text(), QStringLiteral("; "));
    EXPECT_EQ(metric->isChecked(), !stored.UseMetricMeasurements);

    dialog->cmdRevert->click();
    EXPECT_EQ(separator->text(), stored.PromoteSeparator);
    EXPECT_EQ(metric->isChecked(), stored.UseMetricMeasurements);
    EXPECT_EQ(zoom->text(), QStringLiteral("150"));
    dialog->tabsOptions->SetCurrentTab(2);
    EXPECT_EQ(size->currentText(), QStringLiteral("14"));
    dialog->cmdRevert->click();
    EXPECT_EQ(size->currentText(), storedSize);
    dialog->cmdOK->click();
    EXPECT_EQ(TarnIndex::ProgramPreferences().PDFHelpZoom, 150.0f);
    EXPECT_EQ(TarnIndex::ProgramPreferences().PromoteSeparator, stored.PromoteSeparator);
}

// The General sheet scrolls its inner panel: a control reached by the keyboard below the
// visible part ends 20 pixels above the sheet's bottom edge, one above it starts 20 pixels
// below the top; the wheel scrolls as the scroll bar does.
TEST_F(PreferencesTest, GeneralSheetScrolls) {
    auto dialog = Open();
    dialog->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(dialog.get()));
    TarnIndex::PreferencesGeneralSheet& sheet = *dialog->General;
    QScrollBar& bar = *sheet.scrGeneral;
    QWidget& panel = *sheet.picGeneralScroll;
    ASSERT_GT(panel.height(), sheet.height());
    EXPECT_EQ(bar.maximum(), panel.height() - sheet.height());
    EXPECT_EQ(bar.value(), 0);

    auto* low = Child<QCheckBox>(*dialog, "chkPasteTextOnly");
    low->setFocus(Qt::TabFocusReason);
    const int bottom = low->mapTo(&panel, QPoint(0, 0)).y() + low->height();
    EXPECT_EQ(bottom - bar.value(), sheet.height() - 20);
    EXPECT_EQ(panel.y(), -bar.value());

    auto* high = Child<QCheckBox>(*dialog, "chkEmbedWithSortInfo");
    high->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(bar.value(), std::max(high->mapTo(&panel, QPoint(0, 0)).y() - 20, 0));

    const int value = bar.value();
    QWheelEvent down(QPointF(5, 5), sheet.mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, -120),
                     Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(&sheet, &down);
    EXPECT_GT(bar.value(), value);
    EXPECT_EQ(panel.y(), -bar.value());

    // Each visit to the tab starts at the top.
    dialog->tabsOptions->SetCurrentTab(2);
    dialog->tabsOptions->SetCurrentTab(1);
    EXPECT_EQ(bar.value(), 0);
    dialog->cmdCancel->click();
}

// The four sheets in a real window, saved as pictures in the build folder.
TEST_F(PreferencesTest, Screenshots) {
    const QString dir = qEnvironmentVariable("TARN_SCREENSHOT_DIR");
    if (dir.isEmpty()) GTEST_SKIP() << "run under Xvfb to take the screenshots";
    auto dialog = Open();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
    const char* files[] = {"preferences-general.png", "preferences-program-font.png",
                           "preferences-file-locations.png", "preferences-user-info.png"};
    for (int tab = 1; tab <= frmPreferences::TabCount; ++tab) {
        dialog->tabsOptions->SetCurrentTab(qint16(tab));
        QTest::qWait(50);
        EXPECT_TRUE(dialog->grab().save(QDir(dir).filePath(QLatin1String(files[tab - 1]))))
            << files[tab - 1];
    }
    dialog->cmdCancel->click();
}

} // namespace
} // namespace tests
