// The spelling dictionary against the hunspell program, the user dictionary, the word-by-word
// check of a rich text box and the spell check of every record with undo.
#include "app/aids/SpellChecking.h"
#include "app/aids/SpellCheckRecords.h"
#include "core/text/TarnIndexColors.h"
#include "core/text/TarnIndexFonts.h"
#include "platform/richtext/RichTextBox.h"
#include "platform/runtime/Error.h"
#include "platform/spell/SpellDictionary.h"
#include "tests/app/undo/UndoFixture.h"
#include "tests/support/TempHome.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <deque>
#include <gtest/gtest.h>

namespace {

using platform::SpellDictionary;
using TarnIndex::SpellAnswer;
using TarnIndex::SpellChecking;

const QString kDictionaries = QStringLiteral("/usr/share/hunspell/");

bool skipExternal() {
    return qEnvironmentVariableIntValue("TARN_SKIP_EXTERNAL_CHECKS") == 1;
}

// The words `hunspell -d DICT -l` lists as misspelled, each given on a line of its own.
QStringList hunspellMisspelled(const QString& dictionary, const QStringList& words) {
    QProcess hunspell;
    hunspell.start(QStringLiteral("hunspell"),
                   {QStringLiteral("-d"), kDictionaries + dictionary, QStringLiteral("-i"),
                    QStringLiteral("utf-8"), QStringLiteral("-l")});
    if (!hunspell.waitForStarted()) return {QStringLiteral("<hunspell did not start>")};
    hunspell.write((words.join(u'\n') + u'\n').toUtf8());
    hunspell.closeWriteChannel();
    hunspell.waitForFinished();
    return QString::fromUtf8(hunspell.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
}

TEST(SpellDictionaryTest, AgreesWithTheHunspellProgramOnTheWordTable) {
    if (QStandardPaths::findExecutable(QStringLiteral("hunspell")).isEmpty()) {
        if (skipExternal()) GTEST_SKIP() << "hunspell is not installed";
        FAIL() << "the hunspell program is missing (TARN_SKIP_EXTERNAL_CHECKS=1 skips this)";
    }
    const QStringList words = {
        QStringLiteral("colour"),   QStringLiteral("color"),    QStringLiteral("don't"),
        QStringLiteral("don’t"),    QStringLiteral("O'Brien"),  QStringLiteral("café"),
        QStringLiteral("naïve"),    QStringLiteral("Müller"),   QStringLiteral("Brids"),
        QStringLiteral("organise"), QStringLiteral("organize"),
    };
    for (const char* name : {"en_US", "en_GB"}) {
        SCOPED_TRACE(name);
        const SpellDictionary dictionary(kDictionaries + QLatin1String(name) +
                                         QStringLiteral(".dic"));
        const QStringList misspelled = hunspellMisspelled(QLatin1String(name), words);
        for (const QString& word : words)
            EXPECT_EQ(dictionary.Check(word), !misspelled.contains(word)) << word.toStdString();
    }
    // The two dictionaries differ where they should.
    const SpellDictionary us(kDictionaries + QStringLiteral("en_US.dic"));
    const SpellDictionary gb(kDictionaries + QStringLiteral("en_GB.dic"));
    EXPECT_FALSE(us.Check(QStringLiteral("colour")));
    EXPECT_TRUE(gb.Check(QStringLiteral("colour")));
    EXPECT_TRUE(us.Suggest(QStringLiteral("Brids")).contains(QStringLiteral("Birds")));
}

TEST(SpellDictionaryTest, AMissingMainDictionaryIsAClearError) {
    tests::TempHome home;
    for (const QString& path :
         {home.File(QStringLiteral("none.dic")), kDictionaries + QStringLiteral("en_US")}) {
        try {
            SpellDictionary dictionary(path);
            FAIL() << "no error for " << path.toStdString();
        } catch (const platform::Error& error) {
            EXPECT_EQ(error.Number(), platform::errFileNotFound);
            EXPECT_TRUE(
                error.Description().startsWith(QStringLiteral("The spelling dictionary \"")));
        }
    }
}

TEST(SpellDictionaryTest, UserWordsAreKnownAfterARestart) {
    tests::TempHome home;
    const QString user = home.File(QStringLiteral("UserDictionary.dic"));
    const QString dic = kDictionaries + QStringLiteral("en_US.dic");
    const QString word = QStringLiteral("Ångström");
    {
        SpellDictionary dictionary(dic);
        dictionary.LoadUserDictionary(user); // missing: no words yet
        EXPECT_FALSE(dictionary.Check(word));
        dictionary.AddToUserDictionary(word);
        dictionary.AddToUserDictionary(QStringLiteral("Tarnish"));
        dictionary.AddToUserDictionary(word); // written once
        EXPECT_TRUE(dictionary.Check(word));
    }
    QFile file(user);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("\xc3\x85ngstr\xc3\xb6m\r\nTarnish\r\n"));
    file.close();
    SpellDictionary restarted(dic);
    restarted.LoadUserDictionary(user);
    EXPECT_TRUE(restarted.Check(word));

    // A file from the Windows version, in Windows-1252.
    QFile old(user);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("Br\xfc"
              "cke\r\n");
    old.close();
    SpellDictionary windows(dic);
    EXPECT_FALSE(windows.Check(QStringLiteral("Brücke")));
    windows.LoadUserDictionary(user);
    EXPECT_TRUE(windows.Check(QStringLiteral("Brücke")));
}

TEST(SpellWordsTest, LettersWithInnerApostrophesAndNoDigits) {
    struct Case {
        const char* text;
        std::vector<const char*> words;
    };
    const Case cases[] = {
        {"don't stop", {"don't", "stop"}},
        {"don’t 'quoted' O'Brien's", {"don’t", "quoted", "O'Brien's"}},
        {"café\tnaïve Müller", {"café", "naïve", "Müller"}},
        {"A4 paper 3rd B2B", {"paper"}},
        {"self-made, two-thirds.", {"self", "made", "two", "thirds"}},
        {"", {}},
    };
    for (const Case& c : cases) {
        const QString text = QString::fromUtf8(c.text);
        SCOPED_TRACE(c.text);
        std::vector<std::string> found;
        for (const platform::SpellWord& w : platform::SpellWords(text))
            found.push_back(text.mid(w.Start, w.Length).toStdString());
        EXPECT_EQ(found, std::vector<std::string>(c.words.begin(), c.words.end()));
    }
}

// Answers the check's questions from a list, noting each word asked about.
class ScriptedSpelling : public TarnIndex::SpellCheckHandler {
public:
    SpellAnswer Ask(const QString& Text, int Start, int Length, const QStringList&) override {
        asked << Text.mid(Start, Length);
        if (answers.empty()) {
            ADD_FAILURE() << "no answer for " << Text.mid(Start, Length).toStdString();
            return {SpellAnswer::Cancel, {}};
        }
        SpellAnswer answer = answers.front();
        answers.pop_front();
        return answer;
    }
    std::deque<SpellAnswer> answers;
    QStringList asked;
};

class SpellCheckingTest : public ::testing::Test {
protected:
    SpellDictionary dictionary{kDictionaries + QStringLiteral("en_US.dic")};
    ScriptedSpelling script;
    SpellChecking checker{dictionary, script};
    platform::RichTextBox box;
};

TEST_F(SpellCheckingTest, AnswersChangeTheTextInPlaceAndSetTheFlags) {
    box.SetText(QStringLiteral("Teh cat\tTeh mat\tdogz Teh dogz\t"));
    script.answers = {{SpellAnswer::ChangeAll, QStringLiteral("the")},
                      {SpellAnswer::IgnoreAll, {}}};
    QStringList found;
    QObject::connect(
        &checker, &SpellChecking::WordFound,
        [&](const QString& text, int start, int length) { found << text.mid(start, length); });
    checker.AssignTextBox(&box);
    checker.CheckSpelling();
    // Later "Teh"s are changed by Change All without a question; both "dogz" are ignored.
    EXPECT_EQ(box.Text(), QStringLiteral("the cat\tthe mat\tdogz the dogz\t"));
    EXPECT_EQ(script.asked, QStringList({QStringLiteral("Teh"), QStringLiteral("dogz")}));
    EXPECT_EQ(found, script.asked);
    EXPECT_TRUE(checker.Changed());
    EXPECT_EQ(checker.Action(), SpellChecking::kChecked);

    // The second check starts with Changed reset; Change All and Ignore All still hold.
    box.SetText(QStringLiteral("dogz and cats"));
    checker.CheckSpelling();
    EXPECT_FALSE(checker.Changed());
    box.SetText(QStringLiteral("Teh end"));
    checker.CheckSpelling();
    EXPECT_EQ(box.Text(), QStringLiteral("the end"));

    // ClearAll forgets them: the words are asked about again, and a cancel ends the check.
    checker.ClearAll();
    box.SetText(QStringLiteral("dogz Teh"));
    script.answers = {{SpellAnswer::Ignore, {}}, {SpellAnswer::Cancel, {}}};
    checker.CheckSpelling();
    EXPECT_EQ(checker.Action(), SpellChecking::kCancelled);
    EXPECT_FALSE(checker.Changed());
    EXPECT_EQ(box.Text(), QStringLiteral("dogz Teh"));
}

TEST_F(SpellCheckingTest, EndCodesSetTheActionAsTheCheckerReportsThem) {
    struct Case {
        qint16 code;
        qint16 action;
    };
    const Case cases[] = {{1, 7}, {5, 7}, {6, 0}, {0, 7}, {9, 7}};
    for (const Case& c : cases) {
        checker.CheckSpelling(); // no box: a normal end, action 7
        emit checker.CheckEnded(c.code);
        EXPECT_EQ(checker.Action(), c.action) << c.code;
    }
}

TEST_F(SpellCheckingTest, AddPutsTheWordInTheUserDictionary) {
    tests::TempHome home;
    dictionary.LoadUserDictionary(home.File(QStringLiteral("UserDictionary.dic")));
    box.SetText(QStringLiteral("Zorblatt Zorblatt"));
    script.answers = {{SpellAnswer::Add, {}}};
    checker.AssignTextBox(&box);
    checker.CheckSpelling();
    EXPECT_EQ(script.asked.size(), 1);
    EXPECT_TRUE(dictionary.Check(QStringLiteral("Zorblatt")));
}

// ---- The spell check of every record

class SpellCheckRecordsTest : public tests::UndoFixture {
protected:
    qint16 Run() {
        // The grid, moved to a record, moves the cursor it reads as well.
        return TarnIndex::SpellCheckRecords(*db->GridRS(), checker, box, fonts, colors,
                                            [this](qint32 record) {
                                                shown.push_back(record);
                                                db->GridRS()->MoveLast();
                                            });
    }
    QString EntryOf(qint32 record) {
        auto& rs = *db->PreviewRS();
        qint32 level = 0;
        db->RequeryRecordsets(false, 0, -1, level);
        return rs.FindRecord(record) ? rs.Entry() + u'|' + rs.Page() : QString();
    }

