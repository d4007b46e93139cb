#include "controls/findreplace/TarnReplaceCtrl.h"

#include "controls/findreplace/PanelDrawing.h"
#include "controls/findreplace/ReplaceControl.h"
#include "platform/system/VirtualKeys.h"

#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>

namespace TarnFindReplace {

namespace {

const char* const TarnReplaceCtrlStyleEntries[] = {"Don't change",
                                    "None",
                                    "Bold",
                                    "Italic",
                                    "Underline",
                                    "Bold+Italic",
                                    "Bold+Underline",
                                    "Italic+Underline",
                                    "Bold+Italic+Underline",
                                    "More Choices..."};

} // namespace

TarnReplaceCtrl::TarnReplaceCtrl(QWidget* parent) : CriteriaLines(parent) {
    for (int i = 0; i < MaxLines; ++i) {
        auto* line = new ReplaceControl(LinesPanel());
        m_lines[std::size_t(i)] = line;
        line->setVisible(i == 0);
        connect(line, &ReplaceControl::PlusClicked, this,
                [this, i](bool ticked) { PlusClicked(i, ticked); });
        connect(line, &ReplaceControl::ReplaceTextChanged, this, [this, i](const QString& text) {
            Data(i).SetReplaceWith(text);
            emit ReplaceTextChanged(text);
            emit SearchChanged();
        });
    }

    CreateStyleList(121, 885, TarnReplaceCtrlStyleEntries);
    m_chkMaintainCase =
        AddCheckBox(OptionsPanel(), QStringLiteral("&Maintain Case"), 3090, 121, 1395, 210);
    m_chkMaintainCase->setChecked(true);
    PlaceTwips(MoreButton(), 5490, 60, 945, 285);

    QWidget* more = MorePanel();
    AddSectionCaption(QStringLiteral("Style"), 180, 60, 720, 3500, 180);
    m_chkDontChange = AddCheckBox(more, QStringLiteral("&Don't Change"), 360, 360);
    m_chkDontChange->setChecked(true);
    m_chkNone = AddCheckBox(more, QStringLiteral("None"), 360, 645);
    CreateStyleBoxes(360, 1800, 360);
    AddSectionCaption(QStringLiteral("Special"), 3660, 60, 4380, 6450, 180);
    CreateSpecialOptions({{"Don't C&hange", 3840, 360},
                          {"Non&e", 3840, 645},
                          {"Ignor&ed Text", 3840, 930},
                          {"&Hidden Text", 3840, 1215},
                          {"Note Te&xt", 5280, 360}});
    m_special[rsaDontChange]->setChecked(true);
    AddSectionCaption(QStringLiteral("Font"), 180, 1620, 690, 3500, 1740);
    CreateFontList({"&Font:", 360, 2100}, 840, 2040);

    connect(m_chkNone, &QCheckBox::clicked, this, &TarnReplaceCtrl::NoneClicked);
    connect(m_chkDontChange, &QCheckBox::clicked, this, &TarnReplaceCtrl::DontChangeClicked);
    connect(m_chkMaintainCase, &QCheckBox::clicked, this, [this](bool on) {
        Data(m_current).SetMaintainCase(on);
        emit SearchChanged();
    });

    // The first entry counts as the user's choice.
    m_cboStyle->setCurrentIndex(rscAny);
    StyleListChosen();
    LayoutLines();
    PreviewKeysOfChildren();
}

TarnReplaceCtrl::~TarnReplaceCtrl() = default;

QRadioButton* TarnReplaceCtrl::SpecialOption(rSpecialAttrs value) const {
    return value >= rsaDontChange && value <= rsaNote ? m_special[std::size_t(value)] : nullptr;
}

void TarnReplaceCtrl::Initialize(const QString& DelimitedAlternateFonts) {
    FillFontList(m_cboFont, QStringLiteral("<Don't Change>"), DelimitedAlternateFonts);
}

void TarnReplaceCtrl::PlusClicked(int line, bool ticked) {
    if (m_updatingJoins) return;
    if (ticked) {
        if (line == MaxLines - 1) return;
        Data(line).SetLogicChoice(rlcLogicPlus);
        Data(line + 1).Initialize();
        AddControl(rlcLogicNone);
    } else {
        RemoveControl(qint16(line + 1));
    }
    emit SearchChanged();
}

void TarnReplaceCtrl::AddControl(rLogicChoices LogicChoice) {
    if (m_count >= MaxLines) return;
    const int added = m_count;
    ++m_count;
    // A line brought back starts empty, so that it shows what it holds.
    Data(added).Initialize();
    m_lines[std::size_t(added)]->Clear();
    LayoutLines();
    ReplaceControl* line = m_lines[std::size_t(added)];
    line->SetLogicChoice(LogicChoice);
    if (added == MaxLines - 1)
        line->HidePlus();
    else
        line->ShowPlus();
    FocusLine(added);
}

void TarnReplaceCtrl::ShowLineState(int index) {
    ReplaceControl* line = m_lines[std::size_t(index)];
    const iReplaceData& data = Data(index);
    const QString text = data.ReplaceWith();
    const rLogicChoices join = data.LogicChoice();
    m_updatingJoins = true;
    line->SetReplaceText(text);
    line->SetLogicChoice(join);
    m_updatingJoins = false;
}

void TarnReplaceCtrl::LayoutLines() {
    for (int i = 0; i < MaxLines; ++i) {
        ReplaceControl* line = m_lines[std::size_t(i)];
        if (i >= m_count) {
            line->hide();
            continue;
        }
        line->show();
        if (i < m_count - 1 || m_count == 1)
            line->ShowPlus();
        else
            line->HidePlus();
    }
    m_lines[std::size_t(m_count - 1)]->Reset();
    Data(m_count - 1).SetLogicChoice(rlcLogicNone);
    if (m_count == MaxLines) m_lines[MaxLines - 1]->HidePlus();
    StackLines();
}

void TarnReplaceCtrl::SpecialChosen(int value) {
    Data(m_current).SetSpecial(rSpecialAttrs(value));
    emit SearchChanged();
}

void TarnReplaceCtrl::FontChosen(int index) {
    Data(m_current).SetFontChoice(rFontChoices(index));
    emit SearchChanged();
}

void TarnReplaceCtrl::MakeCurrent(int index) {
    m_current = index;
    ShowLine(index);
    LinesPanel()->update();
}

void TarnReplaceCtrl::ShowLine(int index) {
    const iReplaceData& data = Data(index);
    ReplaceControl* line = m_lines[std::size_t(index)];
    if (line->ReplaceText() != data.ReplaceWith()) line->SetReplaceText(data.ReplaceWith());
    for (int b = 0; b < StyleBoxCount; ++b)
        m_styleBoxes[std::size_t(b)]->setChecked(StyleOfBox(data, b));
    m_chkDontChange->setChecked(data.AnyStyle());
    m_chkNone->setChecked(data.None());
    if (QRadioButton* special = SpecialOption(data.Special())) special->setChecked(true);
    SelectFont(m_cboFont, data.FontChoice());
    m_chkMaintainCase->setChecked(data.MaintainCase());
    SyncStyleList(data);
}

void TarnReplaceCtrl::SyncStyleList(const iReplaceData& data) {
    int entry = -1;
    if (data.SmallCaps() || data.Strikethru() || data.Superscript() || data.Subscript()) {
        entry = rscMoreChoices;
    } else {
        entry = CombinedStyleEntry(data);
        if (entry < 0 && data.AnyStyle()) entry = rscAny;
        if (entry < 0 && data.None()) entry = rscNone;
    }
    if (entry >= 0) m_cboStyle->setCurrentIndex(entry);
}

void TarnReplaceCtrl::StyleBoxClicked(int box) {
    SetStyleOfBox(Data(m_current), box, m_styleBoxes[std::size_t(box)]->isChecked());
    const bool any = std::any_of(m_styleBoxes.begin(), m_styleBoxes.end(),
                                 [](QCheckBox* b) { return b->isChecked(); });
    if (any) {
        m_chkNone->setChecked(false);
        m_chkDontChange->setChecked(false);
    } else if (!m_chkNone->isChecked()) {
        m_chkDontChange->setChecked(true);
    }
    SyncStyleList(Data(m_current));
    emit SearchChanged();
}

void TarnReplaceCtrl::NoneClicked() {
    m_chkNone->setChecked(true);
    m_chkDontChange->setChecked(false);
    for (QCheckBox* b : m_styleBoxes)
        b->setChecked(false);
    Data(m_current).SetNone(true);
    SyncStyleList(Data(m_current));
    emit SearchChanged();
}

void TarnReplaceCtrl::DontChangeClicked() {
    m_chkDontChange->setChecked(true);
    m_chkNone->setChecked(false);
    for (QCheckBox* b : m_styleBoxes)
        b->setChecked(false);
    Data(m_current).SetAnyStyle(true);
    SyncStyleList(Data(m_current));
    emit SearchChanged();
}

void TarnReplaceCtrl::StyleListChosen() {
    UpdateStyleChoices();
    const int entry = m_cboStyle->currentIndex();
    if (entry == rscMoreChoices && !MoreOpen()) ClickMore();
    if (entry != rscMoreChoices && entry >= 0) {
        iReplaceData& data = Data(m_current);
        data.SetAnyStyle(true);
        data.SetAnyStyle(false);
        if (entry == rscAny) {
            data.SetAnyStyle(true);
        } else if (entry == rscNone) {
            data.SetNone(true);
        } else {
            const EntryStyles s = StylesOfEntry(entry);
            if (s.bold) data.SetBold(true);
            if (s.italic) data.SetItalic(true);
            if (s.underline) data.SetUnderline(true);
        }
    }
    emit SearchChanged();
}

void TarnReplaceCtrl::UpdateStyleChoices() {
    const int entry = m_cboStyle->currentIndex();
    if (entry == rscMoreChoices || entry < 0) return;
    m_chkDontChange->setChecked(entry == rscAny);
    m_chkNone->setChecked(entry == rscNone);
    const EntryStyles s = StylesOfEntry(entry);
    const bool on[StyleBoxCount] = {s.bold, s.italic, s.underline, false, false, false};
    for (int b = 0; b < StyleBoxCount; ++b)
        m_styleBoxes[std::size_t(b)]->setChecked(on[b]);
}

void TarnReplaceCtrl::UpdateCheckBoxes() {
    const iReplaceData& data = Data(m_current);
    bool any = false;
    for (int b = 0; b < StyleBoxCount; ++b) {
        const bool on = StyleOfBox(data, b);
        m_styleBoxes[std::size_t(b)]->setChecked(on);
        any = any || on;
    }
    m_chkDontChange->setChecked(!any);
    SyncStyleList(data);
    if (QRadioButton* special = SpecialOption(data.Special())) special->setChecked(true);
    SelectFont(m_cboFont, data.FontChoice());
    if (!MoreOpen()) ClickMore();
}

void TarnReplaceCtrl::CloseCriteria() {
    ClickPlus();
}

void TarnReplaceCtrl::ClickPlus() {
    m_lines[std::size_t(m_current)]->ClickPlus();
}

void TarnReplaceCtrl::SetControlCount(qint16 value) {
    if (value < 1 || value > MaxLines) return;
    while (m_count > value)
        RemoveControl(qint16(m_count));
    while (m_count < value)
        AddControl(rlcLogicPlus);
}

void TarnReplaceCtrl::CreateReplaceDataObject(std::shared_ptr<iReplaceData>& ReplaceData) const {
    ReplaceData = std::make_shared<iReplaceData>();
}

rLogicChoices TarnReplaceCtrl::LogicChoice(int Index) const {
    return Index >= 1 && Index <= MaxLines ? m_lines[std::size_t(Index - 1)]->LogicChoice()
                                           : rlcLogicNone;
}

void TarnReplaceCtrl::SetLogicChoice(int Index, rLogicChoices value) {
    if (Index >= 1 && Index <= MaxLines) m_lines[std::size_t(Index - 1)]->SetLogicChoice(value);
}

void TarnReplaceCtrl::SetPatternMatchModeOn() {
    Reset();
    m_lines[0]->HidePlus();
}

void TarnReplaceCtrl::SetPatternMatchModeOff() {
    Reset();
    m_lines[0]->ShowPlus();
}

std::shared_ptr<iReplaceData> TarnReplaceCtrl::ReplaceData(int Index) const {
    return LineData(Index);
}

QString TarnReplaceCtrl::ReplaceText() const {
    return m_lines[std::size_t(m_current)]->ReplaceText();
}

void TarnReplaceCtrl::SetReplaceText(const QString& value) {
    m_lines[std::size_t(m_current)]->SetReplaceText(value);
}

void TarnReplaceCtrl::SelectAll() {
    m_lines[std::size_t(m_current)]->SelectAll();
}

void TarnReplaceCtrl::InitializeReplaceData(int Index, const iReplaceData& ReplaceData) {
    if (Index < 0 || Index >= MaxLines) return;
    Data(Index).SetAll(ReplaceData.All());
    ShowLine(Index);
}

bool TarnReplaceCtrl::PreviewKey(QKeyEvent* event) {
    using namespace platform;
    const int shift = ShiftMaskFromModifiers(event->modifiers());
    const int key = VirtualKeyFromQtKey(event->key(), event->modifiers());
    const LineKey shared =
        SharedLineKey(shift, key, {rsaNote, rsaIgnored, rsaHidden, rsaDontChange, rfcDontChange});
    if (shared == LineKey::LineChanged) UpdateCheckBoxes();
    if (shared != LineKey::None) return true;
    if ((shift == (vbCtrlMask | vbShiftMask) && key == vbKeyOemPlus) ||
        (shift == vbCtrlMask && key == vbKeyAdd)) {
        ClickPlus();
        return true;
    }
    if (shift == vbCtrlMask && key == 'Q') {
        CloseCriteria();
        return true;
    }
    return false;
}

} // namespace TarnFindReplace
