#include "tests/app/commands/CommandFixture.h"

#include "app/commands/CrossReferences.h"

namespace tests {
namespace {

using namespace TarnIndex;

class CrossReferenceTest : public CommandFixture {};

TEST_F(CrossReferenceTest, ConversionCopiesTheTargetUnderTheCrossReferencesHeading) {
    const auto records = Records({"cats | 12", "cats / Siamese | 15", "dogs | see also cats"});
    CheckUndo(*db, "convert",
              [&] { InGroup([&] { functions().ConvertCrossReference(records[2]); }); });
    EXPECT_EQ(All(), (QStringList{"cats | 12", "cats / Siamese | 15", "dogs | 12",
                                  "dogs / Siamese | 15"}));
    EXPECT_EQ(host->marked.size(), 2u);

    const auto more = Records(
        {"birds / Siamese / kittens | 18", "birds / Siamese | 15", "fish | See birds, Siamese"});
    InGroup([&] { functions().ConvertCrossReference(more[2]); });
    const QStringList all = All();
    EXPECT_TRUE(all.contains(QStringLiteral("fish | 15")));
    EXPECT_TRUE(all.contains(QStringLiteral("fish / kittens | 18")));
    EXPECT_EQ(Text(more[2]), QString());
}

// Every copied record must fit the index's levels, the deepest one included; a copy that needs
// exactly one level more than the subheadings is accepted, as on the main-heading path.
TEST_F(CrossReferenceTest, TheDeepestTargetRecordDecidesWhetherTheCopiesFit) {
    const auto records = Records({"cats | 1", "cats / a / b / c | 2", "animals / dogs | see cats",
                                  "rats / Siamese / k / m | 3", "x / y | see rats, Siamese"});
    prompts.ExpectMessage();
    CheckUndo(
        *db, "too deep", [&] { functions().ConvertCrossReference(records[2]); }, false);
    EXPECT_EQ(prompts.Messages().back().prompt, LevelsMessage(5, 3));
    CheckUndo(*db, "fits",
              [&] { InGroup([&] { functions().ConvertCrossReference(records[4]); }); });
    EXPECT_TRUE(All().contains(QStringLiteral("x / y / k / m | 3")));
}

TEST_F(CrossReferenceTest, ConversionRefusalsSayWhy) {
    const auto records =
        Records({"cats / Siamese | 1", "dogs | see cats, Persian", "dogs | 12, see also cats",
                 "dogs | see mice", "dogs | see Cats, Siamese"});
    struct Case {
        int record;
        const char* message;
    } const cases[] = {
        {1, "The target cross-reference was not found."},
        {2, "This function requires a cross-reference in the Page field. None could be found."},
        {3, "The target cross-reference was not found."},
        // The look-up finds cats / Siamese by its keys, but the levels differ in letter case.
        {4, "The target cross-reference was not found."},
    };
    for (const Case& c : cases) {
        prompts.ExpectMessage();
        CheckUndo(
            *db, c.message,
            [&] { functions().ConvertCrossReference(records[std::size_t(c.record)]); }, false);
        EXPECT_EQ(prompts.Messages().back().prompt, QString::fromUtf8(c.message));
    }
    sorting->SetSortByPage(true);
    prompts.ExpectMessage();
    CheckUndo(
        *db, "by page", [&] { functions().ConvertCrossReference(records[1]); }, false);
    EXPECT_TRUE(prompts.Messages().back().prompt.startsWith(
        QStringLiteral("The Convert Cross-references command cannot be used")));
}

TEST_F(CrossReferenceTest, ToggleSwitchesOnlyAnExactLowerCasePrefix) {
    struct Case {
        const char* page;
        const char* toggled;
        int beeps;
    } const cases[] = {
        {"see cats", "see also cats", 0},
        {"see also cats", "see cats", 0},
        {"See also cats", "See also cats", 1},
        {"12, see also cats", "12, see also cats", 1},
    };
    for (const Case& c : cases) {
        const qint32 record =
            Records({QStringLiteral("dogs | ") + QString::fromUtf8(c.page)}).front();
        const int beeps = prompts.Beeps();
        InStep({record}, [&] { functions().ToggleSeeSeeAlso(record); });
        EXPECT_EQ(Text(record), QStringLiteral("dogs | ") + QString::fromUtf8(c.toggled));
        EXPECT_EQ(prompts.Beeps() - beeps, c.beeps) << c.page;
    }
}

TEST_F(CrossReferenceTest, ParsingFindsTheKindAndTheTarget) {
    struct Case {
        const char* text;
        const char* entry;
        qint16 kind;
        const char* target;
    } const cases[] = {
        {"see also cats", "", xrSeeAlso, "cats"},
        {"See Also Cats", "", xrSeeAlso, "Cats"},
        {"see cats; dogs", "", xrSee, "cats; dogs"},
        {"see under pets", "cats\t", xrSeeUnder, "pets, cats"},
        {"see also Under pets", "cats\tSiamese\t", xrSeeAlsoUnder, "pets, cats, Siamese"},
        {"see also specific diseases", "", xrGeneral, ""},
        {"see INDIVIDUAL names", "", xrGeneral, ""},
        {"12, see also cats", "", xrNone, ""},
        {"see", "", xrSee, ""},
    };
    for (const Case& c : cases) {
        qint16 kind = -1;
        EXPECT_EQ(ParseCrossReference(QString::fromUtf8(c.text), kind, QString::fromUtf8(c.entry)),
                  QString::fromUtf8(c.target))
            << c.text;
        EXPECT_EQ(kind, c.kind) << c.text;
    }
}

// Targets are matched as literal text: quotes and the LIKE pattern characters are plain.
TEST_F(CrossReferenceTest, VerificationLooksTheTargetUpLiterally) {
    Records({"cats | 1", "cats / Siamese | 2", "O'Brien | 3", "C# [draft] | 4", "Cats x | 5",
             "axb | 6", "birds / Siamese / kittens | 7"});
    QStringList asked;
    QString answer = QStringLiteral("Fix");
    Services().AskBadCrossReference = [&](const QString& message) {
        asked << message;
        return answer;
    };
    struct Case {
        const char* page;
        qint16 answer;
    } const found[] = {
        {"see also cats", vaNone},
        {"see cats, Siamese", vaNone},
        {"see cats: Siamese", vaNone},
        {"see O'Brien", vaNone},
        {"see C# [draft]", vaNone},
        {"see also specific x", vaNone},
        {"12", vaNone},
        {"see C* x", vaFix},
        {"see a_b", vaFix},
        {"see CATS", vaFix},
        {"see birds, Siamese", vaFix},
    };
    for (const Case& c : found) {
        QStringList targets;
        EXPECT_EQ(VerifyCrossReference(QString::fromUtf8(c.page), targets, {}), c.answer) << c.page;
    }
    EXPECT_EQ(asked.size(), 4);
    EXPECT_EQ(asked.back(), QStringLiteral("The target of the cross-reference: 'see birds, "
                                           "Siamese' could not be found in the index. The "
                                           "expected target was:/nl/nl/b1Main:/b0 birds/nl/b1Sub1:"
                                           "/b0 Siamese/nl"));
    QStringList targets;
    for (const auto& [text, value] :
         {std::pair{"Add", vaAdd}, {"Ignore", vaIgnore}, {"", vaNone}}) {
        answer = QString::fromUtf8(text);
        EXPECT_EQ(VerifyCrossReference(QStringLiteral("see mice"), targets, {}), value);
    }
    // A check started while one runs answers at once.
    Services().AskBadCrossReference = [&](const QString&) {
        QStringList inner;
        EXPECT_EQ(VerifyCrossReference(QStringLiteral("see rats"), inner, {}), vaNone);
        return QStringLiteral("Ignore");
    };
    EXPECT_EQ(VerifyCrossReference(QStringLiteral("see mice"), targets, {}), vaIgnore);
    RecordList numbers;
    EXPECT_FALSE(FindTargetRecords(QStringLiteral("C*"), numbers));
    EXPECT_TRUE(FindTargetRecords(QStringLiteral("cats\t"), numbers));
    EXPECT_EQ(numbers.size(), 3u);
}

TEST_F(CrossReferenceTest, AFilteredOutTargetIsNotFound) {
    Records({"cats | 1"});
    db->SetUserInitials(QStringLiteral("XYZ"));
    Records({"dogs | 2"});
    db->Filter().SetFilterOnCreator(true);
    db->Filter().SetCreatorInitials(QStringLiteral("XYZ"));
    Services().AskBadCrossReference = [](const QString&) { return QStringLiteral("Ignore"); };
    QStringList targets;
    EXPECT_EQ(VerifyCrossReference(QStringLiteral("see dogs"), targets, {}), vaNone);
    EXPECT_EQ(VerifyCrossReference(QStringLiteral("see cats"), targets, {}), vaIgnore);
}

} // namespace
} // namespace tests
