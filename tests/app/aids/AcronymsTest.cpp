#include "app/aids/Acronyms.h"
#include "tests/app/aids/AidFixture.h"

namespace {

using TarnIndex::Acronyms;
using TarnIndex::kComponentErrorBase;

class AcronymsTest : public tests::AidTableFixture<Acronyms> {
protected:
    std::string Rows() {
        return Dump(QStringLiteral("SELECT Acronym, Expansion FROM Acronyms ORDER BY ID"));
    }
};

TEST_F(AcronymsTest, AddNewRefusesADuplicateUnlessTheCheckIsSkipped) {
    table.AddNew(QStringLiteral("ABC"), QStringLiteral("Alpha"));
    EXPECT_EQ(PendingNumber(), 0);
    table.AddNew(QStringLiteral("abc"), QStringLiteral("beta"));
    EXPECT_EQ(PendingNumber(), kComponentErrorBase + 1002);
    EXPECT_EQ(TarnIndex::PendingError().Source.toStdString(), "AcronymData");
    EXPECT_EQ(TarnIndex::PendingError().Description.toStdString(),
              "(Acronyms) Requested edit would have resulted in a duplicate Acronym.");
    table.AddNew(QStringLiteral("abc"), QStringLiteral("/b1beta/b0"), true);
    EXPECT_EQ(PendingNumber(), 0);
    table.AddNew({}, QStringLiteral("nothing"));
    EXPECT_EQ(PendingNumber(), 0);
    table.AddNew(QStringLiteral("sevenxx"), QStringLiteral("too long"), true);
    EXPECT_EQ(PendingNumber(), kComponentErrorBase + 1007);
    // The blank row stays, as the expansion was written after the acronym failed.
    EXPECT_EQ(Rows(), "ABC|Alpha\nabc|/b1beta/b0\n|too long\n");
}

TEST_F(AcronymsTest, LookupExpansionComparesExactlyAndTakesTheFirst) {
    table.AddNew(QStringLiteral("abc"), QStringLiteral("first"), true);
    table.AddNew(QStringLiteral("abc"), QStringLiteral("second"), true);
    table.AddNew(QStringLiteral("<new acronym>"), QStringLiteral("never"), true);
    EXPECT_EQ(table.LookupExpansion(QStringLiteral("abc")).toStdString(), "first");
    EXPECT_EQ(table.Acronym().toStdString(), "abc"); // the walk stops on the row found
    EXPECT_EQ(table.LookupExpansion(QStringLiteral("ABC")).toStdString(), "");
    EXPECT_EQ(table.LookupExpansion(QStringLiteral("<new acronym>")).toStdString(), "");
}

TEST_F(AcronymsTest, CompressDeletesIncompleteRows) {
    Execute({QStringLiteral("INSERT INTO Acronyms (Acronym, Expansion) VALUES ('ab', 'x')"),
             QStringLiteral("INSERT INTO Acronyms (Acronym, Expansion) VALUES ('cd', '')"),
             QStringLiteral("INSERT INTO Acronyms (Acronym, Expansion) VALUES ('', 'y')"),
             QStringLiteral("INSERT INTO Acronyms (Acronym) VALUES ('gh')"),
             QStringLiteral("INSERT INTO Acronyms (Acronym, Expansion) VALUES ('ef', 'z')"),
             QStringLiteral("INSERT INTO Acronyms (Expansion) VALUES ('w')")});
    table.CompressAcronyms();
    EXPECT_EQ(PendingNumber(), 0);
    EXPECT_EQ(Rows(), "ab|x\nef|z\n");
}

// The operator is one of a fixed set and the value reaches the query as a value, so neither can
// change what the query does.
TEST_F(AcronymsTest, FindBySortKeyTakesOnlyComparisons) {
    table.AddNew(QStringLiteral("o'b"), QStringLiteral("O'Brien"), true);
    table.AddNew(QStringLiteral("mm"), QStringLiteral("Mm"), true);
    EXPECT_TRUE(table.ACRFindBySortKey(QStringLiteral("="), QStringLiteral("O'B")));
    EXPECT_TRUE(table.ACRFindBySortKey(QStringLiteral(">"), QStringLiteral("m")));
    EXPECT_FALSE(table.ACRFindBySortKey(QStringLiteral("="), QStringLiteral("x' OR 'a'='a")));
    for (const char* op : {"= 'x' OR Acronym <>", "LIKE", "", "; DELETE FROM Acronyms; --"}) {
        SCOPED_TRACE(op);
        try {
            table.ACRFindBySortKey(QString::fromUtf8(op), QStringLiteral("mm"));
            ADD_FAILURE() << "accepted";
        } catch (const platform::Error& e) {
            EXPECT_EQ(e.Number(), platform::errInvalidProcedureCall);
        }
    }
    EXPECT_EQ(Rows(), "o'b|O'Brien\nmm|Mm\n");
}

TEST(AcronymsTable, ACreatedTableFollowsSortedUntilOpenedAgain) {
    tests::TempHome home;
    const QString path = home.File(QStringLiteral("New.tr7"));
    platform::db::DBEngine::CreateDatabase(path)->Close();
    Acronyms table;
    ASSERT_TRUE(table.Initialize(path));
    EXPECT_EQ(table.DataSrc().Index().toStdString(), "Sorted");
    table.AddNew(QStringLiteral("zz"), QStringLiteral("last"), true);
    table.AddNew(QStringLiteral("aa"), QStringLiteral("first"), true);
    EXPECT_EQ(table.LookupExpansion(QStringLiteral("aa")).toStdString(), "first");
    ASSERT_TRUE(table.Initialize(path));
    EXPECT_EQ(table.DataSrc().Index().toStdString(), "Primary");
    table.DataSrc().MoveFirst();
    EXPECT_EQ(table.Acronym().toStdString(), "zz");
    table.CloseDataSource();

    Acronyms missing;
    EXPECT_FALSE(missing.Initialize(home.File(QStringLiteral("None.tr7"))));
    EXPECT_NE(TarnIndex::PendingError().Number, 0);
    // Without a table the field properties raise; nothing is read through a missing cursor.
    try {
        missing.Acronym();
        ADD_FAILURE() << "read";
    } catch (const platform::Error& e) {
        EXPECT_EQ(e.Number(), platform::errObjectNotSet);
    }
}

} // namespace
