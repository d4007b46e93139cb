#include "app/search/ReplaceText.h"

#include "controls/findreplace/model/iReplaceData.h"
#include "core/text/cReplaceData.h"
#include "core/text/iStyle.h"

#include <gtest/gtest.h>

using namespace TarnIndex;
using namespace TarnFindReplace;

namespace {

TEST(ReplaceText, FillsGroupTokensInOnePass) {
    const auto groups = [](int n) {
        return n == 1 ? QStringLiteral("{0}") : n == 2 ? QStringLiteral("{1}") : QString();
    };
    // A group whose text is itself a token is inserted as it stands.
    EXPECT_EQ(FillPatternGroups(QStringLiteral("<{1}|{2}|{0}|{x}|{12}>"), groups,
                                QStringLiteral("field {1}")),
              QStringLiteral("<{0}|{1}|field {1}|{x}|{12}>"));
    EXPECT_EQ(FillPatternGroups(QStringLiteral("{9}{"), groups, QString()), QStringLiteral("{"));
}

TEST(ReplaceText, MaintainsTheCaseOfTheHit) {
    const struct {
        const char* replacement;
        const char* found;
        const char* result;
    } cases[] = {
        {"gull", "Tern", "Gull"}, {"gull", "TERN", "GULL"},         {"gull", "tern", "gull"},
        {"Gull", "tern", "Gull"}, {"gULL", "TERN", "gULL"},         {"gull", "9th", "gull"},
        {"gull", "T", "Gull"},    {"gull", "\xC3\x89tude", "gull"}, {"", "Tern", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(MaintainCase(QString::fromUtf8(c.replacement), QString::fromUtf8(c.found)),
                  QString::fromUtf8(c.result))
            << c.replacement << " for " << c.found;
    }
}

TEST(ReplaceText, KeepsTheFoundStyleWhereTheLineKeepsIt) {
    TarnTextbox::iStyle found;
    found.SetBold(true);
    found.SetItalic(true);
    found.SetFontID(2);
    found.SetColorID(3);
    iReplaceData keep;
    EXPECT_EQ(ApplyFoundStyle(QStringLiteral("x"), found, keep),
              QStringLiteral("/y3/f2/i1/b1x/b0/i0/f0/y0"));

    iReplaceData change;
    change.SetBold(true);
    change.SetFontChoice(rfcAltFont2);
    change.SetSpecial(rsaHidden);
    EXPECT_EQ(ApplyFoundStyle(QStringLiteral("x"), found, change), QStringLiteral("x"));

    TarnTextbox::cReplaceData data;
    FillReplaceStyleData(data, change);
    EXPECT_FALSE(data.DontChangeStyle);
    EXPECT_FALSE(data.DontChangeFont);
    EXPECT_FALSE(data.DontChangeColor);
    EXPECT_TRUE(data.Bold);
    EXPECT_EQ(data.FontID, 2);
    EXPECT_EQ(data.ColorID, 2);
    FillReplaceStyleData(data, keep);
    EXPECT_TRUE(data.DontChangeStyle && data.DontChangeFont && data.DontChangeColor);
}

} // namespace
