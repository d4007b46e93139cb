#include "platform/system/ModalDialogs.h"
#include "platform/system/Prompts.h"
#include "tests/support/ScriptedPrompts.h"

#include <QDialog>
#include <QLabel>
#include <QMessageBox>
#include <gtest/gtest.h>

using namespace platform;

// Unattended work gets the most cautious answer each box offers, never a choice that goes on
// with something (Yes, Retry, Ignore); nothing is shown and every prompt is counted.
TEST(UnattendedPrompts, RefuseEveryPromptWithItsMostCautiousAnswer) {
    tests::ScriptedPrompts strict;
    const struct {
        int style;
        int answer;
    } boxes[] = {
        {vbOKOnly + vbExclamation, vbOK},
        {vbOKCancel, vbCancel},
        {vbAbortRetryIgnore + vbDefaultButton3, vbAbort},
        {vbYesNoCancel, vbCancel},
        {vbYesNo + vbQuestion, vbNo},
        {vbRetryCancel, vbCancel},
    };
    UnattendedPrompts unattended;
    for (const auto& box : boxes) {
        SCOPED_TRACE(box.style);
        EXPECT_EQ(MsgBox(QStringLiteral("Repair the index?"), box.style), box.answer);
    }
    bool cancelled = false;
    EXPECT_EQ(InputBox(QStringLiteral("Name:"), {}, QStringLiteral("Birds"), &cancelled),
              QString());
    EXPECT_TRUE(cancelled);
    EXPECT_EQ(GetSaveFileName({}), QString());
    EXPECT_EQ(GetOpenFileName({}), QString());
    EXPECT_FALSE(ChooseColor({}).has_value());
    QDialog dialog;
    EXPECT_EQ(ShowModal(dialog), int(QDialog::Rejected));
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(unattended.Refused(), int(std::size(boxes)) + 5);
    EXPECT_TRUE(strict.Messages().empty());
}

// When the scope ends, the handlers from before answer again.
TEST(UnattendedPrompts, EndingTheScopeRestoresTheHandlers) {
    tests::ScriptedPrompts prompts;
    bool dialogHandled = false;
    const DialogHandler before = SetDialogHandler([&](QDialog&) {
        dialogHandled = true;
        return int(QDialog::Accepted);
    });
    { UnattendedPrompts unattended; }
    prompts.ExpectMessage(vbYes);
    EXPECT_EQ(MsgBox(QStringLiteral("Go on?"), vbYesNo), vbYes);
    QDialog dialog;
    EXPECT_EQ(ShowModal(dialog), int(QDialog::Accepted));
    EXPECT_TRUE(dialogHandled);
    SetDialogHandler(before);
}

// In the mode for tests that drive the program from outside, a modal window, by whichever route
// it opens, ends the program with its status and says what it asked; a window that is not modal
// does not.
TEST(ExitOnAnyModalWindowDeathTest, AModalWindowEndsTheProgramWithItsText) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto messageBox = [] {
        QMessageBox box;
        box.setWindowTitle(QStringLiteral("Resort Required"));
        box.setText(QStringLiteral("Please click OK to continue."));
        box.exec();
    };
    const auto dialog = [] {
        QDialog shown;
        shown.setWindowTitle(QStringLiteral("Tip of the Day"));
        new QLabel(QStringLiteral("Did you know?"), &shown);
        shown.exec();
    };
    const auto trapped = [](const std::function<void()>& show) {
        ExitOnAnyModalWindow();
        QDialog modeless;
        modeless.setWindowTitle(QStringLiteral("Label Selector"));
        modeless.show();
        show();
        std::exit(0);
    };
    EXPECT_EXIT(trapped(messageBox), testing::ExitedWithCode(UnexpectedPromptExitStatus),
                "Unexpected prompt: Resort Required: Please click OK to continue\\.");
    EXPECT_EXIT(trapped(dialog), testing::ExitedWithCode(UnexpectedPromptExitStatus),
                "Unexpected prompt: Tip of the Day: Did you know\\?");
}