    SpellDictionary dictionary{kDictionaries + QStringLiteral("en_US.dic")};
    ScriptedSpelling script;
    SpellChecking checker{dictionary, script};
    platform::RichTextBox box;
    TarnTextbox::TarnIndexFonts fonts;
    TarnTextbox::TarnIndexColors colors;
    std::vector<qint32> shown;
};

TEST_F(SpellCheckRecordsTest, CorrectionsKeepTabsAndBoldAndOneUndoRevertsTheRun) {
    const auto records = Add({{"birds|nesting|", "12"},
                              {"Raptors|/b1Brids of prey/b0|habbits|", "see also Owls"},
                              {"fish|", "see Sharkz"}});
    qint32 level = 0;
    db->RequeryRecordsets(false, 0, -1, level);
    const QStringList before = State();
    script.answers = {{SpellAnswer::Change, QStringLiteral("Birds")},
                      {SpellAnswer::Change, QStringLiteral("habits")},
                      {SpellAnswer::Change, QStringLiteral("Sharks")}};
    EXPECT_EQ(Run(), SpellChecking::kChecked);
    EXPECT_EQ(script.asked, QStringList({QStringLiteral("Brids"), QStringLiteral("habbits"),
                                         QStringLiteral("Sharkz")}));
    EXPECT_EQ(EntryOf(records[0]), QStringLiteral("birds\tnesting\t|12"));
    EXPECT_EQ(EntryOf(records[1]),
              QStringLiteral("Raptors\t/b1Birds of prey/b0\thabits\t|see also Owls"));
    EXPECT_EQ(EntryOf(records[2]), QStringLiteral("fish\t|see Sharks"));
    EXPECT_EQ(undo().NextUndoActionDescription(), QStringLiteral("Undo Spell Check"));
    undo().Undo_();
    EXPECT_EQ(State(), before);
}

TEST_F(SpellCheckRecordsTest, ACancelStopsAfterTheFieldAndKeepsEarlierCorrections) {
    const auto records = Add({{"Brids|", "1"}, {"Sharkz|", "2"}, {"Wolfz|", "3"}});
    qint32 level = 0;
    db->RequeryRecordsets(false, 0, -1, level);
    script.answers = {{SpellAnswer::Change, QStringLiteral("Birds")}, {SpellAnswer::Cancel, {}}};
    EXPECT_EQ(Run(), SpellChecking::kCancelled);
    EXPECT_EQ(EntryOf(records[0]), QStringLiteral("Birds\t|1"));
    EXPECT_EQ(EntryOf(records[1]), QStringLiteral("Sharkz\t|2"));
    EXPECT_EQ(EntryOf(records[2]), QStringLiteral("Wolfz\t|3"));
}

TEST_F(SpellCheckRecordsTest, ARecordWithNothingCorrectedGetsNoUndoStep) {
    Add({{"birds|nesting|", "12"}, {"Brids|", "see birds"}});
    qint32 level = 0;
    db->RequeryRecordsets(false, 0, -1, level);
    const QStringList before = State();
    const QString caption = undo().NextUndoActionDescription();
    script.answers = {{SpellAnswer::Ignore, {}}};
    EXPECT_EQ(Run(), SpellChecking::kChecked);
    EXPECT_EQ(State(), before);
    EXPECT_EQ(undo().NextUndoActionDescription(), caption);
}

} // namespace
