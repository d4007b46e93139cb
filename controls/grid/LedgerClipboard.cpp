// The text of one cell on the system clipboard: copy, cut and paste of the current cell, or of
// the open editor's selection. Coded-text cells go out as RTF and plain text, other cells as
// plain text; a paste converts the text to the cell's type.
#include "controls/grid/CellFormat.h"
#include "controls/grid/Fields.h"
#include "controls/grid/Ledger.h"

#include "controls/textbox/TarnTextbox.h"
#include "core/text/StyleDecoder.h"
#include "platform/db/FieldDef.h"
#include "platform/richtext/RichTextBox.h"
#include "platform/runtime/Error.h"
#include "platform/runtime/Numbers.h"
#include "platform/runtime/Strings.h"
#include "platform/system/Prompts.h"

#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <optional>

namespace Ledger {

namespace {

using namespace platform::db;

// Pasted plain text on one line: each line break and TAB a blank, then doubled blanks halved
// in one pass.
QString OneLinePaste(QString text) {
    text.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    for (const QChar c : {u'\r', u'\n', u'\t'})
        text.replace(c, u' ');
    return text.replace(QStringLiteral("  "), QStringLiteral(" "));
}

// The clipboard's text as a value of a yes/no or number cell; none when it does not convert.
std::optional<QString> PastedValue(qint32 type, const QString& text) {
    double number = 0;
    const QString trimmed = text.trimmed();
    const auto whole = [&](double low, double high) -> std::optional<QString> {
        if (!platform::TryTextToNumber(trimmed, number)) return std::nullopt;
        number = platform::RoundHalfEven(number);
        if (number < low || number > high) return std::nullopt;
        return QString::number(qint64(number));
    };
    switch (type) {
    case dbBoolean:
        if (platform::TextEquals(trimmed, u"True") || platform::TextEquals(trimmed, u"False"))
            return TruthValue(trimmed) ? QStringLiteral("True") : QStringLiteral("False");
        if (!platform::TryTextToNumber(trimmed, number)) return std::nullopt;
        return number != 0 ? QStringLiteral("True") : QStringLiteral("False");
    case dbByte:
        return whole(0, 255);
    case dbInteger:
        return whole(-32768, 32767);
    case dbLong:
        return whole(-2147483648.0, 2147483647.0);
    case dbCurrency:
        if (!TextToCurrency(trimmed, number)) return std::nullopt;
        return QString::number(number, 'g', 17);
    case dbSingle:
        if (!platform::TryTextToNumber(trimmed, number) || !platform::FitsInSingle(number))
            return std::nullopt;
        return QString::number(float(number), 'g', 9);
    case dbDouble:
        if (!platform::TryTextToNumber(trimmed, number)) return std::nullopt;
        return QString::number(number, 'g', 17);
    default:
        return std::nullopt;
    }
}

} // namespace

bool OffersText(const QMimeData& Data) {
    return Data.hasText() || platform::RichTextBox::RtfOf(Data).has_value();
}

void Ledger::CopyCellText() {
    if (!m_handleCopy || !m_initialized || CellField() < 1) return;
    std::optional<QString> rtf;
    QString text;
    if (m_editing) {
        rtf = m_richTextBox->SelRTF();
        text = m_richTextBox->SelText();
    } else {
        const QString value = CellValue().toString();
        if (CurrentField().AllowRTF()) rtf = m_converter->TarnToRTF(value);
        m_converter->SetTextTarn(value);
        text = m_converter->Text();
    }
    QApplication::clipboard()->setMimeData(platform::RichTextBox::MimeDataOf(rtf, text));
}

void Ledger::CutCellText() {
    CopyCellText();
    ClearCurrentCell();
}

void Ledger::PasteIntoCell() {
    const QMimeData* data = QApplication::clipboard()->mimeData();
    const QMimeData empty;
    PasteCellData(data ? *data : empty);
}

// A paste that does not convert to the cell's type leaves the value as it was and says so. On
// the new row it adds no record: only a value that went in makes the row a record.
void Ledger::PasteCellData(const QMimeData& Data) {
    if (!m_initialized || CellField() < 1) return;
    bool failed = false;
    if (m_editing) {
        if (!m_handlePaste) return;
        try {
            m_richTextBox->PasteData(Data);
        } catch (const platform::Error&) {
            failed = true;
        }
    } else {
        Field& field = CurrentField();
        // Data with no text at all (a picture, an empty clipboard) leaves the cell as it was.
        if (!field.AllowEdit() || !m_allowEdit || !OffersText(Data)) return;
        const QString plain = Data.text();
        const qint32 type = CellType();
        if (type == dbText || type == dbMemo) {
            const auto rtf = field.AllowRTF() && !m_pasteTextOnly
                                 ? platform::RichTextBox::RtfOf(Data)
                                 : std::nullopt;
            if (rtf) {
                m_richTextBox->SetConvertNLToSpace(true);
                const QString coded = m_richTextBox->RTFToTarn(*rtf);
                m_richTextBox->SetConvertNLToSpace(false);
                TarnTextbox::StyleDecoder decoder;
                decoder.SetTarnText(coded, TarnTextbox::soBreakOnFormatBoundries);
                field.SetBuffer(decoder.GetTarnText(TarnTextbox::dfNormal, true, true));
            } else {
                field.SetBuffer(OneLinePaste(plain));
            }
        } else if (type >= dbBoolean && type <= dbDouble) {
            const auto value = PastedValue(type, plain);
            if (value)
                field.SetBuffer(*value);
            else
                failed = true;
        }
        if (!(failed && m_appending)) {
            field.SetModified(true);
            m_rowModified = true;
            bool cancel = false;
            CommitNewRow(cancel);
            field.SetModified(true);
            m_rowModified = true;
        }
        ShowCurrentCell();
    }
    if (failed)
        platform::MsgBox(
            QStringLiteral("An error occured while attempting to paste the contents of hte "
                           "clipboard. Most likely the contents of the clipboard were not "
                           "compatible with the data type for the current grid cell. The paste "
                           "operation was probably unsuccessful."),
            platform::vbOKOnly | platform::vbInformation, QStringLiteral("Information"));
}

} // namespace Ledger
