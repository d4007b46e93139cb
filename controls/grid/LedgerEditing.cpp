// In-cell editing and the row commit: the cell editor and the lookup list over the current cell,
// the fields' edit buffers, saving a changed row and adding a new one.
#include "controls/grid/CellFormat.h"
#include "controls/grid/Fields.h"
#include "controls/grid/GridSurface.h"
#include "controls/grid/Ledger.h"
#include "controls/grid/ScopeGuards.h"
#include "controls/grid/SelectedRecords.h"

#include "controls/textbox/TarnTextbox.h"
#include "core/text/TarnIndexFonts.h"
#include "platform/db/FieldDef.h"
#include "platform/richtext/RichTextBox.h"
#include "platform/runtime/DateSerial.h"
#include "platform/runtime/Error.h"
#include "platform/runtime/Numbers.h"
#include "platform/runtime/Strings.h"
#include "platform/system/Prompts.h"

#include <QListWidget>
#include <QScrollBar>
#include <functional>

namespace Ledger {

namespace {

using namespace platform::db;

// Runs one step of a routine that goes on past a failing step; false when it failed.
bool Step(const std::function<void()>& step) {
    try {
        step();
        return true;
    } catch (const platform::Error&) {
        return false;
    }
}

bool IsNumberType(qint32 type) {
    return type >= dbByte && type <= dbDate;
}

bool IsEditedInBox(qint32 type) {
    return IsNumberType(type) || type == dbText || type == dbMemo;
}

bool IsTimeText(const QString& Text) {
    if (Text.isEmpty()) return true;
    if (Text.size() >= 9) return false;
    int run = 0;
    int colons = 0;
    for (const QChar c : Text) {
        if (c.isDigit() && c.unicode() < 128) {
            colons = 0;
            if (++run > 2) return false;
        } else if (c == u':') {
            run = 0;
            if (++colons > 1) return false;
        } else if (c != u'.') {
            return false;
        }
    }
    return true;
}

// A field's Null default, as against its initial empty one.
bool IsNullValue(const QVariant& value) {
    return value.typeId() == QMetaType::Nullptr;
}

QString TruthText(bool value) {
    return value ? QStringLiteral("True") : QStringLiteral("False");
}

} // namespace

Field& Ledger::CurrentField() const {
    return *m_fields->Item(CellField());
}

qint32 Ledger::CellType() const {
    return CurrentField().FieldType();
}

QVariant Ledger::CellValue() const {
    return CurrentField().Buffer();
}

void Ledger::SetCellValue(const QVariant& value) {
    if (!m_initialized) return;
    Field& field = CurrentField();
    field.SetBuffer(value);
    field.SetModified(true);
    m_rowModified = true;
    PaintCurrentCell();
}

QVariant Ledger::ColValue(int FieldNo) const {
    return m_fields->Item(FieldNo)->Buffer();
}

void Ledger::SetColValue(int FieldNo, const QVariant& value) {
    if (!m_initialized) return;
    Field& field = *m_fields->Item(FieldNo);
    field.SetBuffer(value);
    field.SetModified(true);
    m_rowModified = true;
    const int column = ColumnGivenFieldNo(FieldNo);
    if (column == m_gridCol) {
        PaintCurrentCell();
    } else if (column > 0) {
        PaintCellPlain(m_gridRow, column);
    }
}

void Ledger::OpenEditBox(bool& Cancel, int ViewRow, int FieldNo) {
    if (m_editing || m_openGuard) return;
    FlagGuard guard(m_openGuard);
    FlagGuard loading(m_loading);
    if (ViewRow == -1) ViewRow = m_gridRow;
    if (FieldNo == -1) FieldNo = CellField();
    const int column = ColumnGivenFieldNo(FieldNo);
    if (column < 1) return;
    Field& field = *m_fields->Item(FieldNo);
    if (!field.AllowEdit()) {
        platform::Beep();
        return;
    }
    const qint32 type = field.FieldType();
    const auto enterEdit = [&] {
        QVariant value = field.Buffer();
        if (m_host) m_host->EnterEdit(FieldNo, value, Cancel);
        return !Cancel;
    };
    const auto addNewRow = [&] {
        CommitNewRow(Cancel);
        if (!Cancel) return true;
        platform::Beep();
        return false;
    };
    const auto showEditor = [&](const std::function<void()>& fill) {
        CountUp suspend(m_paintSuspend);
        PaintCellPlain(ViewRow, column);
        DrawRowHead(ViewRow, stEdit);
        fill();
        m_editRowBookmark = m_rowBookmark;
        ShowCellEditor();
    };

    if (field.IsLookup()) {
        UnSelectAll(false);
        const QRect& button = m_lookupButton;
        if (m_downX < button.left() || m_downX > button.right() || m_downY < button.top() ||
            m_downY > button.bottom())
            return;
        if (IsNumberType(type)) {
            if (!enterEdit()) return;
        } else if (type != dbText && type != dbMemo) {
            return;
        }
        if (!addNewRow()) return;
        showEditor([] {});
        m_changed = false;
        return;
    }

    m_richTextBox->SetTextRTF(QString());
    m_richTextBox->SelPlain();
    UnSelectAll(false);
    if (!m_allowEdit || !IsEditedInBox(type)) return;
    if (!enterEdit() || !addNewRow()) return;
    const bool text = type == dbText || type == dbMemo;
    showEditor([&] {
        m_richTextBox->SetBorderStyle(TarnTextbox::BorderNone);
        m_richTextBox->SetFontName(m_fonts->DefaultFont());
        m_richTextBox->SetFontSize(text ? m_fonts->FontSize() : m_fontSize);
        const QString buffer = field.Buffer().toString();
        if (text && !m_revealCodes) {
            m_richTextBox->SetTextTarn(buffer);
            m_richTextBox->SetSelStart(int(m_richTextBox->Text().size()));
            return;
        }
        if (text || ((type != dbCurrency && type != dbDate) && field.FormatStr().isEmpty())) {
            m_richTextBox->SetText(buffer);
        } else {
            const QString format =
                field.FormatStr().isEmpty()
                    ? QString::fromLatin1(type == dbDate ? "General Date" : "Currency")
                    : field.FormatStr();
            m_richTextBox->SetText(FormatValue(buffer, format));
        }
        m_richTextBox->SetSelStart(int(m_richTextBox->Text().size()));
    });
    m_changed = false;
}

void Ledger::ShowCellEditor() {
    const int fieldNo = CellField();
    if (fieldNo < 1) return;
    const Field& field = *m_fields->Item(fieldNo);
    if (!IsEditedInBox(field.FieldType())) return;
    m_editing = true;
    if (field.IsLookup()) {
        ShowLookupList();
        return;
    }
    CountUp suspend(m_paintSuspend);
    m_richTextBox->setGeometry(field.Left() + 4, RowTop(m_gridRow) + 2,
                               std::max(field.Width() - 4, 1), std::max(m_rowHeight - 1, 1));
    m_richTextBox->SetSelAlignment(field.Alignment() == galRight ? platform::rtfRight
                                                                 : platform::rtfLeft);
    m_richTextBox->SetEnabled(true);
    m_richTextBox->show();
    m_richTextBox->raise();
    m_richTextBox->Refresh();
    m_richTextBox->SetFocus();
}

void Ledger::HideCellEditor() {
    if (m_fieldCount > 0 && CellField() > 0 && CurrentField().IsLookup()) {
        HideLookupList();
        return;
    }
    CountUp suspend(m_paintSuspend);
    m_richTextBox->SetTextRTF(QString());
    m_richTextBox->hide();
    m_richTextBox->SetEnabled(false);
}

void Ledger::ConcealEditor() {
    m_richTextBox->hide();
    m_list->hide();
}

void Ledger::SetEditorText(const QString& Text) {
    m_richTextBox->SetText(Text);
    m_richTextBox->SetSelStart(0);
    m_richTextBox->SetSelLength(int(Text.size()));
    m_richTextBox->SetSelStart(1);
    m_richTextBox->SetSelLength(0);
    CurrentField().SetBuffer(Text);
}

void Ledger::EditorTextChanged() {
    if (m_loading || m_paintSuspend > 0 || m_inLayout) return;
    m_rowModified = true;
    if (m_gridCols == 0) {
        platform::Beep();
        return;
    }
    Field& field = CurrentField();
    field.SetModified(true);
    field.SetBuffer(m_richTextBox->TextTarn());
    m_changed = true;
    emit CellChange(CellField());
}

bool Ledger::ValidateEditText(const QString& Value) {
    double number = 0;
    switch (CellType()) {
    case dbBoolean:
        return platform::TextEquals(Value, u"True") || platform::TextEquals(Value, u"False") ||
               platform::TryTextToNumber(Value, number);
    case dbByte:
    case dbInteger:
    case dbLong:
        return std::all_of(Value.begin(), Value.end(),
                           [](QChar c) { return c >= u'0' && c <= u'9'; });
    case dbCurrency:
        return TextToCurrency(Value, number);
    case dbSingle:
        return platform::TryTextToNumber(Value, number) && platform::FitsInSingle(number);
    case dbDouble:
        return platform::TryTextToNumber(Value, number);
    case dbDate:
        // A plain number is no date here, though a stored date serial is one.
        return (!platform::TryTextToNumber(Value, number) && TextToDate(Value).isValid()) ||
               IsTimeText(Value);
    default:
        return true;
    }
}

void Ledger::CloseEditBox(bool& Cancel) {
    if (!m_editing) return;
    const int fieldNo = CellField();
    Field& field = CurrentField();
    if (m_changed) {
        QVariant value;
        Step([&] {
            value = field.IsLookup()   ? field.Buffer()
                    : field.AllowRTF() ? QVariant(m_richTextBox->TextTarn())
                                       : QVariant(m_richTextBox->Text());
        });
        if (!ValidateEditText(value.toString())) {
            Cancel = true;
            platform::Beep();
        } else {
            m_changed = false;
            m_rowModified = true;
            field.SetModified(true);
            Step([&] {
                if (m_host) m_host->ExitEdit(fieldNo, value);
            });
            field.SetBuffer(value);
        }
    }
    if (Cancel) return;
    m_editing = false;
    Step([&] { HideCellEditor(); });
    SourceGotoBookmark(m_rowBookmark);
    Step([&] {
        PaintCurrentCell();
        DrawRowHead(m_gridRow, m_appending ? stAppend : stCurrent);
    });
    m_picGrid->setFocus();
    SourceGotoBookmark(m_rowBookmark);
}

void Ledger::ToggleTextEditMode() {
    bool cancel = false;
    if (m_editing)
        CloseEditBox(cancel);
    else
        OpenEditBox(cancel, -1, -1);
}

void Ledger::SetCheckCell(int State) {
    Step([&] {
        Field& field = CurrentField();
        const bool value = State == 2 ? !TruthValue(field.Buffer().toString()) : State != 0;
        field.SetBuffer(TruthText(value));
        field.SetModified(true);
        m_rowModified = true;
        ShowCurrentCell();
    });
}

void Ledger::ClearCurrentCell() {
    if (!(m_handleDel || m_handleCut) || !m_allowEdit || CellField() < 1) return;
    Field& field = CurrentField();
    if (!field.AllowEdit()) return;
    if (m_editing) {
        m_richTextBox->SetSelRTF(QString());
        return;
    }
    field.SetBuffer(QString());
    {
        FlagGuard loading(m_loading);
        m_richTextBox->SetText(QString());
    }
    field.SetModified(true);
    m_rowModified = true;
    ShowCurrentCell();
}

// The host's Before event sees copies of the bookmark and of the field number, so that it cannot
// send the save into another record or another field.
void Ledger::CommitAll() {
    if (!m_initialized) return;
    bool failed = false;
    if (m_editing) {
        bool cancel = false;
        CloseEditBox(cancel);
        if (cancel) {
            // The refused value gives way to the stored one, so the rest of the row is saved.
            failed = true;
            SourceGotoBookmark(m_rowBookmark);
            m_richTextBox->SetTextTarn(SourceField(CellField()));
            cancel = false;
            CloseEditBox(cancel);
            if (cancel) return;
        }
    }
    failed |= !Step([&] { UnSelectAll(false); });
    if (m_appending && !m_rowModified) {
        int one = 1;
        PreviousRow(one);
    }
    if (m_appending && m_rowModified) {
        // A new row changed without the editor becomes a record of its own; the host may
        // refuse it, and then nothing is saved anywhere.
        bool cancel = false;
        CommitNewRow(cancel);
        if (cancel) return;
    }
    if (!m_rowModified) return;
    m_rowModified = false;
    for (int i = 1; i <= m_fieldCount; ++i) {
        Field& field = *m_fields->Item(i);
        if (!field.Modified()) continue;
        failed |= !Step([&] {
            Bookmark bookmark = m_rowBookmark;
            int fieldNo = i;
            if (m_host) m_host->BeforeSaveField(bookmark, fieldNo);
            SourceGotoBookmark(m_rowBookmark);
            SourceSaveField(i, field.Buffer());
        });
        field.SetModified(false);
    }
    if (failed) return;
    Step([&] {
        DrawRow(m_gridRow, m_rowBookmark, false);
        ShowCurrentCell();
    });
}

bool Ledger::CommitAllKeepingMarks() {
    const srSelectTypes type = m_selected->SelType();
    const srDirection direction = m_selected->SelDirection();
    const QList<Bookmark> marked = m_selected->SelectedRecs();
    const int column = type == srMarkColumn ? SelectedField() : 0;
    CommitAll();
    if (type != srMarkNone) {
        m_selected->SetSelType(type);
        m_selected->SetSelDirection(direction);
        m_selected->SelectedRecs() = marked;
        if (column > 0) {
            m_fields->Item(column)->SetSelected(true);
            DrawColumnHeads();
        }
        if (m_initialized) {
            DrawGrid(m_topRowBookmark);
            ShowCurrentCell();
        }
    }
    // The row's flag alone does not say it: the host's stamp of a save sets it again.
    for (int i = 1; i <= m_fieldCount; ++i)
        if (m_fields->Item(i)->Modified()) return false;
    return true;
}

void Ledger::CommitCurrentRow(bool& Cancel) {
    Bookmark current = m_rowBookmark;
    if (m_host) m_host->BeforeRowChange(current, Cancel);
    if (Cancel) return;
    bool added = false;
    if (m_appending && m_rowModified) {
        // The new row is added as a record; it is never written into the row current before.
        CommitNewRow(Cancel);
        if (Cancel) return;
        added = true;
    }
    bool failed = false;
    if (m_rowModified) {
        SourceGotoBookmark(m_rowBookmark);
        m_rowModified = false;
        for (int i = 1; i <= m_fieldCount; ++i) {
            Field& field = *m_fields->Item(i);
            if (field.Modified()) failed |= !Step([&] { SourceSaveField(i, field.Buffer()); });
        }
        for (int i = 1; i <= m_fieldCount; ++i)
            m_fields->Item(i)->SetModified(false);
        added = true;
    }
    if (added) {
        Bookmark saved = m_rowBookmark;
        failed |= !Step([&] {
            if (m_host) m_host->RowUpdated(saved);
        });
    }
    if (!failed) Step([&] { DrawRowHead(m_gridRow, stNormal); });
}

bool Ledger::Append(int FieldNo) {
    const int column = ColumnGivenFieldNo(FieldNo);
    if (column < 1) return false;
    m_appending = false;
    if (!m_allowAppend) return false;
    bool cancel = false;
    if (m_host) m_host->BeforeAppend(cancel);
    if (cancel) return false;
    Bookmark newTop = 0;
    if (m_bottomRow + 1 >= m_gridRows) {
        Step([&] {
            SourceMoveLast();
            for (int i = 0; i < m_gridRows - 3; ++i)
                SourceMovePrevious();
            newTop = SourceBookmark();
        });
    }
    // The old row is left and committed before the new row exists, so a cancel leaves no
    // new row behind and the old row's edits go to the old record.
    ExitCurrentCell(cancel);
    if (cancel) return false;
    CommitCurrentRow(cancel);
    if (cancel) return false;
    m_appending = true;
    m_gridCol = column;
    if (newTop != 0) {
        m_topRowBookmark = newTop;
        const Bookmark current = std::exchange(m_rowBookmark, 0);
        // The rows above the new one are as they were: their pictures move up with the view.
        Step([&] {
            FlagGuard keep(m_keepRowPictures);
            DrawGrid(newTop);
        });
        m_rowBookmark = current;
    }
    m_gridRow = m_bottomRow + 1;
    // The defaults replace the old row's values before anyone can read or save them.
    LoadNewRowDefaults();
    if (m_host) m_host->AfterRowChange(cancel);
    if (cancel) return true;
    Step([&] {
        UpdateVerticalScrollBar();
        DrawAppendRow();
        ShowCurrentCell();
    });
    if (m_host) m_host->EnterCell(cancel, FieldNo);
    if (!cancel) FirstCell();
    if (!cancel) emit AfterAppend();
    return true;
}

void Ledger::LoadNewRowDefaults() {
    for (int i = 1; i <= m_fieldCount; ++i) {
        Field& field = *m_fields->Item(i);
        field.SetBuffer(QString());
        if (field.AutoIncrement()) field.SetBuffer(QStringLiteral("?"));
        const QVariant& value = field.DefaultValue();
        if (IsNullValue(value)) continue;
        const QString text = value.toString();
        double number = 0;
        const qint32 type = field.FieldType();
        if (type == dbBoolean) {
            field.SetBuffer(TruthText(TruthValue(text)));
        } else if (type == dbDate) {
            const QDateTime when = text.isEmpty() ? platform::FromDateSerial(0) : TextToDate(text);
            if (when.isValid())
                field.SetBuffer(FormatValue(platform::NumberToText(platform::ToDateSerial(when)),
                                            field.FormatStr()));
        } else if (IsNumberType(type)) {
            if (text.isEmpty())
                number = 0;
            else if (!platform::TryTextToNumber(text, number))
                continue;
            field.SetBuffer(FormatValue(platform::NumberToText(number), field.FormatStr()));
        } else if (type == dbText || type == dbMemo) {
            field.SetBuffer(value);
        }
    }
}

Bookmark Ledger::AppendBlank() {
    bool cancel = false;
    if (m_host) m_host->BeforeAppend(cancel);
    if (cancel) return 0;
    // A host that adds nothing leaves the source on a record it already had: that record is
    // not the new one.
    const Bookmark before = SourceBookmark();
    if (!Step([&] {
            if (m_host) m_host->DBAppendBlank();
        }))
        return 0;
    if (before != 0 && SourceBookmark() == before) return 0;
    for (int i = 1; i <= m_fieldCount; ++i) {
        Field& field = *m_fields->Item(i);
        if (!field.Modified()) field.SetBuffer(field.DefaultValue());
    }
    {
        const QSignalBlocker quiet(m_scrVert);
        if (m_scrVert->maximum() == 0)
            m_scrVert->setMaximum(int(std::clamp<qint64>(SourceRecordCount() - 1, 0, INT_MAX)));
        else
            m_scrVert->setMaximum(m_scrVert->maximum() + 1);
    }
    const Bookmark bookmark = SourceBookmark();
    emit NewRecordCount(rcrAppendBlank);
    return bookmark;
}

// Adds the new row as a record and saves every field into it. A host that refuses the record
// gets nothing saved: the row stays new. Once added, the row's fields count as saved.
void Ledger::CommitNewRow(bool& Cancel) {
    if (!m_appending) return;
    m_appending = false;
    const Bookmark added = AppendBlank();
    if (added == 0 || !SourceGotoBookmark(added)) {
        m_appending = true;
        Cancel = true;
        return;
    }
    SaveNewRowFields();
    for (int i = 1; i <= m_fieldCount; ++i) {
        Field& field = *m_fields->Item(i);
        Step([&] {
            SourceGotoBookmark(added);
            const QString stored = SourceField(i);
            field.SetBuffer(field.FormatStr().isEmpty() ? stored
                                                        : FormatValue(stored, field.FormatStr()));
        });
        field.SetModified(false);
    }
    m_rowModified = false;
    m_rowBookmark = m_lastRowBookmark = added;
    if (m_topRowBookmark == 0) m_topRowBookmark = m_firstRowBookmark = added;
    m_bottomRow = std::min(m_bottomRow + 1, m_gridRows);
    m_gridRow = m_bottomRow;
    Step([&] { DrawAppendRow(); });
    emit NewRecordCount(rcrCommitNew);
}

void Ledger::SaveNewRowFields() {
    const Bookmark record = SourceBookmark();
    for (int i = 1; i <= m_fieldCount; ++i) {
        Field& field = *m_fields->Item(i);
        const QString formatted = FormatValue(field.Buffer().toString(), field.FormatStr());
        Step([&] {
            SourceGotoBookmark(record);
            double number = 0;
            switch (field.FieldType()) {
            case dbBoolean:
                SourceSaveField(i, TruthValue(field.Buffer().toString()));
                break;
            case dbByte:
            case dbInteger:
            case dbLong:
            case dbSingle:
            case dbDouble:
                if (!field.AutoIncrement()) SourceSaveField(i, platform::LeadingNumber(formatted));
                break;
            // A value that does not read as its type (an empty date) is not saved.
            case dbCurrency:
                if (TextToCurrency(formatted, number)) SourceSaveField(i, number);
                break;
            case dbDate: {
                const QDateTime when = TextToDate(formatted);
                if (when.isValid()) SourceSaveField(i, when);
                break;
            }
            case dbText:
            case dbMemo:
                if (field.Buffer().toString().isEmpty() && !SourceAllowZeroLength(i))
                    field.SetBuffer(QStringLiteral(" "));
                SourceSaveField(i, field.Buffer().toString());
                break;
            default:
                break;
            }
        });
    }
}

void Ledger::ShowLookupList() {
    if (m_list->isVisible()) return;
    const Field& field = CurrentField();
    m_list->setGeometry(field.Left() + 3, RowTop(m_gridRow) + 1, std::max(field.Width() - 4, 1),
                        m_rowHeight * std::max<int>(field.LookupRows(), 1));
    QFont font(m_fonts->DefaultFont());
    font.setPointSizeF(m_fontSize > 0 ? m_fontSize : 8);
    m_list->setFont(font);
    m_list->clear();
    const QString buffer = field.Buffer().toString();
    int preselect = 0;
    for (int i = 1; i <= field.LookupCount(); ++i) {
        m_list->addItem(field.LookupValue(i).toString());
        if (field.LookupKey(i).toString() == buffer) preselect = i - 1;
    }
    if (m_list->count() > 0) m_list->setCurrentRow(preselect);
    m_list->setEnabled(true);
    m_list->resize(std::max(TextWidth(QString(field.LookupMaxLength(), u'_')), 1),
                   m_list->height());
    m_list->show();
    m_list->raise();
    m_list->setFocus();
}

void Ledger::HideLookupList() {
    const bool focused = m_list->hasFocus();
    m_list->hide();
    if (focused) m_picGrid->setFocus();
}

// With nothing chosen (an empty list) nothing is stored and the list stays open.
void Ledger::SaveListChoice() {
    const int row = m_list->currentRow();
    if (row < 0 || m_list->count() == 0) return;
    Field& field = CurrentField();
    field.SetBuffer(field.LookupKey(row + 1));
    field.SetModified(true);
    m_changed = true;
    m_rowModified = true;
    HideLookupList();
    m_editing = false;
    PaintCurrentCell();
}

} // namespace Ledger
