#include "app/data/TNP7Filter.h"
#include "tests/support/ErrorNumberOf.h"

#include <QStringList>
#include <functional>
#include <gtest/gtest.h>

using TarnIndex::TNP7Filter;

namespace {

const QString kTag = QStringLiteral("<Filt:Rec>");

QString Record(const QStringList& fields) {
    return fields.join(kTag);
}

QStringList InitialFields() {
    QStringList f;
    for (int i = 0; i < 33; ++i)
        f << QString();
    for (int i : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 19, 28, 30, 32})
        f[i] = QStringLiteral("False");
    return f;
}

void SetCreatedRange(TNP7Filter& f, const char* from, const char* to) {
    const QStringList a = QString::fromUtf8(from).split(u'/');
    const QStringList b = QString::fromUtf8(to).split(u'/');
    f.SetFilterOnDateCreated(true);
    f.SetCreatedFromMonth(a[0]);
    f.SetCreatedFromDay(a[1]);
    f.SetCreatedFromYear(a[2]);
    f.SetCreatedToMonth(b[0]);
    f.SetCreatedToDay(b[1]);
    f.SetCreatedToYear(b[2]);
}

} // namespace

TEST(Filter, NewFilterIsOffAndWritesItsInitialRecord) {
    TNP7Filter filter;
    EXPECT_FALSE(filter.Filtered());
    EXPECT_EQ(filter.SQL(), QString());
    EXPECT_EQ(filter.All(), Record(InitialFields()));
    EXPECT_EQ(filter.All().count(kTag), 32);
}

TEST(Filter, RecordRoundTripsAndAbsorbsShortLongAndMalformedRecords) {
    TNP7Filter filter;
    filter.SetFilterOnLabeled(true);
    filter.SetLabeled(2, true);
    filter.SetLabeled(9, true);
    SetCreatedRange(filter, "1/31/2004", "2/1/2004");
    filter.SetCreatedFromTime(QStringLiteral("10:00"));
    filter.SetEditedToYear(QStringLiteral("2010"));
    filter.SetFilterOnEditor(true);
    filter.SetEditorInitials(QStringLiteral("ABC"));
    filter.SetHideSeletedLabels(true);

    TNP7Filter copy;
    copy.SetAll(filter.All());
    EXPECT_EQ(copy.All(), filter.All());
    EXPECT_EQ(copy.CreatedFromTime(), QStringLiteral("10:00"));
    EXPECT_TRUE(copy.Labeled(9));

    // An empty record empties the texts and keeps every switch and label.
    copy.SetAll(QString());
    EXPECT_TRUE(copy.FilterOnLabeled());
    EXPECT_TRUE(copy.Labeled(2));
    EXPECT_TRUE(copy.HideSeletedLabels());
    EXPECT_EQ(copy.CreatedFromDay(), QString());
    EXPECT_EQ(copy.EditorInitials(), QString());

    // Forty fields: the first 33 count.
    QStringList longer = InitialFields();
    longer[29] = QStringLiteral("XY");
    for (int i = 0; i < 7; ++i)
        longer << QStringLiteral("True");
    TNP7Filter fromLong;
    fromLong.SetAll(Record(longer));
    EXPECT_EQ(fromLong.CreatorInitials(), QStringLiteral("XY"));
    EXPECT_EQ(fromLong.All().count(kTag), 32);

    // Numbers read as switches; other words leave them alone.
    QStringList words = InitialFields();
    words[0] = QStringLiteral("-1");
    words[28] = QStringLiteral("maybe");
    words[30] = QStringLiteral("TRUE");
    TNP7Filter read;
    read.SetFilterOnCreator(true);
    read.SetAll(Record(words));
    EXPECT_TRUE(read.FilterOnLabeled());
    EXPECT_TRUE(read.FilterOnCreator());
    EXPECT_TRUE(read.FilterOnEditor());
}

