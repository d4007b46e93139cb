#include "platform/system/Prompts.h"
#include "tests/support/ScriptedPrompts.h"

#include <gtest/gtest.h>

using namespace platform;

TEST(Prompts, AnsweredFromThePreparedQueue) {
    tests::ScriptedPrompts prompts;
    prompts.ExpectMessage(vbNo);
    prompts.ExpectInput(QStringLiteral("Birds"));
    prompts.ExpectInput(std::nullopt);

    EXPECT_EQ(MsgBox(QStringLiteral("Save changes?"), vbYesNoCancel + vbQuestion), vbNo);
    bool cancelled = true;
    EXPECT_EQ(InputBox(QStringLiteral("Name:"), QStringLiteral("New"), {}, &cancelled),
              QStringLiteral("Birds"));
    EXPECT_FALSE(cancelled);
    EXPECT_EQ(InputBox(QStringLiteral("Name:"), {}, QStringLiteral("x"), &cancelled), QString());
    EXPECT_TRUE(cancelled);
    Beep();

    ASSERT_EQ(prompts.Messages().size(), 1u);
    EXPECT_EQ(prompts.Messages()[0].prompt, QStringLiteral("Save changes?"));
    EXPECT_EQ(prompts.Messages()[0].title, QStringLiteral("Tarn Index"));
    EXPECT_EQ(prompts.Messages()[0].buttons, vbYesNoCancel + vbQuestion);
    EXPECT_EQ(prompts.Inputs()[1].defaultText, QStringLiteral("x"));
    EXPECT_EQ(prompts.Beeps(), 1);
}

TEST(Prompts, DefaultButtonOfEachStyle) {
    struct Case {
        int style;
        int button;
    } cases[] = {
        {vbOKOnly, vbOK},
        {vbYesNo, vbYes},
        {vbYesNo + vbDefaultButton2, vbNo},
        {vbYesNoCancel + vbDefaultButton3, vbCancel},
        {vbAbortRetryIgnore + vbDefaultButton2 + vbCritical, vbRetry},
        {vbOKCancel + vbDefaultButton3, vbOK},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DefaultButton(c.style), c.button) << c.style;
}

TEST(Prompts, WithoutAHandlerTheDefaultsAnswer) {
    const auto strict = SetPromptHandler(nullptr);
    const int answer = MsgBox(QStringLiteral("Replace it?"), vbYesNo + vbDefaultButton2);
    bool cancelled = false;
    const QString text = InputBox(QStringLiteral("Name:"), {}, QStringLiteral("x"), &cancelled);
    const QString file = GetOpenFileName({});
    SetPromptHandler(strict);
    EXPECT_EQ(answer, vbNo);
    EXPECT_EQ(text, QString());
    EXPECT_TRUE(cancelled);
    EXPECT_EQ(file, QString());
}
