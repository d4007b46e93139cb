// The filter settings record, the filter dialog and the label manager.
#include "app/data/TNP7Filter.h"
#include "app/search/ui/frmFiltering.h"
#include "app/search/ui/frmLabelManager.h"
#include "app/search/iFilteringInfo.h"
#include "core/text/TarnIndexColors.h"
#include "tests/support/ScriptedPrompts.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

using TarnIndex::frmFiltering;
using TarnIndex::frmLabelManager;
using TarnIndex::iFilteringInfo;
using TarnIndex::TNP7Filter;

namespace {

const QString kTag = QStringLiteral("<Filt:Rec>");
// The record positions (from 0) of the 15 Booleans; the other 18 are texts.
const int kBooleans[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 19, 28, 30, 32};

QStringList NewRecordFields() {
    QStringList f(33);
    for (int i : kBooleans)
        f[i] = QStringLiteral("False");
    return f;
}

// Every Boolean true and every text filled: a record that no field of which is at its default.
iFilteringInfo FullFilter() {
    iFilteringInfo f;
    QStringList fields;
    for (int i = 0; i < 33; ++i)
        fields << (std::find(std::begin(kBooleans), std::end(kBooleans), i) != std::end(kBooleans)
                       ? QStringLiteral("True")
                       : QStringLiteral("t%1").arg(i));
    f.SetAll(fields.join(kTag));
    return f;
}

} // namespace

TEST(FilteringInfo, NewRecordAndRoundTrip) {
    iFilteringInfo f;
    EXPECT_EQ(f.All(), NewRecordFields().join(kTag));
    EXPECT_EQ(f.All().count(kTag), 32);
    EXPECT_FALSE(f.Filtered());

    const iFilteringInfo full = FullFilter();
    iFilteringInfo copy;
    copy.SetAll(full.All());
    EXPECT_EQ(copy.All(), full.All());
    EXPECT_EQ(copy.CreatedFromTime(), QStringLiteral("t14"));
    EXPECT_EQ(copy.EditorInitials(), QStringLiteral("t31"));
    // The index's own filter reads and writes the same record.
    TNP7Filter index;
    index.SetAll(full.All());
    EXPECT_EQ(index.All(), full.All());
}

TEST(FilteringInfo, ShortLongAndMalformedRecords) {
    // Eleven values: the label switch, nine labels and the creation-date switch; the texts are
    // emptied and the other four Booleans keep what they held.
    iFilteringInfo f = FullFilter();
    QStringList eleven(11, QStringLiteral("False"));
    eleven[3] = QStringLiteral("True");
    f.SetAll(eleven.join(kTag));
    EXPECT_FALSE(f.FilterOnLabeled());
    EXPECT_TRUE(f.Labeled(3));
    EXPECT_FALSE(f.Labeled(2));
    EXPECT_FALSE(f.FilterOnDateCreated());
    EXPECT_TRUE(f.FilterOnDateEdited());
    EXPECT_TRUE(f.FilterOnCreator());
    EXPECT_TRUE(f.FilterOnEditor());
    EXPECT_TRUE(f.HideSeletedLabels());
    EXPECT_EQ(f.CreatedFromDay(), QString());
    EXPECT_EQ(f.CreatorInitials(), QString());
    EXPECT_EQ(f.EditedToTime(), QString());

    // Forty values: the first 33 count.
    QStringList forty = NewRecordFields();
    forty[29] = QStringLiteral("XY");
    for (int i = 0; i < 7; ++i)
        forty << QStringLiteral("True");
    iFilteringInfo longer;
    longer.SetAll(forty.join(kTag));
    EXPECT_EQ(longer.All(), forty.mid(0, 33).join(kTag));
    EXPECT_EQ(longer.CreatorInitials(), QStringLiteral("XY"));

    // Text in a Boolean's place: numbers convert, other words leave the Boolean alone.
    struct Case {
        const char* text;
        bool before, after;
    } cases[] = {{"0", true, false},      {"-1", false, true},    {"7", false, true},
                 {"TRUE", false, true},   {"false", true, false}, {"maybe", true, true},
                 {"maybe", false, false}, {"", true, true}};
    for (const Case& c : cases) {
        iFilteringInfo b;
        b.SetFilterOnCreator(c.before);
        QStringList fields = NewRecordFields();
        fields[28] = QString::fromUtf8(c.text);
        b.SetAll(fields.join(kTag));
        EXPECT_EQ(b.FilterOnCreator(), c.after) << c.text << " over " << c.before;
    }
}

