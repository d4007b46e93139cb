#include "tests/support/ErrorNumberOf.h"

#include "controls/grid/Field.h"
#include "controls/grid/Fields.h"
#include "controls/grid/GridErrors.h"
#include "controls/grid/SelectedRecords.h"

#include <gtest/gtest.h>

namespace {

using namespace Ledger;
using tests::ErrorNumberOf;

TEST(GridErrors, DescriptionIsCaughtNumberColonMessage) {
    const struct {
        qint32 code;
        qint32 caught;
        const char* description;
    } cases[] = {
        {5004, 91,
         "91:An undetermined application error has occured. If this problem persists, please "
         "seek technical assistance."},
        {5017, 0, "0:."},
        {6000, -3, "-3:An unknown error has occured."},
        {5014, 0,
         "0:A call to SetColumnOrder/SetColumnWidths/SetVisibleColumns contained too few or too "
         "many columns."},
        {5010, 13,
         "13:An error occured while drawing the current grid. Displayed data may be incorrect."},
        {4999, 5,
         "5:An undetermined application error has occured. If this problem persists, please "
         "seek technical assistance."},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GetErrorMessage(c.code, c.caught), QString::fromUtf8(c.description)) << c.code;
}

TEST(GridErrors, RaiseCarriesCodeSourceAndDescription) {
    try {
        RaiseError(5006, 3021, QStringLiteral("RowBookmarkGivenRowNumber"));
        FAIL();
    } catch (const platform::Error& e) {
        EXPECT_EQ(e.Number(), 5006);
        EXPECT_EQ(e.Source(), QStringLiteral("RowBookmarkGivenRowNumber"));
        EXPECT_EQ(e.Description(), GetErrorMessage(5006, 3021));
    }
}

TEST(GridField, SettersLeaveTheirDeferredCommand) {
    auto pending = std::make_shared<QString>();
    Field field(pending);
    const struct {
        std::function<void()> set;
        const char* command;
    } cases[] = {
        {[&] { field.SetName(QStringLiteral("Page")); }, "resize"},
        {[&] { field.SetWidth(40); }, "fWidth"},
        {[&] { field.SetVisible(false); }, "recalc"},
        {[&] { field.SetSkip(false); }, "fSkip"},
        {[&] { field.SetSelected(true); }, "resize"},
        // Unselecting leaves what was pending.
        {[&] { field.SetSelected(false); }, "resize"},
    };
    for (const auto& c : cases) {
        c.set();
        EXPECT_EQ(*pending, QString::fromLatin1(c.command));
    }
    field.SetWidth(10);
    field.SetVisible(true);
    EXPECT_EQ(*pending, QStringLiteral("recalc"));
}

TEST(GridField, LookupListsAndWidth) {
    Field field;
    field.SetIsLookup(true);
    field.AddLookupValue(1, QStringLiteral("one"));
    // Before the lists are cleared the width follows the longest value from 0.
    EXPECT_EQ(field.LookupMaxLength(), 3);
    field.Lookup_Clear();
    EXPECT_EQ(field.LookupCount(), 0);
    EXPECT_FALSE(field.LookupKey(0).isValid());
    EXPECT_FALSE(field.LookupValue(0).isValid());
    EXPECT_EQ(field.LookupMaxLength(), 10);
    field.AddLookupValue(1, QStringLiteral("abc"));
    EXPECT_EQ(field.LookupMaxLength(), 10);
    field.AddLookupValue(2, QStringLiteral("fourteen chars"));
    EXPECT_EQ(field.LookupMaxLength(), 14);
    EXPECT_EQ(field.LookupCount(), 2);
    EXPECT_EQ(field.LookupKey(2).toInt(), 2);
    EXPECT_EQ(field.LookupValue(1).toString(), QStringLiteral("abc"));
    EXPECT_EQ(ErrorNumberOf([&] { field.LookupKey(3); }), 9);
    EXPECT_EQ(ErrorNumberOf([&] { field.LookupValue(-1); }), 9);

    field.SetIsLookup(false);
    field.AddLookupValue(3, QStringLiteral("ignored"));
    EXPECT_EQ(field.LookupCount(), 2);
}

TEST(GridFields, ItemsByPositionAndName) {
    Fields fields;
    fields.Clear();
    for (int i = 1; i <= 12; ++i)
        fields.Add(i == 12 ? QStringLiteral("Page") : QStringLiteral("F%1").arg(i), 10);
    EXPECT_EQ(fields.Item(12), fields.Item(QStringLiteral("Page")));
    EXPECT_EQ(fields.Item(12), fields.Item(QStringLiteral("page")));
    EXPECT_EQ(fields.FieldIndex(QStringLiteral("Page")).toInt(), 12);
    EXPECT_EQ(fields.FieldIndex(QStringLiteral("Nothing")).toInt(), -1);
    EXPECT_EQ(fields.FieldIndex(QStringLiteral("7")).toString(), QStringLiteral("7"));
    EXPECT_EQ(ErrorNumberOf([&] { fields.Item(13); }), 9);
    EXPECT_EQ(ErrorNumberOf([&] { fields.Item(0); }), 9);
    EXPECT_EQ(ErrorNumberOf([&] { fields.Item(QStringLiteral("Missing")); }), 5);
    // A name already used adds nothing.
    EXPECT_EQ(ErrorNumberOf([&] { fields.Add(QStringLiteral("PAGE"), 10); }), 457);
    EXPECT_EQ(fields.Count(), 12);
    // The key stays the name the field was added under.
    fields.Item(1)->SetName(QStringLiteral("Renamed"));
    EXPECT_EQ(fields.Item(QStringLiteral("F1")), fields.Item(1));
    fields.Clear();
    EXPECT_EQ(fields.Count(), 0);
}

TEST(GridSelectedRecords, ClearAndCollection) {
    SelectedRecords set;
    EXPECT_FALSE(set.SelTopRow().isValid());
    set.SelectedRecs().append(7);
    set.SelectedRecs().append(7);
    EXPECT_EQ(set.SelectedRecs().size(), 2);
    set.SetSelType(srMarkMouse);
    set.SetSelDirection(srBackward);
    set.SetStartSelectionRow(3);
    set.SetSelOffset(-4);
    set.SetSelPos(99);
    set.Clear();
    EXPECT_TRUE(set.SelectedRecs().isEmpty());
    EXPECT_EQ(set.SelType(), srMarkNone);
    EXPECT_EQ(set.SelDirection(), srForward);
    EXPECT_EQ(set.StartSelectionRow(), 0);
    EXPECT_EQ(set.SelOffset(), 0);
    EXPECT_EQ(set.SelPos(), 0);
    ASSERT_TRUE(set.SelTopRow().isValid());
    EXPECT_EQ(set.SelTopRow().toInt(), 0);
}

} // namespace
