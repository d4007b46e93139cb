// The document options dialog over the main window and an index file: each control of its
// three pages through OK into the document settings and the saved configuration, Cancel and an
// unchanged OK, Revert per page, units, keys and help; the page preview's geometry and its
// pixels; a picture of each page under Xvfb.
#include "tests/app/options/IndexOptionsFixture.h"

#include "app/commands/ui/ConfigPush.h"
#include "app/config/ConfigValues.h"
#include "app/config/Folders.h"
#include "app/config/PreferenceStore.h"
#include "app/config/ProgramSettings.h"
#include "app/controls/HelpButton.h"
#include "app/options/HeaderFooterPage.h"
#include "app/options/OutputFormatPage.h"
#include "app/options/PageSetupPage.h"
#include "app/options/frmOptionsDocument.h"
#include "core/format/iDocumentInfo.h"
#include "core/format/iHeaderInfo.h"
#include "core/format/iStartStopCodes.h"
#include "platform/runtime/Numbers.h"
#include "tests/support/RecordedHelp.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QRadioButton>
#include <QTest>
#include <array>

using Galley::iHeaderInfo;
using Galley::iPageSetupInfo;
using Galley::iStartStopCodes;
using TarnIndex::frmOptionsDocument;
using TarnIndex::IndexSettings;
using TarnIndex::PreviewGeometry;
using TarnIndex::PreviewPage;
using tests::ControlCase;
using tests::Flag;

