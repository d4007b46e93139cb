#pragma once
// One record typed into the data-entry grid as an indexer types it, shared by the benchmarks of
// the grid host and of the main window.
#include "controls/grid/Ledger.h"
#include "controls/textbox/TarnTextbox.h"
#include "platform/richtext/RichTextBox.h"

#include <QCoreApplication>
#include <QTest>

namespace bench {

// Lays the grid out as Main then Page (an index without subheadings) and makes the new row
// current; answers the cell editor, or null when the new row could not be reached.
inline QWidget* PrepareNewRow(Ledger::Ledger& grid) {
    grid.SetColumnOrder(
        QStringLiteral("2;12;-1;-1;-1;-1;-1;-1;-1;-1;-1;-1;-1;-1;-1;-1;-1;-1;-1;-1"));
    grid.SetVisibleColumns(QStringLiteral("0;-1;0;0;0;0;0;0;0;0;0;-1;0;0;0;0;0;0;0;0"));
    grid.LastRow();
    QTest::keyClick(grid.picGrid(), Qt::Key_Down);
    if (!grid.Appending()) return nullptr;
    return &grid.EditBox()->CurrentRichTextBox();
}

// Types a heading ("Cats"), Tab, a locator ("12") into the new row and leaves it with Down; the
// calls the keys queued for the event loop are run before it returns.
inline void TypeRecordAndLeaveRow(Ledger::Ledger& grid, QWidget* editor,
                                  const QString& heading = QStringLiteral("Cats"),
                                  const QString& page = QStringLiteral("12")) {
    grid.FirstCell();
    QTest::keyClicks(grid.picGrid(), heading.left(1));
    QTest::keyClicks(editor, heading.mid(1));
    QTest::keyClick(editor, Qt::Key_Tab);
    QTest::keyClicks(grid.picGrid(), page.left(1));
    QTest::keyClicks(editor, page.mid(1));
    QTest::keyClick(editor, Qt::Key_Down);
    // The work the keys left for the event loop runs too, without paint events.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
}

} // namespace bench