TEST(FilteringInfo, LabelsOutsideOneToNineAndFiltered) {
    iFilteringInfo f;
    const QString before = f.All();
    for (qint16 label : {0, 10, -1}) {
        f.SetLabeled(label, true);
        EXPECT_FALSE(f.Labeled(label)) << label;
    }
    EXPECT_EQ(f.All(), before);

    // Chosen labels and the hide switch do not make a filter.
    f.SetLabeled(4, true);
    f.SetHideSeletedLabels(true);
    EXPECT_FALSE(f.Filtered());
    f.SetFilterOnEditor(true);
    EXPECT_TRUE(f.Filtered());
}

namespace {

// The dialog over the program's default label colours, opened on a record.
class FilterDialog : public ::testing::Test {
protected:
    void Open(const QString& record) {
        dialog = std::make_unique<frmFiltering>(record, &colors);
        dialog->PutFilterSettings(record);
        dialog->show();
    }
    void Type(QLineEdit* box, const QString& text) {
        box->setFocus();
        box->selectAll();
        if (text.isEmpty())
            QTest::keyClick(box, Qt::Key_Delete);
        else
            QTest::keyClicks(box, text);
    }
    // Month, day and year of the From date, then of the To date; "" empties a box.
    void TypeRange(const frmFiltering::DateBoxes& boxes, const QStringList& parts) {
        for (int i = 0; i < 6; ++i)
            Type(boxes.Parts[size_t(i)], parts.value(i));
    }

    TarnTextbox::TarnIndexColors colors;
    tests::ScriptedPrompts prompts;
    std::unique_ptr<frmFiltering> dialog;
};

iFilteringInfo Read(const QString& record) {
    iFilteringInfo f;
    f.SetAll(record);
    return f;
}

} // namespace

TEST_F(FilterDialog, OpensOnTheRecordAndGivesItBackApartFromTimes) {
    const iFilteringInfo full = FullFilter();
    Open(full.All());
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Filter"));
    EXPECT_EQ(dialog->lbllName(3)->text(), colors.LabelName(3));
    EXPECT_EQ(dialog->picColor(3)->palette().color(QPalette::Window).red(),
              int(colors.LabelColor(3) & 0xFF));
    // Filling the controls sets off no automatic rule: they equal the record.
    iFilteringInfo expected = full;
    expected.SetCreatedFromTime(QString());
    expected.SetCreatedToTime(QString());
    expected.SetEditedFromTime(QString());
    expected.SetEditedToTime(QString());
    EXPECT_EQ(dialog->GetFilterSettings(), expected.All());

    // A switch off with its initials filled stays off until the user types.
    iFilteringInfo off;
    off.SetCreatorInitials(QStringLiteral("AB"));
    Open(off.All());
    EXPECT_FALSE(dialog->chkFilterOnCreator()->isChecked());
    EXPECT_EQ(dialog->GetFilterSettings(), off.All());
}

TEST_F(FilterDialog, LabelBoxesTickTheLabelSwitch) {
    Open(iFilteringInfo().All());
    dialog->chkLabel(3)->click();
    EXPECT_TRUE(dialog->FilteredLabels(3));
    EXPECT_TRUE(dialog->FilterLabeledRecords());
    dialog->chkLabel(3)->click();
    EXPECT_FALSE(dialog->FilterLabeledRecords());

    dialog->SetFilteredLabels(2, true);
    dialog->SetFilteredLabels(8, true);
    EXPECT_TRUE(dialog->FilterLabeledRecords());
    QTest::mouseClick(dialog->cmdUnselectAll(), Qt::LeftButton);
    for (int n = 1; n <= 9; ++n)
        EXPECT_FALSE(dialog->FilteredLabels(n)) << n;
    EXPECT_FALSE(dialog->FilterLabeledRecords());
    EXPECT_FALSE(dialog->FilteredLabels(0));
    EXPECT_FALSE(dialog->FilteredLabels(10));

    // Ticked by hand with no label chosen: OK closes with it unticked.
    dialog->chkFilterOnLabeled()->click();
    EXPECT_TRUE(dialog->FilterLabeledRecords());
    QTest::mouseClick(dialog->cmdOK(), Qt::LeftButton);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_FALSE(Read(dialog->GetFilterSettings()).FilterOnLabeled());
}

