#include "core/text/SegmentCollection.h"
#include "core/text/StyleDecoder.h"
#include "core/text/Word.h"
#include "core/text/WordCollection.h"

#include "platform/runtime/Error.h"

#include <gtest/gtest.h>

#include "TextTestSupport.h"

using namespace TarnTextbox;

namespace {

QString Texts(const SegmentCollection& runs) {
    QStringList texts;
    for (const SegmentPtr& run : runs)
        texts << run->Text();
    return texts.join(u'|');
}

class SegmentCollectionTest : public testing::Test {
protected:
    void SetUp() override {
        for (const char* text : {"a", "b", "c"})
            runs.Add(QString::fromLatin1(text), plain);
    }
    SegmentCollection runs;
    iStyle plain;
};

TEST_F(SegmentCollectionTest, InsertAtValidPositions) {
    EXPECT_EQ(runs.InsertBefore("x", plain, 1)->Text(), "x");
    EXPECT_EQ(runs.InsertAfter("y", plain, runs.Count())->Text(), "y");
    EXPECT_EQ(runs.InsertAfter("z", plain, 2)->Text(), "z");
    EXPECT_EQ(Texts(runs), "x|a|z|b|c|y");
    runs.Remove(1);
    runs.Remove(runs.Count());
    EXPECT_EQ(Texts(runs), "a|z|b|c");
}

TEST_F(SegmentCollectionTest, PositionsOutsideTheListChangeNothing) {
    EXPECT_EQ(runs.InsertBefore("x", plain, 0), nullptr);
    EXPECT_EQ(runs.InsertAfter("x", plain, runs.Count() + 1), nullptr);
    EXPECT_EQ(runs.Item(0), nullptr);
    EXPECT_EQ(runs.Item(4), nullptr);
    runs.Remove(0);
    runs.Remove(4);
    runs.Remove(-1);
    EXPECT_EQ(Texts(runs), "a|b|c");
    SegmentCollection empty;
    EXPECT_EQ(empty.InsertBefore("x", plain, 1), nullptr);
    EXPECT_EQ(empty.InsertAfter("x", plain, 0), nullptr);
    EXPECT_EQ(empty.Count(), 0);
}

TEST_F(SegmentCollectionTest, IndexOfIsByIdentity) {
    const SegmentPtr b = runs.Item(2);
    EXPECT_EQ(runs.IndexOf(b), 2);
    EXPECT_EQ(runs.IndexOf(std::make_shared<Segment>("b", plain)), 0);
    SegmentCollection other;
    EXPECT_EQ(runs.IndexOf(other.Add("a", plain)), 0);
    EXPECT_EQ(runs.IndexOf(SegmentPtr()), 0);
}

TEST_F(SegmentCollectionTest, StyleIsCopiedOnAddAndSharedThroughTheRun) {
    iStyle style;
    style.SetTitleCase(true);
    const SegmentPtr run = runs.Add("d", style);
    style.SetBold(true);
    EXPECT_FALSE(run->Style()->Bold());
    EXPECT_FALSE(run->Style()->TitleCase());
    runs.Item(4)->Style()->SetBold(true);
    EXPECT_TRUE(run->Style()->Bold());
}

TEST_F(SegmentCollectionTest, RemovedRunStaysValidForItsHolder) {
    const SegmentPtr b = runs.Item(2);
    b->Style()->SetItalic(true);
    runs.Remove(2);
    runs.Clear();
    EXPECT_EQ(b->Text(), "b");
    EXPECT_TRUE(b->Style()->Italic());
}

TEST(WordTest, JoinsItsRunsAndChecksPositions) {
    iStyle bold;
    bold.SetBold(true);
    iStyle italic;
    italic.SetItalic(true);
    Word word;
    EXPECT_EQ(word.SegmentCount(), 0);
    EXPECT_EQ(word.Text(), "");
    EXPECT_THROW(word.Segment(1), platform::Error);
    word.AppendSegment(std::make_shared<Segment>("ab", bold));
    const SegmentPtr cd = word.AppendSegment(std::make_shared<Segment>("cd", italic));
    EXPECT_EQ(word.Text(), "abcd");
    EXPECT_EQ(word.Segment(2), cd);
    try {
        word.SetSegment(3, cd);
        FAIL();
    } catch (const platform::Error& e) {
        EXPECT_EQ(e.Number(), platform::errSubscriptOutOfRange);
    }
}

TEST(WordCollectionTest, ItemOutsideTheListIsAnInvalidArgument) {
    StyleDecoder decoder;
    decoder.SetTarnText("one two");
    const WordCollection& words = *decoder.Words();
    EXPECT_EQ(words.Count(), 3);
    EXPECT_EQ(words.Item(3)->Text(), "two");
    EXPECT_EQ(words.Segment(3)->Text(), "two");
    EXPECT_EQ(words.Segment(4), nullptr);
    try {
        words.Item(0);
        FAIL();
    } catch (const platform::Error& e) {
        EXPECT_EQ(e.Number(), platform::errInvalidProcedureCall);
    }
    QStringList texts;
    for (const WordPtr& word : words)
        texts << word->Text();
    EXPECT_EQ(texts.join(u'|'), "one| |two");
}

} // namespace