namespace {

const QColor kWhite(255, 255, 255);
const QColor kMarginGrey(159, 159, 159);
const QColor kColumnBlue(198, 219, 255);
const QColor kTextMarkGrey(192, 192, 192);

// A page-setup field of the index's document settings, as text.
template <typename Get> std::function<QString(IndexSettings&)> PageField(Get get) {
    return [get](IndexSettings& s) { return get(*s.DocumentInfo().PageSetup()); };
}
std::function<QString(IndexSettings&)> Length(float (iPageSetupInfo::*get)() const) {
    return PageField(
        [get](const iPageSetupInfo& x) { return QString::number((x.*get)(), 'g', 7); });
}

// The "Margins and Layout" rows of the control table: each value differs from a new index's.
// Rows of the other pages go by their controls' names in the same form.
std::vector<ControlCase> PageSetupCases() {
    using P = iPageSetupInfo;
    return {
        {{{"cboPageFormat", 1}}, 1, Length(&P::PageHeight), QStringLiteral("14")},
        {{{"cboPageFormat", 2}}, 1, Length(&P::PageWidth), QStringLiteral("7.25")},
        {{{"cboPageFormat", 3}},
         1,
         PageField([](const P& x) {
             return QString::number(x.PageWidth(), 'g', 7) + " x " +
                    QString::number(x.PageHeight(), 'g', 7);
         }),
         QStringLiteral("8.267716 x 11.69291")},
        {{{"cboPageFormat", 4}, {"spnWidth", 6.0}}, 1, Length(&P::CustomWidth), "6"},
        {{{"cboPageFormat", 4}, {"spnHeight", 9.5}}, 1, Length(&P::CustomHeight), "9.5"},
        {{{"spnWidth", 7.0}}, 1, Length(&P::PageWidth), QStringLiteral("7")},
        {{{"spnHeight", 9.0}}, 1, Length(&P::PageHeight), QStringLiteral("9")},
        {{{"optLandscape", true}},
         1,
         PageField([](const P& x) { return QString::number(x.PageOrientation()); }),
         QStringLiteral("1")},
        {{{"spnTopMargin", 1.25}}, 1, Length(&P::TopMargin), QStringLiteral("1.25")},
        {{{"spnBottomMargin", 1.5}}, 1, Length(&P::BottomMargin), QStringLiteral("1.5")},
        {{{"spnLeftMargin", 0.6}}, 1, Length(&P::LeftMargin), QStringLiteral("0.6")},
        {{{"spnRightMargin", 0.4}}, 1, Length(&P::RightMargin), QStringLiteral("0.4")},
        {{{"spnHeaderMargin", 0.3}}, 1, Length(&P::HeaderMargin), QStringLiteral("0.3")},
        {{{"spnFooterMargin", 0.7}}, 1, Length(&P::FooterMargin), QStringLiteral("0.7")},
        {{{"chkMirrorMargins", true}},
         1,
         PageField([](const P& x) { return Flag(x.MirrorMargins()); }),
         QStringLiteral("True")},
        {{{"cboColumns", 3}},
         1,
         PageField([](const P& x) { return QString::number(x.Columns()); }),
         QStringLiteral("4")},
        {{{"spnColSpacing", 0.5}}, 1, Length(&P::ColumnSpacing), QStringLiteral("0.5")},
    };
}

// The installed fonts of these tests; a new index's band font ("Times New Roman") is not one.
const QStringList kScreenFonts = {QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Sans"),
                                  QStringLiteral("Liberation Serif")};

// A field of the index's header (Footer false) or footer, or of its page numbering, as text.
std::function<QString(IndexSettings&)> BandField(bool Footer,
                                                 std::function<QString(const iHeaderInfo&)> get) {
    return [Footer, get](IndexSettings& s) {
        const Galley::iDocumentInfo& d = s.DocumentInfo();
        return get(Footer ? *d.Footer() : *d.Header());
    };
}
template <typename Get> std::function<QString(IndexSettings&)> Numbering(Get get) {
    return [get](IndexSettings& s) { return QString::number(get(s.DocumentInfo())); };
}

// The "Headers and Footers" rows: each band's fields through the band tab that shows them, and
// the page numbering. A stored size that the list lacks is kept as typed.
std::vector<ControlCase> HeaderFooterCases() {
    using H = iHeaderInfo;
    using D = Galley::iDocumentInfo;
    std::vector<ControlCase> cases;
    for (const bool footer : {false, true}) {
        const std::pair<const char*, QVariant> band{"tabHeaderFooter", footer ? 2 : 1};
        const QString right = footer ? QStringLiteral("Foot") : QStringLiteral("Animals");
        const QString left = footer ? QStringLiteral("/b1Even/b0") : QStringLiteral("Beasts");
        const QString font = footer ? QStringLiteral("DejaVu Sans") : "Liberation Serif";
        const QString size = footer ? QStringLiteral("10.5") : QStringLiteral("24");
        const QVariant sizeInput = footer ? QVariant(size) : QVariant(8); // typed, or position
        const QString border = footer ? QStringLiteral("0") : QStringLiteral("2");
        cases.push_back({{band, {"txtRightCaption", right}},
                         2,
                         BandField(footer, [](const H& b) { return b.RightCaption(); }),
                         right});
        cases.push_back({{band, {"txtLeftCaption", left}},
                         2,
                         BandField(footer, [](const H& b) { return b.LeftCaption(); }),
                         left});
        cases.push_back({{band, {"cboHeaderFont", font}},
                         2,
                         BandField(footer, [](const H& b) { return b.Font()->Name(); }),
                         font});
        cases.push_back(
            {{band, {"cboHeaderFontSize", sizeInput}},
             2,
             BandField(footer, [](const H& b) { return platform::SingleToText(b.Font()->Size()); }),
             size});
        cases.push_back(
            {{band, {"cboHeaderAlignment", 1}},
             2,
             BandField(footer, [](const H& b) { return QString::number(b.Alignment()); }),
             QStringLiteral("1")});
        cases.push_back({{band, {"cboBorder", border.toInt()}},
                         2,
                         BandField(footer, [](const H& b) { return QString::number(b.Border()); }),
                         border});
    }
    cases.push_back({{{"cboPageAlignment", 3}},
                     2,
                     Numbering([](const D& d) { return d.PageNoAlignment(); }),
                     QStringLiteral("3")});
    cases.push_back({{{"cboPageNoStyle", 2}},
                     2,
                     Numbering([](const D& d) { return d.PageNoStyle(); }),
                     QStringLiteral("2")});
    cases.push_back({{{"spnStartingPage", 12}},
                     2,
                     Numbering([](const D& d) { return d.StartingPageNo(); }),
                     QStringLiteral("12")});
    return cases;
}

// A start/stop code of the index's document settings.
std::function<QString(IndexSettings&)> Code(std::function<QString(const iStartStopCodes&)> get) {
    return [get](IndexSettings& s) { return get(*s.DocumentInfo().StartStopCodes()); };
}
std::function<QString(IndexSettings&)> Code(QString iStartStopCodes::*field) {
    return Code([field](const iStartStopCodes& c) { return c.*field; });
}

// The "Output Format / Markup Tags" rows: the preset, the preview switch, and each code box
// and the new-line list under the "(Custom)" preset, which enables them all. A box shows
// characters outside the plain range as "~" and their code.
std::vector<ControlCase> OutputFormatCases() {
    using C = iStartStopCodes;
    using D = Galley::iDocumentInfo;
    const std::pair<const char*, QVariant> custom{"cboUserPresets", int(Galley::PresetCustom)};
    std::vector<ControlCase> cases = {
        {{{"cboUserPresets", int(Galley::PresetHTML)}},
         3,
         Numbering([](const D& d) { return d.OutputFormat(); }),
         QString::number(Galley::PresetHTML)},
        {{{"chkHideCodeInPreview", false}},
         3,
         [](IndexSettings& s) { return Flag(s.DocumentInfo().HideStartStopCodes()); },
         QStringLiteral("False")},
        {{custom, {"cboNewLine", 2}},
         3,
         Code([](const C& c) { return QString::number(c.NewLine); }),
         QStringLiteral("2")},
        {{custom, {"txtHeadingOn0", "<h1>"}},
         3,
         Code([](const C& c) { return c.HeadingOn(0); }),
         QStringLiteral("<h1>")},
        {{custom, {"txtHeadingOff6", "</h7>"}},
         3,
         Code([](const C& c) { return c.HeadingOff(6); }),
         QStringLiteral("</h7>")},
    };
    struct Box {
        const char* name;
        QString C::*field;
        const char* typed;
        QString stored;
    };
    const Box boxes[] = {
        {"txtDocStart", &C::DocOn, "<body>", "<body>"},
        {"txtDocStop", &C::DocOff, "</body>", "</body>"},
        {"txtSepStart", &C::SepStart, "~013~010<h2>", "\r\n<h2>"},
        {"txtSepStop", &C::SepStop, "</h2>", "</h2>"},
        {"txtEndash", &C::Dash, "~150", QStringLiteral("\u2013")},
        {"txtFilename", &C::FileExt, "idx", "idx"},
        {"txtBoldOn", &C::BoldOn, "<b>", "<b>"},
        {"txtBoldOff", &C::BoldOff, "</b>", "</b>"},
        {"txtItalicOn", &C::ItalicOn, "<i>", "<i>"},
        {"txtItalicOff", &C::ItalicOff, "</i>", "</i>"},
        {"txtUnderlineOn", &C::UnderlineOn, "<u>", "<u>"},
        {"txtUnderlineOff", &C::UnderlineOff, "</u>", "</u>"},
        {"txtSuperscriptOn", &C::SuperscriptOn, "<sup>", "<sup>"},
        {"txtSuperscriptOff", &C::SuperscriptOff, "</sup>", "</sup>"},
        {"txtSubscriptOn", &C::SubscriptOn, "<sub>", "<sub>"},
        {"txtSubscriptOff", &C::SubscriptOff, "</sub>", "</sub>"},
        {"txtStrikeOutOn", &C::StrikeOutOn, "<s>", "<s>"},
        {"txtStrikeOutOff", &C::StrikeOutOff, "</s>", "</s>"},
    };
    for (const Box& box : boxes)
        cases.push_back(
            {{custom, {box.name, QString::fromLatin1(box.typed)}}, 3, Code(box.field), box.stored});
    return cases;
}

// Every row of the control table, page by page.
std::vector<ControlCase> AllControlCases() {
    std::vector<ControlCase> cases = PageSetupCases();
    for (std::vector<ControlCase> page : {HeaderFooterCases(), OutputFormatCases()})
        for (ControlCase& c : page)
            cases.push_back(std::move(c));
    return cases;
}

class DocumentOptionsTest : public tests::IndexOptionsFixture {
protected:
    void SetUp() override {
        IndexOptionsFixture::SetUp();
        // The saved user codes are the document's own, so loading the output page changes
        // nothing in the working copy.
        Settings()->UserCodes = Settings()->DocumentInfo().StartStopCodes()->All();
        m_metric = TarnIndex::ProgramPreferences().UseMetricMeasurements;
        m_fonts = TarnIndex::Application::ScreenFontList;
        TarnIndex::Application::ScreenFontList = kScreenFonts;
        TarnIndex::Application::ScreenFontCount = int(kScreenFonts.size());
    }
    void TearDown() override {
        TarnIndex::ProgramPreferences().UseMetricMeasurements = m_metric;
        TarnIndex::Application::ScreenFontList = m_fonts;
        TarnIndex::Application::ScreenFontCount = int(m_fonts.size());
        IndexOptionsFixture::TearDown();
    }

