// The output page of the document options dialog: its controls against the working copy, the
// presets, the saved user codes, the escaped code boxes, Revert and the extension check.
#include "app/config/Folders.h"
#include "app/config/IndexSettings.h"
#include "app/frame/StringRoutines.h"
#include "app/frame/ui/ViewPositioning.h"
#include "app/options/OutputFormatPage.h"
#include "controls/tabs/Tarn_TabStrip.h"
#include "controls/textbox/TarnTextbox.h"
#include "platform/richtext/RichTextBox.h"
#include "tests/support/ScriptedPrompts.h"
#include "tests/support/TempHome.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

namespace tests {
namespace {

using Galley::iStartStopCodes;
using TarnIndex::OutputFormatPage;
using TarnTextbox::TarnTextbox;

using Getter = std::function<QString(const iStartStopCodes&)>;
using Setter = std::function<void(iStartStopCodes&, const QString&)>;

// A code box by its object name, with the field it edits.
struct BoxField {
    QString Name;
    Getter Get;
    Setter Set;
};

BoxField Member(const char* Name, QString iStartStopCodes::*Field) {
    return {QLatin1String(Name), [Field](const iStartStopCodes& c) { return c.*Field; },
            [Field](iStartStopCodes& c, const QString& v) { c.*Field = v; }};
}

// Every code box but the extension, with its field.
std::vector<BoxField> EscapedBoxes() {
    using C = iStartStopCodes;
    std::vector<BoxField> boxes = {Member("txtDocStart", &C::DocOn),
                                   Member("txtDocStop", &C::DocOff),
                                   Member("txtSepStart", &C::SepStart),
                                   Member("txtSepStop", &C::SepStop),
                                   Member("txtEndash", &C::Dash),
                                   Member("txtBoldOn", &C::BoldOn),
                                   Member("txtBoldOff", &C::BoldOff),
                                   Member("txtItalicOn", &C::ItalicOn),
                                   Member("txtItalicOff", &C::ItalicOff),
                                   Member("txtUnderlineOn", &C::UnderlineOn),
                                   Member("txtUnderlineOff", &C::UnderlineOff),
                                   Member("txtSuperscriptOn", &C::SuperscriptOn),
                                   Member("txtSuperscriptOff", &C::SuperscriptOff),
                                   Member("txtSubscriptOn", &C::SubscriptOn),
                                   Member("txtSubscriptOff", &C::SubscriptOff),
                                   Member("txtStrikeOutOn", &C::StrikeOutOn),
                                   Member("txtStrikeOutOff", &C::StrikeOutOff)};
    for (int i = 0; i < OutputFormatPage::HeadingBoxes; ++i) {
        boxes.push_back({QStringLiteral("txtHeadingOn%1").arg(i),
                         [i](const C& c) { return c.HeadingOn(i); },
                         [i](C& c, const QString& v) { c.SetHeadingOn(i, v); }});
        boxes.push_back({QStringLiteral("txtHeadingOff%1").arg(i),
                         [i](const C& c) { return c.HeadingOff(i); },
                         [i](C& c, const QString& v) { c.SetHeadingOff(i, v); }});
    }
    return boxes;
}

BoxField FieldOf(const QString& Name) {
    for (const BoxField& field : EscapedBoxes())
        if (field.Name == Name) return field;
    return Member("txtFilename", &iStartStopCodes::FileExt);
}

class OutputFormatPageTest : public ::testing::Test {
protected:
    OutputFormatPageTest() { TarnIndex::Application::Views().Settings = &settings; }
    ~OutputFormatPageTest() override { TarnIndex::Application::Views().Settings = nullptr; }

    iStartStopCodes& Codes() { return *working.StartStopCodes(); }
    TarnTextbox& Box(const QString& name) {
        auto* box = page->findChild<TarnTextbox*>(name);
        if (!box) ADD_FAILURE() << "no box " << name.toStdString();
        return *box;
    }
    // Opens the page as the dialog does: the working copy as Format with the saved user codes.
    void Open(Galley::OutputFormats Format, const QString& UserCodes) {
        working.SetOutputFormat(Format);
        settings.UserCodes = UserCodes;
        page = std::make_unique<OutputFormatPage>(working, nullptr);
        page->resize(520, 420);
        page->FillLists();
    }
    // The user's choice of a list entry.
    static void Choose(QComboBox& list, int position) {
        list.setCurrentIndex(position);
        emit list.activated(position);
    }
    static QString PresetCodes(Galley::OutputFormats format) {
        Galley::iDocumentInfo document;
        document.LoadPreset(format);
        return document.StartStopCodes()->All();
    }
    void MakePresetFile() {
        QDir().mkpath(TarnIndex::Application::GetUserDataFolder());
        QFile file(TarnIndex::Application::GetUserDataFolder() + "Output Formats.ini");
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }

