// The formatting setters: an attribute, a colour or a font applied to the open editor's
// selection or to the whole coded text of the current cell.
#include "controls/grid/Fields.h"
#include "controls/grid/Ledger.h"
#include "controls/grid/SelectedRecords.h"

#include "controls/textbox/TarnTextbox.h"
#include "core/text/StyleDecoder.h"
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
};

using Box = TarnTextbox::TarnTextbox;
using Style = TarnTextbox::iStyle;
constexpr Attribute Attributes[] = {
    {"Bold", TarnTextbox::aBold, &Style::Bold, &Box::SelBold, &Box::SetSelBold},
    {"Italic", TarnTextbox::aItalic, &Style::Italic, &Box::SelItalic, &Box::SetSelItalic},
    {"Underline", TarnTextbox::aUnderline, &Style::Underline, &Box::SelUnderline,
     &Box::SetSelUnderline},
    {"StrikeThru", TarnTextbox::aStrikeOut, &Style::StrikeThru, &Box::SelStrikeOut,
     &Box::SetSelStrikeOut},
    {"Superscript", TarnTextbox::aSuperscript, &Style::Superscript, &Box::SelSuperscript,
     &Box::SetSelSuperscript},
    {"Subscript", TarnTextbox::aSubscript, &Style::Subscript, &Box::SelSubscript,
     &Box::SetSelSubscript},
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