    // The dialog made and shown, its first page filled by the strip's first layout.
    std::unique_ptr<frmOptionsDocument> OpenDialog() {
        auto dialog = std::make_unique<frmOptionsDocument>(window.get());
        dialog->show();
        QApplication::processEvents();
        return dialog;
    }

    // The Options menu's document options command with the dialog worked by Script: the flag
    // cleared before, the index's configuration applied and saved after when it is set.
    void RunDocumentOptions(const std::function<void(frmOptionsDocument&)>& Script) {
        tests::ScriptedDialogs dialogs;
        dialogs.Expect([&](QDialog& shown) {
            auto* dialog = qobject_cast<frmOptionsDocument*>(&shown);
            ASSERT_NE(dialog, nullptr);
            Script(*dialog);
        });
        Settings()->DocumentOptionsChanged = false;
        auto dialog = std::make_unique<frmOptionsDocument>(window.get());
        platform::ShowModal(*dialog);
        dialog.reset();
        if (Settings()->DocumentOptionsChanged) TarnIndex::Application::ApplyIndexOptionChanges();
    }

    static QImage Preview(frmOptionsDocument& dialog) {
        return dialog.picPreview->grab().toImage();
    }

private:
    bool m_metric = false;
    QStringList m_fonts;
};

} // namespace