TEST(Filter, ConditionGoldenStrings) {
    struct Case {
        const char* name;
        std::function<void(TNP7Filter&)> set;
        const char* sql;
    } cases[] = {
        {"labels shown",
         [](TNP7Filter& f) {
             f.SetFilterOnLabeled(true);
             f.SetLabeled(2, true);
             f.SetLabeled(5, true);
         },
         "([Label] = 2 OR [Label] = 5)"},
        {"labels and creator",
         [](TNP7Filter& f) {
             f.SetFilterOnLabeled(true);
             f.SetLabeled(2, true);
             f.SetLabeled(5, true);
             f.SetFilterOnCreator(true);
             f.SetCreatorInitials(QStringLiteral("JS"));
         },
         "(([Label] = 2 OR [Label] = 5) AND [Creator] = 'JS')"},
        {"labels hidden and a creation range",
         [](TNP7Filter& f) {
             f.SetFilterOnLabeled(true);
             f.SetLabeled(2, true);
             f.SetLabeled(5, true);
             f.SetHideSeletedLabels(true);
             SetCreatedRange(f, "1/31/2004", "2/1/2004");
         },
         "( NOT ([Label] = 2 OR [Label] = 5) AND ([Created] >= #1/31/2004# AND [Created] < "
         "#2/1/2004#) )"},
        {"hide alone does nothing",
         [](TNP7Filter& f) {
             f.SetHideSeletedLabels(true);
             f.SetLabeled(3, true);
             f.SetFilterOnEditor(true);
             f.SetEditorInitials(QStringLiteral("ED"));
         },
         "([Editor] = 'ED')"},
        {"edit range and editor",
         [](TNP7Filter& f) {
             f.SetFilterOnEditor(true);
             f.SetEditorInitials(QStringLiteral("ED"));
             f.SetFilterOnDateEdited(true);
             f.SetEditedFromMonth(QStringLiteral("12"));
             f.SetEditedFromDay(QStringLiteral("1"));
             f.SetEditedFromYear(QStringLiteral("2020"));
             f.SetEditedToMonth(QStringLiteral("1"));
             f.SetEditedToDay(QStringLiteral("15"));
             f.SetEditedToYear(QStringLiteral("2021"));
         },
         "([Editor] = 'ED' AND ([Edited] >= #12/1/2020# AND [Edited] < #1/15/2021#) )"},
        {"label filter without a label", [](TNP7Filter& f) { f.SetFilterOnLabeled(true); }, ""},
        {"label filter without a label, with creator",
         [](TNP7Filter& f) {
             f.SetFilterOnLabeled(true);
             f.SetFilterOnCreator(true);
             f.SetCreatorInitials(QStringLiteral("JS"));
         },
         "([Creator] = 'JS')"},
        {"an apostrophe in the initials is quoted",
         [](TNP7Filter& f) {
             f.SetFilterOnCreator(true);
             f.SetCreatorInitials(QStringLiteral("O'B"));
         },
         "([Creator] = 'O''B')"},
        {"a range with an empty part gives no term",
         [](TNP7Filter& f) {
             SetCreatedRange(f, "1/31/2004", "2/1/2004");
             f.SetCreatedToYear(QString());
         },
         ""},
        {"a range with an impossible date gives no term",
         [](TNP7Filter& f) {
             SetCreatedRange(f, "2/31/2005", "3/1/2005");
             f.SetFilterOnCreator(true);
             f.SetCreatorInitials(QStringLiteral("JS"));
         },
         "([Creator] = 'JS')"},
        {"a range with words instead of numbers gives no term",
         [](TNP7Filter& f) { SetCreatedRange(f, "1/1/2004", "1/1/2004 OR 1=1"); }, ""},
    };
    for (const auto& c : cases) {
        TNP7Filter filter;
        c.set(filter);
        EXPECT_EQ(filter.SQL(), QString::fromUtf8(c.sql)) << c.name;
    }
}

TEST(Filter, FilteredCountsTheFiveSwitchesOnly) {
    TNP7Filter filter;
    filter.SetHideSeletedLabels(true);
    filter.SetLabeled(4, true);
    EXPECT_FALSE(filter.Filtered());
    filter.SetFilterOnLabeled(true);
    EXPECT_TRUE(filter.Filtered());
    EXPECT_EQ(filter.SQL(), QStringLiteral("( NOT ([Label] = 4))"));
}

TEST(Filter, ClearKeepsOrEmptiesTheCriteria) {
    TNP7Filter filter;
    filter.SetFilterOnLabeled(true);
    filter.SetLabeled(3, true);
    filter.SetHideSeletedLabels(true);
    SetCreatedRange(filter, "1/1/2004", "1/2/2004");
    filter.SetFilterOnCreator(true);
    filter.SetCreatorInitials(QStringLiteral("JS"));

    filter.Clear(false);
    EXPECT_FALSE(filter.Filtered());
    filter.SetFilterOnLabeled(true);
    EXPECT_EQ(filter.SQL(), QStringLiteral("( NOT ([Label] = 3))"));

    filter.Clear(true);
    EXPECT_FALSE(filter.Filtered());
    EXPECT_EQ(filter.All(), Record(InitialFields()));
}

TEST(Filter, LabelNumbersOutsideOneToNineFail) {
    TNP7Filter filter;
    for (qint16 label : {0, 10, -1}) {
        EXPECT_EQ(tests::ErrorNumberOf([&] { filter.Labeled(label); }),
                  platform::errSubscriptOutOfRange);
        EXPECT_EQ(tests::ErrorNumberOf([&] { filter.SetLabeled(label, true); }),
                  platform::errSubscriptOutOfRange);
    }
}
