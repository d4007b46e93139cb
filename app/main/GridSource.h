#pragma once

#include "controls/grid/LedgerHost.h"

#include <QMetaObject>
#include <QObject>
#include <functional>
#include <memory>

namespace Ledger {
class Ledger;
}
namespace Galley {
class GalleyPane;
}

namespace TarnIndex {

struct IndexSettings;
class TNP7Recordset;

// The main window's answers to the data-entry grid: every move, value and field description
// comes from the open index's "Grid" cursor (App::GridRS), and a saved heading or locator
// teaches or checks the index's auto-complete list. With no index open the grid sees an empty
// source. It also configures the grid's columns when the grid is set up.
class MainGridHost : public Ledger::LedgerHost {
public:
    // `Settings` are the open index's loaded settings (the auto-complete options); both outlive
    // the host. The host answers the grid's Setup itself.
    MainGridHost(Ledger::Ledger& Grid, const IndexSettings& Settings);
    ~MainGridHost() override;
    MainGridHost(const MainGridHost&) = delete;
    MainGridHost& operator=(const MainGridHost&) = delete;

    // Record source.
    void DBAppendBlank() override;
    void DBDeleteCurrentRec() override;
    void DBGotoAbsolutePosition(qint64& Index) override;
    void DBGotoBookmark(Ledger::Bookmark Bookmark, bool& Found) override;
    void DBMoveFirst() override;
    void DBMoveLast() override;
    void DBMoveNext() override;
    void DBMovePrevious() override;
    void DBQueryAbsolutePosition(qint64& Index) override;
    void DBQueryAutoIncrement(int FieldNo, bool& Value) override;
    void DBQueryBOF(bool& IsBOF) override;
    void DBQueryBookmark(Ledger::Bookmark& Bookmark) override;
    void DBQueryCompareBookmarks(Ledger::Bookmark& Bookmark1, Ledger::Bookmark& Bookmark2,
                                 int& Comparison) override;
    void DBQueryEOF(bool& IsEOF) override;
    void DBQueryField(int FieldNo, QVariant& Fld) override;
    void DBQueryFieldCount(int& FieldCount) override;
    void DBQueryFieldName(int FieldNo, QString& FieldName) override;
    void DBQueryFieldSize(int FieldNo, qint32& FieldSize) override;
    void DBQueryFieldType(int FieldNo, qint32& FieldType) override;
    void DBQueryLabeled(int& LabelIndex) override;
    void DBQueryRecordCount(qint64& RecordCount) override;
    void DBSaveField(int FieldNo, QVariant& Value) override;

    // The program's data-entry columns over the grid's generic field list: captions, which
    // columns edit, take the focus, travel with copied records, take inline codes or resize,
    // the initial order (Main, Sub1 to Sub9, Page) and the widths of the fixed-content columns.
    void Grid_Setup();

private:
    // The "Grid" cursor of the open index, or none.
    static TNP7Recordset* Cursor();
    // Whether the grid lets the indexer edit the column of a field.
    bool Editable(int FieldNo) const;
    // Teaches the auto-complete list the saved text of a heading or locator field, or under
    // controlled vocabulary checks it against the list.
    void LearnSavedText(int FieldNo, const QString& NewText, const QString& OldText);

    Ledger::Ledger& m_grid;
    const IndexSettings& m_settings;
    QMetaObject::Connection m_setup;

    // ---- Grid input: keys, mouse, context menu, record count, batch edits and cell drags.
public:
    // What these answers use of the main window, which fills it; a hook left empty does
    // nothing and a pane left empty is not moved.
    struct InputWindow {
        // The formatted-index pane beside the grid; its mode tells data-entry from edit view.
        Galley::GalleyPane* Pane = nullptr;
        // The open index's settings, whose index-has-changed flag a new record count sets.
        IndexSettings* Settings = nullptr;
        std::function<bool()> MenuIsOpen;
        std::function<void(bool)> SetMenuIsOpen;
        // True while records are being pasted.
        std::function<bool()> Pasting;
        std::function<void()> HideBrowsePane;
        // Follows the cross-reference of a locator field to its target.
        std::function<void(const QString& Locator)> FollowCrossReference;
        std::function<void()> CheckAttributeStatus;
    };
    void SetInputWindow(InputWindow Window);

    void KeyDown(int& KeyCode, int& Shift) override;
    void KeyPress(int& KeyAscii) override;
    void KeyUp(int& KeyCode, int& Shift) override;
    void MouseDown(int& Button, int& Shift, float& X, float& Y) override;
    void MouseUp(int& Button, int& Shift, float& X, float& Y) override;
    void StartBatchEdit(int& BatchEditType, bool& Cancel) override;
    void HandleGridDragDrop(Ledger::Bookmark& BeginBookMark, int& BeginFieldNo,
                            QVariant& BeginCellText, Ledger::Bookmark& EndBookmark, int& EndFieldNo,
                            int& Shift) override;
    // The grid's signals.
    void Grid_GotFocus();
    void Grid_ShowContextMenu(int GridCol, int GridRow);
    void Grid_NewRecordCount(int Reason);
    // True when the last mouse press on the grid closed an open menu.
    bool ClickClosedMenu() const { return m_clickClosedMenu; }

private:
    bool DataEntryView() const;
    bool Browsing() const;
    InputWindow m_window;
    bool m_clickClosedMenu = false;
    // The receiver of the grid's signals, so that they stop with the host.
    std::unique_ptr<QObject> m_inputSignals;
};

} // namespace TarnIndex
