#include "UndoFixture.h"

#include <random>

using namespace TarnIndex;

namespace {

// A random walk over a small index: commands that add, edit and delete records, alone or in
// groups, mixed with Undo and Redo. The model is the list of the index's states after each
// command that is in effect; after every move the index must equal the model's current state,
// and undoing everything must give the start, redoing everything the end.
class RandomWalk : public tests::UndoFixture {
protected:
    std::vector<qint32> Numbers() {
        std::vector<qint32> numbers;
        auto rs = db->Database()->OpenRecordset(QStringLiteral("SELECT [Record] FROM [Index_70]"));
        for (; !rs->EOF_(); rs->MoveNext())
            numbers.push_back(rs->FieldValue(0).toInt());
        return numbers;
    }
    QString Text() {
        static const char* const words[] = {"Birds", "gulls", "Terns",
                                            "ánade", "Zebra", "<b>Owls</b>",
                                            "fish",  "1812",  "see also Ducks"};
        return QString::fromUtf8(words[random() % std::size(words)]);
    }
    std::vector<qint32> Pick(int most) {
        std::vector<qint32> numbers = Numbers();
        std::shuffle(numbers.begin(), numbers.end(), random);
        numbers.resize(std::min<size_t>(numbers.size(), size_t(1 + random() % most)));
        return numbers;
    }
    void Command() {
        const auto existing = Numbers();
        switch (existing.empty() ? 0 : random() % 3) {
        case 0: {
            QStringList entries;
            for (int i = 0, n = 1 + int(random() % 3); i < n; ++i) {
                QStringList levels;
                for (int level = 0, depth = 1 + int(random() % 10); level < depth; ++level)
                    levels << Text();
                entries << levels.join(u'|');
            }
            AddRecords(entries);
            break;
        }
        case 1:
            EditRecords(Pick(3), int(random() % 11) - 1 == -1 ? hlPageLevel : int(random() % 10),
                        Text());
            break;
        default:
            DeleteRecords(Pick(2), random() % 2 == 0);
            break;
        }
    }
    void Move() {
        clock = clock.addMSecs(qint64(1 + random() % 100000));
        if (random() % 7 == 0)
            db->SetUserInitials(random() % 2 ? QStringLiteral("ABC") : QStringLiteral("XY"));
        const unsigned choice = random() % 10;
        if (choice < 2 && position > 0) {
            undo().Undo_();
            --position;
        } else if (choice < 4 && position + 1 < states.size()) {
            undo().Redo();
            ++position;
        } else {
            if (choice == 9) {
                UndoScope group(undo(), QStringLiteral("Split Heading"));
                for (int i = 0, n = 2 + int(random() % 2); i < n; ++i)
                    Command();
                group.End();
            } else {
                Command();
            }
            states.resize(position + 1);
            states.push_back(State());
            ++position;
        }
    }

    std::mt19937 random;
    std::vector<QStringList> states;
    size_t position = 0;
};

TEST_F(RandomWalk, UndoAndRedoFollowTheModel) {
    for (const unsigned seed : {1u, 2u, 3u}) {
        SCOPED_TRACE(seed);
        random.seed(seed);
        db->Database()->Execute(QStringLiteral("DELETE FROM [Index_70]"));
        AddRecords({QStringLiteral("Start|here")});
        states = {State()};
        position = 0;
        for (int move = 0; move < 80; ++move) {
            Move();
            ASSERT_EQ(State(), states[position]) << "move " << move;
        }
        for (; position > 0; --position)
            undo().Undo_();
        EXPECT_EQ(State(), states.front());
        for (; position + 1 < states.size(); ++position)
            undo().Redo();
        EXPECT_EQ(State(), states.back());
    }
}

} // namespace
