#include "app/aids/Macros.h"
#include "app/aids/AidObjects.h"
#include "app/aids/IndexAidTables.h"
#include "app/config/ConfigValues.h"
#include "app/config/PreferenceStore.h"
#include "app/data/AppGlobals.h"
#include "app/data/Data_Generic.h"
#include "tests/app/aids/AidFixture.h"
#include "tests/app/data/IndexFixture.h"

#include <QRandomGenerator>

namespace {

using TarnIndex::Macros;

// An index file with the macro table opened on it through the program-wide instance.
class MacrosTest : public tests::IndexFixture {
protected:
    void SetUp() override {
        IndexFixture::SetUp();
        CreateAndOpen();
        ASSERT_TRUE(macros().Initialize(path));
        TarnIndex::ProgramPreferences().Macros.clear();
    }
    void TearDown() override {
        macros().CloseDataSource();
        TarnIndex::ProgramPreferences().Macros.clear();
        IndexFixture::TearDown();
    }
    static Macros& macros() { return TarnIndex::App::MacrosObj(); }

    std::vector<TarnIndex::MacroRecord> Rows() {
        std::vector<TarnIndex::MacroRecord> rows;
        for (bool end = macros().MoveFirst(); !end; end = macros().MoveNext())
            rows.push_back({macros().Macro(), macros().Hint()});
        return rows;
    }
};

TEST_F(MacrosTest, ANewTableHoldsTheShortcutsWithRefreshGridOnR) {
    for (qint16 n = 1; n <= 26; ++n) {
        EXPECT_EQ(macros().LookupMacroFKey(n), "Alt+Shift+" + QString(QChar(u'A' + n - 1)));
        EXPECT_EQ(macros().LookupMacro(n), n == 18 ? "%{F11}" : "") << n;
        EXPECT_EQ(macros().LookupHint(n), n == 18 ? "Refresh Grid" : "") << n;
    }
    // Walking the rows: the 26th MoveNext passes the end.
    EXPECT_FALSE(macros().MoveFirst());
    for (int call = 1; call <= 26; ++call)
        EXPECT_EQ(macros().MoveNext(), call == 26) << call;

    // Opening a file that holds the table keeps its rows and adds none.
    macros().SetMacro(3, "^c");
    macros().CloseDataSource();
    ASSERT_TRUE(macros().Initialize(path));
    EXPECT_EQ(macros().DataSrc()->RecordCount(), 26);
    EXPECT_EQ(macros().LookupMacro(3), "^c");
}

TEST_F(MacrosTest, AnIndexOutOfRangeIsAnsweredWithAMessageAndChangesNothing) {
    for (qint16 index : {0, 27}) {
        prompts.ExpectMessage();
        EXPECT_EQ(macros().LookupMacro(index), "");
        EXPECT_EQ(prompts.Messages().back().prompt,
                  "Macro index is out of bounds. Must be between 1 and 26.");
    }
    prompts.ExpectMessage();
    macros().SetHint(27, "x");
    EXPECT_EQ(prompts.Messages().back().prompt,
              "Hint index is out of bounds. Must be between 1 and 26.");
    prompts.ExpectMessage();
    macros().SetMacro(-1, "x");
    EXPECT_EQ(prompts.Messages().back().prompt,
              "Macro index is out of bounds. Must be between 1 and 26.");
    for (const auto& row : Rows())
        EXPECT_NE(row.Hint, "x");
}

TEST_F(MacrosTest, TextsTheFieldsOrTheListStringCannotHoldAreRefused) {
    // Too long for the field: the wrapper's failure stays pending and the row keeps its text.
    macros().SetMacro(1, QString(256, u'a'));
    EXPECT_EQ(TarnIndex::PendingError().Number, TarnIndex::kComponentErrorBase + 2013);
    macros().SetHint(1, QString(21, u'h'));
    EXPECT_EQ(TarnIndex::PendingError().Number, TarnIndex::kComponentErrorBase + 2013);
    macros().SetMacro(2, QString(255, u'a'));
    macros().SetHint(2, QString(20, u'h'));
    EXPECT_EQ(macros().LookupMacro(1), "");
    EXPECT_EQ(macros().LookupMacro(2), QString(255, u'a'));
    EXPECT_EQ(macros().LookupHint(2), QString(20, u'h'));

    // A tab or a line break would shift every later macro of the list string.
    for (const char* text : {"a\tb", "a\rb", "a\nb"}) {
        prompts.ExpectMessage();
        macros().SetMacro(18, text);
        prompts.ExpectMessage();
        macros().SetHint(18, text);
        EXPECT_EQ(prompts.Messages().back().prompt,
                  "A macro or its hint cannot hold a tab or a line break.");
    }
    EXPECT_EQ(macros().LookupMacro(18), "%{F11}");
    EXPECT_EQ(macros().LookupHint(18), "Refresh Grid");
}

TEST_F(MacrosTest, TheMacroListStringLoadsItsRecordsByPosition) {
    const QString sep = "<:\t:>";
    using Rows26 = std::vector<TarnIndex::MacroRecord>;
    auto rows = [](std::initializer_list<TarnIndex::MacroRecord> first) {
        Rows26 all(first);
        all.resize(26);
        return all;
    };
    QStringList thirty;
    Rows26 firstTwentySix;
    for (int i = 1; i <= 30; ++i) {
        thirty << QString("m%1\th%1").arg(i);
        if (i <= 26) firstTwentySix.push_back({QString("m%1").arg(i), QString("h%1").arg(i)});
    }
    const std::pair<QString, Rows26> cases[] = {
        // An empty setting empties every row, the default of R too.
        {"", rows({})},
        {"a\tA" + sep + "b\tB" + sep + "c\tC", rows({{"a", "A"}, {"b", "B"}, {"c", "C"}})},
        {thirty.join(sep), firstTwentySix},
        // No TAB: all of it is the macro; a second TAB ends the hint.
        {"whole" + sep + "m\th\tlost", rows({{"whole", ""}, {"m", "h"}})},
    };
    for (const auto& [setting, expected] : cases) {
        TarnIndex::ProgramPreferences().Macros = setting;
        TarnIndex::Initializers::LoadMacroList();
        EXPECT_EQ(Rows(), expected) << setting.toStdString();
    }
}

TEST_F(MacrosTest, SavingEmptyRowsGivesTabsAndSeparators) {
    TarnIndex::Initializers::LoadMacroList(); // every row empty
    TarnIndex::Initializers::SaveMacroList();
    const QString saved = TarnIndex::ProgramPreferences().Macros;
    EXPECT_EQ(saved.size(), 151);
    EXPECT_EQ(saved, QStringList(26, "\t").join("<:\t:>"));
}

TEST_F(MacrosTest, TheMacroListStringKeepsAnyTextsThroughSaveAndLoad) {
    // Texts built of the separator's pieces, braces and spaces; the last pair would form the
    // separator with the TAB between macro and hint if it were stored as it stands.
    QRandomGenerator random(37);
    const QStringList pieces{"<:", ":>", "<", ":", ">", "a", " ", "{", "}", "%", u8"é"};
    for (int round = 0; round < 20; ++round) {
        std::vector<TarnIndex::MacroRecord> written;
        for (qint16 n = 1; n <= 26; ++n) {
            auto text = [&](int maxLength) {
                QString t;
                const int count = int(random.bounded(6));
                for (int i = 0; i < count; ++i)
                    t += pieces[int(random.bounded(qsizetype(pieces.size())))];
                return t.left(maxLength);
            };
            TarnIndex::MacroRecord record{text(255), text(20)};
            if (n == 26) record = {"a<:", ":>b"};
            if (n == 25) record = {"<:", ":>"};
            macros().SetMacro(n, record.Macro);
            macros().SetHint(n, record.Hint);
            written.push_back(record);
        }
        TarnIndex::Initializers::SaveMacroList();
        ASSERT_EQ(TarnIndex::SplitMacroList(TarnIndex::ProgramPreferences().Macros).size(), 26);
        for (qint16 n = 1; n <= 26; ++n)
            macros().SetMacro(n, "x");
        TarnIndex::Initializers::LoadMacroList();
        ASSERT_EQ(Rows(), written) << TarnIndex::ProgramPreferences().Macros.toStdString();
    }
}

TEST_F(MacrosTest, TheSqliteProgramReadsTheRowsWritten) {
    TarnIndex::ProgramPreferences().Macros = "^c\tCopy<:\t:>it's\t";
    TarnIndex::Initializers::LoadMacroList();
    std::string expected;
    for (int n = 1; n <= 26; ++n) {
        const QString macro = n == 1 ? "^c" : n == 2 ? "it's" : "";
        const QString hint = n == 1 ? "Copy" : "";
        expected += QString("%1|Alt+Shift+%2|%3|%4\n")
                        .arg(n)
                        .arg(QChar(u'A' + n - 1))
                        .arg(macro, hint)
                        .toStdString();
    }
    EXPECT_EQ(tests::SqliteDump(path, "SELECT ID, FuncKey, Macro, Hint FROM Macros ORDER BY ID"),
              expected);
}

} // namespace