// Each control, in a showing of its own: OK puts its value into the index's document settings
// and their record into the saved configuration, and tells the command that they changed.
TEST_F(DocumentOptionsTest, EachControlReachesTheDocumentSettingsAndTheSavedConfiguration) {
    for (const ControlCase& change : AllControlCases()) {
        const std::string name = std::string(change.Settings.back().first) + " on tab " +
                                 std::to_string(change.Tab) + " (" + change.Settings.front().first +
                                 " " + change.Settings.front().second.toString().toStdString() +
                                 ")";
        Settings()->IndexHasChanged = false;
        RunDocumentOptions([&](frmOptionsDocument& dialog) {
            dialog.tabOptions->SetCurrentTab(qint16(change.Tab));
            for (const auto& [control, value] : change.Settings)
                tests::SetControl(dialog, control, value);
            dialog.cmdOK->click();
        });
        IndexSettings& settings = *Settings();
        EXPECT_EQ(change.Field(settings), change.Expected) << name;
        EXPECT_TRUE(settings.DocumentOptionsChanged) << name;
        EXPECT_TRUE(settings.IndexHasChanged) << name;
        EXPECT_EQ(settings.UserCodes, settings.DocumentInfo().StartStopCodes()->All()) << name;
        // A record that holds a line break is stored escaped on its line.
        const std::string record =
            TarnIndex::EscapeConfigText(settings.DocumentInfo().All(), u"\r\n").toStdString();
        EXPECT_NE(ConfigText().find(record), std::string::npos) << name << ": " << record;
    }
}

// Cancel after changing every control, and OK without a change (or with a change undone),
// leave the stored configuration byte for byte and set no flag.
TEST_F(DocumentOptionsTest, CancelAndUnchangedOkLeaveTheConfigurationAsItWas) {
    Settings()->IndexHasChanged = false;
    TarnIndex::Application::ApplyIndexOptionChanges();
    const std::string before = ConfigText();
    const QString document = Settings()->DocumentInfo().All();
    const std::function<void(frmOptionsDocument&)> scripts[] = {
        [](frmOptionsDocument& dialog) {
            for (const ControlCase& change : AllControlCases()) {
                dialog.tabOptions->SetCurrentTab(qint16(change.Tab));
                for (const auto& [control, value] : change.Settings)
                    tests::SetControl(dialog, control, value);
            }
            dialog.cmdCancel->click();
        },
        [](frmOptionsDocument& dialog) { dialog.cmdOK->click(); },
        // Showing each page and band loads its controls, which store what they show: a band
        // font that is not installed keeps its name.
        [](frmOptionsDocument& dialog) {
            for (const int tab : {2, 3, 1, 2}) {
                dialog.tabOptions->SetCurrentTab(qint16(tab));
                tests::SetControl(dialog, "tabHeaderFooter", tab == 2 ? 2 : 1);
            }
            dialog.cmdOK->click();
        },
        [](frmOptionsDocument& dialog) {
            tests::SetControl(dialog, "spnTopMargin", 2.0);
            tests::SetControl(dialog, "spnTopMargin", 0.75);
            dialog.cmdOK->click();
        },
    };
    for (const auto& script : scripts) {
        RunDocumentOptions(script);
        EXPECT_FALSE(Settings()->DocumentOptionsChanged);
        EXPECT_FALSE(Settings()->IndexHasChanged);
        EXPECT_EQ(Settings()->DocumentInfo().All(), document);
        EXPECT_EQ(ConfigText(), before) << ChangedLines(before, ConfigText());
    }
}

// A stored length finer than the boxes show is kept through a showing: loading it into a box
// that rounds it to two places does not count as a change.
TEST_F(DocumentOptionsTest, LengthsFinerThanTheBoxesShowSurviveAShowing) {
    iPageSetupInfo& setup = *Settings()->DocumentInfo().PageSetup();
    setup.SetTopMargin(0.3333f);
    setup.SetPageFormat(Galley::ppA4);
    setup.SetPageWidth(8.267716f);
    setup.SetPageHeight(11.692913f);
    RunDocumentOptions([](frmOptionsDocument& dialog) {
        EXPECT_EQ(dialog.picPageSize->spnTopMargin->Text(), QStringLiteral("0.33\""));
        dialog.cmdOK->click();
    });
    EXPECT_FALSE(Settings()->DocumentOptionsChanged);
    EXPECT_FLOAT_EQ(setup.TopMargin(), 0.3333f);
}

