#include "app/aids/AutoComplete.h"
#include "controls/textbox/TarnTextbox.h"
#include "controls/textbox/TarnTextboxHost.h"
#include "platform/richtext/RichTextBox.h"
#include "platform/runtime/Strings.h"
#include "tests/app/aids/AidFixture.h"

#include <QRandomGenerator>
#include <QTest>
#include <algorithm>
#include <memory>

namespace {

using TarnIndex::AutoComplete;

class CompletionTest : public tests::AutoCompleteFixture {
protected:
    void Row(const QString& text, qint32 frequency, double lastUse = 1000) {
        list.AddWithoutCheck(text, frequency, lastUse);
    }
    std::string Proposal(const char* typed) {
        return list.LookupCompletion(QString::fromUtf8(typed)).toStdString();
    }
};

// Random lists and random typed parts, the pattern characters of the database's LIKE among them,
// against every row looked at in turn: the most frequent, then the latest, then the first added
// of the rows whose text begins with the typed part (letter case as IgnoreCase says).
TEST_F(CompletionTest, ProposalIsTheBestRowBeginningWithTheTypedPart) {
    QRandomGenerator random(37);
    const QString alphabet = QStringLiteral("aAbB[']*?#1 ");
    const auto randomText = [&](int maxLength) {
        QString text;
        const int length = 1 + random.bounded(maxLength);
        for (int i = 0; i < length; ++i)
            text += alphabet[random.bounded(int(alphabet.size()))];
        return text;
    };
    struct Stored {
        QString text;
        qint32 frequency;
        double lastUse;
    };
    std::vector<Stored> rows;
    while (rows.size() < 300) {
        const QString text = platform::Trim(randomText(6));
        if (text.isEmpty()) continue;
        rows.push_back({text, qint32(1 + random.bounded(3)), double(1 + random.bounded(3))});
        Row(text, rows.back().frequency, rows.back().lastUse);
    }
    // Uses recorded after the list was read reach it as changed and new rows.
    list.LookupCompletion(QStringLiteral("a"));
    for (int i = 0; i < 60; ++i) {
        const QString text = i % 3 ? rows[random.bounded(int(rows.size()))].text
                                   : platform::Trim(randomText(6)) + u'#';
        list.Add(text);
        const auto same = std::find_if(rows.begin(), rows.end(),
                                       [&](const Stored& row) { return row.text == text; });
        if (same == rows.end())
            rows.push_back({text, 1, Now()});
        else
            *same = {text, same->frequency + 1, Now()};
    }
    for (bool ignoreCase : {false, true}) {
        list.SetIgnoreCase(ignoreCase);
        const auto cs = ignoreCase ? Qt::CaseInsensitive : Qt::CaseSensitive;
        for (int i = 0; i < 500; ++i) {
            const QString typed = randomText(4);
            const Stored* best = nullptr;
            for (const Stored& row : rows) {
                if (!row.text.startsWith(typed, cs)) continue;
                if (!best || row.frequency > best->frequency ||
                    (row.frequency == best->frequency && row.lastUse > best->lastUse))
                    best = &row;
            }
            SCOPED_TRACE(typed.toStdString() + (ignoreCase ? " ignoring case" : ""));
            EXPECT_EQ(list.LookupCompletion(typed).toStdString(),
                      best ? best->text.toStdString() : "");
        }
    }
}

TEST_F(CompletionTest, PatternCharactersAreLiteral) {
    Row(QStringLiteral("Room 101"), 9);
    Row(QStringLiteral("Room #5"), 1);
    Row(QStringLiteral("O'Brien [ed.]"), 1);
    Row(QStringLiteral("Why?"), 1);
    for (bool ignoreCase : {false, true}) {
        list.SetIgnoreCase(ignoreCase);
        EXPECT_EQ(Proposal("Room #"), "Room #5");
        EXPECT_EQ(Proposal("Room *"), "");
        EXPECT_EQ(Proposal("Room ?0"), "");
        EXPECT_EQ(Proposal("O'Brien ["), "O'Brien [ed.]");
        EXPECT_EQ(Proposal("Wh?"), "");
    }
}

TEST_F(CompletionTest, TheListFollowsChangesToTheTable) {
    Row(QStringLiteral("Smith"), 1);
    EXPECT_EQ(Proposal("Sm"), "Smith");
    list.Add(QStringLiteral("Smythe"));
    list.Add(QStringLiteral("Smythe"));
    EXPECT_EQ(Proposal("Sm"), "Smythe");
    Execute({QStringLiteral("DELETE FROM AutoComplete WHERE [Text] = 'Smythe'")});
    EXPECT_EQ(Proposal("Sm"), "Smith");
}

TEST_F(CompletionTest, StripTrailingParensKeepsATypedParenthesis) {
    const QString proposal = QStringLiteral("Smith /i1(John)/i0");
    EXPECT_EQ(list.StripTrailingParens(proposal, 3).toStdString(), "Smith");
    EXPECT_EQ(list.StripTrailingParens(proposal, 8).toStdString(), "Smith /i1(John)/i0");
    EXPECT_EQ(list.StripTrailingParens(QStringLiteral("Smith (John) Jr"), 3).toStdString(),
              "Smith (John) Jr");
}

// The box of a grid cell with the host's key handling: every key goes to the list, KeyUp with
// the page-field flag set while the page field is being completed.
class TypingTest : public CompletionTest, public TarnTextbox::TarnTextboxHost {
protected:
    void SetUp() override {
        CompletionTest::SetUp();
        box = std::make_unique<TarnTextbox::TarnTextbox>();
        box->InitProperties();
        box->resize(300, 24);
        box->show();
        box->SetHost(this);
    }
    void TearDown() override {
        box.reset();
        CompletionTest::TearDown();
    }
    void KeyDown(int& KeyCode, int& Shift) override { list.KeyDown(*box, KeyCode, Shift); }
    void KeyPress(int& KeyAscii) override { list.KeyPress(KeyAscii); }
    void KeyUp(int&, int&) override {
        list.SetLocator(pageField);
        list.KeyUp(*box);
        list.SetLocator(false);
    }

