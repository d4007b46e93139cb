// The spell check of the index through the real main window: the word asked about is shown in
// its record in the found-text panel, and a missing dictionary is said before anything is asked.
#include "app/aids/SpellChecking.h"
#include "app/config/ProgramSettings.h"
#include "app/controls/FoundTextCtrl.h"
#include "platform/commandbars/CommandBars.h"
#include "tests/app/main/MainWindowFixture.h"

namespace {

// Answers each word with a change, noting what the found-text panel showed when it was asked.
class Corrector : public TarnIndex::SpellCheckHandler {
public:
    explicit Corrector(TarnIndex::frmMain& window) : m_window(window) {}
    TarnIndex::SpellAnswer Ask(const QString& Text, int Start, int Length,
                               const QStringList&) override {
        asked << Text.mid(Start, Length);
        shown << m_window.picReplace()->FoundText();
        return {TarnIndex::SpellAnswer::Change, replacements.value(asked.size() - 1)};
    }
    QStringList asked, shown, replacements;

private:
    TarnIndex::frmMain& m_window;
};

class SpellCheckWindow : public MainWindowFixture {
protected:
    void TearDown() override {
        TarnIndex::SetSpellCheckHandler(nullptr);
        MainWindowFixture::TearDown();
    }
    void Click(const char* tool) {
        platform::CommandBars& bars = *window->Toolbars();
        ASSERT_TRUE(bars.Click(bars.ToolByName(QLatin1String(tool))));
    }
};

TEST_F(SpellCheckWindow, TheWordAskedAboutIsShownInItsRecordAndCorrected) {
    AddRecords({{"Raptors|Brids of prey", "12"}, {"Sharks", "see Fishs"}});
    Start({path});
    Corrector corrector(*window);
    corrector.replacements = {QStringLiteral("Birds"), QStringLiteral("Fish")};
    TarnIndex::SetSpellCheckHandler(&corrector);
    prompts.ExpectMessage();
    Click("miSpellCheck");
    EXPECT_EQ(corrector.asked, QStringList({QStringLiteral("Brids"), QStringLiteral("Fishs")}));
    ASSERT_EQ(corrector.shown.size(), 2);
    EXPECT_TRUE(corrector.shown[0].contains(QStringLiteral("Brids")))
        << corrector.shown[0].toStdString();
    EXPECT_NE(corrector.shown[0], QStringLiteral("Raptors\tBrids of prey\t"));
    ASSERT_EQ(prompts.Messages().size(), 1u);
    EXPECT_EQ(prompts.Messages()[0].prompt, QStringLiteral("Spell check is complete."));
    EXPECT_TRUE(window->Toolbars()->ToolByName(QStringLiteral("miSpellCheck")).Enabled());
    EXPECT_EQ(StoredRecords(), "1|Raptors/Birds of prey/|12\n2|Sharks/|see Fish\n");
}

// The grid stays on the row it was on while that record is corrected: the pane shows the new text
// all the same, with no move of the person's.
TEST_F(SpellCheckWindow, ThePaneShowsTheCorrectionOfTheRowTheGridStaysOn) {
    AddRecords({{"Raptors|Brids of prey", "12"}});
    Start({path});
    const auto paneShows = [&](const char* text) {
        return QTest::qWaitFor(
            [&] { return PaneLines().join(u'|').contains(QLatin1String(text)); }, 2000);
    };
    ASSERT_TRUE(paneShows("Brids of prey")) << PaneLines().join(u'|').toStdString();
    Corrector corrector(*window);
    corrector.replacements = {QStringLiteral("Birds")};
    TarnIndex::SetSpellCheckHandler(&corrector);
    prompts.ExpectMessage();
    Click("miSpellCheck");
    EXPECT_EQ(StoredRecords(), "1|Raptors/Birds of prey/|12\n");
    EXPECT_TRUE(paneShows("Birds of prey")) << PaneLines().join(u'|').toStdString();
    EXPECT_FALSE(PaneLines().join(u'|').contains(QLatin1String("Brids")));
}

TEST_F(SpellCheckWindow, AMissingMainDictionaryIsSaidBeforeAnyWordIsAsked) {
    AddRecords({{"Brids", "1"}});
    Start({path});
    TarnIndex::ProgramPreferences().MainDictionary = home.File(QStringLiteral("en_XX.dic"));
    Corrector corrector(*window);
    TarnIndex::SetSpellCheckHandler(&corrector);
    prompts.ExpectMessage();
    Click("miSpellCheck");
    EXPECT_TRUE(corrector.asked.isEmpty());
    ASSERT_EQ(prompts.Messages().size(), 1u);
    EXPECT_TRUE(prompts.Messages()[0].prompt.contains(QStringLiteral("en_XX.dic")));
    EXPECT_EQ(StoredRecords(), "1|Brids/|1\n");
}

} // namespace
