// Options whose setting reaches the grid's inner boxes, text model and controls.
#include "controls/grid/GridSurface.h"
#include "controls/grid/Ledger.h"
#include "controls/grid/NavigationStrip.h"

#include "controls/textbox/TarnTextbox.h"
#include "core/text/TarnText.h"

#include <QCursor>
#include <QScrollBar>

namespace Ledger {

void Ledger::SetGridIsBusy(bool value) {
    const bool busy = value || !m_initialized;
    m_scrVert->setEnabled(!busy);
    m_scrHorz->setEnabled(!busy);
    m_picHorz->setEnabled(!busy);
    m_gridIsBusy = busy;
    if (busy)
        setCursor(Qt::WaitCursor);
    else
        unsetCursor();
}

void Ledger::SetRevealCodes(bool value) {
    m_revealCodes = value;
    m_renderer->SetRevealCodes(value);
    if (m_initialized) Refresh(true);
    Notify("RevealCodes");
}

void Ledger::SetPasteTextOnly(bool value) {
    m_pasteTextOnly = value;
    m_richTextBox->SetPasteTextOnly(value);
    m_converter->SetPasteTextOnly(value);
    Notify("PasteTextOnly");
}

bool Ledger::SmartQuotes() const {
    return m_richTextBox->SmartQuotes();
}

void Ledger::SetSmartQuotes(bool value) {
    m_richTextBox->SetSmartQuotes(value);
}

bool Ledger::RecognizeCRLF() const {
    return m_converter->RecognizeCRLF();
}

void Ledger::SetRecognizeCRLF(bool value) {
    m_converter->SetRecognizeCRLF(value);
}

void Ledger::SetIgnoredWordsList(const QString& value) {
    ++m_lookStamp;
    m_renderer->SetIgnoredWordList(value);
}

QString Ledger::TarnToRTF(const QString& Text) {
    return m_converter->TarnToRTF(Text);
}

QString Ledger::TarnToRTFWithoutTables(const QString& Text) const {
    return m_converter->TarnToRTFWithoutTables(Text);
}

bool Ledger::MouseIsOverGrid() const {
    const QPoint at = m_picGrid->mapFromGlobal(QCursor::pos());
    return at.x() >= 0 && at.y() >= 0 && at.x() <= m_picGrid->width() &&
           at.y() <= m_picGrid->height();
}

} // namespace Ledger