    TempHome home;
    ScriptedPrompts prompts;
    TarnIndex::IndexSettings settings;
    Galley::iDocumentInfo working;
    std::unique_ptr<OutputFormatPage> page;
};

// Typing into each code box changes its own field and no other.
TEST_F(OutputFormatPageTest, EachCodeBoxEditsItsOwnField) {
    Open(Galley::PresetText, {});
    for (const BoxField& field : EscapedBoxes()) {
        SCOPED_TRACE(field.Name.toStdString());
        const QString typed = QStringLiteral("<%1~~>").arg(field.Name);
        iStartStopCodes expected;
        expected.SetAll(Codes().All());
        field.Set(expected, QStringLiteral("<%1~>").arg(field.Name));
        TarnTextbox& box = Box(field.Name);
        box.SetText({});
        QTest::keyClicks(&box.CurrentRichTextBox(), typed);
        EXPECT_EQ(Codes().All().toStdString(), expected.All().toStdString());
    }
    iStartStopCodes expected;
    expected.SetAll(Codes().All());
    expected.FileExt = QStringLiteral("htm~");
    Box("txtFilename").SetText({});
    QTest::keyClicks(&Box("txtFilename").CurrentRichTextBox(), QStringLiteral("htm~"));
    EXPECT_EQ(Codes().All(), expected.All());
}

// The lists and the check box: a user's choice lands in its field at once; leaving the page
// stores what the controls show.
TEST_F(OutputFormatPageTest, ListsAndCheckBoxEditTheirFields) {
    Open(Galley::PresetText, {});
    Choose(*page->cboNewLine, Galley::nlNone);
    EXPECT_EQ(Codes().NewLine, Galley::nlNone);
    page->chkHideCodeInPreview->setChecked(false);
    EXPECT_FALSE(working.HideStartStopCodes());
    page->chkHideCodeInPreview->setChecked(true);
    EXPECT_TRUE(working.HideStartStopCodes());
    Choose(*page->cboUserPresets, Galley::PresetHTML);
    EXPECT_EQ(working.OutputFormat(), Galley::PresetHTML);

    // Shown without a user's choice: only leaving the page stores them.
    page->cboNewLine->setCurrentIndex(Galley::nlCR);
    page->cboUserPresets->setCurrentIndex(Galley::PresetANSI);
    page->chkHideCodeInPreview->blockSignals(true);
    page->chkHideCodeInPreview->setChecked(false);
    page->chkHideCodeInPreview->blockSignals(false);
    page->StoreOutputFormatPage();
    EXPECT_EQ(Codes().NewLine, Galley::nlCR);
    EXPECT_EQ(working.OutputFormat(), Galley::PresetANSI);
    EXPECT_FALSE(working.HideStartStopCodes());
}

// Each preset replaces every code, shows them and enables the boxes it lets the user edit;
// the new-line list keeps the earlier choice.
TEST_F(OutputFormatPageTest, ChoosingAPresetLoadsItsCodesAndEnablesItsBoxes) {
    Open(Galley::PresetText, {});
    ASSERT_EQ(page->cboUserPresets->count(), 10);
    EXPECT_EQ(page->cboUserPresets->itemText(9), "(Custom)");
    EXPECT_EQ(page->cboNewLine->itemText(3), "<None>");
    Choose(*page->cboNewLine, Galley::nlLF);
    const QStringList rtfOnly = {
        "txtFilename",     "txtDocStart",      "txtDocStop",        "txtBoldOn",
        "txtBoldOff",      "txtItalicOn",      "txtItalicOff",      "txtUnderlineOn",
        "txtUnderlineOff", "txtSuperscriptOn", "txtSuperscriptOff", "txtSubscriptOn",
        "txtSubscriptOff", "txtStrikeOutOn",   "txtStrikeOutOff",   "txtEndash"};
    for (int preset = 0; preset < 10; ++preset) {
        SCOPED_TRACE(preset);
        const auto format = Galley::OutputFormats(preset);
        Choose(*page->cboUserPresets, preset);
        EXPECT_EQ(working.OutputFormat(), format);
        EXPECT_EQ(Codes().All(), PresetCodes(format));
        EXPECT_EQ(page->cboNewLine->currentIndex(), int(Galley::nlLF));
        // Leaving the page reads every box back: the codes stay the preset's, trailing spaces
        // and all; only the new-line value follows the list.
        page->StoreOutputFormatPage();
        iStartStopCodes stored;
        stored.SetAll(PresetCodes(format));
        stored.NewLine = Galley::nlLF;
        EXPECT_EQ(Codes().All(), stored.All());
        EXPECT_EQ(Box("txtFilename").Text(), Codes().FileExt);
        EXPECT_EQ(Box("txtHeadingOn1").Text(),
                  TarnIndex::StringRoutines::EncodeCharCodes(Codes().HeadingOn(1)));
        const bool rtf = preset <= Galley::PresetRTFTabs;
        for (const BoxField& field : EscapedBoxes())
            EXPECT_EQ(Box(field.Name).isEnabled(), !(rtf && rtfOnly.contains(field.Name)))
                << field.Name.toStdString();
        EXPECT_EQ(Box("txtFilename").isEnabled(), !rtf);
        EXPECT_EQ(page->cboNewLine->isEnabled(), !rtf);
    }
    // "(Custom)": no codes but the page range separator, and a text file.
    Choose(*page->cboUserPresets, Galley::PresetCustom);
    iStartStopCodes& custom = Codes();
    EXPECT_EQ(custom.Dash, "-");
    EXPECT_EQ(custom.FileExt, "TXT");
    EXPECT_EQ(custom.NewLine, Galley::nlCRLF);
    EXPECT_TRUE(custom.DocOn.isEmpty());
    EXPECT_TRUE(custom.AllHeadingOn().remove("<;;>").isEmpty());
}

// Opening shows the saved user codes over the preset, with the document's own new-line choice
// in the list; an index with no saved codes shows the preset's. Heading levels beyond the
// boxes and the font codes come through the page unchanged.
TEST_F(OutputFormatPageTest, OpensWithTheSavedUserCodes) {
    iStartStopCodes saved;
    saved.SetAll(PresetCodes(Galley::PresetHTML));
    saved.DocOn = QStringLiteral("<html>\r\n");
    saved.FileExt = QStringLiteral("xhtml");
    saved.NewLine = Galley::nlLF;
    saved.SetHeadingOn(8, QStringLiteral("<h9>"));
    saved.SetFontOff(2, QStringLiteral("</font>"));
    Codes().NewLine = Galley::nlCR;
    Open(Galley::PresetText, saved.All());
    EXPECT_EQ(Codes().All(), saved.All());
    EXPECT_EQ(page->cboUserPresets->currentText(), "Plain Text");
    EXPECT_EQ(page->cboNewLine->currentIndex(), int(Galley::nlCR));
    EXPECT_EQ(Box("txtDocStart").Text(), "<html>~013~010");
    EXPECT_EQ(Box("txtFilename").Text(), "xhtml");

    page->cboNewLine->setCurrentIndex(Galley::nlLF);
    page->StoreOutputFormatPage();
    EXPECT_EQ(Codes().All(), saved.All());

    Open(Galley::PresetANSI, {});
    EXPECT_EQ(Codes().All(), PresetCodes(Galley::PresetANSI));
}

// A box shows its code escaped and gives it back decoded; the extension stands as it is.
TEST_F(OutputFormatPageTest, CodeBoxesRoundTripTheirEscapedText) {
    Open(Galley::PresetText, {});
    const struct {
        const char* Box;
        QString Code;
        QString Shown;
    } cases[] = {
        {"txtDocStart", "\r\n", "~013~010"},      {"txtDocStop", "a~b", "a~~b"},
        {"txtBoldOn", "\t€", "~009~128"},         {"txtSepStart", "→ ~", "→ ~~"},
        {"txtHeadingOff6", "</p>\n", "</p>~010"}, {"txtFilename", "R~F", "R~F"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Box);
        const BoxField field = FieldOf(QLatin1String(c.Box));
        field.Set(Codes(), c.Code);
        page->LoadOutputFormatPage();
        EXPECT_EQ(Box(field.Name).Text(), c.Shown);
        EXPECT_EQ(field.Get(Codes()), c.Code);
        field.Set(Codes(), QString());
        page->StoreOutputFormatPage();
        EXPECT_EQ(field.Get(Codes()), c.Code);
    }
}

// What the user types: "~~" is one "~", a "~" that starts no code stays as typed, formatting in
// a coded box becomes inline codes, and a character-style box keeps only its characters.
TEST_F(OutputFormatPageTest, TypedCodesAreDecodedInTheirTextForm) {
    Open(Galley::PresetText, {});
    const struct {
        const char* Box;
        QString Typed; // coded text put into the box
        QString Stored;
    } cases[] = {
        {"txtDocStart", "~~", "~"},          {"txtDocStop", "50~ off", "50~ off"},
        {"txtEndash", "~150", "\u2013"},     {"txtHeadingOn0", "/b1Main/b0", "/b1Main/b0"},
        {"txtBoldOn", "/b1Bold/b0", "Bold"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Box);
        Box(QLatin1String(c.Box)).SetTextTarn(c.Typed);
        page->StoreOutputFormatPage();
        EXPECT_EQ(FieldOf(QLatin1String(c.Box)).Get(Codes()), c.Stored);
    }
}

// Revert takes the index's codes and output format (not its new-line value) and keeps them on
// show: the restored preset's selection applies no preset over them.
TEST_F(OutputFormatPageTest, RevertRestoresTheIndexCodesWithThePresetFile) {
    MakePresetFile();
    Galley::iDocumentInfo stored;
    stored.SetOutputFormat(Galley::PresetQuarkXPress);
    stored.SetHideStartStopCodes(false);
    stored.LoadPreset(Galley::PresetQuarkXPress);
    stored.StartStopCodes()->DocOn = QStringLiteral("@stored:");
    stored.StartStopCodes()->SetHeadingOn(9, QStringLiteral("@h9"));
    stored.StartStopCodes()->SetFontOn(1, QStringLiteral("@f1"));
    stored.StartStopCodes()->NewLine = Galley::nlNone;
    Open(Galley::PresetRTF, {});
    Codes().NewLine = Galley::nlCR;
    page->cboNewLine->setCurrentIndex(Galley::nlLF);

    page->RevertOutputFormat(stored);

    iStartStopCodes expected;
    expected.SetAll(stored.StartStopCodes()->All());
    expected.NewLine = Galley::nlCR;
    EXPECT_EQ(Codes().All(), expected.All());
    EXPECT_EQ(working.OutputFormat(), Galley::PresetQuarkXPress);
    EXPECT_FALSE(working.HideStartStopCodes());
    EXPECT_EQ(page->cboUserPresets->currentIndex(), int(Galley::PresetQuarkXPress));
    EXPECT_EQ(page->cboNewLine->currentIndex(), int(Galley::nlLF));
    EXPECT_EQ(Box("txtDocStart").Text(), "@stored:");
    EXPECT_FALSE(page->chkHideCodeInPreview->isChecked());
    // The boxes follow the restored preset, which is not one of the RTF presets.
    EXPECT_TRUE(Box("txtBoldOn").isEnabled());
    EXPECT_TRUE(page->cboNewLine->isEnabled());
}

TEST_F(OutputFormatPageTest, RevertDoesNothingWithoutThePresetFile) {
    Galley::iDocumentInfo stored;
    stored.SetOutputFormat(Galley::PresetHTML);
    stored.LoadPreset(Galley::PresetHTML);
    Open(Galley::PresetText, {});
    Box("txtDocStart").SetText(QStringLiteral("mine"));
    const QString before = Codes().All();

    page->RevertOutputFormat(stored);

    EXPECT_EQ(Codes().All(), before);
    EXPECT_EQ(working.OutputFormat(), Galley::PresetText);
    EXPECT_EQ(Box("txtDocStart").Text(), "mine");
}

// An extension that would write the generated index elsewhere or over one of the program's
// own files is refused with a notice, and the box and the field keep the extension they had.
TEST_F(OutputFormatPageTest, RefusesAnExtensionThatLeavesTheFolderOrHitsOwnFiles) {
    Open(Galley::PresetText, {});
    const QString kept = Codes().FileExt;
    for (const char* refused : {"tr7", "TR7", "tr7backup", "undo", "../x", "a/b", "a\\b", "rtf."}) {
        SCOPED_TRACE(refused);
        prompts.ExpectMessage();
        const std::size_t before = prompts.Messages().size();
        Box("txtFilename").SetText(QLatin1String(refused));
        ASSERT_EQ(prompts.Messages().size(), before + 1);
        EXPECT_EQ(prompts.Messages().back().title, "Notice");
        EXPECT_TRUE(prompts.Messages().back().prompt.contains(QLatin1String(refused)));
        EXPECT_EQ(Codes().FileExt, kept);
        EXPECT_EQ(Box("txtFilename").Text(), kept);
        page->StoreOutputFormatPage();
        EXPECT_EQ(Codes().FileExt, kept);
    }
    Box("txtFilename").SetText(QStringLiteral("tr7x"));
    EXPECT_EQ(Codes().FileExt, "tr7x");
}

// The markup strip shows one page at a time, placed below the strip inside the framed canvas,
// and gives the focus to the page's first box with its whole text selected.
TEST_F(OutputFormatPageTest, MarkupTabsSwitchPagesAndFocus) {
    Open(Galley::PresetHTML, {});
    Codes().DocOn = QStringLiteral("<doc>");
    Codes().SetHeadingOn(0, QStringLiteral("<h0>"));
    Codes().BoldOn = QStringLiteral("<b>");
    Codes().DocOff = QStringLiteral("</doc>");
    page->LoadOutputFormatPage();
    page->show();
    QApplication::setActiveWindow(page.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(page.get()));
    const struct {
        int Tab;
        QWidget* Page;
        const char* Focus;
    } cases[] = {{2, page->picHeadings, "txtHeadingOn0"},
                 {3, page->picCharStyle, "txtBoldOn"},
                 {1, page->picDocument, "txtDocStart"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Tab);
        page->tabsMarkup->SetCurrentTab(qint16(c.Tab));
        QCoreApplication::processEvents();
        EXPECT_EQ(page->CurrentMarkupPage(), c.Page);
        for (QWidget* other : {page->picDocument, page->picHeadings, page->picCharStyle})
            EXPECT_EQ(other->isVisible(), other == c.Page);
        EXPECT_EQ(c.Page->geometry(),
                  QRect(1, page->tabsMarkup->height() / 2 + 12, page->picMarkupCanvas->width() - 4,
                        page->picMarkupCanvas->height() - page->tabsMarkup->height() / 2 - 16));
        TarnTextbox& box = Box(QLatin1String(c.Focus));
        EXPECT_EQ(QApplication::focusWidget(), &box.CurrentRichTextBox());
        EXPECT_FALSE(box.Text().isEmpty());
        EXPECT_EQ(box.SelLength(), box.Text().size());
    }
    // A box entered by a mouse click keeps the caret where the click put it.
    TarnTextbox& clicked = Box("txtDocStop");
    QTest::mouseClick(clicked.CurrentRichTextBox().viewport(), Qt::LeftButton, {}, QPoint(3, 5));
    QCoreApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), &clicked.CurrentRichTextBox());
    EXPECT_EQ(clicked.SelLength(), 0);
}