TEST_F(FilterDialog, InitialsTickAndUntickTheirSwitch) {
    Open(iFilteringInfo().All());
    for (auto [box, check] : {std::pair{dialog->txtCreator(), dialog->chkFilterOnCreator()},
                              std::pair{dialog->txtEditor(), dialog->chkFilterOnEditor()}}) {
        Type(box, QStringLiteral("abcd"));
        EXPECT_TRUE(check->isChecked());
        EXPECT_EQ(box->text(), QStringLiteral("abc")); // three characters at most
        Type(box, QString());
        EXPECT_FALSE(check->isChecked());
        Type(box, QStringLiteral("x"));
        EXPECT_TRUE(check->isChecked());
    }
    const iFilteringInfo got = Read(dialog->GetFilterSettings());
    EXPECT_EQ(got.CreatorInitials(), QStringLiteral("x"));
    EXPECT_TRUE(got.FilterOnEditor());
}

// The date rule is the filter's own: the dialog ticks a range exactly when the filter would
// apply it, in any locale.
TEST_F(FilterDialog, DatesTickTheirSwitchByTheFiltersRuleInAnyLocale) {
    struct Case {
        QStringList parts;
        bool ticks;
    } cases[] = {
        {{"2", "20", "2005", "3", "1", "2005"}, true},
        {{"02", "20", "2005", "12", "31", "2005"}, true},
        {{"2", "20", "2005"}, false},                   // From alone
        {{"2", "31", "2005", "3", "1", "2005"}, false}, // 31st of February
        {{"20", "2", "2005", "3", "1", "2005"}, false}, // day and month swapped
        {{"2", "20", "05", "3", "1", "2005"}, true},    // a short year, taken by both alike
        {{"2", "2a", "2005", "3", "1", "2005"}, false},
        {{"2", " 2", "2005", "3", "1", "2005"}, false},
    };
    const QLocale previous;
    for (const char* locale : {"en_US", "de_DE", "fr_FR"}) {
        QLocale::setDefault(QLocale(QLatin1String(locale)));
        for (const Case& c : cases) {
            for (bool edited : {false, true}) {
                Open(iFilteringInfo().All());
                const frmFiltering::DateBoxes& boxes =
                    edited ? dialog->Edited() : dialog->Created();
                TypeRange(boxes, c.parts);
                const QString name = c.parts.join(u'/') + u' ' + QLatin1String(locale);
                EXPECT_EQ(boxes.Switch->isChecked(), c.ticks) << name.toStdString();
                // What the dialog accepts, the filter applies.
                TNP7Filter filter;
                filter.SetAll(dialog->GetFilterSettings());
                if (edited)
                    filter.SetFilterOnDateEdited(true);
                else
                    filter.SetFilterOnDateCreated(true);
                EXPECT_EQ(!filter.SQL().isEmpty(), c.ticks) << name.toStdString();
            }
        }
    }
    QLocale::setDefault(previous);

    // The rule only ticks: an invalid date later leaves the switch on.
    Open(iFilteringInfo().All());
    TypeRange(dialog->Created(), {"2", "20", "2005", "3", "1", "2005"});
    Type(dialog->Created().Parts[5], QStringLiteral("20"));
    EXPECT_TRUE(dialog->Created().Switch->isChecked());
}

