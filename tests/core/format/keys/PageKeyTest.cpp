#include "core/format/CompareKeys.h"
#include "tests/core/format/keys/KeysTestSupport.h"

#include <gtest/gtest.h>

using Galley::CompareKeys;
using namespace Qt::Literals::StringLiterals;

namespace {

const QString kNoLabels = QString(9, u' ');

class PageKeys : public ::testing::Test {
protected:
    // Section 1 of the index takes labels typed before ":" with the given data type.
    void UseLabels(Galley::SectionDataTypes type) {
        Galley::iLocatorInfo info;
        info.SectionInfo(1)->SetEnabled(true);
        info.SectionInfo(1)->SetDataType(type);
        maker.sorter->SetLocatorInfo(info);
        maker.locs.Section(1)->SetAll(info.SectionInfo(1)->All());
    }
    tests::KeyMaker maker;
};

TEST_F(PageKeys, PagesAndRanges) {
    EXPECT_EQ(maker.PageKey(u"23"_s), kNoLabels + u"00223"_s);
    EXPECT_EQ(maker.PageKey(u"23-45"_s), kNoLabels + u"0022300245"_s);
    EXPECT_EQ(maker.PageKey(u"p. 23a"_s), kNoLabels + u"00223p. a"_s);
    EXPECT_EQ(maker.PageKey(u"123456"_s), kNoLabels + u"006123456"_s);
    // Paragraph and document numbers pass five digits and 32 bits.
    const QStringList ascending = {
        u"2"_s,          u"23"_s,         u"23-45"_s,       u"23a"_s,           u"24"_s,
        u"100"_s,        u"99999"_s,      u"123456"_s,      u"123456-123460"_s, u"2147483647"_s,
        u"2147483648"_s, u"9999999999"_s, u"10000000000"_s, u"see Apples"_s};
    for (qsizetype i = 0; i + 1 < ascending.size(); ++i)
        EXPECT_LT(CompareKeys(maker.PageKey(ascending[i]), maker.PageKey(ascending[i + 1])), 0)
            << ascending[i].toStdString();
}

TEST_F(PageKeys, RomanPagesSortByValue) {
    maker.sorter->SetSortRoman(true);
    const QStringList ascending = {u"ii"_s, u"iv"_s, u"ix"_s, u"xii-xv"_s, u"xiv"_s, u"xx"_s};
    for (qsizetype i = 0; i + 1 < ascending.size(); ++i)
        EXPECT_LT(CompareKeys(maker.PageKey(ascending[i]), maker.PageKey(ascending[i + 1])), 0)
            << ascending[i].toStdString();
}

TEST_F(PageKeys, FormatPrioritiesOrderEqualPages) {
    maker.sorter->SetUseLocatorFormatPriority(true);
    maker.sorter->SetFormatPriorities(u"0\t1\t2\t3"_s);
    EXPECT_EQ(maker.PageKey(u"23"_s), kNoLabels + u"00223000"_s);
    EXPECT_EQ(maker.PageKey(u"/b123/b0"_s), kNoLabels + u"002230011"_s);
    EXPECT_EQ(maker.PageKey(u"/b1/i123/i0/b0"_s), kNoLabels + u"0022300110012"_s);
    EXPECT_EQ(maker.PageKey(u"/b123/b0"_s, true), kNoLabels + u"002230011"_s);
    EXPECT_LT(CompareKeys(maker.PageKey(u"23"_s), maker.PageKey(u"/b123/b0"_s)), 0);
    maker.sorter->SetFormatPriorities(u"3\t2\t1\t0"_s);
    EXPECT_LT(CompareKeys(maker.PageKey(u"/b123/b0"_s), maker.PageKey(u"23"_s)), 0);
    // A priority that is no digit string stays as written.
    maker.sorter->SetFormatPriorities(u"-1\t2\t1\t0"_s);
    EXPECT_EQ(maker.PageKey(u"23-45"_s), kNoLabels + u"00223-100245"_s);
    EXPECT_EQ(maker.PageKey(u"p. 23n"_s), kNoLabels + u"00223-1p. n"_s);
}

TEST_F(PageKeys, FormatPrioritiesMustBeFourNumbers) {
    Galley::Sorting& s = *maker.sorter;
    EXPECT_EQ(tests::ErrorOf([&] { s.SetFormatPriorities(u"4\t5"_s); }), platform::errTypeMismatch);
    EXPECT_EQ(s.FormatPriorities(), u"4\t5"_s);
    EXPECT_EQ(tests::ErrorOf([&] { s.SetFormatPriorities(u"1\tx\t2\t3"_s); }),
              platform::errTypeMismatch);
    EXPECT_EQ(tests::ErrorOf([&] { s.SetFormatPriorities(u"1\t2\t3\t99999"_s); }),
              platform::errOverflow);
}

TEST_F(PageKeys, CrossReferencesFollowAllPages) {
    tests::UseWordByWord(*maker.sorter);
    EXPECT_EQ(maker.PageKey(u"see also Jones"_s), u"zzjones"_s);
    EXPECT_EQ(maker.PageKey(u"See /i1Jones/i0"_s), u"zzjones"_s);
    EXPECT_LT(CompareKeys(maker.PageKey(u"99999"_s), maker.PageKey(u"see Aardvark"_s)), 0);
}

// Format priorities keep a locator's codes, never a cross-reference's, whatever the case of its
// words or where its codes stand.
TEST_F(PageKeys, CrossReferencesLoseTheirCodesUnderFormatPriorities) {
    tests::UseWordByWord(*maker.sorter);
    maker.sorter->SetUseLocatorFormatPriority(true);
    maker.sorter->SetFormatPriorities(u"0\t1\t2\t3"_s);
    for (const QString& field :
         {u"See /i1Jones/i0"_s, u"SEE /i1Jones/i0"_s, u"/i1See/i0 Jones"_s, u"see /b1Jones/b0"_s})
        EXPECT_EQ(maker.PageKey(field), u"zzjones"_s) << field.toStdString();
    for (const QString& field : {u"See also /i1Jones/i0"_s, u"SEE ALSO Jones"_s})
        EXPECT_EQ(maker.PageKey(field), u"zzjones"_s) << field.toStdString();
}

TEST_F(PageKeys, CrossReferenceWordListsBeforeAndAfterSettings) {
    // Before any locator settings the word lists are empty.
    EXPECT_EQ(maker.PageKey(u"see under Smith"_s), u"zzunder smith"_s);
    EXPECT_EQ(maker.PageKey(u"see also specific works"_s), u"zzspecific works"_s);
    EXPECT_EQ(maker.sorter->GeneralXrefCount(), 0);
    maker.sorter->SetLocatorInfo(Galley::iLocatorInfo());
    EXPECT_EQ(maker.PageKey(u"see under Smith"_s), u"zzsmith"_s);
    EXPECT_TRUE(maker.PageKey(u"see also specific works"_s).startsWith(u"zzzz"_s));
    EXPECT_TRUE(maker.PageKey(u"see also :individual cases"_s).startsWith(u"zzzz"_s));
    EXPECT_EQ(maker.sorter->GeneralXrefCount(), 2);
    EXPECT_EQ(maker.sorter->GeneralXrefs(1), u"specific"_s);
    EXPECT_EQ(maker.sorter->GeneralXrefs(0), QString());
    EXPECT_EQ(maker.sorter->GeneralXrefs(3), QString());
    Galley::iLocatorInfo last;
    last.SetSortGeneralXRefsLast(false);
    maker.sorter->SetLocatorInfo(last);
    EXPECT_EQ(maker.PageKey(u"see also specific works"_s), u"zzspecific works"_s);
}

TEST_F(PageKeys, LongKeysAreCutToTheColumn) {
    const QString longText = QString(400, u'x');
    EXPECT_EQ(maker.PageKey(u"see "_s + longText).size(), 255);
    EXPECT_EQ(maker.PageKey(u"12"_s + longText).size(), 255);
}

struct LabelCase {
    Galley::SectionDataTypes type;
    QString label;
    QString key;
};

class LabelKeys : public PageKeys, public ::testing::WithParamInterface<LabelCase> {};

TEST_P(LabelKeys, ByDataType) {
    UseLabels(GetParam().type);
    EXPECT_EQ(maker.PageKey(GetParam().label + u":23"_s),
              GetParam().key + QString(8, u' ') + u" 00223"_s)
        << GetParam().label.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Sorting, LabelKeys,
                         ::testing::Values(LabelCase{Galley::dtMonth, u"Jan"_s, u"01"_s},
                                           LabelCase{Galley::dtMonth, u"january"_s, u"01"_s},
                                           LabelCase{Galley::dtMonth, u"Sept"_s, u"00"_s},
                                           LabelCase{Galley::dtDay, u"thursday"_s, u"4"_s},
                                           LabelCase{Galley::dtDay, u"Thu."_s, u"4"_s},
                                           LabelCase{Galley::dtDay, u"someday"_s, u"0"_s},
                                           LabelCase{Galley::dtNumber, u"7"_s, u"0017"_s},
                                           LabelCase{Galley::dtNumber, u"seven"_s, u"000"_s},
                                           LabelCase{Galley::dtNumber, u"2.5"_s, u"0012"_s},
                                           LabelCase{Galley::dtNumber, u"1e999"_s, u"000"_s},
                                           LabelCase{Galley::dtRoman, u"XIV"_s, u"00214"_s},
                                           LabelCase{Galley::dtRoman, u"abc"_s, u"000"_s},
                                           LabelCase{Galley::dtYear, u"1999"_s, u"1999"_s},
                                           LabelCase{Galley::dtYear, u"12345"_s, u"0000"_s},
                                           LabelCase{Galley::dtAlpha, u"/b1Part B/b0"_s,
                                                     u"part b"_s},
                                           LabelCase{Galley::dtMixed, u"Vol 2"_s, u"vol 0012"_s}));

// Number labels past 64 bits (the cursor builds a page key on every locator write) give every
// digit of their value and sort by it.
TEST_F(PageKeys, NumberLabelsOfAnySize) {
    UseLabels(Galley::dtNumber);
    const QString twentyDigits = u"12345678901234567890"_s;
    EXPECT_EQ(maker.PageKey(u"1e19:5"_s),
              u"02010000000000000000000"_s + QString(8, u' ') + u" 0015"_s);
    EXPECT_EQ(maker.PageKey(twentyDigits + u":5"_s),
              u"020"_s + QString::number(twentyDigits.toDouble(), 'f', 0) + QString(8, u' ') +
                  u" 0015"_s);
    EXPECT_TRUE(maker.PageKey(u"1e30:5"_s).startsWith(u"0311"_s));
    EXPECT_EQ(maker.PageKey(u"1e999:5"_s), maker.PageKey(u"x:5"_s));
    const QStringList ascending = {u"7:1"_s,          u"99999:1"_s, u"123456:1"_s,
                                   u"2147483648:1"_s, u"1e19:1"_s,  twentyDigits + u":1"_s,
                                   u"1e30:1"_s};
    for (qsizetype i = 0; i + 1 < ascending.size(); ++i)
        EXPECT_LT(CompareKeys(maker.PageKey(ascending[i]), maker.PageKey(ascending[i + 1])), 0)
            << ascending[i].toStdString();
}

} // namespace
