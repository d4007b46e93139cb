#pragma once

// A grid worked as a person works it: a click into a cell, keys sent to whichever control has
// the focus (the grid's surface, its cell editor or its lookup list), as the keyboard sends them.
#include "controls/grid/Field.h"
#include "controls/grid/Fields.h"
#include "controls/grid/Ledger.h"

#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

namespace tests {

// The middle of a cell's left part: a shown field's column, a view row from 1.
inline QPoint GridCellPoint(Ledger::Ledger& grid, int field, int row) {
    const Ledger::Field& column = *grid.GetFields().Item(field);
    return {column.Left() + std::min(column.Width() / 2, 12),
            grid.HeadHeight() + (row - 1) * grid.RowHeight() + grid.RowHeight() / 2};
}

inline void ClickGridCell(Ledger::Ledger& grid, int field, int row) {
    QTest::mouseClick(grid.picGrid(), Qt::LeftButton, Qt::NoModifier,
                      GridCellPoint(grid, field, row));
    QApplication::processEvents();
}

inline void PressKey(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QWidget* focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr);
    QTest::keyClick(focus, key, modifiers);
    QApplication::processEvents();
}

// A key pressed and released on the control that has the focus, typing `text`, as an X11
// keyboard sends it ("\x7f" with Delete, "\x04" with Ctrl+D, none with an arrow).
inline void PressKey(Qt::Key key, const QString& text,
                     Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QWidget* focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr) << "no control has the focus";
    QTest::sendKeyEvent(QTest::Click, focus, key, text, modifiers);
    QApplication::processEvents();
}

// Each character of a text in turn, to the control that has the focus when it is typed; a
// capital letter with Shift held.
inline void TypeKeys(const QString& text) {
    for (QChar ch : text)
        PressKey(QTest::asciiToKey(ch.toLatin1()), QString(ch),
                 ch.isUpper() ? Qt::ShiftModifier : Qt::NoModifier);
}

// The fields from the current cell on, Tab after each but the last.
inline void TypeFields(const std::vector<QString>& fields) {
    for (size_t i = 0; i < fields.size(); ++i) {
        if (i > 0) PressKey(Qt::Key_Tab);
        TypeKeys(fields[i]);
    }
}

} // namespace tests
