// The formatting setters: an attribute, a colour or a font applied to the open editor's
// selection or to the whole coded text of the current cell.
#include "controls/grid/Fields.h"
#include "controls/grid/Ledger.h"
#include "controls/grid/SelectedRecords.h"

#include "controls/textbox/TarnTextbox.h"
#include "core/text/StyleDecoder.h"
#include "core/text/TarnText.h"
#include "platform/db/FieldDef.h"
#include "platform/runtime/Numbers.h"
#include "platform/system/VirtualKeys.h"
#include "platform/system/WaitCursor.h"

#include <optional>

namespace Ledger {

namespace {

using TarnTextbox::TarnIndexAttributes;

struct Attribute {
    const char* name;
    TarnIndexAttributes attribute;
    bool (TarnTextbox::iStyle::*get)() const;
    bool (TarnTextbox::TarnTextbox::*selection)() const;
    void (TarnTextbox::TarnTextbox::*setSelection)(bool);
    // The editor reports a raised or lowered selection by its character offset: +1, -1; else 0.
    int offsetSign;
};

using Box = TarnTextbox::TarnTextbox;
using Style = TarnTextbox::iStyle;
constexpr Attribute Attributes[] = {
    {"Bold", TarnTextbox::aBold, &Style::Bold, &Box::SelBold, &Box::SetSelBold, 0},
    {"Italic", TarnTextbox::aItalic, &Style::Italic, &Box::SelItalic, &Box::SetSelItalic, 0},
    {"Underline", TarnTextbox::aUnderline, &Style::Underline, &Box::SelUnderline,
     &Box::SetSelUnderline, 0},
    {"StrikeThru", TarnTextbox::aStrikeOut, &Style::StrikeThru, &Box::SelStrikeOut,
     &Box::SetSelStrikeOut, 0},
    {"Superscript", TarnTextbox::aSuperscript, &Style::Superscript, &Box::SelSuperscript,
     &Box::SetSelSuperscript, 1},
    {"Subscript", TarnTextbox::aSubscript, &Style::Subscript, &Box::SelSubscript,
     &Box::SetSelSubscript, -1},
};

// The batch kind of each attribute name, in the order of eBatchEditTypes; -1 for another name.
int BatchEditType(const QString& name) {
    static const char* const names[] = {"Bold",        "Italic",    "Underline", "StrikeThru",
                                        "Superscript", "Subscript", "Color",     "Font"};
    for (int i = 0; i < int(std::size(names)); ++i)
        if (name == QLatin1String(names[i])) return i;
    return -1;
}

const Attribute* FindAttribute(const QString& name) {
    for (const Attribute& a : Attributes)
        if (name == QLatin1String(a.name)) return &a;
    return nullptr;
}

// A case change of Text from Start for Length characters (-1: the whole text); the text as it
// was for a Kind outside eFormatting. The kinds are numbered as the text core's case changes.
QString ChangedCase(const TarnTextbox::TarnText& text, eFormatting Kind, const QString& Text,
                    int Start, int Length) {
    static_assert(qint32(TarnTextbox::CaseChange::FirstToLower) == eFirstToLower &&
                  qint32(TarnTextbox::CaseChange::Swap) == eSwapCase &&
                  qint32(TarnTextbox::CaseChange::Title) == eTitle);
    if (Kind < eFirstToLower || Kind > eTitle) return Text;
    return text.ApplyCaseChange(TarnTextbox::CaseChange(Kind), Text, Start, Length);
}

bool IsTextType(qint32 type) {
    return type == platform::db::dbText || type == platform::db::dbMemo;
}

// The style of the first run of a coded text; none for an empty text.
std::optional<TarnTextbox::iStyle> FirstRunStyle(const QString& coded) {
    TarnTextbox::StyleDecoder decoder;
    decoder.SetTarnText(coded, TarnTextbox::soBreakOnFormatBoundries);
    const auto first = decoder.Segments()->Item(1);
    if (!first) return std::nullopt;
    return *first->Style();
}

} // namespace

// Text without any code of the code set; an escaped code loses its code and keeps the "~".
QString RemoveCodes(const QString& Text) {
    QString text = Text;
    qsizetype p = 0;
    while (p + 3 <= text.size()) {
        if (TarnTextbox::IsTarnCode(QStringView(text).mid(p, 3), TarnTextbox::sfAll))
            text.remove(p, 3);
        else
            ++p;
    }
    return text;
}

void Ledger::ApplyCellFormat(const QString& Attribute, int Index, const QString& Text,
                             eSelStates State, QString& Result) {
    const QString coded = Text.isEmpty() ? CellValue().toString() : Text;
    TarnTextbox::StyleDecoder decoder;
    decoder.SetTarnText(coded, TarnTextbox::soBreakOnFormatBoundries);
    const auto first = decoder.Segments()->Item(1);
    std::optional<TarnIndexAttributes> attribute;
    QVariant value;
    if (const auto* a = FindAttribute(Attribute)) {
        attribute = a->attribute;
        const bool firstHas = first && ((*first->Style()).*(a->get))();
        value = State == ssToggle ? !firstHas : State == ssOn;
    } else if (Attribute == u"Color") {
        attribute = TarnTextbox::aColor;
        const bool firstHas = first && first->Style()->ColorID() == Index;
        value = State == ssOn ? Index : State == ssOff ? 0 : (firstHas ? 0 : Index);
    } else if (Attribute == u"Font" && State != ssToggle) {
        attribute = TarnTextbox::aFont;
        value = State == ssOn ? Index : 0;
    }
    QString rewritten = coded;
    if (attribute) {
        decoder.ApplyAttributeToSegmentedText(*attribute, value);
        rewritten = decoder.TarnText();
    }
    if (Text.isEmpty())
        SetCellValue(rewritten);
    else
        Result = rewritten;
}

// Where the setters apply: a marked column in every record, the open editor's selection, the
// current cell while nothing is marked; marked rows not at all.
void Ledger::ApplySelectionFormat(const QString& Attribute, int Index, eSelStates State) {
    if (m_initialized && m_selected->SelType() == srMarkColumn) {
        BatchFormatColumn(Attribute, Index, State);
        return;
    }
    if (!m_initialized || CellField() < 1 || !CurrentField().AllowRTF()) return;
    std::optional<platform::WaitCursor> wait;
    if (Attribute == u"Bold" || Attribute == u"Italic") wait.emplace();
    Box& box = *m_richTextBox;
    if (m_editing) {
        if (const auto* a = FindAttribute(Attribute)) {
            (box.*(a->setSelection))(State == ssToggle ? !(box.*(a->selection))() : State == ssOn);
        } else if (Attribute == u"Color") {
            const quint32 color = box.GetColorGivenColorIndex(Index);
            box.SetSelColor(box.SelColor() == color ? box.GetColorGivenColorIndex(0) : color);
        } else if (Attribute == u"Font") {
            box.SetSelFontName(box.GetFontNameGivenFontIndex(Index));
        }
        return;
    }
    if (m_selected->SelType() != srMarkNone) return;
    QString unused;
    ApplyCellFormat(Attribute, Index, QString(), State, unused);
}

// Formats the marked column's field in every record. A record whose text the format leaves as
// it was is neither announced to the host nor saved, so its edit stamps and undo stay untouched;
// it still counts for the progress.
void Ledger::BatchFormatColumn(const QString& Attribute, int Index, eSelStates State) {
    if (m_selected->SelType() != srMarkColumn) return;
    int type = BatchEditType(Attribute);
    bool cancel = false;
    if (type >= 0 && m_host) m_host->StartBatchEdit(type, cancel);
    int fieldNo = SelectedField();
    if (fieldNo < 1 || !m_fields->Item(fieldNo)->AllowRTF()) {
        emit EndBatchEdit();
        return;
    }
    const platform::WaitCursor wait;
    bool started = false;
    try {
        const qint64 total = SourceRecordCount();
        emit CMDStartProgress(QStringLiteral("Applying Formatting..."));
        started = true;
        const auto convert = [&](const QString& text) {
            QString result = text;
            if (!text.isEmpty()) ApplyCellFormat(Attribute, Index, text, State, result);
            return result;
        };
        SourceMoveFirst();
        qint64 count = 0;
        while (!SourceEOF()) {
            const Bookmark bookmark = SourceBookmark();
            QString text = SourceField(fieldNo);
            QString result = convert(text);
            if (result != text) {
                Bookmark asked = bookmark;
                int field = fieldNo;
                if (m_host) m_host->BeforeBatchEdit(asked, field);
                // The host's handler may move the source; a field it names is used from here on.
                SourceGotoBookmark(bookmark);
                if (field != fieldNo && field >= 1 && field <= m_fieldCount) {
                    fieldNo = field;
                    text = SourceField(fieldNo);
                    result = convert(text);
                }
                SourceSaveField(fieldNo, result);
                asked = bookmark;
                field = fieldNo;
                if (m_host) m_host->AfterBatchEdit(asked, field);
                if (bookmark == m_rowBookmark) m_fields->Item(fieldNo)->SetBuffer(result);
                SourceGotoBookmark(bookmark);
            }
            SourceMoveNext();
            ++count;
            // A record count the host gave too low never makes a percentage above 100.
            emit CMDUpdateProgress(
                int(platform::RoundHalfEven(double(count) * 100 / double(std::max(total, count)))));
        }
    } catch (...) {
        if (started) emit CMDStopProgress();
        emit EndBatchEdit();
        throw;
    }
    emit CMDStopProgress();
    DrawGrid(m_topRowBookmark);
    ShowCurrentCell();
    emit EndBatchEdit();
}

// Whether the formatting state can be read at all: nothing marked, a coded-text cell.
bool Ledger::FormattingStateReadable() const {
    return m_initialized && m_selected->SelType() == srMarkNone && CellField() >= 1 &&
           CurrentField().AllowRTF();
}

eSelStates Ledger::SelectionState(const char* Name) const {
    const auto* a = FindAttribute(QLatin1String(Name));
    if (!a || !FormattingStateReadable()) return ssOff;
    bool on = false;
    if (m_editing) {
        const int offset = m_richTextBox->SelCharOffset();
        on = a->offsetSign == 0 ? (m_richTextBox->*(a->selection))()
                                : (offset > 0   ? 1
                                   : offset < 0 ? -1
                                                : 0) == a->offsetSign;
    } else if (const auto style = FirstRunStyle(CellValue().toString())) {
        on = ((*style).*(a->get))();
    }
    return on ? ssOn : ssOff;
}

eSelStates Ledger::SelBold() const {
    return SelectionState("Bold");
}

eSelStates Ledger::SelItalic() const {
    return SelectionState("Italic");
}

eSelStates Ledger::SelUnderline() const {
    return SelectionState("Underline");
}

eSelStates Ledger::SelStrikeOut() const {
    return SelectionState("StrikeThru");
}

eSelStates Ledger::SelSuperscript() const {
    return SelectionState("Superscript");
}

eSelStates Ledger::SelSubscript() const {
    return SelectionState("Subscript");
}

// The colour or font table entry (0 to 9) of the editor's selection, the first whose colour or
// font name matches (0 when none does); of a closed cell, its first run's.
int Ledger::SelectionEntry(bool Color) const {
    if (!FormattingStateReadable()) return 0;
    if (m_editing) {
        for (int i = 0; i <= 9; ++i)
            if (Color ? m_colors->Color(i) == m_richTextBox->SelColor()
                      : m_fonts->Font(i) == m_richTextBox->SelFontName())
                return i;
        return 0;
    }
    const auto style = FirstRunStyle(CellValue().toString());
    return !style ? 0 : Color ? style->ColorID() : style->FontID();
}

int Ledger::SelColor() const {
    return SelectionEntry(true);
}

int Ledger::SelFont() const {
    return SelectionEntry(false);
}

// Marked rows and a marked column go straight to the record source, without the row commit;
// a text the change leaves as it was is not saved. Marked records the source no longer finds
// are skipped.
void Ledger::ConvertCellCase(eFormatting Kind) {
    if (!m_initialized || CellField() < 1 || !IsTextType(CellType())) return;
    const auto convertField = [&](int fieldNo) {
        const QString text = SourceField(fieldNo);
        const QString result = ChangedCase(*m_renderer, Kind, text, 0, -1);
        if (result != text) SourceSaveField(fieldNo, result);
    };
    const srSelectTypes marking = m_selected->SelType();
    if (marking == srMarkKeyboard || marking == srMarkMouse || marking == srMarkColumn) {
        const platform::WaitCursor wait;
        if (marking == srMarkColumn) {
            const int fieldNo = SelectedField();
            if (fieldNo < 1) return;
            SourceMoveFirst();
            while (!SourceEOF()) {
                convertField(fieldNo);
                SourceMoveNext();
            }
        } else {
            const QList<Bookmark> marked = m_selected->SelectedRecs();
            for (const Bookmark bookmark : marked) {
                if (!SourceGotoBookmark(bookmark)) continue;
                for (int col = m_leftCol; col <= m_rightCol && col <= m_gridCols; ++col) {
                    const int fieldNo = FieldGivenColumn(col);
                    if (fieldNo < 1 || !IsTextType(m_fields->Item(fieldNo)->FieldType())) continue;
                    convertField(fieldNo);
                    SourceGotoBookmark(bookmark);
                }
            }
        }
        // A current row with edits not yet saved keeps them.
        if (!m_rowModified) InitRowBuffer(0);
        DrawGrid(m_topRowBookmark);
        ShowCurrentCell();
    } else if (m_editing) {
        Box& box = *m_richTextBox;
        const int start = box.SelStart();
        const int length = box.SelLength();
        box.SetTextTarn(ChangedCase(*m_renderer, Kind, box.TextTarn(), start, length));
        box.SetSelStart(start);
        box.SetSelLength(length);
    } else {
        SourceGotoBookmark(m_rowBookmark);
        const QString text = CellValue().toString();
        const QString result = ChangedCase(*m_renderer, Kind, text, 0, -1);
        if (result != text) SetColValue(CellField(), result);
    }
}

void Ledger::SetSelBold(eSelStates State) {
    ApplySelectionFormat(QStringLiteral("Bold"), 0, State);
}

void Ledger::SetSelItalic(eSelStates State) {
    ApplySelectionFormat(QStringLiteral("Italic"), 0, State);
}

void Ledger::SetSelUnderline(eSelStates State) {
    ApplySelectionFormat(QStringLiteral("Underline"), 0, State);
}

void Ledger::SetSelStrikeOut(eSelStates State) {
    ApplySelectionFormat(QStringLiteral("StrikeThru"), 0, State);
}

void Ledger::SetSelSuperscript(eSelStates State) {
    ApplySelectionFormat(QStringLiteral("Superscript"), 0, State);
}

void Ledger::SetSelSubscript(eSelStates State) {
    ApplySelectionFormat(QStringLiteral("Subscript"), 0, State);
}

void Ledger::SetSelColor(int Index) {
    ApplySelectionFormat(QStringLiteral("Color"), Index, ssToggle);
}

void Ledger::SetSelFont(int Index) {
    ApplySelectionFormat(QStringLiteral("Font"), Index, ssOn);
}

int Ledger::SelStart() const {
    return m_richTextBox->SelStart();
}

void Ledger::SetSelStart(int value) {
    m_richTextBox->SetSelStart(value);
}

int Ledger::SelStartTarn() const {
    return m_richTextBox->SelStartTarn();
}

int Ledger::SelLength() const {
    return m_editing ? m_richTextBox->SelLength() : 0;
}

void Ledger::SetSelLength(int value) {
    if (m_initialized && m_editing) m_richTextBox->SetSelLength(value);
}

QString Ledger::SelText() const {
    return m_editing ? m_richTextBox->SelText() : QString();
}

void Ledger::SetSelText(const QString& value) {
    if (!m_initialized || !m_editing) return;
    const int start = m_richTextBox->SelStart();
    m_richTextBox->SetSelText(value);
    m_richTextBox->SetSelStart(start);
    m_richTextBox->SetSelLength(int(value.size()));
}

void Ledger::SelPlain() {
    const srSelectTypes type = m_selected->SelType();
    if (type == srMarkKeyboard || type == srMarkMouse) return;
    if (type == srMarkColumn) {
        const int fieldNo = SelectedField();
        if (fieldNo < 1 || !m_fields->Item(fieldNo)->AllowRTF()) return;
        const platform::WaitCursor wait;
        SourceMoveFirst();
        while (!SourceEOF()) {
            SourceSaveField(fieldNo, RemoveCodes(SourceField(fieldNo)));
            SourceMoveNext();
        }
        DrawGrid(m_topRowBookmark);
    } else if (m_editing) {
        m_richTextBox->SelPlain();
    } else if (CellField() >= 1) {
        // Plain text needs no coded-text column: codes typed into any cell are stripped.
        SetCellValue(RemoveCodes(CellValue().toString()));
    }
}

// Ctrl+B, I and U toggle a style (the key is used up whatever the cell), Ctrl+F1 to F10 set a
// colour (the key goes on to the host's menus), Alt+F1 to F10 a font or plain text.
void Ledger::FormattingKeys(int& KeyCode, int Shift) {
    const bool function = KeyCode >= platform::vbKeyF1 && KeyCode <= platform::vbKeyF10;
    const int entry = function ? KeyCode - platform::vbKeyF1 + 1 : 0;
    if (Shift == platform::vbCtrlMask && m_actOnStyleKeys &&
        (KeyCode == 'B' || KeyCode == 'I' || KeyCode == 'U')) {
        if (KeyCode == 'B') SetSelBold(ssToggle);
        if (KeyCode == 'I') SetSelItalic(ssToggle);
        if (KeyCode == 'U') SetSelUnderline(ssToggle);
        KeyCode = 0;
    }
    if (Shift == platform::vbCtrlMask && m_actOnColorKeys && function)
        SetSelColor(entry == 10 ? 0 : entry);
    if (Shift == platform::vbAltMask && m_actOnFontKeys && function) {
        if (entry == 10)
            SelPlain();
        else
            SetSelFont(entry);
        KeyCode = 0;
    }
}

} // namespace Ledger
