#include "app/aids/SpellCheckRecords.h"

#include "app/aids/SpellChecking.h"
#include "app/data/AppGlobals.h"
#include "app/data/TNP7Recordset.h"
#include "app/data/Undo.h"
#include "app/data/UndoScope.h"
#include "core/text/RTFParser.h"
#include "platform/richtext/RichTextBox.h"

#include <QCoreApplication>
#include <QElapsedTimer>

namespace TarnIndex {

namespace {

const QString kDescription = QStringLiteral("Spell Check");
// The restore level of a whole record.
constexpr qint32 kWholeRecord = -3;
// Milliseconds between two runs of pending events.
constexpr qint64 kEventInterval = 50;

// The text of coded text with its codes left out, for a quick look at its words: a text whose
// words are all known needs no check in the box.
QString withoutCodes(const QString& coded) {
    QString text;
    text.reserve(coded.size());
    for (qsizetype i = 0; i < coded.size(); ++i) {
        if (coded[i] == u'/' && i + 3 <= coded.size() &&
            TarnTextbox::RTFParser::IsTarnCode(QStringView(coded).mid(i, 3))) {
            i += 2;
            continue;
        }
        text += coded[i];
    }
    return text;
}

} // namespace

qint16 SpellCheckRecords(TNP7Recordset& Cursor, SpellChecking& Checker, platform::RichTextBox& Box,
                         const TarnTextbox::TarnIndexFonts& Fonts,
                         const TarnTextbox::TarnIndexColors& Colors,
                         const std::function<void(qint32 Record)>& ShowRecord) {
    TarnTextbox::RTFParser parser;
    parser.SetConvertTabsToSpace(false);
    parser.SetRecognizeTabs(true);
    const auto show = [&](qint32 number) {
        if (ShowRecord) ShowRecord(number);
    };

    Undo& undo = App::UndoObject();
    UndoScope group(undo, kDescription);
    Checker.AssignTextBox(&Box);
    // Moving the grid may move the cursor, so it is put back on the record being checked after
    // anything that shows a record or lets events run.
    QVariant bookmark;
    qint32 record = 0;

    // Events run between records now and then, not after every field: a run over a large
    // index would otherwise spend much of its time there.
    QElapsedTimer sinceEvents;
    sinceEvents.start();
    const auto letEventsRun = [&] {
        if (sinceEvents.elapsed() < kEventInterval) return;
        QCoreApplication::processEvents();
        sinceEvents.restart();
    };

    // Checks one field of the current record; writes a corrected text back as an undo step. A
    // field whose words are all known is passed over without loading it into the box.
    const auto checkField = [&](const QString& text,
                                const std::function<void(const QString&)>& write) {
        if (!Checker.NeedsCheck(withoutCodes(text))) return;
        Box.SetTextRTF(parser.TarnToRTF(text, Fonts, Colors));
        QCoreApplication::processEvents();
        Checker.CheckSpelling();
        if (!Checker.Changed()) return;
        show(record);
        Cursor.GotoBookmark(bookmark);
        UndoScope step(undo, uaRecordsEdited, kDescription, record, kWholeRecord, false);
        undo.AddUndoRecord(record, kWholeRecord, false);
        write(parser.RTFToTarn(Box.TextRTF(), Fonts, Colors));
        step.End();
        show(record);
        Cursor.GotoBookmark(bookmark);
    };

    for (Cursor.MoveFirst(); !Cursor.EOF_(); Cursor.MoveNext()) {
        bookmark = Cursor.Bookmark();
        record = Cursor.Record();
        show(record);
        Cursor.GotoBookmark(bookmark);
        checkField(Cursor.Entry(), [&](const QString& value) { Cursor.SetEntry(value); });
        if (Checker.Action() == SpellChecking::kCancelled) break;
        Cursor.GotoBookmark(bookmark);
        const QString page = Cursor.Page();
        if (page.toLower().startsWith(QLatin1String("see "))) {
            checkField(page, [&](const QString& value) { Cursor.SetPage(value); });
            if (Checker.Action() == SpellChecking::kCancelled) break;
        }
        Cursor.GotoBookmark(bookmark);
        letEventsRun();
    }
    group.End();
    return Checker.Action();
}

} // namespace TarnIndex