// Revert restores the first page from the index, except the custom size, and leaves what the
// other pages edited; with "(custom)" shown the custom size follows the restored page size.
TEST_F(DocumentOptionsTest, RevertRestoresThePageSetupButNotTheCustomSize) {
    auto dialog = OpenDialog();
    const iPageSetupInfo& working = *dialog->WorkingCopy().PageSetup();
    const QString stored = Settings()->DocumentInfo().PageSetup()->All();
    tests::SetControl(*dialog, "cboPageFormat", 4);
    tests::SetControl(*dialog, "spnWidth", 6.0);
    tests::SetControl(*dialog, "spnTopMargin", 2.0);
    tests::SetControl(*dialog, "optLandscape", true);
    tests::SetControl(*dialog, "chkMirrorMargins", true);
    tests::SetControl(*dialog, "cboColumns", 0);
    tests::SetControl(*dialog, "spnColSpacing", 1.0);
    tests::SetControl(*dialog, "cboPageFormat", 0);
    // An edit of the output page, which Revert of the first page leaves.
    const bool hidden = !dialog->WorkingCopy().HideStartStopCodes();
    dialog->WorkingCopy().SetHideStartStopCodes(hidden);

    dialog->cmdRevert->click();
    EXPECT_FLOAT_EQ(working.CustomWidth(), 6.0f);
    EXPECT_EQ(working.TopMargin(), 0.75f);
    EXPECT_EQ(working.PageOrientation(), Galley::poPortrait);
    EXPECT_TRUE(dialog->picPageSize->optPortrait->isChecked());
    EXPECT_FALSE(working.MirrorMargins());
    EXPECT_EQ(working.Columns(), 2);
    EXPECT_EQ(dialog->picPageSize->cboColumns->currentIndex(), 1);
    EXPECT_EQ(dialog->WorkingCopy().HideStartStopCodes(), hidden);

    // Custom shown while reverting: the boxes are set first, so the custom size takes them.
    tests::SetControl(*dialog, "cboPageFormat", 4);
    dialog->cmdRevert->click();
    EXPECT_EQ(working.PageFormat(), Galley::ppLetter);
    EXPECT_EQ(working.CustomWidth(), 8.5f);
    EXPECT_EQ(working.CustomHeight(), 11.0f);
    dialog->cmdCancel->click();
    EXPECT_EQ(Settings()->DocumentInfo().PageSetup()->All(), stored);
}

// Revert restores only the page shown: each page's edit is undone on its own page and kept on
// the others; the output page reverts only with the preset file in the per-user data folder.
TEST_F(DocumentOptionsTest, RevertActsOnTheCurrentPageOnly) {
    auto dialog = OpenDialog();
    Galley::iDocumentInfo& working = dialog->WorkingCopy();
    const Galley::iDocumentInfo& stored = Settings()->DocumentInfo();
    const bool presets = TarnIndex::OutputFormatPage::PresetFileExists();
    struct Case {
        int tab;
        bool page, header, output; // which edits Revert undoes
    };
    const Case cases[] = {
        {1, true, false, false}, {2, false, true, false}, {3, false, false, presets}};
    for (const Case& c : cases) {
        dialog->tabOptions->SetCurrentTab(qint16(c.tab));
        working.PageSetup()->SetTopMargin(2);
        working.Header()->SetRightCaption(QStringLiteral("Edited"));
        working.SetHideStartStopCodes(!stored.HideStartStopCodes());
        dialog->cmdRevert->click();
        EXPECT_EQ(working.PageSetup()->TopMargin() == stored.PageSetup()->TopMargin(), c.page)
            << c.tab;
        EXPECT_EQ(working.Header()->RightCaption() == stored.Header()->RightCaption(), c.header)
            << c.tab;
        EXPECT_EQ(working.HideStartStopCodes() == stored.HideStartStopCodes(), c.output) << c.tab;
    }
    dialog->cmdCancel->click();
}

// Revert on "Headers and Footers" after edits of every control of the first two pages: both
// bands and the page numbering come back from the index, the page setup keeps its edits, and
// OK stores those alone.
TEST_F(DocumentOptionsTest, RevertOfTheHeadersKeepsThePageSetupEdits) {
    const Galley::iDocumentInfo& stored = Settings()->DocumentInfo();
    const auto headersAndFooters = [](const Galley::iDocumentInfo& d) {
        return QStringList{d.Header()->All(), d.Footer()->All(),
                           QString::number(d.PageNoAlignment()), QString::number(d.PageNoStyle()),
                           QString::number(d.StartingPageNo())};
    };
    const QStringList bands = headersAndFooters(stored);
    QString pageSetup;
    RunDocumentOptions([&](frmOptionsDocument& dialog) {
        for (const ControlCase& change : AllControlCases()) {
            dialog.tabOptions->SetCurrentTab(qint16(change.Tab));
            for (const auto& [control, value] : change.Settings)
                tests::SetControl(dialog, control, value);
        }
        pageSetup = dialog.WorkingCopy().PageSetup()->All();
        ASSERT_NE(headersAndFooters(dialog.WorkingCopy()), bands);
        dialog.tabOptions->SetCurrentTab(frmOptionsDocument::tabHeaderFooter);
        for (const int band : {2, 1}) {
            tests::SetControl(dialog, "tabHeaderFooter", band);
            dialog.cmdRevert->click();
            EXPECT_EQ(headersAndFooters(dialog.WorkingCopy()), bands) << band;
            EXPECT_EQ(dialog.WorkingCopy().PageSetup()->All(), pageSetup) << band;
        }
        // The controls show the reverted header again.
        EXPECT_EQ(dialog.findChild<TarnTextbox::TarnTextbox*>("txtRightCaption")->TextTarn(),
                  stored.Header()->RightCaption());
        dialog.cmdOK->click();
    });
    EXPECT_TRUE(Settings()->DocumentOptionsChanged);
    EXPECT_EQ(stored.PageSetup()->All(), pageSetup);
    EXPECT_EQ(headersAndFooters(stored), bands);
    EXPECT_NE(ConfigText().find(stored.All().toStdString()), std::string::npos);
}