TEST_F(FilterDialog, OkRefusesAnIncompleteRangeCreatedFirst) {
    Open(iFilteringInfo().All());
    TypeRange(dialog->Created(), {"2", "20", "2005", "3", "1", "2005"});
    TypeRange(dialog->Edited(), {"1", "1", "2001", "1", "1"});
    dialog->Edited().Switch->click();
    Type(dialog->Created().Parts[5], QString()); // the To year
    ASSERT_TRUE(dialog->Created().Switch->isChecked());

    prompts.ExpectMessage();
    QTest::mouseClick(dialog->cmdOK(), Qt::LeftButton);
    ASSERT_EQ(prompts.Messages().size(), 1u);
    EXPECT_EQ(
        prompts.Messages()[0].prompt,
        QStringLiteral("You must provide a valid date for both 'From' and 'To' if you wish to "
                       "filter on the Date Created. You must fix this error before closing "
                       "this dialog."));
    EXPECT_EQ(prompts.Messages()[0].buttons, platform::vbOKOnly);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(dialog->Created().Parts[4]->text(), QStringLiteral("1"));

    Type(dialog->Created().Parts[5], QStringLiteral("2005"));
    prompts.ExpectMessage();
    QTest::mouseClick(dialog->cmdOK(), Qt::LeftButton);
    ASSERT_EQ(prompts.Messages().size(), 2u);
    EXPECT_TRUE(prompts.Messages()[1].prompt.contains(QStringLiteral("on the Date Edited.")));
    EXPECT_TRUE(dialog->isVisible());

    Type(dialog->Edited().Parts[5], QStringLiteral("2002"));
    QTest::mouseClick(dialog->cmdOK(), Qt::LeftButton);
    EXPECT_FALSE(dialog->isVisible());
}

TEST_F(FilterDialog, ClearCancelAndCloseBox) {
    iFilteringInfo opening;
    opening.SetFilterOnLabeled(true);
    opening.SetLabeled(5, true);
    opening.SetFilterOnCreator(true);
    opening.SetCreatorInitials(QStringLiteral("JS"));
    opening.SetHideSeletedLabels(true);

    // Clear: every switch and the hide box off; labels and texts stay in the record.
    Open(opening.All());
    QTest::mouseClick(dialog->cmdReset(), Qt::LeftButton);
    const iFilteringInfo cleared = Read(dialog->GetFilterSettings());
    EXPECT_FALSE(cleared.Filtered());
    EXPECT_FALSE(cleared.HideSeletedLabels());
    EXPECT_TRUE(cleared.Labeled(5));
    EXPECT_EQ(cleared.CreatorInitials(), QStringLiteral("JS"));

    // Cancel gives back the opening record exactly.
    QTest::mouseClick(dialog->cmdCancel(), Qt::LeftButton);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(dialog->GetFilterSettings(), opening.All());

    // Escape is Cancel.
    Open(opening.All());
    dialog->SetFilteredLabels(7, true);
    QTest::keyClick(dialog.get(), Qt::Key_Escape);
    EXPECT_EQ(dialog->GetFilterSettings(), opening.All());

    // The close box asks: No keeps every edit, Yes abandons them.
    Open(opening.All());
    dialog->SetFilteredLabels(7, true);
    prompts.ExpectMessage(platform::vbNo);
    dialog->close();
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_TRUE(dialog->FilteredLabels(7));
    EXPECT_EQ(prompts.Messages().back().title, QStringLiteral("Please confirm"));
    EXPECT_EQ(prompts.Messages().back().prompt,
              QStringLiteral("Are you sure you want to abandon all changes?"));
    EXPECT_EQ(prompts.Messages().back().buttons, platform::vbYesNo + platform::vbQuestion);
    prompts.ExpectMessage(platform::vbYes);
    dialog->close();
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(dialog->GetFilterSettings(), opening.All());
}

namespace {

class LabelManager : public ::testing::Test {
protected:
    void Open() {
        saves = 0;
        dialog = std::make_unique<frmLabelManager>(colors, [this] { ++saves; });
        dialog->show();
    }
    TarnTextbox::TarnIndexColors colors;
    tests::ScriptedPrompts prompts;
    std::unique_ptr<frmLabelManager> dialog;
    int saves = 0;
};

} // namespace

