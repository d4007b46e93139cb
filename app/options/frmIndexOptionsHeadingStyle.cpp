// The Heading Style tab: one heading level (or the letter-section separators) at a time, every
// control writing straight into the working index settings; and the indents of the levels,
// fixed per level or incremental from Sub1's indent.
#include "app/config/IndexSettings.h"
#include "app/config/PreferenceStore.h"
#include "app/config/ProgramSettings.h"
#include "app/controls/SpinTextbox.h"
#include "app/controls/SpinTextboxHost.h"
#include "app/options/FocusEvents.h"
#include "app/options/FontLists.h"
#include "app/options/HeadingIndents.h"
#include "app/options/OptionButtons.h"
#include "app/options/OptionSubDialogs.h"
#include "app/options/frmIndexOptions.h"
#include "controls/tabs/Tarn_TabStrip.h"
#include "core/format/iIndexInfo.h"
#include "core/text/TarnIndexFonts.h"
#include "platform/runtime/Numbers.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <functional>

namespace TarnIndex {

namespace {

constexpr int SepTab = 1;
constexpr int FirstLevelTab = 2;
constexpr int LastLevelTab = 8;
constexpr int IndentedLevels = 7; // Main to Sub6

// A size text as the size it names; nothing when it is no number.
bool FontSizeOf(const QString& text, float& size) {
    double value = 0;
    if (!platform::TryTextToNumber(text, value) || !platform::FitsInSingle(value)) return false;
    size = float(value);
    return true;
}

QGroupBox* Group(const char* caption, QWidget* parent) {
    return new QGroupBox(QString::fromLatin1(caption), parent);
}

} // namespace

void frmIndexOptions::StoreOnToggle(QAbstractButton* Box, std::function<void(bool)> Store) {
    connect(Box, &QAbstractButton::toggled, this, [this, Store = std::move(Store)](bool on) {
        Store(on);
        RequestPreviewRefresh();
    });
}

void frmIndexOptions::StoreOnText(QLineEdit* Box, std::function<void(const QString&)> Store) {
    connect(Box, &QLineEdit::textChanged, this,
            [this, Store = std::move(Store)](const QString& text) {
                Store(text);
                RequestPreviewRefresh();
            });
}

Galley::iHeadingStyleInfo* frmIndexOptions::HeadingStyleOfTab(int Tab) const {
    if (!IndexConfig) return nullptr;
    if (Tab == SepTab) return IndexConfig->SepStyle().get();
    if (Tab >= FirstLevelTab && Tab <= LastLevelTab)
        return IndexConfig->HeadingStyle(Tab - FirstLevelTab).get();
    return nullptr;
}

Galley::iHeadingStyleInfo* frmIndexOptions::CurrentHeadingStyle() const {
    return HeadingStyleOfTab(tabsHeadingStyle->CurrentTab());
}

void frmIndexOptions::BuildHeadingStyleTab() {
    picFonts = new QWidget(this);
    picFonts->setObjectName(QStringLiteral("picFonts"));
    picFonts->resize(460, 440);
    auto* outer = new QVBoxLayout(picFonts);

    tabsHeadingStyle =
        MakeSubStrip(picFonts, "tabsHeadingStyle",
                     QStringLiteral("Sep.\tMain\tSub1\tSub2\tSub3\tSub4\tSub5\tSub6"), 8, 2);
    outer->addWidget(tabsHeadingStyle, 0, Qt::AlignHCenter);

    picHeadingStyle = new QWidget(picFonts);
    picHeadingStyle->setObjectName(QStringLiteral("picHeadingStyle"));
    outer->addWidget(picHeadingStyle);
    auto* columns = new QHBoxLayout(picHeadingStyle);
    auto* left = new QVBoxLayout;
    auto* right = new QVBoxLayout;
    columns->addLayout(left);
    columns->addLayout(right);

    auto* paragraph = Group("Paragraph Style", picHeadingStyle);
    auto* rows = new QGridLayout(paragraph);
    auto row = [&](const char* caption, QWidget* field) {
        const int r = rows->rowCount();
        auto* label = new QLabel(QString::fromLatin1(caption), paragraph);
        label->setBuddy(field);
        rows->addWidget(label, r, 0);
        rows->addWidget(field, r, 1);
    };
    txtStyleName = new QLineEdit(paragraph);
    cboTopicFont = new QComboBox(paragraph);
    cboTopicFontSize = new QComboBox(paragraph);
    cboTopicFontSize->setEditable(true);
    cboTopicFontSize->setInsertPolicy(QComboBox::NoInsert);
    spnSpaceBefore = new SpinTextbox(paragraph);
    spnSpaceAfter = new SpinTextbox(paragraph);
    row("St&yle Name:", txtStyleName);
    row("&Font:", cboTopicFont);
    row("Font si&ze:", cboTopicFontSize);
    row("Space b&efore:", spnSpaceBefore);
    row("&Space after:", spnSpaceAfter);
    cmdAll = new QPushButton(QStringLiteral("Apply to all &heading levels"), paragraph);
    rows->addWidget(cmdAll, rows->rowCount(), 0, 1, 2);
    left->addWidget(paragraph);

    auto* indention = Group("Indention", picHeadingStyle);
    auto* indents = new QGridLayout(indention);
    optFixed = new QRadioButton(QStringLiteral("Fi&xed"), indention);
    optIncremental = new QRadioButton(QStringLiteral("Incre&mental"), indention);
    spnIndent = new SpinTextbox(indention);
    spnTurnover = new SpinTextbox(indention);
    cmdMoreOptions = new QPushButton(QStringLiteral("More Options"), indention);
    indents->addWidget(optFixed, 0, 0);
    indents->addWidget(optIncremental, 0, 1);
    auto* indentLabel = new QLabel(QStringLiteral("In&dent:"), indention);
    indentLabel->setBuddy(spnIndent);
    auto* turnoverLabel = new QLabel(QStringLiteral("&Turnover:"), indention);
    turnoverLabel->setBuddy(spnTurnover);
    indents->addWidget(indentLabel, 1, 0);
    indents->addWidget(spnIndent, 1, 1);
    indents->addWidget(turnoverLabel, 2, 0);
    indents->addWidget(spnTurnover, 2, 1);
    indents->addWidget(cmdMoreOptions, 3, 0, 1, 2);
    left->addWidget(indention);
    cmdAlternateFonts = new QPushButton(QStringLiteral("Alternati&ve Fonts..."), picHeadingStyle);
    left->addWidget(cmdAlternateFonts);
    left->addStretch();

    auto* character = Group("Character Formatting", picHeadingStyle);
    auto* attributes = new QVBoxLayout(character);
    chkBold = new QCheckBox(QStringLiteral("&Bold"), character);
    chkItalic = new QCheckBox(QStringLiteral("&Italic"), character);
    chkUnderline = new QCheckBox(QStringLiteral("&Underline"), character);
    chkSmallCaps = new QCheckBox(QStringLiteral("Small Ca&ps"), character);
    chkStrikeThrough = new QCheckBox(QStringLiteral("Stri&kethrough"), character);
    for (QCheckBox* box : {chkBold, chkItalic, chkUnderline, chkSmallCaps, chkStrikeThrough})
        attributes->addWidget(box);
    right->addWidget(character);

    auto* capitalization = Group("Capitalization", picHeadingStyle);
    auto* cases = new QVBoxLayout(capitalization);
    optCapitalization = MakeCaseButtons(
        capitalization, {"&None", "Initial &Cap", "&Upper case", "&Lower case", "&Title case"});
    for (size_t i = 0; i < optCapitalization.size(); ++i) {
        optCapitalization[i]->setObjectName(QStringLiteral("optCapitalization%1").arg(i));
        cases->addWidget(optCapitalization[i]);
    }
    chkDontApplyToIgnoredWords =
        new QCheckBox(QStringLiteral("&Don't apply to Ignored Words"), capitalization);
    cases->addWidget(chkDontApplyToIgnoredWords);
    right->addWidget(capitalization);

    auto* other = Group("Other", picHeadingStyle);
    auto* otherRows = new QVBoxLayout(other);
    chkMergeOrphans = new QCheckBox(QStringLiteral("Merge &Orphans"), other);
    otherRows->addWidget(chkMergeOrphans);
    right->addWidget(other);
    right->addStretch();

    for (auto [widget, name] : std::initializer_list<std::pair<QWidget*, const char*>>{
             {txtStyleName, "txtStyleName"},
             {cboTopicFont, "cboTopicFont"},
             {cboTopicFontSize, "cboTopicFontSize"},
             {spnSpaceBefore, "spnSpaceBefore"},
             {spnSpaceAfter, "spnSpaceAfter"},
             {cmdAll, "cmdAll"},
             {optFixed, "optFixed"},
             {optIncremental, "optIncremental"},
             {spnIndent, "spnIndent"},
             {spnTurnover, "spnTurnover"},
             {cmdMoreOptions, "cmdMoreOptions"},
             {cmdAlternateFonts, "cmdAlternateFonts"},
             {chkBold, "chkBold"},
             {chkItalic, "chkItalic"},
             {chkUnderline, "chkUnderline"},
             {chkSmallCaps, "chkSmallCaps"},
             {chkStrikeThrough, "chkStrikeThrough"},
             {chkDontApplyToIgnoredWords, "chkDontApplyToIgnoredWords"},
             {chkMergeOrphans, "chkMergeOrphans"}})
        widget->setObjectName(QLatin1String(name));

    // The level strip.
    connect(tabsHeadingStyle, &TarnTabCtrl::Tarn_TabStrip::LoadSettings, this,
            [this] { tabsHeadingStyle_LoadSettings(); });
    connect(tabsHeadingStyle, &TarnTabCtrl::Tarn_TabStrip::TabClick, this,
            [this] { tabsHeadingStyle_TabClick(); });
    KeepEnterOnStrip(tabsHeadingStyle, cmdOK);

    // Each control writes the current style at once.
    connect(txtStyleName, &QLineEdit::textChanged, this, [this](const QString& text) {
        if (auto* style = CurrentHeadingStyle()) style->Paragraph()->SetStyleName(text);
    });
    connect(cboTopicFont, &QComboBox::currentIndexChanged, this, [this](int index) {
        auto* style = CurrentHeadingStyle();
        if (!style || index < 0) return;
        style->Font()->SetName(cboTopicFont->itemText(index));
        RequestPreviewRefresh();
    });
    connect(cboTopicFontSize, &QComboBox::editTextChanged, this,
            [this](const QString& text) { cboTopicFontSize_Change(text); });
    const std::pair<QCheckBox*, void (TarnTextbox::iStyle::*)(bool)> attributeBoxes[] = {
        {chkBold, &TarnTextbox::iStyle::SetBold},
        {chkItalic, &TarnTextbox::iStyle::SetItalic},
        {chkUnderline, &TarnTextbox::iStyle::SetUnderline},
        {chkSmallCaps, &TarnTextbox::iStyle::SetSmallCaps},
        {chkStrikeThrough, &TarnTextbox::iStyle::SetStrikeThru}};
    for (auto [box, setter] : attributeBoxes)
        StoreOnToggle(box, [this, setter](bool on) {
            if (auto* style = CurrentHeadingStyle()) (style->Font().get()->*setter)(on);
        });
    for (size_t i = 0; i < optCapitalization.size(); ++i)
        StoreOnToggle(optCapitalization[i], [this, i](bool on) {
            auto* style = CurrentHeadingStyle();
            if (on && style) style->SetCapitalization(Galley::hsCapAttrs(i));
        });
    StoreOnToggle(chkDontApplyToIgnoredWords, [this](bool on) {
        if (auto* style = CurrentHeadingStyle()) style->SetNotInIgnoredWords(on);
    });
    StoreOnToggle(chkMergeOrphans, [this](bool on) { IndexConfig->SetAutoMergeOrphans(on); });

    // Spin boxes: values and units.
    for (SpinTextbox* spin : {spnSpaceBefore, spnSpaceAfter}) {
        connect(spin, &SpinTextbox::Change, this, [this, spin] { SpaceBox_Change(spin); });
        m_spinHosts.push_back(std::make_shared<SpinUnitHost>([this, spin](qint32 unit) {
            spin->SetScaleSystem(unit);
            SetSpinScale(*spin, unit);
            SpaceBox_Change(spin);
        }));
        spin->SetHost(m_spinHosts.back().get());
    }
    connect(spnIndent, &SpinTextbox::Change, this, [this] {
        if (!UpdatingIndents) UpdateIndentTurnover();
    });
    connect(spnTurnover, &SpinTextbox::Change, this, [this] { spnTurnover_Change(); });
    for (SpinTextbox* spin : {spnIndent, spnTurnover}) {
        m_spinHosts.push_back(std::make_shared<SpinUnitHost>(
            [this, spin](qint32 unit) { IndentBox_UnitChange(spin, unit); }));
        spin->SetHost(m_spinHosts.back().get());
    }

    // Only the indexer's choice of mode recomputes: a fill that shows the stored mode leaves the
    // indents as stored (recomputing them in single precision would change unchanged values).
    connect(optFixed, &QRadioButton::toggled, this, [this](bool on) {
        if (on && !UpdatingIndents) optFixed_Click();
    });
    connect(optIncremental, &QRadioButton::toggled, this, [this](bool on) {
        if (on && !UpdatingIndents) optIncremental_Click();
    });
    connect(cmdMoreOptions, &QPushButton::clicked, this, [this] { cmdMoreOptions_Click(); });
    connect(cmdAll, &QPushButton::clicked, this, [this] { cmdAll_Click(); });
    connect(cmdAlternateFonts, &QPushButton::clicked, this, [this] { cmdAlternateFonts_Click(); });

    TabPage& page = Page(tabHeadingStyle);
    page.Page = picFonts;
    page.Focus = txtStyleName;
    page.Strips = {tabsHeadingStyle};
    page.HelpContext = 550;
    page.TopicSuffix = QStringLiteral("_HeadingStyle");
    page.FillLists = [this] {
        ConfigureSpinBoxes();
        FillFontLists();
    };
    page.Load = [this] { LoadHeadingStyleControls(); };
    page.Revert = [this] { RevertHeadingStyleSettings(); };
    page.BeforeFocus = [this] { tabsHeadingStyle->SetCurrentTab(FirstLevelTab); };
}

void frmIndexOptions::ConfigureSpinBoxes() {
    const qint32 unit = ProgramPreferences().UseMetricMeasurements ? 2 : 1;
    for (SpinTextbox* spin : {spnIndent, spnTurnover, spnSpaceBefore, spnSpaceAfter}) {
        spin->SetDefaultScaleSystem(unit);
        spin->SetScaleSystem(unit);
        SetSpinScale(*spin, spin->ScaleSystem());
    }
}

void frmIndexOptions::FillFontLists() {
    const QStringList fonts = SortedScreenFonts();
    // Filling a list chooses nothing.
    const QSignalBlocker fontBlocker(cboTopicFont);
    const QSignalBlocker sizeBlocker(cboTopicFontSize);
    cboTopicFont->clear();
    cboTopicFont->addItems(fonts);
    cboTopicFontSize->clear();
    for (int size = 6; size <= 20; ++size)
        cboTopicFontSize->addItem(QString::number(size));
}

void frmIndexOptions::SelectTopicFont(const QString& Name) {
    SelectFontKeepingName(*cboTopicFont, Name);
}

void frmIndexOptions::tabsHeadingStyle_LoadSettings() {
    for (int level = 0; level < IndentedLevels; ++level) {
        if (level > IndexConfig->SubheadingLevels())
            tabsHeadingStyle->DisableTab(qint16(level + 1));
        else
            tabsHeadingStyle->EnableTab(qint16(level + 1));
    }
}

void frmIndexOptions::tabsHeadingStyle_TabClick() {
    ++LoadingCount;
    LoadHeadingStyleControls();
    txtStyleName->setFocus();
    --LoadingCount;
}

void frmIndexOptions::LoadHeadingStyleControls() {
    UpdatingIndents = true;
    optFixed->setChecked(IndexConfig->FixedIndents());
    optIncremental->setChecked(!IndexConfig->FixedIndents());
    chkMergeOrphans->setChecked(IndexConfig->AutoMergeOrphans());
    // The Turnover box is free only for a level's own turnover.
    spnTurnover->SetEnabled(tabsHeadingStyle->CurrentTab() != SepTab && optFixed->isChecked());
    LoadHeadingLevel(tabsHeadingStyle->CurrentTab());
    UpdatingIndents = false;
}

void frmIndexOptions::LoadHeadingLevel(int Tab) {
    LoadingCrossRefs = true;
    QString fontName;
    if (Galley::iHeadingStyleInfo* style = HeadingStyleOfTab(Tab)) {
        txtStyleName->setText(style->Paragraph()->StyleName());
        fontName = style->Font()->Name();
        cboTopicFontSize->setEditText(platform::SingleToText(style->Font()->Size()));
        spnSpaceBefore->SetValue(style->Paragraph()->SpaceBefore(), 1);
        spnSpaceAfter->SetValue(style->Paragraph()->SpaceAfter(), 1);
        if (Tab == SepTab) {
            spnIndent->SetValue(style->Paragraph()->Indent(), 1);
            spnTurnover->SetValue(0, 1);
        } else if (!optIncremental->isChecked()) {
            spnIndent->SetValue(style->Paragraph()->Indent(), 1);
            spnTurnover->SetValue(style->Paragraph()->Turnover(), 1);
        }
        chkBold->setChecked(style->Font()->Bold());
        chkItalic->setChecked(style->Font()->Italic());
        chkUnderline->setChecked(style->Font()->Underline());
        chkSmallCaps->setChecked(style->Font()->SmallCaps());
        chkStrikeThrough->setChecked(style->Font()->StrikeThru());
        SetCaseButton(optCapitalization, style->Capitalization());
        chkDontApplyToIgnoredWords->setChecked(style->NotInIgnoredWords());
    }
    if (optIncremental->isChecked() && tabsHeadingStyle->CurrentTab() != SepTab) {
        const auto& step = IndexConfig->HeadingStyle(1)->Paragraph();
        spnIndent->SetValue(step->Indent(), 1);
        spnTurnover->SetValue(step->Turnover(), 1);
    }
    if (cboTopicFont->count() > 0) SelectTopicFont(fontName);
    RequestPreviewRefresh();
    LoadingCrossRefs = false;
}

void frmIndexOptions::cboTopicFontSize_Change(const QString& Text) {
    auto* style = CurrentHeadingStyle();
    float size = 0;
    if (!style || !FontSizeOf(Text, size)) return;
    style->Font()->SetSize(size);
    RequestPreviewRefresh();
}

void frmIndexOptions::SpaceBox_Change(SpinTextbox* Spin) {
    if (UpdatingIndents) return;
    UpdatingIndents = true;
    if (auto* style = CurrentHeadingStyle()) {
        if (Spin == spnSpaceBefore)
            style->Paragraph()->SetSpaceBefore(Spin->GetValue(1));
        else
            style->Paragraph()->SetSpaceAfter(Spin->GetValue(1));
    }
    RequestPreviewRefresh();
    UpdatingIndents = false;
}

void frmIndexOptions::AdjustIndents() {
    if (!optIncremental->isChecked()) {
        spnTurnover->SetEnabled(true);
        return;
    }
    spnTurnover->SetEnabled(false);
    TarnIndex::AdjustIndents(*IndexConfig);
    spnTurnover->SetValue(IndexConfig->HeadingStyle(1)->Paragraph()->Turnover(), 1);
}

void frmIndexOptions::UpdateIndentTurnover() {
    UpdatingIndents = true;
    const int tab = tabsHeadingStyle->CurrentTab();
    if (tab == SepTab) {
        IndexConfig->SepStyle()->Paragraph()->SetIndent(spnIndent->GetValue(1));
        IndexConfig->SepStyle()->Paragraph()->SetTurnover(0);
    } else if (tab >= FirstLevelTab && tab <= LastLevelTab) {
        if (optFixed->isChecked()) {
            const auto& paragraph = IndexConfig->HeadingStyle(tab - FirstLevelTab)->Paragraph();
            paragraph->SetIndent(spnIndent->GetValue(1));
            paragraph->SetTurnover(spnTurnover->GetValue(1));
        } else if (optIncremental->isChecked()) {
            IndexConfig->HeadingStyle(1)->Paragraph()->SetIndent(spnIndent->GetValue(1));
            AdjustIndents();
        }
    }
    RequestPreviewRefresh();
    UpdatingIndents = false;
}

void frmIndexOptions::spnTurnover_Change() {
    if (UpdatingIndents) return;
    UpdatingIndents = true;
    if (!optIncremental->isChecked()) {
        if (auto* style = CurrentHeadingStyle()) {
            style->Paragraph()->SetTurnover(spnTurnover->GetValue(1));
            RequestPreviewRefresh();
        }
    }
    UpdatingIndents = false;
}

void frmIndexOptions::IndentBox_UnitChange(SpinTextbox* Spin, qint32 Unit) {
    // The Indent and Turnover boxes always show the same unit: the other box keeps its value
    // and shows it in the new unit.
    SpinTextbox* other = Spin == spnIndent ? spnTurnover : spnIndent;
    Spin->SetScaleSystem(Unit);
    SetSpinScale(*Spin, Unit);
    const float kept = other->GetValue(1);
    other->SetScaleSystem(Unit);
    SetSpinScale(*other, Unit);
    const bool updating = UpdatingIndents;
    UpdatingIndents = true;
    other->SetValue(kept, 1);
    UpdatingIndents = updating;
    if (Spin == spnIndent) {
        if (!UpdatingIndents) UpdateIndentTurnover();
    } else {
        spnTurnover_Change();
    }
}

void frmIndexOptions::optFixed_Click() {
    spnTurnover->SetEnabled(true);
    IndexConfig->SetFixedIndents(true);
    tabsHeadingStyle_TabClick();
    RequestPreviewRefresh();
}

void frmIndexOptions::optIncremental_Click() {
    IndexConfig->SetFixedIndents(false);
    AdjustIndents();
    LoadHeadingLevel(tabsHeadingStyle->CurrentTab());
}

void frmIndexOptions::cmdMoreOptions_Click() {
    IndexConfig->SetAltIndentStyle(!IndexConfig->AltIndentStyle());
    AdjustIndents();
    LoadHeadingLevel(tabsHeadingStyle->CurrentTab());
    RequestPreviewRefresh();
}

void frmIndexOptions::cmdAll_Click() {
    const QString fontName = cboTopicFont->currentText();
    float size = 0;
    const bool sized = FontSizeOf(cboTopicFontSize->currentText(), size);
    const float before = spnSpaceBefore->GetValue(1);
    const float after = spnSpaceAfter->GetValue(1);
    int capitalization = CheckedCaseButton(optCapitalization);
    if (capitalization < 0 || capitalization > Galley::hsAllLowercase)
        capitalization = Galley::hsTitleCase;
    for (int level = 0; level < IndentedLevels; ++level) {
        const auto& style = IndexConfig->HeadingStyle(level);
        const auto& font = style->Font();
        font->SetName(fontName);
        if (sized) font->SetSize(size);
        font->SetBold(chkBold->isChecked());
        font->SetItalic(chkItalic->isChecked());
        font->SetUnderline(chkUnderline->isChecked());
        font->SetSmallCaps(chkSmallCaps->isChecked());
        font->SetStrikeThru(chkStrikeThrough->isChecked());
        style->Paragraph()->SetSpaceBefore(before);
        style->Paragraph()->SetSpaceAfter(after);
        style->SetCapitalization(Galley::hsCapAttrs(capitalization));
    }
    RequestPreviewRefresh();
}

void frmIndexOptions::cmdAlternateFonts_Click() {
    OpenSubDialog(SubDialogs().AlternateFonts, "Alternate Fonts", static_cast<QWidget*>(this));
    IndexConfig->Fonts()->CopyFrom(*Settings().IndexInfo().Fonts());
    RequestPreviewRefresh();
}

void frmIndexOptions::RevertHeadingStyleSettings() {
    const Galley::iIndexInfo& index = Settings().IndexInfo();
    IndexConfig->SetAltIndentStyle(index.AltIndentStyle());
    IndexConfig->SetFixedIndents(index.FixedIndents());
    IndexConfig->SetAutoMergeOrphans(index.AutoMergeOrphans());
    // What both lists copy: names, sizes, spacing and the character attributes.
    const auto copyCommon = [](const Galley::iHeadingStyleInfo& from,
                               Galley::iHeadingStyleInfo& to) {
        to.Paragraph()->SetStyleName(from.Paragraph()->StyleName());
        to.Font()->SetName(from.Font()->Name());
        to.Font()->SetSize(from.Font()->Size());
        to.Paragraph()->SetSpaceBefore(from.Paragraph()->SpaceBefore());
        to.Paragraph()->SetSpaceAfter(from.Paragraph()->SpaceAfter());
        to.Paragraph()->SetIndent(from.Paragraph()->Indent());
        to.Font()->SetBold(from.Font()->Bold());
        to.Font()->SetItalic(from.Font()->Italic());
        to.Font()->SetUnderline(from.Font()->Underline());
        to.Font()->SetSmallCaps(from.Font()->SmallCaps());
        to.Font()->SetStrikeThru(from.Font()->StrikeThru());
        to.SetCapitalization(from.Capitalization());
    };
    copyCommon(*index.SepStyle(), *IndexConfig->SepStyle());
    for (int level = 0; level < IndentedLevels; ++level) {
        const Galley::iHeadingStyleInfo& from = *index.HeadingStyle(level);
        Galley::iHeadingStyleInfo& to = *IndexConfig->HeadingStyle(level);
        copyCommon(from, to);
        if (!optIncremental->isChecked()) to.Paragraph()->SetTurnover(from.Paragraph()->Turnover());
        to.SetNotInIgnoredWords(from.NotInIgnoredWords());
    }
}

} // namespace TarnIndex