    // Starts editing a cell that holds `coded`, caret at the end.
    void Edit(const QString& coded) {
        box->SetTextTarn(coded);
        box->SetSelStart(int(box->Text().size()));
        list.Enable();
    }
    void Type(const QString& text) { QTest::keyClicks(&box->CurrentRichTextBox(), text); }
    void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(&box->CurrentRichTextBox(), key, modifiers);
    }
    // The box's coded text with its selection in brackets.
    std::string Shown() {
        const QString text = box->Text();
        const int start = box->SelStart();
        return (text.left(start) + u'[' + text.mid(start, box->SelLength()) + u']' +
                text.mid(start + box->SelLength()))
            .toStdString();
    }

    std::unique_ptr<TarnTextbox::TarnTextbox> box;
    bool pageField = false;
};

TEST_F(TypingTest, HeadingsCompleteFromTheBestRow) {
    Row(QStringLiteral("Smith"), 5, 1000);
    Row(QStringLiteral("Smythe"), 9, 900);
    Row(QStringLiteral("Jones"), 2, 900);
    Row(QStringLiteral("Jonson"), 2, 1000);
    Edit({});
    Type(QStringLiteral("Sm"));
    EXPECT_EQ(Shown(), "Sm[ythe]");
    Type(QStringLiteral("i"));
    EXPECT_EQ(Shown(), "Smi[th]");
    Edit({});
    Type(QStringLiteral("Jo"));
    EXPECT_EQ(Shown(), "Jo[nson]"); // equal frequencies: the latest
}

TEST_F(TypingTest, LetterCaseAsIgnoreCaseSays) {
    Row(QStringLiteral("Smith"), 1);
    Edit({});
    Type(QStringLiteral("sm"));
    EXPECT_EQ(Shown(), "sm[]");
    list.SetIgnoreCase(true);
    Edit({});
    Type(QStringLiteral("sm"));
    EXPECT_EQ(Shown(), "Sm[ith]");
    EXPECT_EQ(box->TextTarn().toStdString(), "Smith");
}

TEST_F(TypingTest, PageFieldCompletesTheLastTarget) {
    Row(QStringLiteral("Smith (John)"), 1);
    Row(QStringLiteral("12, 14"), 1);
    pageField = true;
    Edit(QStringLiteral("/i1see also/i0 Jones; "));
    Type(QStringLiteral("Sm"));
    EXPECT_EQ(Shown(), "see also Jones; Sm[ith (John)]");
    EXPECT_EQ(box->TextTarn().toStdString(), "/i1see also/i0 Jones; Smith (John)");
    Edit({});
    Type(QStringLiteral("12"));
    EXPECT_EQ(Shown(), "12[]");

    list.SetRemoveTrailingParens(true);
    for (const char* lead : {"see ", "see also "}) {
        SCOPED_TRACE(lead);
        Edit(QString::fromLatin1(lead));
        Type(QStringLiteral("Smi"));
        EXPECT_EQ(Shown(), std::string(lead) + "Smi[th]");
        Edit(QString::fromLatin1(lead));
        Type(QStringLiteral("Smith (J"));
        EXPECT_EQ(Shown(), std::string(lead) + "Smith (J[ohn)]");
    }
    pageField = false;
    Edit({});
    Type(QStringLiteral("Smi"));
    EXPECT_EQ(Shown(), "Smi[th (John)]");
}

TEST_F(TypingTest, CtrlBStopsCompletionUntilTheBoxIsEmptiedOrEditingStarts) {
    Row(QStringLiteral("Smith"), 1);
    Edit({});
    Press(Qt::Key_B, Qt::ControlModifier);
    Type(QStringLiteral("Sm"));
    EXPECT_EQ(box->Text().toStdString(), "Sm");
    Press(Qt::Key_Backspace);
    Press(Qt::Key_Backspace);
    Press(Qt::Key_Backspace); // the box is empty: completion is back
    Type(QStringLiteral("Sm"));
    EXPECT_EQ(Shown(), "Sm[ith]");

    Edit({});
    Type(QStringLiteral(" Sm")); // an entry that begins with a space
    EXPECT_EQ(box->Text().toStdString(), " Sm");
    Edit({});
    Type(QStringLiteral("Sm"));
    EXPECT_EQ(Shown(), "Sm[ith]");
}

TEST_F(TypingTest, NothingIsProposedWithTheCaretInsideTheText) {
    Row(QStringLiteral("Smith"), 1);
    Edit(QStringLiteral("Sx"));
    box->SetSelStart(1);
    Type(QStringLiteral("m"));
    EXPECT_EQ(box->Text().toStdString(), "Smx");
}

} // namespace