TEST_F(LabelManager, ShowsTheTableAndStoresNamesOnOk) {
    colors.SetActiveLabelIndex(4);
    colors.SetLabelName(6, QStringLiteral("Urgent"));
    Open();
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Label Manager"));
    EXPECT_TRUE(dialog->optActiveLabel(4)->isChecked());
    EXPECT_EQ(dialog->optActiveLabel(4)->text(), QStringLiteral("&4"));
    EXPECT_EQ(dialog->txtLabelName(6)->text(), QStringLiteral("Urgent"));
    EXPECT_EQ(dialog->SwatchColor(2), colors.LabelColor(2));

    // At most 15 characters.
    dialog->txtLabelName(2)->setFocus();
    dialog->txtLabelName(2)->selectAll();
    QTest::keyClicks(dialog->txtLabelName(2), QStringLiteral("A very long label name"));
    EXPECT_EQ(dialog->txtLabelName(2)->text(), QStringLiteral("A very long lab"));
    // A digit in a name box is text; elsewhere it picks the label.
    QTest::keyClicks(dialog->txtLabelName(6), QStringLiteral("3"));
    EXPECT_TRUE(dialog->optActiveLabel(4)->isChecked());
    dialog->optActiveLabel(4)->setFocus();
    QTest::keyClicks(dialog->optActiveLabel(4), QStringLiteral("7"));
    EXPECT_TRUE(dialog->optActiveLabel(7)->isChecked());
    EXPECT_EQ(dialog->focusWidget(), dialog->optActiveLabel(7));
    dialog->txtLabelName(6)->clear();

    QTest::mouseClick(dialog->cmdOK(), Qt::LeftButton);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(saves, 1);
    EXPECT_EQ(colors.LabelName(2), QStringLiteral("A very long lab"));
    EXPECT_EQ(colors.LabelName(6), QStringLiteral("Label 6"));
    EXPECT_EQ(colors.ActiveLabelIndex(), 7);
}

TEST_F(LabelManager, ColoursAreCheckedTogetherBeforeAnyIsStored) {
    const quint32 one = colors.LabelColor(1), two = colors.LabelColor(2);
    Open();
    // The colour dialog opens on the swatch's colour; Cancel leaves it.
    prompts.ExpectColor(std::nullopt);
    QTest::mouseClick(dialog->cmdChooseColor(1), Qt::LeftButton);
    ASSERT_EQ(prompts.ColorRequests().size(), 1u);
    EXPECT_EQ(prompts.ColorRequests()[0].color, one);
    EXPECT_EQ(dialog->SwatchColor(1), one);

    // Labels 1 and 2 exchange their colours: stored together, the table takes the exchange.
    prompts.ExpectColor(two);
    QTest::mouseClick(dialog->cmdChooseColor(1), Qt::LeftButton);
    prompts.ExpectColor(one);
    QTest::mouseClick(dialog->cmdChooseColor(2), Qt::LeftButton);
    QTest::mouseClick(dialog->cmdOK(), Qt::LeftButton);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(colors.LabelColor(1), two);
    EXPECT_EQ(colors.LabelColor(2), one);

    // A clash with another label, or with label 0's colour: the table's message, the dialog
    // stays open and nothing is stored, names included.
    for (quint32 clash : {colors.LabelColor(5), colors.LabelColor(0)}) {
        const QString before = colors.Labels()->All();
        Open();
        dialog->txtLabelName(3)->setText(QStringLiteral("Changed"));
        prompts.ExpectColor(clash);
        QTest::mouseClick(dialog->cmdChooseColor(3), Qt::LeftButton);
        prompts.ExpectMessage();
        QTest::mouseClick(dialog->cmdOK(), Qt::LeftButton);
        EXPECT_TRUE(dialog->isVisible());
        EXPECT_EQ(prompts.Messages().back().prompt,
                  QStringLiteral("You attempted to set a label color that is being used by one of "
                                 "the other already defined label colors."));
        EXPECT_EQ(colors.Labels()->All(), before);
        EXPECT_EQ(saves, 0);
        // Cancel discards every change, the colours chosen included.
        QTest::mouseClick(dialog->cmdCancel(), Qt::LeftButton);
        EXPECT_EQ(colors.Labels()->All(), before);
    }
}
