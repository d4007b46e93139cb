// The bad cross-reference prompt: its message from Tag, each answer by button, by key (either
// case) and by the close box, and the services entry the grid's row check calls.
#include "app/commands/CommandServices.h"
#include "app/controls/CodedTextBox.h"
#include "app/reports/ui/frmBadCrossRef.h"
#include "platform/system/ModalDialogs.h"
#include "tests/app/reports/ui/ReportsSupport.h"

#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

using TarnIndex::frmBadCrossRef;

namespace {

const QString kMessage = QStringLiteral(
    "The target of the cross-reference: 'see fruit' could not be found in the index. The "
    "expected target was:/nl/nl/b1Main:/b0 fruit/nl");

// Shows the prompt through the services entry and works it with `act`; the answer.
QString AskWith(const std::function<void(frmBadCrossRef&)>& act) {
    QString shownMessage;
    const auto previous = platform::SetDialogHandler([&](QDialog& dialog) {
        auto& prompt = static_cast<frmBadCrossRef&>(dialog);
        EXPECT_EQ(prompt.windowTitle(), QStringLiteral("Bad Cross-Reference"));
        prompt.show();
        // On its first showing the message moves to the box that draws it.
        shownMessage = prompt.lblMessage()->Paragraphs().at(0).Text;
        EXPECT_EQ(prompt.Tag(), QString());
        act(prompt);
        return prompt.result();
    });
    TarnIndex::ConnectBadCrossReferencePrompt(true);
    const QString answer = TarnIndex::Services().AskBadCrossReference(kMessage);
    TarnIndex::ConnectBadCrossReferencePrompt(false);
    platform::SetDialogHandler(previous);
    EXPECT_EQ(shownMessage, kMessage);
    return answer;
}

TEST(BadCrossRefTest, EachWayOfAnsweringGivesItsAnswer) {
    const std::pair<const char*, std::function<void(frmBadCrossRef&)>> cases[] = {
        {"Add", [](frmBadCrossRef& d) { d.cmdAdd()->click(); }},
        {"Fix", [](frmBadCrossRef& d) { d.cmdFix()->click(); }},
        {"Ignore", [](frmBadCrossRef& d) { d.cmdIgnore()->click(); }},
        {"Add", [](frmBadCrossRef& d) { QTest::keyClick(&d, Qt::Key_A, Qt::ShiftModifier); }},
        {"Fix", [](frmBadCrossRef& d) { QTest::keyClick(&d, Qt::Key_F); }},
        {"Ignore", [](frmBadCrossRef& d) { QTest::keyClick(&d, Qt::Key_I); }},
        // The close box leaves the cross-reference as typed.
        {"Ignore", [](frmBadCrossRef& d) { d.close(); }},
    };
    for (const auto& [expected, act] : cases)
        EXPECT_EQ(AskWith(act), QLatin1String(expected));
}

TEST(BadCrossRefTest, OtherKeysDoNotAnswer) {
    const QString answer = AskWith([](frmBadCrossRef& d) {
        QTest::keyClick(&d, Qt::Key_X);
        QTest::keyClick(&d, Qt::Key_Escape);
        EXPECT_TRUE(d.isVisible());
        d.cmdFix()->click();
    });
    EXPECT_EQ(answer, QStringLiteral("Fix"));
}

TEST(BadCrossRefTest, TheEntryIsEmptiedWhenTheMainWindowDisconnects) {
    TarnIndex::ConnectBadCrossReferencePrompt(true);
    EXPECT_TRUE(bool(TarnIndex::Services().AskBadCrossReference));
    TarnIndex::ConnectBadCrossReferencePrompt(false);
    EXPECT_FALSE(bool(TarnIndex::Services().AskBadCrossReference));
}

} // namespace
