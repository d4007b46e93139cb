#include "app/data/CodedText.h"

#include "app/data/TNP7DB.h"
#include "core/text/TarnText.h"
#include "platform/db/Connection.h"

#include <QStringList>
#include <QVariant>
#include <vector>

namespace TarnIndex {

QString PairedCodes(TarnTextbox::TarnText& Converter, const QString& Text, bool CleanSpaces,
                    bool RemoveDoubleSpaces) {
    const auto pair = [&](const QString& level) {
        Converter.SetTarnText(level, TarnTextbox::soBreakOnFormatBoundries);
        return Converter.GetTarnText(TarnTextbox::dfNormal, CleanSpaces, RemoveDoubleSpaces);
    };
    if (CleanSpaces) return pair(Text);
    QStringList levels = Text.split(u'\t');
    for (QString& level : levels)
        // Only a text holding "/" can hold a code.
        if (level.contains(u'/')) level = pair(level);
    return levels.join(u'\t');
}

void PairStoredCodes(platform::db::Connection& Link) {
    struct Change {
        qint64 id;
        QVariant entry;
        QVariant page;
    };
    std::vector<Change> changes;
    TarnTextbox::TarnText converter;
    {
        auto rows = Link.Prepare(QStringLiteral("SELECT [ID], [Entry], [Page] FROM [%1] WHERE "
                                                "instr([Entry], '/') > 0 OR instr([Page], '/') > 0")
                                     .arg(kIndexTable));
        while (rows.Step()) {
            Change change{rows.Int64(0), rows.Column(1), rows.Column(2)};
            bool changed = false;
            for (QVariant* text : {&change.entry, &change.page}) {
                if (text->isNull()) continue;
                const QString stored = text->toString();
                const QString paired = PairedCodes(converter, stored);
                if (paired == stored) continue;
                *text = paired;
                changed = true;
            }
            if (changed) changes.push_back(std::move(change));
        }
    }
    for (const Change& change : changes)
        Link.Exec(QStringLiteral("UPDATE [%1] SET [Entry] = ?, [Page] = ? WHERE [ID] = ?")
                      .arg(kIndexTable),
                  {change.entry, change.page, change.id});
    if (!changes.empty()) Link.Touch(kIndexTable);
}

} // namespace TarnIndex
