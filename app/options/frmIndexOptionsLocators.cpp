// The Locators tab: how an entry's locators are written (separators, prefix and suffix, leader,
// page ranges, format priority), and under it the nine locator sections on the Volumes,
// Chapters and Sections sheets. Every control writes straight into the working locator settings.
#include "app/config/IndexSettings.h"
#include "app/options/FocusEvents.h"
#include "app/options/LocatorSeparators.h"
#include "app/options/OptionButtons.h"
#include "app/options/OptionSubDialogs.h"
#include "app/options/frmIndexOptions.h"
#include "controls/tabs/Tarn_TabStrip.h"
#include "core/format/iLocatorInfo.h"
#include "core/format/iSectionInfo.h"
#include "core/format/iSortingInfo.h"
#include "platform/runtime/Numbers.h"
#include "platform/system/Prompts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <algorithm>
#include <optional>

namespace TarnIndex {

namespace {

constexpr int SectionsSheetTab = 3;
constexpr int CustomRangeStyle = 5;

const std::array<const char*, 5> SectionCaseCaptions = {"&None", "Ini&tial Cap", "&Upper Case",
                                                        "&Lower Case", "&Title Case"};

void IndexOptionsLocatorsAddRow(QFormLayout* form, const char* caption, QWidget* field) {
    auto* label = new QLabel(QString::fromLatin1(caption), field->parentWidget());
    label->setBuddy(field);
    form->addRow(label, field);
}

// The format-priority dialog's flag: "True" or -1 is True, "False" or 0 False, other numbers
// True when not 0; nothing for any other text.
std::optional<bool> PriorityFlag(const QString& text) {
    const QString flag = text.trimmed();
    if (flag.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0) return true;
    if (flag.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0) return false;
    double number = 0;
    if (platform::TryTextToNumber(flag, number)) return number != 0;
    return std::nullopt;
}

} // namespace

int frmIndexOptions::ChosenSection() const {
    return tabsSectionChooser->CurrentTab();
}

void frmIndexOptions::BuildLocatorsTab() {
    picLocators = new QWidget(this);
    picLocators->setObjectName(QStringLiteral("picLocators"));
    picLocators->resize(460, 440);
    auto* outer = new QVBoxLayout(picLocators);
    auto* upper = new QHBoxLayout;
    outer->addLayout(upper);

    auto* ranges = new QGroupBox(QStringLiteral("Page Ranges"), picLocators);
    ranges->setObjectName(QStringLiteral("fraPageRanges"));
    auto* rangeRows = new QFormLayout(ranges);
    chkConsumeLocatorsWithARange =
        NamedCheckBox("Consume locs in ran&ge", "chkConsumeLocatorsWithARange", ranges);
    chkCombineRuns = NamedCheckBox(" Com&bine  1, 2, 3  =  1-3", "chkCombineRuns", ranges);
    cboRunSeparator = new QComboBox(ranges);
    cboRunSeparator->setObjectName(QStringLiteral("cboRunSeparator"));
    cboRunSeparator->setEditable(true);
    cboRunSeparator->setInsertPolicy(QComboBox::NoInsert);
    cboCombineOptions = new QComboBox(ranges);
    cboCombineOptions->setObjectName(QStringLiteral("cboCombineOptions"));
    rangeRows->addRow(chkConsumeLocatorsWithARange);
    rangeRows->addRow(chkCombineRuns);
    IndexOptionsLocatorsAddRow(rangeRows, "Sep&arator:", cboRunSeparator);
    IndexOptionsLocatorsAddRow(rangeRows, "&Conflation:", cboCombineOptions);
    upper->addWidget(ranges);

    auto* locators = new QGroupBox(QStringLiteral("Locators"), picLocators);
    fraLocators = locators;
    fraLocators->setObjectName(QStringLiteral("fraLocators"));
    auto* locatorRows = new QFormLayout(locators);
    chkSeparatorTakesOnLocFormatting = NamedCheckBox(
        "Sep&arators take on leading locator style:", "chkSeparatorTakesOnLocFormatting", locators);
    txtPagePrefix = NamedTextBox("txtPagePrefix", locators);
    txtPageSuffix = NamedTextBox("txtPageSuffix", locators);
    txtPageSeparator = NamedTextBox("txtPageSeparator", locators);
    txtPageLeader = NamedTextBox("txtPageLeader", locators);
    chkRightAligned = NamedCheckBox("&Right align:", "chkRightAligned", locators);
    chkRemoveDuplicates = NamedCheckBox("Ignore &Duplicates:", "chkRemoveDuplicates", locators);
    chkHandleNotes = NamedCheckBox("Recognize Notes:", "chkHandleNotes", locators);
    chkHandleNotes->setEnabled(false);
    cmdFormattingPriority = new QPushButton(QStringLiteral("Format Priority..."), locators);
    cmdFormattingPriority->setObjectName(QStringLiteral("cmdFormattingPriority"));
    locatorRows->addRow(chkSeparatorTakesOnLocFormatting);
    IndexOptionsLocatorsAddRow(locatorRows, "Prefi&x:", txtPagePrefix);
    IndexOptionsLocatorsAddRow(locatorRows, "Su&ffix:", txtPageSuffix);
    IndexOptionsLocatorsAddRow(locatorRows, "&Separator:", txtPageSeparator);
    IndexOptionsLocatorsAddRow(locatorRows, "&Leader:", txtPageLeader);
    locatorRows->addRow(chkRightAligned);
    locatorRows->addRow(chkRemoveDuplicates);
    locatorRows->addRow(chkHandleNotes);
    locatorRows->addRow(cmdFormattingPriority);
    upper->addWidget(locators);

    // The Sections area: a sheet strip over the Volumes, Chapters and Sections sheets.
    outer->addWidget(new QLabel(QStringLiteral("Sections"), picLocators));
    picLocatorOptions = new QWidget(picLocators);
    picLocatorOptions->setObjectName(QStringLiteral("picLocatorOptions"));
    auto* area = new QVBoxLayout(picLocatorOptions);
    tabsLocatorOptions = MakeSubStrip(picLocatorOptions, "tabsLocatorOptions",
                                      QStringLiteral("Volumes\tChapters\tSections"), 3, 1);
    area->addWidget(tabsLocatorOptions, 0, Qt::AlignHCenter);
    for (int section : {1, 2}) {
        m_sheets[size_t(section - 1)] = BuildVolumeChapterSheet(section);
        area->addWidget(m_sheets[size_t(section - 1)].Page);
    }
    picSectionOptions = BuildSectionSheet();
    area->addWidget(picSectionOptions);
    m_sheets[1].Page->hide();
    picSectionOptions->hide();
    outer->addWidget(picLocatorOptions);

    const std::pair<QLineEdit*, void (Galley::iLocatorInfo::*)(const QString&)> texts[] = {
        {txtPageSeparator, &Galley::iLocatorInfo::SetSeparator},
        {txtPagePrefix, &Galley::iLocatorInfo::SetPrefix},
        {txtPageSuffix, &Galley::iLocatorInfo::SetSuffix},
        {txtPageLeader, &Galley::iLocatorInfo::SetLeader}};
    for (auto [box, setter] : texts)
        StoreOnText(box, [this, setter](const QString& text) { (LocatorConfig().*setter)(text); });
    connect(cboRunSeparator, &QComboBox::editTextChanged, this, [this](const QString& text) {
        LocatorConfig().SetRangeSeparator(text);
        RequestPreviewRefresh();
    });
    OnListClick(cboCombineOptions, [this](int) { cboCombineOptions_Click(); });
    const std::pair<QCheckBox*, void (Galley::iLocatorInfo::*)(bool)> flags[] = {
        {chkRightAligned, &Galley::iLocatorInfo::SetRightAlignLocators},
        {chkRemoveDuplicates, &Galley::iLocatorInfo::SetIgnoreDuplicates},
        {chkSeparatorTakesOnLocFormatting, &Galley::iLocatorInfo::SetSepsTakeOnFormatting},
        {chkConsumeLocatorsWithARange, &Galley::iLocatorInfo::SetConsumePagesInRange},
        {chkCombineRuns, &Galley::iLocatorInfo::SetCombineRuns}};
    for (auto [box, setter] : flags)
        StoreOnToggle(box, [this, box, setter](bool on) {
            (LocatorConfig().*setter)(on);
            if (box == chkCombineRuns) ApplyCombineRunsRule();
        });
    connect(cmdFormattingPriority, &QPushButton::clicked, this,
            [this] { cmdFormattingPriority_Click(); });

    connect(tabsLocatorOptions, &TarnTabCtrl::Tarn_TabStrip::LoadSettings, this,
            [this](qint16 TabNum) {
                if (TabNum == 1 || TabNum == 2) LoadVolumeChapterSeparators(TabNum);
                // The Sections sheet shows its section afresh too: sections 1 and 2 may have
                // changed on their own sheets, and the sheet is saved back on leaving.
                if (TabNum == SectionsSheetTab) LoadSectionSheet(ChosenSection());
            });
    connect(tabsLocatorOptions, &TarnTabCtrl::Tarn_TabStrip::TabClick, this,
            [this](qint16 TabNum) { tabsLocatorOptions_TabClick(TabNum); });
    connect(tabsSectionChooser, &TarnTabCtrl::Tarn_TabStrip::SaveSettings, this,
            [this](qint16 TabNum) { SaveSectionSheet(TabNum); });
    connect(tabsSectionChooser, &TarnTabCtrl::Tarn_TabStrip::LoadSettings, this,
            [this](qint16 TabNum) { LoadSectionSheet(TabNum); });
    connect(tabsSectionChooser, &TarnTabCtrl::Tarn_TabStrip::TabClick, this,
            [this] { txtSecName->setFocus(); });
    KeepEnterOnStrip(tabsLocatorOptions, cmdOK);
    KeepEnterOnStrip(tabsSectionChooser, cmdOK);

    TabPage& page = Page(tabLocators);
    page.Page = picLocators;
    page.Focus = txtPageLeader;
    page.Strips = {tabsLocatorOptions, tabsSectionChooser};
    page.HelpContext = 89;
    page.TopicSuffix = QStringLiteral("_Locators");
    page.FillLists = [this] { FillLocatorLists(); };
    page.Load = [this] { LoadLocatorControls(); };
    page.Revert = [this] { RevertLocatorSettings(); };
    page.Save = [this] {
        if (tabsLocatorOptions->CurrentTab() == SectionsSheetTab) SaveSectionSheet(ChosenSection());
    };
}

frmIndexOptions::VolumeChapterSheet frmIndexOptions::BuildVolumeChapterSheet(int Section) {
    const bool volumes = Section == 1;
    VolumeChapterSheet sheet;
    sheet.Page = new QWidget(picLocatorOptions);
    sheet.Page->setObjectName(volumes ? QStringLiteral("picVolumeOptions")
                                      : QStringLiteral("picChapterOptions"));
    // Separators above the flags, then the style and capitalization columns.
    auto* columns = new QHBoxLayout(sheet.Page);
    columns->setContentsMargins(0, 0, 0, 0);
    auto* first = new QVBoxLayout;
    columns->addLayout(first);

    auto* separators = new QGroupBox(QStringLiteral("Separators"), sheet.Page);
    auto* separatorRows = new QFormLayout(separators);
    separatorRows->setSpacing(1);
    separatorRows->setContentsMargins(4, 2, 4, 2);
    sheet.Input = NamedTextBox(volumes ? "txtVolumeSeparator" : "txtChapterSeparator", separators);
    sheet.Input->setMaxLength(1);
    sheet.Output = NamedTextBox(volumes ? "txtVolumeSepOut" : "txtChapterSepOut", separators);
    sheet.NewSeparator = NamedTextBox(volumes ? "txtNewVolumeSep" : "txtNewChapterSep", separators);
    IndexOptionsLocatorsAddRow(separatorRows, "In&put:", sheet.Input);
    IndexOptionsLocatorsAddRow(separatorRows, "&Output:", sheet.Output);
    IndexOptionsLocatorsAddRow(separatorRows, volumes ? "Ne&w Volume:" : "Ne&w Chapter:", sheet.NewSeparator);
    first->addWidget(separators);

    auto* style = new QGroupBox(QStringLiteral("Style"), sheet.Page);
    auto* styleRows = new QVBoxLayout(style);
    styleRows->setSpacing(1);
    styleRows->setContentsMargins(4, 2, 4, 2);
    const char* const prefix = volumes ? "chkVol" : "chkChp";
    const char* const attributes[][2] = {{"&Bold", "Bold"},
                                         {"&Italic", "Italic"},
                                         {"&Underline", "Underline"},
                                         {"Small &Caps", "SmallCaps"},
                                         {"Stri&kethrough", "StrikeThru"}};
    for (size_t i = 0; i < sheet.Styles.size(); ++i) {
        const QByteArray name = QByteArray(prefix) + attributes[i][1];
        sheet.Styles[i] = NamedCheckBox(attributes[i][0], name.constData(), style);
        styleRows->addWidget(sheet.Styles[i]);
    }
    columns->addWidget(style);

    auto* capitalization = new QGroupBox(QStringLiteral("Capitalization"), sheet.Page);
    auto* caseRows = new QVBoxLayout(capitalization);
    caseRows->setSpacing(1);
    caseRows->setContentsMargins(4, 2, 4, 2);
    sheet.Capitalization = MakeCaseButtons(capitalization, SectionCaseCaptions);
    for (size_t i = 0; i < sheet.Capitalization.size(); ++i) {
        sheet.Capitalization[i]->setObjectName(
            QStringLiteral("%1Capitalization%2").arg(volumes ? "optVol" : "optChap").arg(i));
        caseRows->addWidget(sheet.Capitalization[i]);
    }
    sheet.Capitalization[0]->setChecked(true);
    columns->addWidget(capitalization);

    auto* other = new QGroupBox(QStringLiteral("Other"), sheet.Page);
    auto* otherRows = new QVBoxLayout(other);
    otherRows->setSpacing(1);
    otherRows->setContentsMargins(4, 2, 4, 2);
    sheet.Recognize = NamedCheckBox(volumes ? "&Recognize Volume Labels" : "&Recognize Chapter Labels",
                            volumes ? "chkRecognizeVolumes" : "chkRecognizeChapters", other);
    sheet.Merge = NamedCheckBox(volumes ? " &Merge Volume Labels" : " &Merge Chapter Labels",
                        volumes ? "chkMergeVolumes" : "chkMergeChapters", other);
    sheet.InRunsOnly =
        NamedCheckBox(" In page ran&ges only",
              volumes ? "chkMergeVolumesInRunsOnly" : "chkMergeChaptersInRunsOnly", other);
    for (QCheckBox* box : {sheet.Recognize, sheet.Merge, sheet.InRunsOnly})
        otherRows->addWidget(box);
    first->addWidget(other);

    // Every control writes section 1 (volumes) or 2 (chapters) at once.
    const auto section = [this, Section] { return LocatorConfig().SectionInfo(Section); };
    const std::pair<QLineEdit*, void (Galley::iSectionInfo::*)(const QString&)> texts[] = {
        {sheet.Input, &Galley::iSectionInfo::SetInputDelim},
        {sheet.Output, &Galley::iSectionInfo::SetOutputDelim},
        {sheet.NewSeparator, &Galley::iSectionInfo::SetSeparator}};
    for (auto [box, setter] : texts)
        StoreOnText(box,
                    [section, setter](const QString& text) { (section().get()->*setter)(text); });
    const std::pair<QCheckBox*, void (Galley::iSectionInfo::*)(bool)> flags[] = {
        {sheet.Recognize, &Galley::iSectionInfo::SetEnabled},
        {sheet.Merge, &Galley::iSectionInfo::SetHideRepeated},
        {sheet.InRunsOnly, &Galley::iSectionInfo::SetInPageRunsOnly}};
    for (auto [box, setter] : flags)
        StoreOnToggle(box, [section, setter](bool on) { (section().get()->*setter)(on); });
    const std::array<void (TarnTextbox::iStyle::*)(bool), 5> styleSetters = {
        &TarnTextbox::iStyle::SetBold, &TarnTextbox::iStyle::SetItalic,
        &TarnTextbox::iStyle::SetUnderline, &TarnTextbox::iStyle::SetSmallCaps,
        &TarnTextbox::iStyle::SetStrikeThru};
    for (size_t i = 0; i < sheet.Styles.size(); ++i)
        StoreOnToggle(sheet.Styles[i], [section, setter = styleSetters[i]](bool on) {
            (section()->Format().get()->*setter)(on);
        });
    for (size_t i = 0; i < sheet.Capitalization.size(); ++i)
        StoreOnToggle(sheet.Capitalization[i], [section, i](bool on) {
            if (on) section()->SetCapitalization(Galley::iTextCases(i));
        });
    // An emptied input separator is refilled after the focus has gone, once per loss.
    FocusEvents::Watch(sheet.Input, {}, [this, Section] {
        QMetaObject::invokeMethod(
            this, [this, Section] { CheckInputSeparator(Section); }, Qt::QueuedConnection);
    });

    return sheet;
}

QWidget* frmIndexOptions::BuildSectionSheet() {
    auto* sheet = new QWidget(picLocatorOptions);
    sheet->setObjectName(QStringLiteral("picSectionOptions"));
    auto* rows = new QVBoxLayout(sheet);
    tabsSectionChooser = MakeSubStrip(sheet, "tabsSectionChooser",
                                      QStringLiteral("1\t2\t3\t4\t5\t6\t7\t8\t9"), 9, 1);
    rows->addWidget(tabsSectionChooser, 0, Qt::AlignHCenter);
    auto* columns = new QHBoxLayout;
    rows->addLayout(columns);
    auto* fields = new QFormLayout;
    auto* options = new QFormLayout;
    columns->addLayout(fields);
    columns->addLayout(options);

    txtSecName = NamedTextBox("txtSecName", sheet);
    txtSecInputDelimiter = NamedTextBox("txtSecInputDelimiter", sheet);
    txtSecInputDelimiter->setMaxLength(2);
    txtSecOutputDelimiter = NamedTextBox("txtSecOutputDelimiter", sheet);
    txtSecSeparator = NamedTextBox("txtSecSeparator", sheet);
    txtSecPrefix = NamedTextBox("txtSecPrefix", sheet);
    txtSecSuffix = NamedTextBox("txtSecSuffix", sheet);
    IndexOptionsLocatorsAddRow(fields, "&Name:", txtSecName);
    IndexOptionsLocatorsAddRow(fields, "In&put Delimiter:", txtSecInputDelimiter);
    IndexOptionsLocatorsAddRow(fields, "&Output Delimiter:", txtSecOutputDelimiter);
    IndexOptionsLocatorsAddRow(fields, "New &Section Separator:", txtSecSeparator);
    IndexOptionsLocatorsAddRow(fields, "&Prefix:", txtSecPrefix);
    IndexOptionsLocatorsAddRow(fields, "S&uffix:", txtSecSuffix);
    cboSecDataType = new QComboBox(sheet);
    cboSecDataType->setObjectName(QStringLiteral("cboSecDataType"));
    IndexOptionsLocatorsAddRow(options, "Data &Type:", cboSecDataType);
    chkSecEnabled = NamedCheckBox("&Enabled", "chkSecEnabled", sheet);
    chkSecHideRepeated = NamedCheckBox(" &Hide Repeated:", "chkSecHideRepeated", sheet);
    chkSecInPageRunsOnly = NamedCheckBox("Onl&y in page ranges:", "chkSecInPageRunsOnly", sheet);
    options->addRow(chkSecEnabled);
    options->addRow(chkSecHideRepeated);
    options->addRow(chkSecInPageRunsOnly);
    cmdSecFormat = new QPushButton(QStringLiteral("Modif&y..."), sheet);
    cmdSecFormat->setObjectName(QStringLiteral("cmdSecFormat"));
    IndexOptionsLocatorsAddRow(options, "&Formatting:", cmdSecFormat);

    // The fields write the section chosen on the strip.
    const auto section = [this] { return LocatorConfig().SectionInfo(ChosenSection()); };
    const std::pair<QLineEdit*, void (Galley::iSectionInfo::*)(const QString&)> texts[] = {
        {txtSecName, &Galley::iSectionInfo::SetName},
        {txtSecInputDelimiter, &Galley::iSectionInfo::SetInputDelim},
        {txtSecOutputDelimiter, &Galley::iSectionInfo::SetOutputDelim},
        {txtSecPrefix, &Galley::iSectionInfo::SetPrefix},
        {txtSecSuffix, &Galley::iSectionInfo::SetSuffix},
        {txtSecSeparator, &Galley::iSectionInfo::SetSeparator}};
    for (auto [box, setter] : texts)
        StoreOnText(box,
                    [section, setter](const QString& text) { (section().get()->*setter)(text); });
    const std::pair<QCheckBox*, void (Galley::iSectionInfo::*)(bool)> flags[] = {
        {chkSecEnabled, &Galley::iSectionInfo::SetEnabled},
        {chkSecHideRepeated, &Galley::iSectionInfo::SetHideRepeated},
        {chkSecInPageRunsOnly, &Galley::iSectionInfo::SetInPageRunsOnly}};
    for (auto [box, setter] : flags)
        StoreOnToggle(box, [section, setter](bool on) { (section().get()->*setter)(on); });
    connect(cboSecDataType, &QComboBox::currentIndexChanged, this, [this, section](int index) {
        if (index < 0) return;
        section()->SetDataType(Galley::SectionDataTypes(index));
        RequestPreviewRefresh();
    });
    connect(cmdSecFormat, &QPushButton::clicked, this, [this] { cmdSecFormat_Click(); });
    return sheet;
}

void frmIndexOptions::FillLocatorLists() {
    // Filling a list chooses nothing.
    const QSignalBlocker separatorBlocker(cboRunSeparator);
    const QSignalBlocker styleBlocker(cboCombineOptions);
    const QSignalBlocker typeBlocker(cboSecDataType);
    cboRunSeparator->clear();
    cboRunSeparator->addItems(
        {QStringLiteral("Hyphen"), QStringLiteral("En dash"), QStringLiteral("To")});
    cboCombineOptions->clear();
    cboCombineOptions->addItems({QStringLiteral("None"), QStringLiteral("Hart's Rules"),
                                 QStringLiteral("Hart's (modified)"),
                                 QStringLiteral("Chicago 15th Ed."),
                                 QStringLiteral("Chicago 14th Ed."), QStringLiteral("<Custom>")});
    cboSecDataType->clear();
    cboSecDataType->addItems({QStringLiteral("Mixed"), QStringLiteral("Arabic Number"),
                              QStringLiteral("Alpha"), QStringLiteral("Roman numeral"),
                              QStringLiteral("Year"), QStringLiteral("Month"),
                              QStringLiteral("Day")});
    CurrentSectionSheet = m_sheets[0].Page;
}

void frmIndexOptions::LoadLocatorControls() {
    const Galley::iLocatorInfo& locators = LocatorConfig();
    cboRunSeparator->setEditText(locators.RangeSeparator());
    // A stored style with no entry shows no selection and is kept.
    SelectListPosition(cboCombineOptions, locators.RangeStyle());
    txtPageLeader->setText(locators.Leader());
    txtPageSeparator->setText(locators.Separator());
    txtPagePrefix->setText(locators.Prefix());
    txtPageSuffix->setText(locators.Suffix());
    chkRightAligned->setChecked(locators.RightAlignLocators());
    if (chkNameIndex) chkNameIndex->setChecked(SortingConfig->NameIndex());
    chkCombineRuns->setChecked(locators.CombineRuns());
    chkConsumeLocatorsWithARange->setChecked(locators.ConsumePagesInRange());
    chkRemoveDuplicates->setChecked(locators.IgnoreDuplicates());
    chkSeparatorTakesOnLocFormatting->setChecked(locators.SepsTakeOnFormatting());
    ApplyCombineRunsRule();
    LoadVolumeChapterSheets();
    LoadSectionSheet(ChosenSection());
}

void frmIndexOptions::ApplyCombineRunsRule() {
    // Combined runs need duplicates dropped: the box is ticked and locked while they are on.
    if (LocatorConfig().CombineRuns()) {
        chkRemoveDuplicates->setChecked(true);
        chkRemoveDuplicates->setEnabled(false);
    } else {
        chkRemoveDuplicates->setEnabled(true);
    }
}

void frmIndexOptions::cboCombineOptions_Click() {
    const int index = cboCombineOptions->currentIndex();
    if (index < 0) return;
    LocatorConfig().SetRangeStyle(Galley::locPageRunStyles(index));
    if (index == CustomRangeStyle && tabsLocatorOptions->Enabled())
        OpenSubDialog(SubDialogs().CustomPageRangeRules, "Custom Page-Range Rules",
                      static_cast<QWidget*>(this), LocatorConfig());
    RequestPreviewRefresh();
}

void frmIndexOptions::cmdFormattingPriority_Click() {
    Galley::iLocatorInfo& locators = LocatorConfig();
    QString command =
        locators.FormatPriorities() + QLatin1Char(':') +
        (locators.UseLocFormatPriority() ? QStringLiteral("True") : QStringLiteral("False"));
    if (!OpenSubDialog(SubDialogs().LocatorFormatPriority, "Locator Format Priority",
                       static_cast<QWidget*>(this), command))
        return;
    const QStringList parts = command.split(QLatin1Char(':'));
    // A returned flag that is no truth value leaves both settings as they were.
    const std::optional<bool> flag = PriorityFlag(parts.value(1));
    if (!flag) return;
    locators.SetFormatPriorities(parts.value(0));
    locators.SetUseLocFormatPriority(*flag);
}

void frmIndexOptions::RevertLocatorSettings() {
    const Galley::iLocatorInfo& index = Settings().LocatorInfo();
    Galley::iLocatorInfo& working = LocatorConfig();
    working.SetRangeSeparator(index.RangeSeparator());
    working.SetRangeStyle(index.RangeStyle());
    working.SetLeader(index.Leader());
    working.SetSeparator(index.Separator());
    working.SetIgnoredXrefWords(index.IgnoredXrefWords());
    working.SetGeneralXRefIdentifiers(index.GeneralXRefIdentifiers());
    working.SetPrefix(index.Prefix());
    working.SetSuffix(index.Suffix());
    working.SetRightAlignLocators(index.RightAlignLocators());
    SortingConfig->SetNameIndex(Settings().SortingInfo().NameIndex());
    working.SetCombineRuns(index.CombineRuns());
    working.SetIgnoreDuplicates(index.IgnoreDuplicates());
    working.SetSepsTakeOnFormatting(index.SepsTakeOnFormatting());
    for (int n = 1; n <= Galley::iLocatorInfo::SectionCount; ++n) {
        const Galley::iSectionInfo& from = *index.SectionInfo(n);
        Galley::iSectionInfo& to = *working.SectionInfo(n);
        to.SetSeparator(from.Separator());
        to.SetInputDelim(from.InputDelim());
        to.SetOutputDelim(from.OutputDelim());
        to.SetEnabled(from.Enabled());
        to.SetHideRepeated(from.HideRepeated());
        to.SetInPageRunsOnly(from.InPageRunsOnly());
        to.Format()->SetBold(from.Format()->Bold());
        to.Format()->SetItalic(from.Format()->Italic());
        to.Format()->SetUnderline(from.Format()->Underline());
        to.Format()->SetSmallCaps(from.Format()->SmallCaps());
        to.Format()->SetStrikeThru(from.Format()->StrikeThru());
        to.SetCapitalization(from.Capitalization());
    }
}

void frmIndexOptions::LoadVolumeChapterSeparators(int Section) {
    const VolumeChapterSheet& sheet = m_sheets[size_t(Section - 1)];
    const Galley::iSectionInfo& section = *LocatorConfig().SectionInfo(Section);
    sheet.NewSeparator->setText(section.Separator());
    // One character is what can be typed; a longer delimiter stored from the Sections sheet is
    // shown whole and kept.
    sheet.Input->setMaxLength(std::max(1, int(section.InputDelim().size())));
    sheet.Input->setText(section.InputDelim());
    sheet.Output->setText(section.OutputDelim());
    sheet.Recognize->setChecked(section.Enabled());
    sheet.Merge->setChecked(section.HideRepeated());
    sheet.InRunsOnly->setChecked(section.InPageRunsOnly());
}

void frmIndexOptions::LoadVolumeChapterSheets() {
    for (int n : {1, 2}) {
        LoadVolumeChapterSeparators(n);
        const VolumeChapterSheet& sheet = m_sheets[size_t(n - 1)];
        const TarnTextbox::iStyle& format = *LocatorConfig().SectionInfo(n)->Format();
        const bool styles[] = {format.Bold(), format.Italic(), format.Underline(),
                               format.SmallCaps(), format.StrikeThru()};
        for (size_t i = 0; i < sheet.Styles.size(); ++i)
            sheet.Styles[i]->setChecked(styles[i]);
        SetCaseButton(sheet.Capitalization, int(LocatorConfig().SectionInfo(n)->Capitalization()));
    }
}

void frmIndexOptions::LoadSectionSheet(int Section) {
    const Galley::iSectionInfo& section = *LocatorConfig().SectionInfo(Section);
    txtSecName->setText(section.Name());
    txtSecInputDelimiter->setText(section.InputDelim());
    txtSecOutputDelimiter->setText(section.OutputDelim());
    txtSecPrefix->setText(section.Prefix());
    txtSecSuffix->setText(section.Suffix());
    txtSecSeparator->setText(section.Separator());
    // A stored data type with no entry shows no selection and is kept.
    SelectListPosition(cboSecDataType, section.DataType());
    chkSecHideRepeated->setChecked(section.HideRepeated());
    chkSecInPageRunsOnly->setChecked(section.InPageRunsOnly());
    chkSecEnabled->setChecked(section.Enabled());
}

void frmIndexOptions::SaveSectionSheet(int Section) {
    Galley::iSectionInfo& section = *LocatorConfig().SectionInfo(Section);
    section.SetName(txtSecName->text());
    section.SetInputDelim(txtSecInputDelimiter->text());
    section.SetOutputDelim(txtSecOutputDelimiter->text());
    section.SetPrefix(txtSecPrefix->text());
    section.SetSuffix(txtSecSuffix->text());
    section.SetSeparator(txtSecSeparator->text());
    if (cboSecDataType->currentIndex() >= 0)
        section.SetDataType(Galley::SectionDataTypes(cboSecDataType->currentIndex()));
    section.SetHideRepeated(chkSecHideRepeated->isChecked());
    section.SetInPageRunsOnly(chkSecInPageRunsOnly->isChecked());
    section.SetEnabled(chkSecEnabled->isChecked());
}

void frmIndexOptions::tabsLocatorOptions_TabClick(qint16 TabNum) {
    ++LoadingCount;
    if (CurrentSectionSheet) CurrentSectionSheet->hide();
    QWidget* const sheets[] = {m_sheets[0].Page, m_sheets[1].Page, picSectionOptions};
    QLineEdit* const firstBoxes[] = {m_sheets[0].Input, m_sheets[1].Input, txtSecName};
    if (TabNum >= 1 && TabNum <= 3) {
        CurrentSectionSheet = sheets[TabNum - 1];
        CurrentSectionSheet->raise();
        CurrentSectionSheet->show();
        firstBoxes[TabNum - 1]->setFocus();
    }
    --LoadingCount;
}

void frmIndexOptions::cmdSecFormat_Click() {
    const int n = ChosenSection();
    Galley::iSectionInfo& section = *LocatorConfig().SectionInfo(n);
    const TarnTextbox::iStyle& format = *section.Format();
    SelectStyleChoice choice;
    choice.Bold = format.Bold();
    choice.Italic = format.Italic();
    choice.Underline = format.Underline();
    choice.SmallCaps = format.SmallCaps();
    choice.StrikeThru = format.StrikeThru();
    choice.Case = int(section.Capitalization());
    if (OpenSubDialog(SubDialogs().SelectStyle, "Select Style", static_cast<QWidget*>(this),
                      choice)) {
        section.Format()->SetBold(choice.Bold);
        section.Format()->SetItalic(choice.Italic);
        section.Format()->SetUnderline(choice.Underline);
        section.Format()->SetSmallCaps(choice.SmallCaps);
        section.Format()->SetStrikeThru(choice.StrikeThru);
        if (choice.Case >= 0 && choice.Case <= int(Galley::iTextCases::tcTitleCase))
            section.SetCapitalization(Galley::iTextCases(choice.Case));
        LoadSectionSheet(n);
    }
    RequestPreviewRefresh();
}

void frmIndexOptions::CheckInputSeparator(int Section) {
    QLineEdit* box = m_sheets[size_t(Section - 1)].Input;
    if (m_checkingSeparator || !isVisible() || !box->text().isEmpty()) return;
    const InputSeparatorRule* rule = InputSeparatorRuleOf(Section);
    m_checkingSeparator = true;
    box->setText(rule->Recommended);
    box->setFocus();
    platform::MsgBox(rule->Notice, platform::vbOKOnly, QStringLiteral("Notice"));
    m_checkingSeparator = false;
}

} // namespace TarnIndex