// The canvas is framed: black at the top left, the grey shadow at the bottom right.
TEST_F(OutputFormatPageTest, MarkupCanvasDrawsThePanelFrame) {
    Open(Galley::PresetText, {});
    page->show();
    const QImage image = page->picMarkupCanvas->grab().toImage();
    const int w = page->picMarkupCanvas->width();
    const int h = page->picMarkupCanvas->height();
    EXPECT_EQ(image.pixelColor(0, 0), QColor(0, 0, 0));
    EXPECT_EQ(image.pixelColor(w - 3, h - 3), QColor(0, 0, 0));
    EXPECT_EQ(image.pixelColor(w - 1, h - 1), QColor(176, 176, 176));
    EXPECT_EQ(image.pixelColor(w - 2, h / 2), QColor(176, 176, 176));
}

// The page in a real window under Xvfb, saved as pictures of its three markup pages.
TEST_F(OutputFormatPageTest, Screenshot) {
    const QString dir = qEnvironmentVariable("TARN_SCREENSHOT_DIR");
    if (dir.isEmpty()) GTEST_SKIP() << "run under Xvfb to take the screenshot";
    Open(Galley::PresetHTML, {});
    page->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(page.get()));
    for (int tab = 1; tab <= 3; ++tab) {
        page->tabsMarkup->SetCurrentTab(qint16(tab));
        QTest::qWait(100);
        const QString file = QDir(dir).filePath(QStringLiteral("document-output-%1.png").arg(tab));
        ASSERT_TRUE(page->grab().save(file));
    }
}

} // namespace
} // namespace tests
