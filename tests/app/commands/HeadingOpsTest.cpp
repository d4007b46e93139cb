#include "tests/app/commands/CommandFixture.h"

#include "core/text/TarnText.h"

namespace tests {
namespace {

using namespace TarnIndex;

class HeadingOpsTest : public CommandFixture {};

enum class Op { Promote, Demote, Combine, Swap, ShiftLeft, ShiftLeftToMain, ShiftRight };

struct LevelCase {
    Op op;
    int level;
    const char* before;
    const char* after;
    int selStart = -1;
    int selLength = 0;
    const char* editText = "";
};

// Each operation rewrites one record inside one step; Undo and Redo give the record back and
// forth.
TEST_F(HeadingOpsTest, LevelOperationsRewriteTheRecord) {
    const LevelCase cases[] = {
        {Op::Promote, 1, "cats / diseases, treatment", "cats, diseases / treatment"},
        {Op::Promote, 1, "cats / diseases / dogs", "cats, diseases / dogs"},
        {Op::Promote, 1, "cats / , treatment", "cats / treatment"},
        {Op::Promote, 1, "x / a, b, c", "x, a / b, c"},
        {Op::Promote, 2, "x / y / z / w", "x / y, z / w"},
        {Op::Promote, 1, "cats / big diseases now", "cats, diseases / big now", 4, 8,
         "big diseases now"},
        {Op::Promote, 1, "cats / big diseases", "cats, big / diseases", 4, 0, "big diseases"},
        {Op::Demote, 0, "cats, diseases / treatment", "cats / diseases, treatment"},
        {Op::Demote, 1, "x / a, b, c", "x / a, b / c"},
        {Op::Demote, 1, "cats / fish", "cats / <Edit Me> / fish"},
        {Op::Demote, 3, "a / b / c / d", "a / b / c / d"},
        {Op::Demote, 1, "cats / big fish", "cats / big / fish", 4, 0, "big fish"},
        {Op::Combine, 1, "cats / diseases / dogs", "cats diseases / dogs"},
        {Op::Combine, 1, "cats /  / dogs", "cats / dogs"},
        {Op::Combine, 1, "cats / diseases, ", "cats diseases"},
        {Op::Swap, 1, "Dogs / training of", "Training / of dogs"},
        {Op::Swap, 1, "Dogs / for sale", "Sale / dogs for"},
        {Op::Swap, 1, "Smith / Jones and", "Jones / Smith and"},
        {Op::Swap, 1, "a / b / c / d / e", "b / a / c / d"},
        {Op::ShiftLeft, 1, "a / b / c", "b / c"},
        {Op::ShiftLeftToMain, 3, "a / b / c / d", "d"},
        {Op::ShiftLeftToMain, 2, "a / b / of cats / d", "cats / d"},
        {Op::ShiftRight, 1, "a / b", "a / <Edit Me> / b"},
        {Op::ShiftRight, 0, "a / b / c / d", "<Edit Me> / a / b / c"},
    };
    EditFunctions_Grid& grid = gridFunctions();
    for (const LevelCase& c : cases) {
        const qint32 record = Records({QString::fromUtf8(c.before)}).front();
        const QString edit = QString::fromUtf8(c.editText);
        const QString sep = QStringLiteral(", ");
        CheckUndo(*db, QString::fromUtf8(c.before), [&] {
            InStep({record}, [&] {
                switch (c.op) {
                case Op::Promote:
                    grid.Promote(record, c.level, sep, c.selStart, c.selLength, edit);
                    break;
                case Op::Demote:
                    grid.Demote(record, c.level, sep, c.selStart, c.selLength, edit);
                    break;
                case Op::Combine:
                    grid.Combine(record, c.level, c.selStart, c.selLength, edit);
                    break;
                case Op::Swap:
                    grid.Swap(record, c.level);
                    break;
                case Op::ShiftLeft:
                    grid.Shiftleft(record, c.level);
                    break;
                case Op::ShiftLeftToMain:
                    grid.ShiftLeftToMain(record, c.level);
                    break;
                case Op::ShiftRight:
                    grid.ShiftRightx(record, c.level);
                    break;
                }
            });
        });
        EXPECT_EQ(Text(record), QString::fromUtf8(c.after)) << c.before;
    }
}

TEST_F(HeadingOpsTest, AMissingRecordIsReportedAndNothingChanges) {
    Records({"cats / diseases"});
    const QStringList before = All();
    prompts.ExpectMessage();
    gridFunctions().Promote(9999, 1, QStringLiteral(", "), -1, 0, {});
    EXPECT_EQ(All(), before);
    ASSERT_EQ(prompts.Messages().size(), 1u);
    EXPECT_EQ(prompts.Messages()[0].prompt,
              QStringLiteral("Could not find specified record: 9999\r\n\r\nOccurred in:\r\n"
                             "   Module: EditFunctions\r\n   Procedure: Promote"));
    EXPECT_EQ(prompts.Messages()[0].title, QStringLiteral("Notice"));
}

struct SplitCase {
    const char* before;
    int count;
    const char* kept;
    const char* made;
    int selStart = -1;
    int selLength = 0;
    const char* editText = "";
};

TEST_F(HeadingOpsTest, SplitKeepsTheFirstPartAndMakesARecordOfTheRest) {
    const SplitCase cases[] = {
        {"cats / diseases, treatment | 12", 1, "cats / diseases | 12", "cats / treatment | 12"},
        {"cats / diseases, causes, treatment | 12", 2, "cats / diseases | 12",
         "cats / causes, treatment | 12"},
        {"cats / a, b, c / x | 4", 1, "cats / a, b / x | 4", "cats / c / x | 4"},
        {"cats / diseases treatment | 3", 1, "cats / diseases | 3", "cats / treatment | 3", 9, 0,
         "diseases treatment"},
        {"cats / big diseases now | 3", 1, "cats / big now | 3", "cats / diseases | 3", 4, 8,
         "big diseases now"},
        {"cats / a,, , b | 1", 1, "cats / a | 1", "cats / b | 1"},
    };
    EditFunctions_Grid& grid = gridFunctions();
    const QString sep = QStringLiteral(", ");
    for (const SplitCase& c : cases) {
        ProgramPreferences().SplitCount = qint16(c.count);
        const qint32 record = Records({QString::fromUtf8(c.before)}).front();
        const QString edit = QString::fromUtf8(c.editText);
        ASSERT_TRUE(grid.CanSplit(record, 1, sep, c.selStart, c.selLength, edit)) << c.before;
        qint32 made = 0;
        InStep({record}, [&] {
            grid.SplitToBuffer(record, 1, sep, c.selStart, c.selLength, edit);
            made = grid.NewRecordFromSplitToBuffer();
        });
        EXPECT_EQ(Text(record), QString::fromUtf8(c.kept)) << c.before;
        EXPECT_EQ(Text(made), QString::fromUtf8(c.made)) << c.before;
    }
    const qint32 plain = Records({"cats / diseases | 1"}).front();
    EXPECT_FALSE(gridFunctions().CanSplit(plain, 1, sep, -1, 0, {}));
}

TEST_F(HeadingOpsTest, AcronymsSwapInALevelOrACrossReference) {
    struct Case {
        const char* text;
        const char* swapped;
    } const cases[] = {
        {"National Aeronautics (NASA) program", "NASA (National Aeronautics) program"},
        {"National Aeronautics (NASA)", "NASA (National Aeronautics)"},
        {"(NASA)", "(NASA)"},
        {"no acronym", "no acronym"},
        {"open (never closed", "open (never closed"},
    };
    for (const Case& c : cases) {
        QString text = QString::fromUtf8(c.text);
        EXPECT_EQ(functions().SwapAcronym(text), QString::fromUtf8(c.swapped));
        EXPECT_EQ(text, QString::fromUtf8(c.swapped));
    }
    // A bold acronym stays bold in its new place.
    QString bold = QStringLiteral("Space Agency (/b1NASA/b0)");
    functions().SwapAcronym(bold);
    TarnTextbox::TarnText text;
    EXPECT_EQ(text.PlainText(bold), QStringLiteral("NASA (Space Agency)"));
    EXPECT_TRUE(bold.startsWith(QStringLiteral("/b1NASA"))) << bold.toStdString();

    const auto records = Records({"space | See also Space Agency (NASA)", "space | 12 (x)"});
    InStep(records, [&] {
        gridFunctions().SwapAcronym(records[0], -1);
        gridFunctions().SwapAcronym(records[1], -1);
    });
    EXPECT_EQ(Text(records[0]), QStringLiteral("space | see also NASA (Space Agency)"));
    EXPECT_EQ(Text(records[1]), QStringLiteral("space | x (12)"));
}

TEST_F(HeadingOpsTest, ReciprocalCrossReferenceTurnsASeeAlsoAround) {
    const auto records = Records({"Mammals | see also Whales", "Mammals / marine | see also Whales",
                                  "Mammals | see Whales"});
    InStep(records, [&] {
        for (qint32 record : records)
            gridFunctions().CreateReciprocalXref(record);
    });
    EXPECT_EQ(Text(records[0]), QStringLiteral("Whales | see also Mammals"));
    EXPECT_EQ(Text(records[1]), QStringLiteral("Whales / marine | see also Mammals"));
    EXPECT_EQ(Text(records[2]), QStringLiteral("Mammals | see Whales"));
    EXPECT_EQ(prompts.Beeps(), 1);
}

TEST_F(HeadingOpsTest, SmartSwapFollowsItsSwitches) {
    struct Case {
        bool use;
        bool caps;
        const char* upper;
        const char* lower;
        const char* newUpper;
        const char* newLower;
    } const cases[] = {
        {true, true, "Dogs", "training of", "of dogs", "Training"},
        {false, true, "Dogs", "training of", "dogs", "Training of"},
        {false, false, "Dogs", "training of", "Dogs", "training of"},
        {true, false, "Dogs", "of the", "of the Dogs", ""},
        {true, true, "dogs", "in the house", "in the dogs", "house"},
        {true, true, "Smith", "Jones versus", "Smith versus", "Jones"},
    };
    for (const Case& c : cases) {
        CommandOptions().UseSmartSwap = c.use;
        CommandOptions().AdjustCaps = c.caps;
        QString upper;
        QString lower;
        functions().HandleSmartSwap(QString::fromUtf8(c.upper), QString::fromUtf8(c.lower), upper,
                                    lower);
        EXPECT_EQ(upper, QString::fromUtf8(c.newUpper)) << c.lower;
        EXPECT_EQ(lower, QString::fromUtf8(c.newLower)) << c.lower;
    }
    EXPECT_EQ(functions().RemoveSmartSwapText(QStringLiteral("of cats")), QStringLiteral("cats"));
    EXPECT_EQ(functions().RemoveSmartSwapText(QStringLiteral("cats of")), QStringLiteral("cats"));
    EXPECT_EQ(functions().RemoveSmartSwapText(QStringLiteral("cats")), QStringLiteral("cats"));
}

TEST_F(HeadingOpsTest, LevelCheckRefusesWithTheNotice) {
    struct Case {
        qint32 command;
        qint32 level;
        const char* lowest;
        bool goesOn;
        qint32 levelAfter;
        const char* notice;
    } const cases[] = {
        {ecSwap, 0, "", true, 1, nullptr},
        {ecSwap, -1, "", true, 1, nullptr},
        {ecPromote, 0, "", false, 0, "You cannot 'Promote' text in the main heading."},
        {ecPromote, 7, "", false, -1, "You cannot 'Promote' text in the Page Field."},
        {ecDemote, 3, "", false, 3, "You cannot 'Demote' text in the lowest heading level."},
        {ecShiftRight, 1, "", true, 1, nullptr},
        {ecShiftRight, 1, "full", false, 1,
         "Executing this function will cause loss of data. The lowest subheading field is not "
         "empty."},
        {ecToggleSeeSeeAlso, 2, "", true, -1, nullptr},
        {ecSplitToBuffer, -2, "", false, -1, "You cannot 'Split' text in the Page Field."},
    };
    for (const Case& c : cases) {
        qint32 level = c.level;
        if (c.notice) prompts.ExpectMessage();
        const std::size_t shown = prompts.Messages().size();
        EXPECT_EQ(
            EditFunctions_Grid::CheckEditLevel(c.command, level, 12, QString::fromUtf8(c.lowest)),
            c.goesOn);
        EXPECT_EQ(level, c.levelAfter);
        if (c.notice) {
            ASSERT_EQ(prompts.Messages().size(), shown + 1);
            EXPECT_EQ(prompts.Messages().back().prompt, QString::fromUtf8(c.notice));
        }
    }
    qint32 restore = 0;
    qint32 working = 0;
    EditFunctions_Grid::GetRestoreLevel(ecPromote, 2, 0, restore, working);
    EXPECT_EQ(std::pair(restore, working), std::pair(1, 1));
    EditFunctions_Grid::GetRestoreLevel(ecToggleSeeSeeAlso, -1, -1, restore, working);
    EXPECT_EQ(std::pair(restore, working), std::pair(-2, -1));
}

} // namespace
} // namespace tests
