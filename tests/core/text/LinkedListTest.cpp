#include "core/text/LinkedList.h"

#include "platform/runtime/Error.h"

#include <gtest/gtest.h>

#include "TextTestSupport.h"

using namespace TarnTextbox;

namespace {

QString Walk(const LinkedList& list) {
    QStringList items;
    LinkedList copy = list;
    for (int node = copy.GotoFirst(); node; node = copy.GotoNext()) {
        items << copy.GetData(node).toString();
        if (node == copy.Last()) break;
    }
    return items.join(u',');
}

class LinkedListTest : public testing::Test {
protected:
    void SetUp() override {
        for (const char* item : {"a", "b", "c", "d"})
            list.AddToBottom(QString::fromLatin1(item));
    }
    LinkedList list;
};

TEST(LinkedListBasicsTest, TopAndBottom) {
    LinkedList list;
    EXPECT_EQ(list.Count(), 0);
    EXPECT_EQ(list.ListIndex(), 0);
    list.AddToTop("a");
    const int b = list.AddToBottom("b");
    EXPECT_EQ(list.Count(), 2);
    EXPECT_EQ(list.GetData(list.First()).toString(), "a");
    EXPECT_EQ(list.GetData(list.Last()).toString(), "b");
    EXPECT_EQ(list.Current(), b);
}

TEST(LinkedListBasicsTest, DeletingTheOnlyNodeResetsNumbers) {
    LinkedList list;
    list.AddToTop("a");
    list.AddToTop("b");
    list.Clear();
    EXPECT_EQ(list.Count(), 0);
    EXPECT_EQ(list.AddToBottom("c"), 1);
    EXPECT_EQ(list.DeleteCurrent(), 0);
    EXPECT_EQ(list.First(), 0);
    EXPECT_EQ(list.AddToTop("d"), 1);
}

TEST_F(LinkedListTest, NumbersGrowUntilCompressed) {
    list.SetCurrent(2);
    EXPECT_EQ(list.DeleteCurrent(), 3);
    EXPECT_EQ(list.AddAfterCurrent("x"), 5);
    EXPECT_EQ(Walk(list), "a,c,x,d");
    list.Compress();
    EXPECT_EQ(Walk(list), "a,c,x,d");
    EXPECT_EQ(list.Current(), 3);
    EXPECT_EQ(list.GetData(list.Current()).toString(), "x");
    EXPECT_EQ(list.First(), 1);
    EXPECT_EQ(list.Last(), 4);
    EXPECT_EQ(list.ListIndex(), 3);
}

TEST_F(LinkedListTest, Navigation) {
    EXPECT_EQ(list.GotoNext(), 4);
    EXPECT_EQ(list.GotoPrevious(), 3);
    EXPECT_EQ(list.GotoFirst(), 1);
    EXPECT_EQ(list.GotoPrevious(), 1);
    EXPECT_EQ(list.SetCurrent(9), 0);
    EXPECT_EQ(list.Current(), 1);
    EXPECT_EQ(list.GotoLast(), 4);
}

TEST_F(LinkedListTest, GotoIDAcceptsOnlyNodesOfTheList) {
    list.SetCurrent(2);
    list.RemoveCurrentLink(); // slot 2 idle
    const int current = list.Current();
    for (int id : {-5, -1, 0, 2, 5, 1000}) {
        list.GotoID(id);
        EXPECT_EQ(list.Current(), current) << id;
    }
    list.GotoID(4);
    EXPECT_EQ(list.Current(), 4);
    list.SetData("D");
    EXPECT_EQ(Walk(list), "a,c,D");
    EXPECT_THROW(list.GetData(-1), platform::Error);
    EXPECT_THROW(list.GetData(5), platform::Error);
    EXPECT_EQ(list.GetData(2).toString(), ""); // an idle slot keeps an empty text
}

TEST_F(LinkedListTest, Moves) {
    list.SetCurrent(1);
    EXPECT_EQ(list.MoveCurrentUpOne(), 0);
    EXPECT_EQ(Walk(list), "a,b,c,d");
    EXPECT_EQ(list.MoveCurrentDownOne(), 5);
    EXPECT_EQ(Walk(list), "b,a,c,d");
    list.GotoLast();
    EXPECT_EQ(list.MoveCurrentUpOne(), 6);
    EXPECT_EQ(Walk(list), "b,a,d,c");
    EXPECT_EQ(list.MoveCurrentToTop(), 7);
    EXPECT_EQ(Walk(list), "d,b,a,c");
    EXPECT_EQ(list.MoveCurrentToBottom(), 8);
    EXPECT_EQ(Walk(list), "b,a,c,d");
    EXPECT_EQ(list.Count(), 4);
    list.GotoLast();
    EXPECT_EQ(list.MoveCurrentDownOne(), 0);
}

TEST_F(LinkedListTest, InsertAroundCurrent) {
    list.SetCurrent(1);
    list.AddBeforeCurrent("first");
    list.GotoLast();
    list.AddAfterCurrent("last");
    list.SetCurrent(3);
    list.AddBeforeCurrent("mid");
    EXPECT_EQ(Walk(list), "first,a,b,mid,c,d,last");
}

TEST(LinkedListBasicsTest, RemovingTheLastLinkKeepsTheArray) {
    LinkedList list;
    list.AddToTop("only");
    EXPECT_EQ(list.RemoveCurrentLink().toString(), "only");
    EXPECT_EQ(list.Current(), 0);
    EXPECT_FALSE(list.RemoveCurrentLink().isValid());
    EXPECT_EQ(list.MoveCurrentToTop(), 0);
    EXPECT_EQ(list.AddBeforeCurrent("next"), 2);
    EXPECT_EQ(list.Count(), 1);
    list.Compress();
    EXPECT_EQ(list.Current(), 1);
}

} // namespace
