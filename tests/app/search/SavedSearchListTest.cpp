#include "app/aids/SavedSearchList.h"

#include <QStringList>
#include <gtest/gtest.h>

using namespace TarnIndex;

namespace {

SavedSearchSlots20 EmptySlots() {
    SavedSearchSlots20 table;
    for (int i = 0; i < SavedSearchSlots; ++i)
        table[size_t(i)].Index = qint16(i + 1);
    return table;
}

TEST(SavedSearchList, EmptySlotsWriteTwentyPlainLines) {
    const QString list = SavedSearchListString(EmptySlots());
    const QStringList lines = list.split(QStringLiteral("\r\n"));
    ASSERT_EQ(lines.size(), 20);
    EXPECT_EQ(lines.at(2), QStringLiteral("3<::><::>0<::>False<::>"));
    EXPECT_FALSE(list.endsWith(QStringLiteral("\r\n")));
}

TEST(SavedSearchList, NamesAndRecordsWithSeparatorsKeepTheirLines) {
    const QString awkward[] = {QStringLiteral("a<::>b"),     QStringLiteral("two\r\nlines"),
                               QStringLiteral("lone\nfeed"), QStringLiteral("<:0:> typed"),
                               QStringLiteral("ends <"),     QStringLiteral("<<::>>"),
                               QStringLiteral("plain name")};
    for (const QString& text : awkward) {
        SavedSearchSlots20 table = EmptySlots();
        table[4].Name = text;
        table[4].SearchType = 1;
        table[4].Execute = true;
        table[4].Data = text + QStringLiteral("<SD>rest");
        table[5].Name = QStringLiteral("next");
        const QString list = SavedSearchListString(table);
        EXPECT_EQ(list.count(QStringLiteral("\r\n")), 19) << text.toStdString();

        SavedSearchSlots20 back = EmptySlots();
        EXPECT_EQ(ImportSavedSearchList(list, back), 0) << text.toStdString();
        EXPECT_EQ(back[4].Name, text);
        EXPECT_EQ(back[4].Data, table[4].Data);
        EXPECT_EQ(back[4].SearchType, 1);
        EXPECT_TRUE(back[4].Execute);
        EXPECT_EQ(back[5].Name, QStringLiteral("next"));
    }
    // A text without the separator, a line break or "<:" is written as it stands.
    EXPECT_EQ(EscapeSavedSearchField(QStringLiteral("plain <SD> text")),
              QStringLiteral("plain <SD> text"));
}

TEST(SavedSearchList, ADamagedStringSkipsOnlyItsBadLines) {
    SavedSearchSlots20 table = EmptySlots();
    table[0].Name = QStringLiteral("kept");
    const QString list = QStringLiteral("2<::>two<::>0<::>True<::>data2\r\n"
                                        "3<::>short<::>0<::>False\r\n"
                                        "x<::>bad slot<::>0<::>False<::>\r\n"
                                        "21<::>out of range<::>0<::>False<::>\r\n"
                                        "4<::>bad type<::>t<::>False<::>\r\n"
                                        "5<::>bad flag<::>0<::>maybe<::>\r\n"
                                        "6<::>six pieces<::>2<::>false<::>d<::>extra\n"
                                        "7<::>") +
                         QString(31, QLatin1Char('n')) + QStringLiteral("<::>0<::>FALSE<::>");
    EXPECT_EQ(ImportSavedSearchList(list, table), 5);
    EXPECT_EQ(table[0].Name, QStringLiteral("kept"));
    EXPECT_EQ(table[1].Name, QStringLiteral("two"));
    EXPECT_TRUE(table[1].Execute);
    EXPECT_EQ(table[1].Data, QStringLiteral("data2"));
    for (int i : {2, 3, 4})
        EXPECT_TRUE(table[size_t(i)].Name.isEmpty()) << i;
    EXPECT_EQ(table[5].Name, QStringLiteral("six pieces"));
    EXPECT_EQ(table[5].SearchType, 2);
    EXPECT_EQ(table[5].Data, QStringLiteral("d"));
    EXPECT_EQ(table[6].Name, QString(30, QLatin1Char('n')));
    EXPECT_EQ(ImportSavedSearchList(QString(), table), 0);
}

} // namespace
