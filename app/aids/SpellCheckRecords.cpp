#include "app/aids/SpellCheckRecords.h"

#include "app/aids/SpellChecking.h"
#include "app/data/AppGlobals.h"
#include "app/data/TNP7Recordset.h"
#include "app/data/Undo.h"
#include "app/data/UndoScope.h"
#include "core/text/RTFParser.h"
#include "platform/richtext/RichTextBox.h"

#include <QCoreApplication>

namespace TarnIndex {

namespace {

const QString kDescription = QStringLiteral("Spell Check");
// The restore level of a whole record.
constexpr qint32 kWholeRecord = -3;

} // namespace

qint16 SpellCheckRecords(TNP7Recordset& Cursor, SpellChecking& Checker, platform::RichTextBox& Box,
                         const TarnTextbox::TarnIndexFonts& Fonts,
                         const TarnTextbox::TarnIndexColors& Colors,
                         const std::function<void(qint32 Record)>& ShowRecord) {
    TarnTextbox::RTFParser parser;
    parser.SetConvertTabsToSpace(false);
    parser.SetRecognizeTabs(true);
    const auto show = [&](qint32 record) {
        if (ShowRecord) ShowRecord(record);
    };

    Undo& undo = App::UndoObject();
    UndoScope group(undo, kDescription);
    Cursor.MoveFirst();
    if (!Cursor.EOF_()) show(Cursor.Record());
    Checker.AssignTextBox(&Box);

    // Checks one field of the current record; writes a corrected text back as an undo step.
    const auto checkField = [&](const QString& text,
                                const std::function<void(const QString&)>& write) {
        Box.SetTextRTF(parser.TarnToRTF(text, Fonts, Colors));
        QCoreApplication::processEvents();
        Checker.CheckSpelling();
        if (!Checker.Changed()) return;
        const QVariant bookmark = Cursor.Bookmark();
        const qint32 record = Cursor.Record();
        show(record);
        UndoScope step(undo, uaRecordsEdited, kDescription, record, kWholeRecord, false);
        undo.AddUndoRecord(record, kWholeRecord, false);
        Cursor.GotoBookmark(bookmark);
        write(parser.RTFToTarn(Box.TextRTF(), Fonts, Colors));
        step.End();
        show(record);
        Cursor.GotoBookmark(bookmark);
    };

    while (!Cursor.EOF_()) {
        const QVariant bookmark = Cursor.Bookmark();
        checkField(Cursor.Entry(), [&](const QString& value) { Cursor.SetEntry(value); });
        if (Checker.Action() == SpellChecking::kCancelled) break;
        const QString page = Cursor.Page();
        if (page.toLower().startsWith(QLatin1String("see "))) {
            checkField(page, [&](const QString& value) { Cursor.SetPage(value); });
            if (Checker.Action() == SpellChecking::kCancelled) break;
        }
        Cursor.GotoBookmark(bookmark);
        Cursor.MoveNext();
        if (!Cursor.EOF_()) show(Cursor.Record());
        QCoreApplication::processEvents();
    }
    group.End();
    return Checker.Action();
}

} // namespace TarnIndex