// The paper sizes: A4 in exact inches whatever the unit; the custom size comes back after another
// size; editing the width under Letter keeps the list on Letter and the custom size.
TEST_F(DocumentOptionsTest, PaperSizesFillTheBoxesAndKeepTheCustomSize) {
    for (const bool metric : {false, true}) {
        TarnIndex::ProgramPreferences().UseMetricMeasurements = metric;
        auto dialog = OpenDialog();
        const iPageSetupInfo& working = *dialog->WorkingCopy().PageSetup();
        tests::SetControl(*dialog, "cboPageFormat", 3);
        EXPECT_FLOAT_EQ(working.PageWidth(), 8.267716f) << metric;
        EXPECT_FLOAT_EQ(working.PageHeight(), 11.692913f) << metric;

        tests::SetControl(*dialog, "cboPageFormat", 4);
        tests::SetControl(*dialog, "spnHeight", metric ? 200.0 : 8.0);
        tests::SetControl(*dialog, "cboPageFormat", 0);
        EXPECT_EQ(working.PageHeight(), 11.0f);
        tests::SetControl(*dialog, "spnWidth", metric ? 200.0 : 8.0);
        EXPECT_EQ(dialog->picPageSize->cboPageFormat->currentIndex(), 0);
        EXPECT_NE(working.PageWidth(), 8.5f);
        tests::SetControl(*dialog, "cboPageFormat", 4);
        EXPECT_NEAR(working.PageHeight(), metric ? 200 / 25.4 : 8.0, 1e-4) << metric;
        EXPECT_EQ(working.CustomWidth(), 8.5f) << metric;
        dialog->cmdCancel->click();
    }
}

// Units: millimetres with one place under the metric preference; a typed unit switches the
// box to that unit's places and step, and the value is stored in inches; a text that is no
// number keeps the stored value.
TEST_F(DocumentOptionsTest, BoxesShowTheUnitAndStoreInches) {
    TarnIndex::ProgramPreferences().UseMetricMeasurements = true;
    auto dialog = OpenDialog();
    TarnIndex::PageSetupPage& page = *dialog->picPageSize;
    EXPECT_EQ(page.spnTopMargin->Text(), QStringLiteral("19.1 mm"));
    EXPECT_EQ(page.spnWidth->Text(), QStringLiteral("215.9 mm"));
    for (TarnIndex::SpinTextbox* box : {page.spnWidth, page.spnTopMargin, page.spnColSpacing}) {
        EXPECT_EQ(box->DecimalPlaces(), 1);
        EXPECT_FLOAT_EQ(box->SpinIncrement(), 0.1f);
    }
    struct Typed {
        const char* text;
        qint32 unit;
        qint16 places;
        float step;
        float inches;
    };
    const Typed cases[] = {
        {"1 in", 1, 2, 0.01f, 1.0f},    {"30 mm", 2, 1, 0.1f, 1.181102f},
        {"2.54 cm", 3, 2, 0.05f, 1.0f}, {"36 pt", 4, 0, 1.0f, 0.5f},
        {"abc", 4, 0, 1.0f, 0.5f},      {"", 4, 0, 1.0f, 0.5f},
    };
    const iPageSetupInfo& working = *dialog->WorkingCopy().PageSetup();
    for (const Typed& c : cases) {
        page.spnTopMargin->txtSpin()->setText(QString::fromLatin1(c.text));
        EXPECT_EQ(page.spnTopMargin->ScaleSystem(), c.unit) << c.text;
        EXPECT_EQ(page.spnTopMargin->DecimalPlaces(), c.places) << c.text;
        EXPECT_FLOAT_EQ(page.spnTopMargin->SpinIncrement(), c.step) << c.text;
        EXPECT_NEAR(working.TopMargin(), c.inches, 1e-5) << c.text;
    }
    EXPECT_EQ(page.spnTopMargin->DefaultScaleSystem(), 2);
    dialog->cmdCancel->click();
}

