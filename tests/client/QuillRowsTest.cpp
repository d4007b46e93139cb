#include "client/QuillRows.h"

#include <QLocale>
#include <gtest/gtest.h>

using namespace Quill10;

namespace {

QDateTime At(int y, int mo, int d, int h, int mi, int s) {
    return QDateTime(QDate(y, mo, d), QTime(h, mi, s));
}

// The line with one field replaced.
QString WithField(const QString& line, int index, const QString& value) {
    QStringList fields = line.split(u'\t');
    fields[index] = value;
    return fields.join(u'\t');
}

} // namespace

// The date form is fixed whatever the regional settings say, and keeps midnight and noon.
TEST(QuillRows, DateTextIsTheFixedForm) {
    const QLocale saved;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    const struct {
        QDateTime value;
        const char* text;
    } cases[] = {
        {At(2006, 7, 4, 15, 5, 9), "7/4/2006 3:05:09 PM"},
        {At(2006, 7, 4, 0, 0, 0), "7/4/2006 12:00:00 AM"},
        {At(2006, 12, 31, 12, 0, 0), "12/31/2006 12:00:00 PM"},
        {At(1999, 1, 2, 11, 59, 59), "1/2/1999 11:59:59 AM"},
        {QDateTime(), ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DateText(c.value), QString::fromLatin1(c.text));
        const auto back = ParseDateText(QString::fromLatin1(c.text));
        ASSERT_TRUE(back.has_value()) << c.text;
        EXPECT_EQ(*back, c.value) << c.text;
    }
    QLocale::setDefault(saved);
}

TEST(QuillRows, MalformedDateTextsAreRefused) {
    for (const char* text :
         {"7/4/2006", "7/4/2006 15:05:09", "7/4/2006 3:5:09 PM", "2/30/2006 1:00:00 AM",
          "7/4/2006 0:05:09 AM", "7/4/2006 13:05:09 PM", "07/4/2006 3:05:09 PM",
          "7/4/2006  3:05:09 PM", "7/4/2006 3:05:09 pm", "7-4-2006 3:05:09 PM", " "})
        EXPECT_FALSE(ParseDateText(QString::fromLatin1(text)).has_value()) << text;
}

TEST(QuillRows, IndexRowLineHasEighteenFieldsAndReadsBack) {
    IndexRowFields row;
    row.Record = 42;
    row.Main = QStringLiteral("Cats /b1wild/b0");
    row.Subs[0] = QStringLiteral("lions");
    row.Subs[8] = QStringLiteral("deepest");
    row.Page = QStringLiteral("12-14");
    row.Label = 7;
    row.Selected = true;
    row.Created = At(2006, 7, 4, 15, 5, 9);
    row.Creator = QStringLiteral("ABC");
    const QString line = IndexRowLine(row);
    EXPECT_EQ(line, QStringLiteral("42\tCats /b1wild/b0\tlions\t\t\t\t\t\t\t\tdeepest\t12-14\t7\t"
                                   "True\t7/4/2006 3:05:09 PM\t\tABC\t"));
    EXPECT_EQ(line.count(u'\t'), kIndexRowFields - 1);
    EXPECT_EQ(ParseIndexRowLine(line), row);
}

TEST(QuillRows, MalformedIndexRowLinesAreRefused) {
    const QString good = IndexRowLine(IndexRowFields{});
    ASSERT_TRUE(ParseIndexRowLine(good).has_value());
    auto withField = [&](int index, const QString& value) { return WithField(good, index, value); };
    const QString cases[] = {
        good + u'\t',                       // 19 fields
        good.left(good.lastIndexOf(u'\t')), // 17 fields
        withField(0, QStringLiteral("x")),
        withField(0, QStringLiteral("4294967296")),
        withField(12, QStringLiteral("10")),
        withField(13, QStringLiteral("true")),
        withField(14, QStringLiteral("2006-07-04")),
    };
    for (const QString& line : cases)
        EXPECT_FALSE(ParseIndexRowLine(line).has_value()) << line.toStdString();
}

TEST(QuillRows, ChangeLineCarriesSevenLevelsAndReadsBack) {
    RowChange change;
    change.Record = 9;
    change.Entry = QStringLiteral("Main\tone\t\t\t\t\tsix");
    change.Page = QStringLiteral("3");
    change.Label = 2;
    change.Selected = true;
    change.PageChanged = true;
    change.Deleted = true;
    const QString line = RowChangeLine(change);
    EXPECT_EQ(line,
              QStringLiteral("9\tMain\tone\t\t\t\t\tsix\t3\t2\tTrue\tFalse\tTrue\tFalse\tFalse"
                             "\tTrue"));
    EXPECT_EQ(ParseRowChangeLine(line), change);

    // A shorter heading path is padded to seven levels; a deeper one cut to seven.
    change.Entry = QStringLiteral("Main");
    EXPECT_EQ(ParseRowChangeLine(RowChangeLine(change))->Entry, QStringLiteral("Main\t\t\t\t\t\t"));
    change.Entry = QStringLiteral("1\t2\t3\t4\t5\t6\t7\t8");
    EXPECT_EQ(ParseRowChangeLine(RowChangeLine(change))->Entry,
              QStringLiteral("1\t2\t3\t4\t5\t6\t7"));
}

TEST(QuillRows, ChangeLineBooleansAndNumbers) {
    const QString line = QStringLiteral("-5\tA\t\t\t\t\t\t\tp\t0\tTRUE\tfalse\t1\t0\t-3\tFalse");
    const auto change = ParseRowChangeLine(line);
    ASSERT_TRUE(change.has_value());
    EXPECT_EQ(change->Record, -5);
    EXPECT_TRUE(change->Selected);
    EXPECT_FALSE(change->EntryChanged);
    EXPECT_TRUE(change->PageChanged);
    EXPECT_FALSE(change->LabelChanged);
    EXPECT_TRUE(change->SelectedChanged);
    EXPECT_FALSE(change->Deleted);
}

// Every malformed change line gives no change at all, never a half-read one.
TEST(QuillRows, MalformedChangeLinesAreRefused) {
    const QString good =
        QStringLiteral("5\tA\t\t\t\t\t\t\tp\t3\tTrue\tTrue\tFalse\tFalse\tFalse\tFalse");
    ASSERT_TRUE(ParseRowChangeLine(good).has_value());
    auto withField = [&](int index, const QString& value) { return WithField(good, index, value); };
    const QString cases[] = {
        good.left(good.lastIndexOf(u'\t')), // 15 fields
        good + QStringLiteral("\tFalse"),   // 17 fields
        QString(),
        withField(0, QStringLiteral("")),
        withField(0, QStringLiteral("5.5")),
        withField(0, QStringLiteral("2147483648")),
        withField(0, QStringLiteral("abc")),
        withField(9, QStringLiteral("10")),
        withField(9, QStringLiteral("-1")),
        withField(9, QStringLiteral("abc")),
        withField(10, QStringLiteral("yes")),
        withField(15, QStringLiteral("")),
        withField(12, QStringLiteral("99999999999")),
    };
    for (const QString& line : cases)
        EXPECT_FALSE(ParseRowChangeLine(line).has_value()) << line.toStdString();
}
