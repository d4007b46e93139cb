// The sub-dialogs of the index options dialog that write the open index's own dates and fonts
// and the locator format priority: each worked through its opener and on its own.
#include "app/config/Folders.h"
#include "app/options/frmAlternateFonts.h"
#include "app/options/frmDateOptions.h"
#include "app/options/frmLocatorFormatPriority.h"
#include "core/text/TarnIndexFonts.h"
#include "tests/app/options/IndexOptionsFixture.h"

#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QTest>

namespace tests {
namespace {

using TarnIndex::frmAlternateFonts;
using TarnIndex::frmDateOptions;
using TarnIndex::frmIndexOptions;
using TarnIndex::frmLocatorFormatPriority;

class OptionDialogsTest : public IndexOptionsFixture {
protected:
    Galley::iSortingInfo& Sorting() { return Settings()->SortingInfo(); }

    void StoreDates(bool current, qint16 year1, qint16 year2, qint16 century1, qint16 century2,
                    qint16 defaultYear) {
        Sorting().SetAssumeCurrCentury(current);
        Sorting().SetDateGreaterThan(year1);
        Sorting().SetDateLessThan(year2);
        Sorting().SetUserCentury1(century1);
        Sorting().SetUserCentury2(century2);
        Sorting().SetDefaultYear(defaultYear);
    }
    QString Dates() {
        return QStringLiteral("%1 %2 %3 %4 %5 %6")
            .arg(Flag(Sorting().AssumeCurrCentury()))
            .arg(Sorting().DateGreaterThan())
            .arg(Sorting().DateLessThan())
            .arg(Sorting().UserCentury1())
            .arg(Sorting().UserCentury2())
            .arg(Sorting().DefaultYear());
    }
    // Shows the date options dialog on its own, worked by Script.
    bool RunDateOptions(const std::function<void(frmDateOptions&)>& Script) {
        ScriptedDialogs dialogs;
        dialogs.Expect([&](QDialog& shown) {
            auto* dialog = qobject_cast<frmDateOptions*>(&shown);
            ASSERT_NE(dialog, nullptr);
            Script(*dialog);
        });
        return TarnIndex::ShowDateOptions(nullptr);
    }
};

// Through the Sorting tab's button and the index options dialog's OK: every box and the
// option land in the index's sorting settings and its saved configuration.
TEST_F(OptionDialogsTest, DateOptionsThroughTheIndexOptionsDialog) {
    StoreDates(true, 0, 30, 20, 19, 2000);
    prompts.ExpectMessage(); // the resort's notice
    ScriptedDialogs dialogs;
    dialogs.Expect([](QDialog& shown) {
        auto& dialog = dynamic_cast<frmIndexOptions&>(shown);
        dialog.tabOptions->SetCurrentTab(1);
        dialog.cmdDateOptions->click();
        dialog.cmdOK->click();
    });
    dialogs.Expect([](QDialog& shown) {
        auto& dates = dynamic_cast<frmDateOptions&>(shown);
        dates.optSpecified->setChecked(true);
        dates.txtYear1->setText(QStringLiteral("10"));
        dates.txtYear2->setText(QStringLiteral(" 45 "));
        dates.txtCentury1->setText(QStringLiteral("21"));
        dates.txtCentury2->setText(QStringLiteral("-18"));
        dates.txtDefaultYear->setText(QStringLiteral("32767"));
        dates.cmdOK()->click();
    });
    TarnIndex::OptionsMenu::IndexOptions();
    EXPECT_EQ(Dates(), QStringLiteral("False 10 45 21 -18 32767"));
    EXPECT_NE(ConfigText().find(Sorting().All().toStdString()), std::string::npos);
}

TEST_F(OptionDialogsTest, DateOptionsLoadAndOk) {
    StoreDates(true, 5, 40, 20, 19, 1999);
    Settings()->ResortRequired = false;
    // Stored "always current": the boxes show the stored numbers, disabled; OK without a change
    // writes them back and still asks for the resort.
    EXPECT_TRUE(RunDateOptions([](frmDateOptions& dialog) {
        EXPECT_TRUE(dialog.optAlwaysCurrent->isChecked());
        EXPECT_FALSE(dialog.fraSpecified->isEnabled());
        EXPECT_FALSE(dialog.txtYear1->isEnabled());
        EXPECT_EQ(dialog.txtYear1->text(), QStringLiteral("5"));
        EXPECT_EQ(dialog.txtDefaultYear->text(), QStringLiteral("1999"));
        dialog.cmdOK()->click();
    }));
    EXPECT_EQ(Dates(), QStringLiteral("True 5 40 20 19 1999"));
    EXPECT_TRUE(Settings()->ResortRequired);

    // Switching away and back re-enables the boxes with what was typed; the numbers are written
    // whichever option is chosen.
    EXPECT_TRUE(RunDateOptions([](frmDateOptions& dialog) {
        dialog.optSpecified->setChecked(true);
        EXPECT_TRUE(dialog.txtCentury1->isEnabled());
        dialog.txtCentury1->setText(QStringLiteral("17"));
        dialog.optAlwaysCurrent->setChecked(true);
        EXPECT_FALSE(dialog.txtCentury1->isEnabled());
        dialog.optSpecified->setChecked(true);
        EXPECT_EQ(dialog.txtCentury1->text(), QStringLiteral("17"));
        dialog.optAlwaysCurrent->setChecked(true);
        dialog.cmdOK()->click();
    }));
    EXPECT_EQ(Dates(), QStringLiteral("True 5 40 17 19 1999"));
}

// Cancel and the close box write nothing, whatever was changed.
TEST_F(OptionDialogsTest, DateOptionsCancelAndCloseBoxWriteNothing) {
    StoreDates(false, 5, 40, 20, 19, 1999);
    Settings()->ResortRequired = false;
    for (bool closeBox : {false, true}) {
        EXPECT_FALSE(RunDateOptions([closeBox](frmDateOptions& dialog) {
            dialog.optAlwaysCurrent->setChecked(true);
            dialog.txtYear1->setText(QStringLiteral("77"));
            if (closeBox)
                dialog.close();
            else
                dialog.cmdCancel()->click();
        }));
        EXPECT_EQ(Dates(), QStringLiteral("False 5 40 20 19 1999")) << closeBox;
        EXPECT_FALSE(Settings()->ResortRequired) << closeBox;
    }
}

// A box without a whole number from -32768 to 32767 is named in a notice; nothing is written and
// the dialog stays open with the box focused.
TEST_F(OptionDialogsTest, DateOptionsRefuseNumbersThatCannotBeStored) {
    struct Case {
        const char* box;
        const char* text;
        const char* named;
    };
    const Case cases[] = {
        {"txtYear1", "abc", "If the year is between"},
        {"txtYear2", "", "and"},
        {"txtCentury1", "32768", "Assume that the century is"},
        {"txtCentury2", "-32769", "Otherwise, assume the century is"},
        {"txtDefaultYear", "19.5", "If the year is not specified, assume"},
    };
    StoreDates(false, 5, 40, 20, 19, 1999);
    Settings()->ResortRequired = false;
    for (const Case& bad : cases) {
        prompts.ExpectMessage();
        EXPECT_FALSE(RunDateOptions([&](frmDateOptions& dialog) {
            dialog.txtYear1->setText(QStringLiteral("1"));
            dialog.findChild<QLineEdit*>(QString::fromLatin1(bad.box))
                ->setText(QString::fromLatin1(bad.text));
            dialog.cmdOK()->click();
            EXPECT_TRUE(dialog.isVisible()) << bad.box;
            EXPECT_EQ(QApplication::focusWidget(),
                      dialog.findChild<QLineEdit*>(QString::fromLatin1(bad.box)));
            dialog.cmdCancel()->click();
        }));
        EXPECT_EQ(prompts.Messages().back().title, QStringLiteral("Notice"));
        EXPECT_EQ(prompts.Messages().back().prompt,
                  QStringLiteral("Please enter a whole number from -32768 to 32767 after \"%1\".")
                      .arg(QString::fromLatin1(bad.named)));
        EXPECT_EQ(Dates(), QStringLiteral("False 5 40 20 19 1999")) << bad.box;
        EXPECT_FALSE(Settings()->ResortRequired);
    }
}

// ---- Locator format priority

// The rows top first: P plain, B bold, I italic, U underline.
QString Order(const frmLocatorFormatPriority& dialog) {
    QString rows;
    for (int item : dialog.Rows())
        rows += QLatin1Char("PBIU"[item]);
    return rows;
}

// The request as the opener writes it, and the answer of an OK without changes: rows top first
// (P plain, B bold, I italic, U underline). Priorities that are not the rows 0 to 3 once each
// show the default order.
TEST_F(OptionDialogsTest, FormatPriorityRequestAndAnswer) {
    struct Case {
        const char* request;
        const char* shown;
        bool ticked;
        const char* answer;
    };
    const Case cases[] = {
        {"0\t1\t2\t3:True", "PBIU", true, "0\t1\t2\t3:-1"},
        {"1\t0\t2\t3:True", "BPIU", true, "1\t0\t2\t3:-1"},
        {"3\t2\t1\t0:False", "UIBP", false, "3\t2\t1\t0:0"},
        {"\t1\t2\t3:True", "PBIU", true, "0\t1\t2\t3:-1"},
        {":False", "PBIU", false, "0\t1\t2\t3:0"},
        {"1\t0\t2:True", "PBIU", true, "0\t1\t2\t3:-1"},
        {"1\t0\t2\t3\t4:true", "PBIU", false, "0\t1\t2\t3:0"},
        {"1\t1\t2\t3:True", "PBIU", true, "0\t1\t2\t3:-1"},
        {"0\t1\t2\t7:True", "PBIU", true, "0\t1\t2\t3:-1"},
        {"0\t-1\t2\t3:True", "PBIU", true, "0\t1\t2\t3:-1"},
        {"a\tb\tc\td", "PBIU", false, "0\t1\t2\t3:0"},
    };
    for (const Case& c : cases) {
        QString command = QString::fromLatin1(c.request);
        ScriptedDialogs dialogs;
        dialogs.Expect([&](QDialog& shown) {
            auto& dialog = dynamic_cast<frmLocatorFormatPriority&>(shown);
            EXPECT_EQ(Order(dialog), QString::fromLatin1(c.shown)) << c.request;
            EXPECT_EQ(dialog.chkUseLocatorFormatPriority->isChecked(), c.ticked) << c.request;
            EXPECT_EQ(dialog.SelectedRow(), 0);
            dialog.cmdOK->click();
        });
        EXPECT_TRUE(TarnIndex::ShowLocatorFormatPriority(nullptr, command));
        EXPECT_EQ(command, QString::fromLatin1(c.answer)) << c.request;
    }
}

// Moves at both ends do nothing; a click selects the row under it, below the last row nothing;
// a later activation keeps the unconfirmed order.
TEST_F(OptionDialogsTest, FormatPriorityMovesClicksAndActivation) {
    QString command = QStringLiteral("0\t1\t2\t3:False");
    ScriptedDialogs dialogs;
    dialogs.Expect([](QDialog& shown) {
        auto& dialog = dynamic_cast<frmLocatorFormatPriority&>(shown);
        const auto order = [&] { return Order(dialog); };
        dialog.cmdMoveUp->click();
        EXPECT_EQ(order(), QStringLiteral("PBIU"));
        dialog.cmdMoveDown->click();
        EXPECT_EQ(order(), QStringLiteral("BPIU"));
        EXPECT_EQ(dialog.SelectedRow(), 1);
        const int h = QFontMetrics(dialog.picFormats->font()).height();
        QTest::mouseClick(dialog.picFormats, Qt::LeftButton, {}, QPoint(5, 3 * h + h / 2));
        EXPECT_EQ(dialog.SelectedRow(), 3);
        dialog.cmdMoveDown->click();
        EXPECT_EQ(order(), QStringLiteral("BPIU"));
        dialog.cmdMoveUp->click();
        EXPECT_EQ(order(), QStringLiteral("BPUI"));
        EXPECT_EQ(dialog.SelectedRow(), 2);
        dialog.picFormats_MouseDown(4 * h + h / 2 + 1);
        EXPECT_EQ(dialog.SelectedRow(), 2);
        QEvent activate(QEvent::WindowActivate);
        QApplication::sendEvent(&dialog, &activate);
        EXPECT_EQ(order(), QStringLiteral("BPUI"));
        dialog.chkUseLocatorFormatPriority->setChecked(true);
        dialog.cmdOK->click();
    });
    EXPECT_TRUE(TarnIndex::ShowLocatorFormatPriority(nullptr, command));
    EXPECT_EQ(command, QStringLiteral("1\t0\t3\t2:-1"));
}

// Through the Locators tab: OK lands in the saved locator settings; Cancel and the close box
// leave the command and the settings as they were.
TEST_F(OptionDialogsTest, FormatPriorityThroughTheIndexOptionsDialog) {
    Settings()->LocatorInfo().SetFormatPriorities(QStringLiteral("0\t1\t2\t3"));
    Settings()->LocatorInfo().SetUseLocFormatPriority(false);
    for (const char* close : {"cmdCancel", "close box", "cmdOK"}) {
        ScriptedDialogs dialogs;
        dialogs.Expect([](QDialog& shown) {
            auto& dialog = dynamic_cast<frmIndexOptions&>(shown);
            dialog.tabOptions->SetCurrentTab(frmIndexOptions::tabLocators);
            dialog.cmdFormattingPriority->click();
            dialog.cmdOK->click();
        });
        dialogs.Expect([close](QDialog& shown) {
            auto& dialog = dynamic_cast<frmLocatorFormatPriority&>(shown);
            dialog.cmdMoveDown->click();
            dialog.chkUseLocatorFormatPriority->setChecked(true);
            if (std::string(close) == "cmdOK")
                dialog.cmdOK->click();
            else if (std::string(close) == "cmdCancel")
                dialog.cmdCancel->click();
            else
                dialog.close();
            if (std::string(close) != "cmdOK") {
                EXPECT_EQ(dialog.Tag(), QStringLiteral("Cancel"));
            }
        });
        TarnIndex::OptionsMenu::IndexOptions();
        if (std::string(close) == "cmdOK") {
            EXPECT_EQ(Settings()->LocatorInfo().FormatPriorities(), QStringLiteral("1\t0\t2\t3"));
            EXPECT_TRUE(Settings()->LocatorInfo().UseLocFormatPriority());
            EXPECT_NE(ConfigText().find(Settings()->LocatorInfo().All().toStdString()),
                      std::string::npos);
        } else {
            EXPECT_EQ(Settings()->LocatorInfo().FormatPriorities(), QStringLiteral("0\t1\t2\t3"))
                << close;
            EXPECT_FALSE(Settings()->LocatorInfo().UseLocFormatPriority()) << close;
        }
    }
}

// ---- Alternative fonts

class AlternateFontsTest : public OptionDialogsTest {
protected:
    void SetUp() override {
        OptionDialogsTest::SetUp();
        TarnIndex::Application::LoadScreenFonts();
        ASSERT_FALSE(TarnIndex::Application::ScreenFontList.isEmpty());
        Program().SetFont(1, Installed(1));
        // A name from another system, installed nowhere here.
        Program().SetFont(2, kMissing);
        for (int n = 3; n <= 9; ++n)
            Program().SetFont(n, Installed(0));
        IndexFonts().CopyFrom(Program());
    }
    static QString Installed(int i) {
        const QStringList& fonts = TarnIndex::Application::ScreenFontList;
        return fonts.value(i, fonts.first());
    }
    TarnTextbox::TarnIndexFonts& Program() {
        auto& views = TarnIndex::Application::Views();
        if (!views.Fonts) views.Fonts = std::make_shared<TarnTextbox::TarnIndexFonts>();
        return *views.Fonts;
    }
    TarnTextbox::TarnIndexFonts& IndexFonts() { return *Settings()->IndexInfo().Fonts(); }
    static QString Names(const TarnTextbox::TarnIndexFonts& fonts) {
        QStringList names;
        for (int n = 1; n <= 9; ++n)
            names << fonts.Font(n);
        return names.join(QLatin1Char('|'));
    }
    inline static const QString kMissing = QStringLiteral("Tarn Missing Face");
};

// The lists show the stored fonts (the one not installed kept and chosen), the preview starts
// with list 1's font and follows the list entered; OK writes the program's table and the index's.
TEST_F(AlternateFontsTest, ListsPreviewAndOk) {
    ScriptedDialogs dialogs;
    dialogs.Expect([this](QDialog& shown) {
        auto& dialog = dynamic_cast<frmAlternateFonts&>(shown);
        EXPECT_EQ(dialog.cboAltFont[0]->currentText(), Installed(1));
        EXPECT_EQ(dialog.cboAltFont[1]->currentText(), kMissing);
        EXPECT_EQ(dialog.cboAltFont[2]->currentText(), Installed(0));
        EXPECT_EQ(dialog.PreviewFont(), Installed(1));
        dialog.cboAltFont[1]->setFocus();
        QApplication::processEvents();
        EXPECT_EQ(dialog.PreviewFont(), kMissing);
        dialog.cboAltFont[3]->setCurrentIndex(1);
        dialog.cboAltFont_Click(4);
        EXPECT_EQ(dialog.PreviewFont(), Installed(1));
        dialog.cmdOK->click();
    });
    EXPECT_TRUE(TarnIndex::ShowAlternateFonts(nullptr));
    const QString expected =
        QStringList{Installed(1), kMissing,     Installed(0), Installed(1), Installed(0),
                    Installed(0), Installed(0), Installed(0), Installed(0)}
            .join(QLatin1Char('|'));
    EXPECT_EQ(Names(Program()), expected);
    EXPECT_EQ(Names(IndexFonts()), expected);
    EXPECT_EQ(Settings()->Fonts().Font(2), kMissing);
}

// Cancel and the close box change neither table.
TEST_F(AlternateFontsTest, CancelAndCloseBoxChangeNothing) {
    const QString before = Names(Program());
    for (bool closeBox : {false, true}) {
        ScriptedDialogs dialogs;
        dialogs.Expect([closeBox](QDialog& shown) {
            auto& dialog = dynamic_cast<frmAlternateFonts&>(shown);
            dialog.cboAltFont[0]->setCurrentIndex(0);
            dialog.cboAltFont[1]->setCurrentIndex(0);
            if (closeBox)
                dialog.close();
            else
                dialog.cmdCancel->click();
        });
        EXPECT_FALSE(TarnIndex::ShowAlternateFonts(nullptr));
        EXPECT_EQ(Names(Program()), before) << closeBox;
        EXPECT_EQ(Names(IndexFonts()), before) << closeBox;
    }
}

// Through the Heading Style tab and the index options dialog's OK: the choice reaches the
// saved index configuration.
TEST_F(AlternateFontsTest, ThroughTheIndexOptionsDialog) {
    ScriptedDialogs dialogs;
    dialogs.Expect([](QDialog& shown) {
        auto& dialog = dynamic_cast<frmIndexOptions&>(shown);
        dialog.tabOptions->SetCurrentTab(frmIndexOptions::tabHeadingStyle);
        dialog.cmdAlternateFonts->click();
        dialog.cmdOK->click();
    });
    dialogs.Expect([](QDialog& shown) {
        auto& dialog = dynamic_cast<frmAlternateFonts&>(shown);
        dialog.cboAltFont[8]->setCurrentIndex(1);
        dialog.cmdOK->click();
    });
    TarnIndex::OptionsMenu::IndexOptions();
    EXPECT_EQ(IndexFonts().Font(9), Installed(1));
    EXPECT_EQ(IndexFonts().Font(2), kMissing);
    EXPECT_NE(ConfigText().find(Settings()->IndexInfo().All().toStdString()), std::string::npos);
}

// Under Xvfb (TARN_SCREENSHOT_DIR set by the test run), each dialog in a real window is saved as
// a picture for review.
TEST_F(AlternateFontsTest, Screenshots) {
    const QString dir = qEnvironmentVariable("TARN_SCREENSHOT_DIR");
    if (dir.isEmpty()) GTEST_SKIP() << "run under Xvfb to take the screenshots";
    const auto save = [&](QDialog& dialog, const char* name) {
        dialog.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&dialog));
        QTest::qWait(50);
        EXPECT_TRUE(dialog.grab().save(QDir(dir).filePath(QString::fromLatin1(name))));
    };
    frmDateOptions dates(Sorting());
    save(dates, "date-options.png");
    frmLocatorFormatPriority priority;
    priority.lblCommand->setText(QStringLiteral("1\t0\t2\t3:True"));
    save(priority, "locator-format-priority.png");
    frmAlternateFonts fonts;
    save(fonts, "alternative-fonts.png");
}

} // namespace
} // namespace tests