// Decimal places and step per unit and kind of box; no unit, or an unknown kind, changes
// nothing, and the starting page always counts whole pages.
TEST(DocumentOptionsSpinFormat, PlacesAndStepFollowTheUnitAndTheKind) {
    struct Case {
        int kind;
        qint32 unit;
        qint16 places;
        float step;
    };
    using F = frmOptionsDocument;
    const Case cases[] = {
        {F::skPageSize, 1, 2, 0.05f},
        {F::skPageSize, 2, 1, 0.1f},
        {F::skPageSize, 3, 2, 0.05f},
        {F::skPageSize, 6, 0, 1.0f},
        {F::skMargin, 1, 2, 0.01f},
        {F::skMargin, 2, 1, 0.1f},
        {F::skMargin, 4, 0, 1.0f},
        {F::skColumnSpacing, 1, 2, 0.01f},
        {F::skColumnSpacing, 3, 2, 0.05f},
        {F::skStartingPage, 1, 0, 1.0f},
        {F::skMargin, 0, 7, 0.7f},
        {F::skMargin, 7, 7, 0.7f},
        {4, 1, 7, 0.7f},
    };
    for (const Case& c : cases) {
        TarnIndex::SpinTextbox box;
        box.SetDecimalPlaces(7);
        box.SetSpinIncrement(0.7f);
        F::SetSpinFormat(box, c.unit, c.kind);
        EXPECT_EQ(box.DecimalPlaces(), c.places) << c.kind << " " << c.unit;
        EXPECT_FLOAT_EQ(box.SpinIncrement(), c.step) << c.kind << " " << c.unit;
    }
}

