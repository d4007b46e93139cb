// Stepping and replacing page numbers of a locator field.
#include "app/commands/PageStepping.h"
#include "core/format/Sorting.h"
#include "core/format/cLocators.h"
#include "tests/support/WordProcessor.h"

#include <QFile>
#include <QProcess>
#include <gtest/gtest.h>
#include <memory>

using namespace Qt::Literals::StringLiterals;
using TarnIndex::StepLocator;

namespace {

class PageStepping : public ::testing::Test {
protected:
    void SetUp() override { locators.SetSorting(std::make_shared<Galley::Sorting>()); }
    Galley::cLocators locators;
};

TEST_F(PageStepping, StepsSinglePagesAndRangesByCode) {
    struct Case {
        const char* page;
        qint32 code;
        const char* expected;
    };
    const Case cases[] = {
        {"12", 0, "13"},       {"12", 1, "11"},       {"12", 2, "12-13"},    {"12", 3, "11-12"},
        {"12-15", 0, "13-15"}, {"12-15", 1, "11-15"}, {"12-15", 2, "12-16"}, {"12-15", 3, "12-14"},
        {"12-13", 0, "13"},    {"12-13", 3, "12"},    {"1", 1, "1"},         {"1", 3, "1"},
        {"0", 0, "0"},         {"12", 7, "12"},       {"12", -1, "12"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(StepLocator(c.code, QString::fromLatin1(c.page), locators),
                  QString::fromLatin1(c.expected))
            << c.page << " code " << c.code;
}

TEST_F(PageStepping, RomanLocatorsStepInRomanNumerals) {
    EXPECT_EQ(StepLocator(0, u"xii"_s, locators), u"xiii"_s);
    EXPECT_EQ(StepLocator(1, u"xii"_s, locators), u"xi"_s);
    EXPECT_EQ(StepLocator(2, u"xii"_s, locators), u"xii-xiii"_s);
    EXPECT_EQ(StepLocator(3, u"xii-xiii"_s, locators), u"xii"_s);
    EXPECT_EQ(StepLocator(0, u"xii-xiii"_s, locators), u"xiii"_s);
    EXPECT_EQ(StepLocator(1, u"i"_s, locators), u"i"_s);
}

TEST_F(PageStepping, CodesAffixesAndCrossReferencesSurvive) {
    // Only the first run's text is replaced, so a bold number stays bold.
    EXPECT_EQ(StepLocator(0, u"/b112/b0"_s, locators), u"/b113/b0"_s);
    EXPECT_EQ(StepLocator(0, u"12n"_s, locators), u"13n"_s);
    EXPECT_EQ(StepLocator(2, u"12n"_s, locators), u"12n-13"_s);
    // Clearing page 2 takes its prefix and suffix with it.
    EXPECT_EQ(StepLocator(3, u"12-13n"_s, locators), u"12"_s);
    EXPECT_EQ(StepLocator(0, u"see also Birds"_s, locators), u"see also Birds"_s);
    EXPECT_EQ(StepLocator(0, u"see Birds"_s, locators), u"see Birds"_s);
    EXPECT_EQ(StepLocator(0, QString(), locators), QString());
}

TEST_F(PageStepping, TheLocatorObjectKeepsItsDash) {
    locators.SetDash(u"\u2013"_s);
    for (const QString& page : {u"12-15"_s, u"see Birds"_s, QString(), u"xii"_s}) {
        StepLocator(2, page, locators);
        EXPECT_EQ(locators.Dash(), u"\u2013"_s) << page.toStdString();
    }
}

// A field with no number to write into (a prefix that is no roman numeral) has no run for the
// new second page: the step changes nothing instead of failing.
TEST_F(PageStepping, APrefixOnlyLocatorIsNotStepped) {
    for (qint32 code = 0; code <= 3; ++code)
        EXPECT_EQ(StepLocator(code, u"Intro"_s, locators), u"Intro"_s) << code;
}

// The roman numerals the stepping writes agree with an independent implementation.
TEST_F(PageStepping, RomanSteppingAgreesWithPythonRoman) {
    const QString python =
        QFile::exists(u"/usr/bin/python3"_s) ? u"/usr/bin/python3"_s : u"python3"_s;
    QProcess child;
    child.start(python, {u"-c"_s, u"import roman\nfor n in range(1, 4000): "
                                  "print(roman.toRoman(n).lower())"_s});
    const bool ran = child.waitForFinished(60000) && child.exitCode() == 0;
    if (!ran) {
        if (tests::ExternalChecksMaySkip()) GTEST_SKIP() << "python3-roman is not installed";
        FAIL() << "python3 with the roman module (python3-roman) is needed for this check, or set "
                  "TARN_SKIP_EXTERNAL_CHECKS=1";
    }
    const QStringList numerals =
        QString::fromLatin1(child.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
    ASSERT_EQ(numerals.size(), 3999);
    for (int n = 1; n < numerals.size(); ++n) {
        ASSERT_EQ(StepLocator(0, numerals.at(n - 1), locators), numerals.at(n)) << n;
        ASSERT_EQ(StepLocator(1, numerals.at(n), locators), numerals.at(n - 1)) << n;
    }
}

TEST_F(PageStepping, ReplacingThePageNumberKeepsLabelsAndAffixes) {
    locators.Section(1)->SetEnabled(true);
    locators.Section(1)->SetInputDelim(u":"_s);
    locators.Section(1)->SetOutputDelim(u":"_s);
    struct Case {
        QString newPage, oldPage, expected;
    };
    const Case cases[] = {
        {u"7"_s, u"12-15"_s, u"7"_s},       {u"7"_s, u"12n"_s, u"7n"_s},
        {u"7"_s, u"iv:12-15"_s, u"iv:7"_s}, {u"7a"_s, u"iv:12"_s, u"7a"_s},
        {u"ix"_s, u"12"_s, u"ix"_s},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TarnIndex::ReplacePageNumber(c.newPage, c.oldPage, locators), c.expected)
            << c.newPage.toStdString() << " on " << c.oldPage.toStdString();
}

} // namespace
