#include "core/text/CodeSet.h"
#include "core/text/EscapedCodes.h"
#include "core/text/StyleDecoder.h"

#include <gtest/gtest.h>

#include "TextTestSupport.h"

using namespace TarnTextbox;

namespace {

struct CodeCase {
    const char* text;
    bool all, formatting, color, font, on, off;
};

class IsTarnCodeTest : public testing::TestWithParam<CodeCase> {};

TEST_P(IsTarnCodeTest, FamiliesByFlags) {
    const CodeCase& c = GetParam();
    const QString text = QString::fromUtf8(c.text);
    EXPECT_EQ(StyleDecoder::IsTarnCode(text, sfAll), c.all);
    EXPECT_EQ(StyleDecoder::IsTarnCode(text, sfFormatting), c.formatting);
    EXPECT_EQ(StyleDecoder::IsTarnCode(text, sfColor), c.color);
    EXPECT_EQ(StyleDecoder::IsTarnCode(text, sfFont), c.font);
    EXPECT_EQ(StyleDecoder::IsTarnCode(text, sfOnCode), c.on);
    EXPECT_EQ(StyleDecoder::IsTarnCode(text, sfOffCode), c.off);
    EXPECT_EQ(StyleDecoder::IsTarnCode(text, eStyleFlags(9)), text == u"/nl");
}

//                    text     all    format color  font   on     off
INSTANTIATE_TEST_SUITE_P(Codes, IsTarnCodeTest,
                         testing::Values(CodeCase{"/nl", true, true, true, true, true, true},
                                         CodeCase{"/b1", true, true, false, false, true, false},
                                         CodeCase{"/b0", true, true, false, false, false, true},
                                         CodeCase{"/c1", true, false, false, false, false, false},
                                         CodeCase{"/f0", true, true, false, true, false, true},
                                         CodeCase{"/f7", true, true, false, true, true, false},
                                         CodeCase{"/y9", true, true, true, false, true, false},
                                         CodeCase{"/t1", true, true, false, false, true, false},
                                         CodeCase{"/b9", false, false, false, false, false, false},
                                         CodeCase{"/b2", false, false, false, false, false, false},
                                         CodeCase{"/x9", false, false, false, false, false, false},
                                         CodeCase{"/B1", false, false, false, false, false, false},
                                         CodeCase{"/z1", false, false, false, false, false, false},
                                         CodeCase{"/b", false, false, false, false, false, false},
                                         CodeCase{"/", false, false, false, false, false, false},
                                         CodeCase{"b1", false, false, false, false, false, false},
                                         CodeCase{"/b 1", true, true, false, false, true, false}));

struct EscapeCase {
    const char* text;
    const char* held;
    const char* marked; // each escaped code as its "~" alone, as a locator's page key reads it
};

class EscapeTest : public testing::TestWithParam<EscapeCase> {};

TEST_P(EscapeTest, ProtectAndRestore) {
    const QString text = QString::fromUtf8(GetParam().text);
    const QString held = QString::fromUtf8(GetParam().held);
    EXPECT_EQ(ProtectEscapes(text), held);
    EXPECT_EQ(RestoreEscapes(held), text);
    EXPECT_EQ(EscapedCodesAsMarks(text), QString::fromUtf8(GetParam().marked));
}

INSTANTIATE_TEST_SUITE_P(
    Escapes, EscapeTest,
    testing::Values(EscapeCase{"a~/b1b", "a<b1]b", "a~b"},
                    EscapeCase{"~/f7~/y0~/t1~/k0", "<f7]<y0]<t1]<k0]", "~~~~"},
                    EscapeCase{"~/c1x", "~/c1x", "~/c1x"}, // small capitals cannot be escaped
                    EscapeCase{"~/nl~/b2~/B1", "~/nl~/b2~/B1", "~/nl~/b2~/B1"},
                    EscapeCase{"~~/i0/", "~<i0]/", "~~/"}, EscapeCase{"~/", "~/", "~/"},
                    EscapeCase{"~/b", "~/b", "~/b"}, EscapeCase{"plain", "plain", "plain"}));

TEST(EscapeTest, TypedPlaceholderComesBackEscaped) {
    EXPECT_EQ(RestoreEscapes(QStringLiteral("a<i0]b<c1]")), QStringLiteral("a~/i0b<c1]"));
}

TEST(SeparatorTest, CaselessCharactersExceptDigitsSeparate) {
    for (QChar c : QStringLiteral(" ,.;/-()\"'\u2014~\t"))
        EXPECT_TRUE(IsSeparator(c)) << int(c.unicode());
    for (QChar c : QStringLiteral("aZ\u00e9\u03a90129"))
        EXPECT_FALSE(IsSeparator(c)) << int(c.unicode());
    EXPECT_FALSE(IsSeparatorText(u",,"));
    EXPECT_FALSE(IsSeparatorText(u""));
}

} // namespace