// The page in the preview: scales, margin lines rounded halves to even; no page at all when a
// size is zero or a line falls beyond the preview's coordinates.
TEST(DocumentOptionsGeometry, MarginsScaleThePageOntoThePreview) {
    struct Case {
        const char* name;
        PreviewPage page;
        int W, H;
        bool drawn;
        int L, R, T, B;
    };
    const Case cases[] = {
        {"Letter", {8.5f, 11, 0.75f, 0.75f, 0.75f, 0.75f, 11}, 218, 282, true, 19, 199, 19, 263},
        {"halves to even", {8, 8, 0.5f, 0.1f, 0.5f, 0.1f, 8}, 200, 200, true, 12, 198, 12, 198},
        {"margins beyond the page", {4, 4, 3, 3, 0, 0, 4}, 100, 100, true, 75, 25, 0, 100},
        {"millimetres", {210, 297, 21, 0, 0, 29.7f, 11.69f}, 200, 300, true, 20, 200, 0, 270},
        {"no width", {0, 11, 0.75f, 0.75f, 0.75f, 0.75f, 11}, 218, 282, false, 0, 0, 0, 0},
        {"no height", {8.5f, 0, 0.75f, 0.75f, 0.75f, 0.75f, 0}, 218, 282, false, 0, 0, 0, 0},
        {"beyond the coordinates", {0.0001f, 11, 1, 0, 0, 0, 11}, 218, 282, false, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        const std::optional<PreviewGeometry> g = TarnIndex::MarginGeometry(c.page, c.W, c.H);
        ASSERT_EQ(g.has_value(), c.drawn) << c.name;
        if (!g) continue;
        EXPECT_EQ((std::array{g->L, g->R, g->T, g->B}), (std::array{c.L, c.R, c.T, c.B})) << c.name;
        EXPECT_EQ(g->W, c.W) << c.name;
        EXPECT_DOUBLE_EQ(g->PageHeightInches, c.page.HeightInches) << c.name;
    }
}

// The columns between the margins of the Letter example: the spacing in page units, each
// column's right edge from its rounded left edge; too wide a spacing exchanges the edges; no
// column count (the list shows no entry) draws none.
TEST(DocumentOptionsGeometry, ColumnsShareTheSpaceBetweenTheMargins) {
    const std::optional<PreviewGeometry> letter =
        TarnIndex::MarginGeometry(PreviewPage{8.5f, 11, 0.75f, 0.75f, 0.75f, 0.75f, 11}, 218, 282);
    ASSERT_TRUE(letter);
    using Edges = std::vector<std::pair<int, int>>;
    struct Case {
        int columns;
        float spacing;
        Edges edges;
    };
    const Case cases[] = {
        {0, 0.25f, {}},
        {1, 0.25f, {{19, 199}}},
        {2, 0.25f, {{19, 106}, {112, 199}}},
        {3, 0, {{19, 79}, {79, 139}, {139, 199}}},
        {6, 2, {{19, 6}, {58, 45}, {96, 83}, {135, 122}, {173, 160}, {212, 199}}},
    };
    for (const Case& c : cases) {
        Edges edges;
        for (const TarnIndex::PreviewColumn& column :
             TarnIndex::ColumnGeometry(*letter, c.columns, c.spacing))
            edges.emplace_back(column.X1, column.X2);
        EXPECT_EQ(edges, c.edges) << c.columns << " columns, spacing " << c.spacing;
    }
}

// The grabbed preview of a Letter page with two columns: the side margins dotted in grey (the
// header and footer bands draw over the top and bottom ones), the columns dotted in light blue
// inside them, text marks down each column, white outside; the same in landscape; with no width
// no page at all.
TEST_F(DocumentOptionsTest, ThePreviewDrawsThePageItsColumnsAndTextMarks) {
    auto dialog = OpenDialog();
    ASSERT_EQ(dialog->picPreview->size(), QSize(218, 282));
    QImage image = Preview(*dialog);
    ASSERT_TRUE(dialog->Geometry());
    struct Probe {
        int x, y;
        QColor color;
    };
    const Probe probes[] = {
        {19, 100, kMarginGrey},  {19, 101, kMarginGrey},   {19, 103, kWhite},
        {199, 97, kMarginGrey},  {199, 100, kWhite},       {19, 262, kMarginGrey},
        {20, 20, kColumnBlue},   {105, 20, kColumnBlue},   {112 + 1, 20, kColumnBlue},
        {23, 23, kTextMarkGrey}, {102, 25, kTextMarkGrey}, {23, 254, kTextMarkGrey},
        {23, 261, kWhite},       {108, 100, kWhite},       {5, 5, kWhite},
        {210, 275, kWhite},
    };
    for (const Probe& p : probes)
        EXPECT_EQ(image.pixelColor(p.x, p.y), p.color) << p.x << "," << p.y;

    // Landscape keeps the page upright: the width and height are not exchanged.
    tests::SetControl(*dialog, "optLandscape", true);
    EXPECT_EQ(Preview(*dialog), image);

    tests::SetControl(*dialog, "spnWidth", 0.0);
    image = Preview(*dialog);
    EXPECT_FALSE(dialog->Geometry());
    for (const Probe& p : probes)
        EXPECT_EQ(image.pixelColor(p.x, p.y), kWhite) << p.x << "," << p.y;
    dialog->cmdCancel->click();
}

// Ctrl+Tab gives the main tab strip the focus from a control of a page; Ctrl+Shift+Tab does not.
// While the strip has the focus OK is not the default button.
TEST_F(DocumentOptionsTest, CtrlTabFocusesTheTabStrip) {
    auto dialog = OpenDialog();
    tests::ExpectCtrlTabFocusesStrip(dialog->picPageSize->spnTopMargin->txtSpin(),
                                     dialog->tabOptions, dialog->cmdOK);
    dialog->cmdCancel->click();
}

// Each page switches the help: the help button opens the dialog's topic with the page's suffix
// (PDF) or the page's context (HTML); F1 opens the dialog's topic without a suffix.
TEST_F(DocumentOptionsTest, EachPageHasItsHelp) {
    struct Case {
        int tab;
        const char* suffix;
        int context;
    };
    const Case cases[] = {{1, "_Margins", 140},
                          {2, "_HeadersFooters", 153},
                          {3, "_OutputFormat", 121},
                          {1, "_Margins", 140}};
    auto help = std::make_shared<tests::RecordedHelp>();
    const auto previous = platform::SetHelpHandler(help);
    TarnIndex::ProgramSettings& settings = TarnIndex::ProgramPreferences();
    const bool pdf = settings.PDFHelp;
    auto dialog = OpenDialog();
    for (const Case& c : cases) {
        dialog->tabOptions->SetCurrentTab(qint16(c.tab));
        EXPECT_TRUE(dialog->findChild<QWidget*>(QStringLiteral("picPageSize"))->isVisible() ==
                    (c.tab == 1));
        help->requests.clear();
        settings.PDFHelp = true;
        dialog->HelpButton1->Icons_Click();
        QTest::keyClick(dialog.get(), Qt::Key_F1);
        QTest::keyClick(dialog.get(), Qt::Key_F1, Qt::ShiftModifier); // not the help key
        settings.PDFHelp = false;
        QTest::keyClick(dialog.get(), Qt::Key_F1);
        EXPECT_EQ(help->requests,
                  (QStringList{QStringLiteral("pdf:frmOptionsDocument") + c.suffix,
                               "pdf:frmOptionsDocument", QStringLiteral("html:%1").arg(c.context)}))
            << c.tab;
    }
    settings.PDFHelp = pdf;
    platform::SetHelpHandler(previous);
    dialog->cmdCancel->click();
}

// Each page of the dialog in a real window, saved as a picture in the build folder.
using DocumentOptionsScreenshot = DocumentOptionsTest;
TEST_F(DocumentOptionsScreenshot, WritesEachPage) {
    const QString dir = qEnvironmentVariable("TARN_SCREENSHOT_DIR");
    if (dir.isEmpty()) GTEST_SKIP() << "run under Xvfb to take the screenshots";
    auto dialog = OpenDialog();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
    const char* files[] = {"document-margins.png", "document-headers.png", "document-output.png"};
    for (int tab = 1; tab <= 3; ++tab) {
        dialog->tabOptions->SetCurrentTab(qint16(tab));
        QTest::qWait(100);
        const QString file = QDir(dir).filePath(QString::fromLatin1(files[tab - 1]));
        ASSERT_TRUE(dialog->grab().save(file));
        EXPECT_TRUE(QFileInfo::exists(file));
    }
    dialog->cmdCancel->click();
}
