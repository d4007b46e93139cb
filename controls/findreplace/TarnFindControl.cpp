#include "controls/findreplace/TarnFindControl.h"

#include "controls/findreplace/FindControl.h"
#include "controls/findreplace/PanelDrawing.h"
#include "platform/runtime/Numbers.h"
#include "platform/system/Prompts.h"
#include "platform/system/VirtualKeys.h"

#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <cmath>

namespace TarnFindReplace {

namespace {

const QString DefaultFonts =
    QStringLiteral("Arial,Symbol,Courier New,Times New Roman,<none>,<none>,<none>,<none>,<none>");

const char* const TarnFindControlStyleEntries[] = {"Any Style",
                                    "None",
                                    "Bold",
                                    "Italic",
                                    "Underline",
                                    "Bold+Italic",
                                    "Bold+Underline",
                                    "Italic+Underline",
                                    "Bold+Italic+Underline",
                                    "More Choices..."};

bool IsEmptyValue(const QVariant& value) {
    return !value.isValid() || (value.typeId() == QMetaType::QString && value.toString().isEmpty());
}

} // namespace

TarnFindControl::TarnFindControl(QWidget* parent) : CriteriaLines(parent) {
    for (int i = 0; i < MaxLines; ++i) {
        auto* line = new FindControl(LinesPanel());
        m_lines[std::size_t(i)] = line;
        line->setVisible(i == 0);
        connect(line, &FindControl::OptionClick, this,
                [this, i](qint32 value) { FirstChoice(i, value); });
        connect(line, &FindControl::OptionChanged, this,
                [this, i](qint32 value) { ChangedChoice(i, value); });
        connect(line, &FindControl::CloseClick, this, [this, i] { CloseLine(i); });
        connect(line, &FindControl::FindTextChanged, this, [this, i](const QString& text) {
            Data(i).SetFindWhat(text);
            emit FindTextChanged(qint16(i + 1), text);
            emit SearchChanged();
        });
        connect(line, &FindControl::NotChanged, this, [this, i](bool value) {
            Data(i).SetNot_(value);
            emit SearchChanged();
        });
        line->TabToReplace = [this](bool& cancel) {
            if (m_host) m_host->TabToReplace(cancel);
        };
    }
    m_lines[0]->SetCloseVisible(false);

    QWidget* options = OptionsPanel();
    CreateStyleList(120, 660, TarnFindControlStyleEntries);
    m_chkMatchCase = AddCheckBox(options, QStringLiteral("&Match Case"), 2850, 121, 1215, 210);
    m_chkWholeWord = AddCheckBox(options, QStringLiteral("&Whole Word"), 4125, 121, 1275, 210);
    PlaceTwips(MoreButton(), 5550, 90, 945, 285);

    QWidget* more = MorePanel();
    AddSectionCaption(QStringLiteral("Style"), 240, 60, 780, 3560, 180);
    m_chkAnyFormat = AddCheckBox(more, QStringLiteral("&Don't Care"), 420, 375);
    m_chkAnyFormat->setChecked(true);
    m_chkNone = AddCheckBox(more, QStringLiteral("N&one"), 420, 660);
    CreateStyleBoxes(420, 1860, 375);
    AddSectionCaption(QStringLiteral("Special"), 3720, 60, 4440, 6510, 180);
    CreateSpecialOptions({{"Non&e", 3900, 660},
                          {"Ignore&d Text", 3900, 945},
                          {"&Hidden Text", 3900, 1230},
                          {"Note Te&xt", 5340, 375},
                          {"&Don't Care", 3900, 375}});
    m_special[fsaPlainText]->setChecked(true);
    AddSectionCaption(QStringLiteral("Font"), 240, 1620, 750, 3560, 1740);
    CreateFontList({"&Font:", 420, 2040}, 900, 1980);
    AddSectionCaption(QStringLiteral("Fields"), 3780, 1590, 4380, 6510, 1710);
    auto* lblField = new QLabel(QStringLiteral("Fi&eld:"), more);
    lblField->move(ToPixels(3960), ToPixels(2040));
    m_cboField = new QComboBox(more);
    PlaceTwips(m_cboField, 4440, 1980, 2055, 315);
    lblField->setBuddy(m_cboField);

    connect(m_chkNone, &QCheckBox::clicked, this, &TarnFindControl::NoneClicked);
    connect(m_chkAnyFormat, &QCheckBox::clicked, this, &TarnFindControl::DontCareClicked);
    connect(m_cboField, &QComboBox::activated, this, &TarnFindControl::FieldChosen);
    connect(m_chkMatchCase, &QCheckBox::clicked, this, [this](bool on) {
        Data(m_current).SetMatchCase(on);
        emit SearchChanged();
    });
    connect(m_chkWholeWord, &QCheckBox::clicked, this, [this](bool on) {
        Data(m_current).SetWholeWord(on);
        emit SearchChanged();
    });

    LayoutLines();
    PreviewKeysOfChildren();
}

TarnFindControl::~TarnFindControl() = default;

QCheckBox* TarnFindControl::StyleBox(fOptions option) const {
    switch (option) {
    case foStyleAny:
        return m_chkAnyFormat;
    case foStyleNone:
        return m_chkNone;
    case foStyleBold:
        return m_styleBoxes[0];
    case foStyleItalic:
        return m_styleBoxes[1];
    case foStyleUnderline:
        return m_styleBoxes[2];
    case foStyleStrikethrough:
        return m_styleBoxes[3];
    case foStyleSuperscript:
        return m_styleBoxes[4];
    case foStyleSubscript:
        return m_styleBoxes[5];
    default:
        return nullptr;
    }
}

QRadioButton* TarnFindControl::SpecialOption(fSpecialAttrs value) const {
    return value >= fsaPlainText && value <= fsaDontCare ? m_special[std::size_t(value)] : nullptr;
}

void TarnFindControl::resizeEvent(QResizeEvent* event) {
    CriteriaControl::resizeEvent(event);
    RunSetup();
}

void TarnFindControl::showEvent(QShowEvent* event) {
    CriteriaControl::showEvent(event);
    RunSetup();
}

void TarnFindControl::RunSetup() {
    if (m_setupDone) return;
    m_setupDone = true;
    QString fonts = DefaultFonts;
    qint16 levels = 1;
    if (m_host) m_host->Setup(fonts, levels);
    Initialize(fonts, levels);
}

void TarnFindControl::Initialize(const QString& DelimitedAlternateFonts, qint16 SubheadingLevels) {
    FillFontList(m_cboFont, QStringLiteral("<Any Font>"), DelimitedAlternateFonts);
    m_levels = SubheadingLevels;
    m_cboStyle->clear();
    for (const char* entry : TarnFindControlStyleEntries)
        m_cboStyle->addItem(QString::fromLatin1(entry));
    m_cboField->clear();
    m_cboField->addItem(QStringLiteral("Any   (Ctrl+`)"), int(ffcAny));
    m_cboField->addItem(QStringLiteral("Main  (Ctrl+0)"), int(ffcMain));
    for (int n = 1; n <= m_levels; ++n)
        m_cboField->addItem(QStringLiteral("Sub%1  (Ctrl+%1)").arg(n), std::min(n, int(ffcPage)));
    m_cboField->addItem(QStringLiteral("Page  (Ctrl+P)"), int(ffcPage));
    // Both first entries count as the user's choices.
    m_cboStyle->setCurrentIndex(fscAny);
    StyleListChosen();
    m_cboField->setCurrentIndex(0);
    FieldChosen();
}

void TarnFindControl::FirstChoice(int line, qint32 value) {
    if (m_updatingJoins || line == MaxLines - 1) return;
    Data(line).SetOptions(fLogicOptions(value));
    Data(line + 1).Initialize();
    AddControl(foNotSpecified);
    emit SearchChanged();
}

void TarnFindControl::ChangedChoice(int line, qint32 value) {
    // The last possible line never joins a line after it.
    if (m_updatingJoins || line == MaxLines - 1) return;
    Data(line).SetOptions(fLogicOptions(value));
    if (value != foPlus) Data(line + 1).SetLockFields(false);
    emit SearchChanged();
}

void TarnFindControl::AddControl(fLogicOptions LogicChoice) {
    if (m_count >= MaxLines) return;
    const int added = m_count;
    ++m_count;
    // A line brought back starts empty, so that it shows what it holds.
    Data(added).Initialize();
    m_lines[std::size_t(added)]->Clear();
    m_lines[std::size_t(added)]->Reset();
    LayoutLines();
    if (LogicChoice != foNotSpecified) m_lines[std::size_t(added)]->SetLogicChoice(LogicChoice);
    FocusLine(m_count - 1);
}

void TarnFindControl::CloseLine(int line) {
    RemoveControl(qint16(line + 1));
    FocusLine(m_current);
    m_lines[std::size_t(m_current)]->TextBox()->selectAll();
    emit SearchChanged();
}

void TarnFindControl::CloseCriteria() {
    m_lines[std::size_t(m_current)]->cmdClose_Click();
}

void TarnFindControl::ShowLineState(int index) {
    FindControl* line = m_lines[std::size_t(index)];
    const iFindData& data = Data(index);
    const QString text = data.FindWhat();
    const bool notValue = data.Not_();
    const fLogicOptions join = data.Options();
    m_updatingJoins = true;
    line->SetFindText(text);
    line->SetLogicChoice(join);
    line->SetNot_(notValue);
    m_updatingJoins = false;
}

void TarnFindControl::LayoutLines() {
    for (int i = 0; i < MaxLines; ++i) {
        FindControl* line = m_lines[std::size_t(i)];
        if (i >= m_count) {
            line->hide();
            continue;
        }
        line->SetLocked(m_locked);
        if (!m_locked && line->LogicChoice() == foPlus) line->DiableAndOr();
        line->show();
        line->SetCloseVisible(m_count > 1);
    }
    FindControl* last = m_lines[std::size_t(m_count - 1)];
    last->Reset();
    Data(m_count - 1).SetOptions(foNotSpecified);
    m_lines[MaxLines - 1]->SetHideLogicOptions(true);
    StackLines();
}

void TarnFindControl::SpecialChosen(int value) {
    Data(m_current).SetSpecial(fSpecialAttrs(value));
    emit SearchChanged();
}

void TarnFindControl::FontChosen(int index) {
    Data(m_current).SetFontChoice(fFontChoices(index));
    emit SearchChanged();
}

void TarnFindControl::MakeCurrent(int index) {
    m_current = index;
    ShowLine(index);
    for (int i = 0; i < MaxLines; ++i) {
        if (i == index)
            m_lines[std::size_t(i)]->AddShortcuts();
        else
            m_lines[std::size_t(i)]->RemoveShortcuts();
    }
    LinesPanel()->update();
}

void TarnFindControl::ShowLine(int index) {
    iFindData& data = Data(index);
    const bool joinedByPlus = index > 0 && Data(index - 1).Options() == foPlus;
    if (joinedByPlus) data.SetField(Data(index - 1).Field());
    m_cboField->setEnabled(!joinedByPlus);
    FindControl* line = m_lines[std::size_t(index)];
    line->SetNot_(data.Not_());
    if (line->FindText() != data.FindWhat()) line->SetFindText(data.FindWhat());
    for (int b = 0; b < StyleBoxCount; ++b)
        m_styleBoxes[std::size_t(b)]->setChecked(StyleOfBox(data, b));
    m_chkNone->setChecked(data.None());
    m_chkAnyFormat->setChecked(data.AnyStyle());
    SelectField(data.Field());
    SelectFont(m_cboFont, data.FontChoice());
    if (QRadioButton* special = SpecialOption(data.Special())) special->setChecked(true);
    m_chkMatchCase->setChecked(data.MatchCase());
    m_chkWholeWord->setChecked(data.WholeWord());
    SyncStyleList();
}

void TarnFindControl::SyncStyleList() {
    iFindData& data = Data(m_current);
    if (m_chkNone->isChecked()) {
        m_chkAnyFormat->setChecked(false);
        for (QCheckBox* box : m_styleBoxes)
            box->setChecked(false);
        data.SetNone(true);
    } else if (std::none_of(m_styleBoxes.begin(), m_styleBoxes.end(),
                            [](QCheckBox* box) { return box->isChecked(); })) {
        m_chkAnyFormat->setChecked(true);
        data.SetAnyStyle(true);
    }
    int entry = -1;
    if (data.Strikethru() || data.Superscript() || data.Subscript()) {
        entry = fscCustom;
    } else {
        entry = CombinedStyleEntry(data);
        if (entry < 0 && data.None()) entry = fscNone;
        if (entry < 0 && data.AnyStyle()) entry = fscAny;
    }
    if (entry >= 0) m_cboStyle->setCurrentIndex(entry);
}

void TarnFindControl::StyleBoxClicked(int style) {
    m_chkAnyFormat->setChecked(false);
    m_chkNone->setChecked(false);
    SetStyleOfBox(Data(m_current), style, m_styleBoxes[std::size_t(style)]->isChecked());
    SyncStyleList();
    emit SearchChanged();
}

void TarnFindControl::NoneClicked() {
    const bool none = m_chkNone->isChecked();
    m_chkAnyFormat->setChecked(!none);
    Data(m_current).SetNone(none);
    for (QCheckBox* box : m_styleBoxes)
        box->setChecked(false);
    SyncStyleList();
    emit SearchChanged();
}

void TarnFindControl::DontCareClicked() {
    m_chkAnyFormat->setChecked(true);
    m_chkNone->setChecked(false);
    for (QCheckBox* box : m_styleBoxes)
        box->setChecked(false);
    Data(m_current).SetAnyStyle(true);
    SyncStyleList();
    emit SearchChanged();
}

void TarnFindControl::StyleListChosen() {
    UpdateStyleChoices();
    if (m_cboStyle->currentIndex() == fscCustom && !MoreOpen()) ClickMore();
    emit SearchChanged();
}

void TarnFindControl::UpdateStyleChoices() {
    const int entry = m_cboStyle->currentIndex();
    if (entry == fscCustom || entry < 0) return;
    m_chkAnyFormat->setChecked(false);
    m_chkNone->setChecked(false);
    for (QCheckBox* box : m_styleBoxes)
        box->setChecked(false);
    iFindData& data = Data(m_current);
    data.SetAnyStyle(false);
    data.SetNone(false);
    for (int b = 0; b < StyleBoxCount; ++b)
        SetStyleOfBox(data, b, false);
    if (entry == fscAny) {
        m_chkAnyFormat->setChecked(true);
        data.SetAnyStyle(true);
    } else if (entry == fscNone) {
        m_chkNone->setChecked(true);
        data.SetNone(true);
    } else {
        const EntryStyles s = StylesOfEntry(entry);
        const bool on[3] = {s.bold, s.italic, s.underline};
        for (int b = 0; b < 3; ++b) {
            if (!on[b]) continue;
            m_styleBoxes[std::size_t(b)]->setChecked(true);
            SetStyleOfBox(data, b, true);
        }
    }
}

void TarnFindControl::FieldChosen() {
    const int index = m_cboField->currentIndex();
    if (index < 0) return;
    Data(m_current).SetField(fFieldChoice(m_cboField->itemData(index).toInt()));
    emit SearchChanged();
}

void TarnFindControl::SelectField(int field) {
    m_cboField->setCurrentIndex(field == ffcPage ? m_cboField->count() - 1 : field + 1);
}

void TarnFindControl::OpenMore() {
    if (!MoreOpen()) ClickMore();
}

void TarnFindControl::UpdateCheckBoxes() {
    const iFindData& data = Data(m_current);
    bool anyBox = false;
    for (int b = 0; b < StyleBoxCount; ++b) {
        const bool on = StyleOfBox(data, b);
        m_styleBoxes[std::size_t(b)]->setChecked(on);
        anyBox = anyBox || on;
    }
    m_chkNone->setChecked(data.None());
    m_chkAnyFormat->setChecked(!anyBox && !data.None());
    SyncStyleList();
    if (QRadioButton* special = SpecialOption(Data(m_current).Special())) special->setChecked(true);
    SelectFont(m_cboFont, Data(m_current).FontChoice());
    SelectField(Data(m_current).Field());
    OpenMore();
}

void TarnFindControl::UpdateFieldList() {
    SelectField(Data(m_current).Field());
    OpenMore();
}

void TarnFindControl::CreateFindDataObject(std::shared_ptr<iFindData>& FindCtrl) const {
    FindCtrl = std::make_shared<iFindData>();
}

void TarnFindControl::SetControlCount(qint16 value) {
    if (value < 1 || value > MaxLines) return;
    while (m_count > value)
        RemoveControl(qint16(m_count));
    while (m_count < value)
        AddControl(foNotSpecified);
}

std::shared_ptr<iFindData> TarnFindControl::FindData(int Index) const {
    return LineData(Index);
}

QString TarnFindControl::FindText(int Index) const {
    return Index >= 1 && Index <= MaxLines ? m_lines[std::size_t(Index - 1)]->FindText()
                                           : QString();
}

void TarnFindControl::SetFindText(int Index, const QString& value) {
    if (Index >= 1 && Index <= MaxLines) m_lines[std::size_t(Index - 1)]->SetFindText(value);
}

void TarnFindControl::SetLocked(bool value) {
    m_locked = value;
    for (FindControl* line : m_lines)
        line->SetLocked(value);
}

fLogicOptions TarnFindControl::LogicChoice(int Index) const {
    return Index >= 1 && Index <= MaxLines ? m_lines[std::size_t(Index - 1)]->LogicChoice()
                                           : foNotSpecified;
}

void TarnFindControl::SetLogicChoice(int Index, fLogicOptions value) {
    if (Index >= 1 && Index <= MaxLines) m_lines[std::size_t(Index - 1)]->SetLogicChoice(value);
}

void TarnFindControl::SetLogicChoice(fLogicOptions Logic) {
    SetLogicChoice(m_current + 1, Logic);
}

void TarnFindControl::SetNot(bool Value) {
    FindControl* line = m_lines[std::size_t(m_current)];
    line->SetNot_(Value);
    emit line->NotChanged(Value);
}

void TarnFindControl::SelectAll() {
    m_lines[std::size_t(m_current)]->SelectAll();
}

void TarnFindControl::InitializeFindData(int Index, const iFindData& FindData) {
    if (Index < 0 || Index >= MaxLines) return;
    Data(Index).SetAll(FindData.All());
    UpdateCheckBoxes();
    UpdateLogicChoice(m_current + 1);
    UpdateStyleChoices();
}

int TarnFindControl::CheckedSubheading(int field) const {
    if (field == ffcPage || field <= 0 || field <= m_levels) return field;
    platform::Beep();
    return m_levels;
}

bool TarnFindControl::PreviewKey(QKeyEvent* event) {
    const int shift = platform::ShiftMaskFromModifiers(event->modifiers());
    const int key = platform::VirtualKeyFromQtKey(event->key(), event->modifiers());
    const LineKey shared =
        SharedLineKey(shift, key, {fsaNote, fsaIgnored, fsaHidden, fsaDontCare, ffcAnyFont});
    if (shared == LineKey::Done) return true;
    enum { Boxes, Field, Join, Close } after = Boxes;
    const int ctrl = platform::vbCtrlMask;
    if (shared == LineKey::LineChanged) {
        // The check boxes show the change.
    } else if (shift == (ctrl | platform::vbShiftMask)) {
        switch (key) {
        case '7':
            SetLogicChoice(foAnd);
            after = Join;
            break;
        case platform::vbKeyOemPlus:
            SetLogicChoice(foPlus);
            after = Join;
            break;
        case platform::vbKeyOemBackslash:
            SetLogicChoice(foOr);
            after = Join;
            break;
        default:
            return false;
        }
    } else if (shift == ctrl) {
        iFindData& data = Data(m_current);
        switch (key) {
        case '0':
            data.SetField(ffcMain);
            after = Field;
            break;
        case '1':
        case '2':
        case '3':
        case '4':
        case '5':
        case '6': {
            const int level = key - '0';
            if (m_levels < level) {
                platform::Beep();
                return false;
            }
            data.SetField(fFieldChoice(CheckedSubheading(level)));
            after = level == 1 ? Boxes : Field;
            break;
        }
        case 'D':
            data.SetAnyStyle(true);
            break;
        case 'J':
            data.SetSpecial(fsaDontCare);
            break;
        case 'P':
            data.SetField(ffcPage);
            break;
        case 'Q':
            CloseCriteria();
            after = Close;
            break;
        case platform::vbKeyAdd:
            SetLogicChoice(foPlus);
            after = Join;
            break;
        case platform::vbKeyOemTilde:
            data.SetField(ffcAny);
            break;
        default:
            return false;
        }
    } else {
        return false;
    }
    if (after == Boxes) UpdateCheckBoxes();
    if (after == Field) UpdateFieldList();
    emit SearchChanged();
    return true;
}

void TarnFindControl::SetSearchOption(fOptions SearchOption, const QVariant& Value) {
    if (QCheckBox* box = StyleBox(SearchOption)) {
        if (IsEmptyValue(Value))
            box->setChecked(!box->isChecked());
        else
            box->setChecked(platform::CInt(Value.toDouble()) != 0);
        if (SearchOption == foStyleAny)
            DontCareClicked();
        else if (SearchOption == foStyleNone)
            NoneClicked();
        else
            StyleBoxClicked(int(std::find(m_styleBoxes.begin(), m_styleBoxes.end(), box) -
                                m_styleBoxes.begin()));
        if (MoreButton()->text() == QLatin1String("&More >>")) ClickMore();
        return;
    }
    switch (SearchOption) {
    case foSpecialNone:
    case foSpecialIgnoredText:
    case foSpecialHiddenText:
    case foSpecialNoteText: {
        const auto value = fSpecialAttrs(SearchOption - foSpecialNone);
        m_special[std::size_t(value)]->setChecked(true);
        Data(m_current).SetSpecial(value);
        emit SearchChanged();
        break;
    }
    case foFontName: {
        if (IsEmptyValue(Value)) return;
        int index = -1;
        if (Value.typeId() == QMetaType::QString) {
            for (int i = 0; i < m_cboFont->count(); ++i)
                if (m_cboFont->itemText(i) == Value.toString()) index = i;
        } else {
            const double number = Value.toDouble();
            if (number >= 0 && number <= m_cboFont->count() - 1) index = int(number);
        }
        if (index < 0) return;
        m_cboFont->setCurrentIndex(index);
        Data(m_current).SetFontChoice(fFontChoices(index));
        emit SearchChanged();
        break;
    }
    case foSearchField: {
        if (IsEmptyValue(Value)) return;
        int field = 0;
        if (Value.typeId() == QMetaType::QString) {
            const QString text = Value.toString();
            if (text == QLatin1String("Main"))
                field = ffcMain;
            else if (text == QLatin1String("Page"))
                field = ffcPage;
            else if (text.size() == 4 && text.startsWith(QLatin1String("Sub")) && text[3] >= u'1' &&
                     text[3] <= u'6')
                field = CheckedSubheading(text[3].digitValue());
            else
                return;
        } else {
            field = CheckedSubheading(platform::CInt(Value.toDouble()));
        }
        SelectField(field);
        FieldChosen();
        OpenMore();
        break;
    }
    case foMatchCase:
    case foWholeWord: {
        QCheckBox* box = SearchOption == foMatchCase ? m_chkMatchCase : m_chkWholeWord;
        box->setChecked(IsEmptyValue(Value) ? !box->isChecked() : Value.toBool());
        if (SearchOption == foMatchCase)
            Data(m_current).SetMatchCase(box->isChecked());
        else
            Data(m_current).SetWholeWord(box->isChecked());
        emit SearchChanged();
        break;
    }
    default:
        break;
    }
}

} // namespace TarnFindReplace
