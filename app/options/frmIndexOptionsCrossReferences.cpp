// The Cross-references tab: how See and See also references are written for main headings and
// for subheadings (one level at a time on the level strip), and the whole-index cross-reference
// settings on the "Other Settings" sheet. Every control writes straight into the working locator
// settings.
#include "app/commands/ui/ToolDialog.h"
#include "app/config/IndexSettings.h"
#include "app/options/FocusEvents.h"
#include "app/options/IndexStyles.h"
#include "app/options/OptionButtons.h"
#include "app/options/frmIndexOptions.h"
#include "controls/galley/widgets/SkipFailure.h"
#include "controls/tabs/Tarn_TabStrip.h"
#include "core/format/iCrossRefInfo.h"
#include "core/format/iLocatorInfo.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace TarnIndex {

namespace {

using Galley::iCrossRefInfo;
namespace Styles = BuiltInStyles;

constexpr int OtherSettingsTab = 3;
// The See placement list starts at Xrefs_AfterHeading.
constexpr int SeePlacementBase = Galley::Xrefs_AfterHeading;

const QStringList FormatEntries = {"None",
                                   "Bold",
                                   "Italic",
                                   "Underline",
                                   "Bold+Italic",
                                   "Bold+Underline",
                                   "Bold+Italic+Underline",
                                   "Italic+Underline"};

QComboBox* List(const char* name, QWidget* parent) {
    auto* list = new QComboBox(parent);
    list->setObjectName(QLatin1String(name));
    list->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    list->setMinimumContentsLength(8);
    return list;
}

QLabel* Caption(const char* caption, QWidget* buddy) {
    auto* label = new QLabel(QString::fromLatin1(caption), buddy->parentWidget());
    label->setBuddy(buddy);
    return label;
}

} // namespace

void frmIndexOptions::BuildCrossReferencesTab() {
    picCrossReferences = new QWidget(this);
    picCrossReferences->setObjectName(QStringLiteral("picCrossReferences"));
    picCrossReferences->resize(460, 440);
    auto* outer = new QVBoxLayout(picCrossReferences);
    tabsXrefs =
        MakeSubStrip(picCrossReferences, "tabsXrefs",
                     QStringLiteral("From Main Headings\tFrom Subheadings\tOther Settings"), 3, 1);
    outer->addWidget(tabsXrefs, 0, Qt::AlignHCenter);
    picXrefs = new QWidget(picCrossReferences);
    picXrefs->setObjectName(QStringLiteral("picXrefs"));
    outer->addWidget(picXrefs, 1);
    // The presets above; the See and See also columns beside the orphans; the targets below.
    auto* rowsOfGroups = new QVBoxLayout(picXrefs);
    auto* middle = new QHBoxLayout;
    auto* bottom = new QHBoxLayout;

    auto* presets = new QGroupBox(QStringLiteral("Presets"), picXrefs);
    auto* presetRows = new QFormLayout(presets);
    cboXrefSeeStyle = List("cboXrefSeeStyle", presets);
    cboXrefSeeAlsoStyle = List("cboXrefSeeAlsoStyle", presets);
    presetRows->addRow(Caption("&See:", cboXrefSeeStyle), cboXrefSeeStyle);
    presetRows->addRow(Caption("See &also:", cboXrefSeeAlsoStyle), cboXrefSeeAlsoStyle);
    rowsOfGroups->addWidget(presets);
    rowsOfGroups->addLayout(middle);
    rowsOfGroups->addLayout(bottom);
    rowsOfGroups->addStretch();

    // The See and See also columns, row by row.
    auto* styles = new QWidget(picXrefs);
    auto* grid = new QGridLayout(styles);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->addWidget(new QLabel(QStringLiteral("See"), styles), 0, 1, Qt::AlignHCenter);
    grid->addWidget(new QLabel(QStringLiteral("See also"), styles), 0, 2, Qt::AlignHCenter);
    cboSeeFormat = List("cboSeeFormat", styles);
    cboSeeAlsoFormat = List("cboSeeAlsoFormat", styles);
    cboSeePlacement = List("cboSeePlacement", styles);
    cboSeeAlsoPlacement = List("cboSeeAlsoPlacement", styles);
    txtSeeText = NamedTextBox("txtSeeText", styles);
    txtSeeAlsoText = NamedTextBox("txtSeeAlsoText", styles);
    txtSeePrefix = NamedTextBox("txtSeePrefix", styles);
    txtSeeAlsoPrefix = NamedTextBox("txtSeeAlsoPrefix", styles);
    txtSeeSuffix = NamedTextBox("txtSeeSuffix", styles);
    txtSeeAlsoSuffix = NamedTextBox("txtSeeAlsoSuffix", styles);
    chkSmallCaps_See = NamedCheckBox("", "chkSmallCaps_See", styles);
    chkSmallCaps_Also = NamedCheckBox("", "chkSmallCaps_Also", styles);
    const struct {
        const char* caption;
        QWidget* see;
        QWidget* seeAlso;
    } rows[] = {{"&Format:", cboSeeFormat, cboSeeAlsoFormat},
                {"&Placement:", cboSeePlacement, cboSeeAlsoPlacement},
                {"&Text:", txtSeeText, txtSeeAlsoText},
                {"P&refix:", txtSeePrefix, txtSeeAlsoPrefix},
                {"S&uffix:", txtSeeSuffix, txtSeeAlsoSuffix},
                {"Small Caps:", chkSmallCaps_See, chkSmallCaps_Also}};
    for (int r = 0; r < int(std::size(rows)); ++r) {
        grid->addWidget(Caption(rows[r].caption, rows[r].see), r + 1, 0);
        grid->addWidget(rows[r].see, r + 1, 1);
        grid->addWidget(rows[r].seeAlso, r + 1, 2);
    }
    middle->addWidget(styles, 5);

    auto* orphans = new QGroupBox(QStringLiteral("See Also Orphans"), picXrefs);
    auto* orphanRows = new QFormLayout(orphans);
    cboMergeXrefOrphans = List("cboMergeXrefOrphans", orphans);
    txtOrphanPrefix = NamedTextBox("txtOrphanPrefix", orphans);
    txtOrphanSuffix = NamedTextBox("txtOrphanSuffix", orphans);
    orphanRows->addRow(Caption("Merge to:", cboMergeXrefOrphans), cboMergeXrefOrphans);
    orphanRows->addRow(Caption("P&refix:", txtOrphanPrefix), txtOrphanPrefix);
    orphanRows->addRow(Caption("S&uffix:", txtOrphanSuffix), txtOrphanSuffix);
    middle->addWidget(orphans, 3, Qt::AlignTop);
    const auto targets = [&](const char* heading, QComboBox*& format, const char* formatName,
                             QComboBox*& caps, const char* capsName) {
        auto* group = new QGroupBox(QString::fromLatin1(heading), picXrefs);
        auto* groupRows = new QFormLayout(group);
        groupRows->setRowWrapPolicy(QFormLayout::WrapLongRows);
        format = List(formatName, group);
        caps = List(capsName, group);
        groupRows->addRow(Caption("Style:", format), format);
        groupRows->addRow(Caption("Capitalization:", caps), caps);
        bottom->addWidget(group);
    };
    targets("Targets (See)", cboSeeTargetFormat, "cboSeeTargetFormat", cboSeeTargetCaps,
            "cboSeeTargetCaps");
    targets("Targets (See also)", cboSeeAlsoTargetFormat, "cboSeeAlsoTargetFormat",
            cboSeeAlsoTargetCaps, "cboSeeAlsoTargetCaps");

    // "Other Settings": a sheet over the level controls, placed when its tab is chosen.
    picTargetXrefs = new QWidget(picXrefs);
    picTargetXrefs->setObjectName(QStringLiteral("picTargetXrefs"));
    picTargetXrefs->setAutoFillBackground(true);
    auto* sheetRows = new QVBoxLayout(picTargetXrefs);
    auto* targetGroup = new QGroupBox(QStringLiteral("Targets"), picTargetXrefs);
    auto* targetRows = new QVBoxLayout(targetGroup);
    chkXrefForceTargetFormatting = NamedCheckBox("Force target formatting to match the actual target",
                                         "chkXrefForceTargetFormatting", targetGroup);
    chkRemoveTextInParens = NamedCheckBox("Remove text in parentheses from AutoCompleted cross-references",
                                  "chkRemoveTextInParens", targetGroup);
    chkRemoveXreftFormattingIfTargetFormatted =
        NamedCheckBox("If target is formatted, remove cross-reference formatting",
              "chkRemoveXreftFormattingIfTargetFormatted", targetGroup);
    for (QCheckBox* box : {chkXrefForceTargetFormatting, chkRemoveTextInParens,
                           chkRemoveXreftFormattingIfTargetFormatted})
        targetRows->addWidget(box);
    sheetRows->addWidget(targetGroup);
    auto* general = new QGroupBox(QStringLiteral("General"), picTargetXrefs);
    auto* generalRows = new QVBoxLayout(general);
    txtXrefSeparator = NamedTextBox("txtXrefSeparator", general);
    txtIgnoredXrefText = NamedTextBox("txtIgnoredXrefText", general);
    txtGeneralXrefText = NamedTextBox("txtGeneralXrefText", general);
    chkSortAsLastXRef = NamedCheckBox("Sort as last cross-reference", "chkSortAsLastXRef", general);
    auto* separatorRow = new QHBoxLayout;
    separatorRow->addWidget(Caption("Mulitple cross-reference separat&or:", txtXrefSeparator));
    separatorRow->addWidget(txtXrefSeparator);
    generalRows->addLayout(separatorRow);
    generalRows->addWidget(Caption("Words indicating the entry is found as a subheading of a main:",
                                   txtIgnoredXrefText));
    generalRows->addWidget(txtIgnoredXrefText);
    generalRows->addWidget(Caption("General cross-reference identifiers:", txtGeneralXrefText));
    generalRows->addWidget(txtGeneralXrefText);
    generalRows->addWidget(chkSortAsLastXRef);
    sheetRows->addWidget(general);
    sheetRows->addStretch();
    picTargetXrefs->hide();

    // The level controls write the level the strip shows.
    using SetPosition = void (*)(iCrossRefInfo&, int);
    const struct {
        QComboBox* list;
        bool seeAlso;
        SetPosition store;
    } lists[] = {
        {cboSeePlacement, false,
         [](iCrossRefInfo& x, int i) {
             x.SetPlacement(Galley::XrefPlacement(i + SeePlacementBase));
         }},
        {cboSeeAlsoPlacement, true,
         [](iCrossRefInfo& x, int i) { x.SetPlacement(Galley::XrefPlacement(i)); }},
        {cboSeeFormat, false, [](iCrossRefInfo& x, int i) { x.SetFormat(Galley::XrefFormats(i)); }},
        {cboSeeAlsoFormat, true,
         [](iCrossRefInfo& x, int i) { x.SetFormat(Galley::XrefFormats(i)); }},
        {cboSeeTargetFormat, false,
         [](iCrossRefInfo& x, int i) { x.SetTargetFormat(Galley::XrefFormats(i)); }},
        {cboSeeAlsoTargetFormat, true,
         [](iCrossRefInfo& x, int i) { x.SetTargetFormat(Galley::XrefFormats(i)); }},
        {cboSeeTargetCaps, false,
         [](iCrossRefInfo& x, int i) { x.SetTargetCaps(Galley::XrefCapAttrs(i)); }},
        {cboSeeAlsoTargetCaps, true,
         [](iCrossRefInfo& x, int i) { x.SetTargetCaps(Galley::XrefCapAttrs(i)); }},
        {cboMergeXrefOrphans, true,
         [](iCrossRefInfo& x, int i) { x.SetOrphanPlacement(Galley::XrefOrphanPlacements(i)); }},
    };
    for (const auto& entry : lists)
        connect(entry.list, &QComboBox::currentIndexChanged, this,
                [this, seeAlso = entry.seeAlso, store = entry.store](int index) {
                    iCrossRefInfo* style = ShownXrefStyle(seeAlso);
                    if (style && index >= 0) store(*style, index);
                    RequestPreviewRefresh();
                });
    const struct {
        QLineEdit* box;
        bool seeAlso;
        void (iCrossRefInfo::*store)(const QString&);
    } texts[] = {{txtSeeText, false, &iCrossRefInfo::SetText},
                 {txtSeePrefix, false, &iCrossRefInfo::SetPrefix},
                 {txtSeeSuffix, false, &iCrossRefInfo::SetSuffix},
                 {txtSeeAlsoText, true, &iCrossRefInfo::SetText},
                 {txtSeeAlsoPrefix, true, &iCrossRefInfo::SetPrefix},
                 {txtSeeAlsoSuffix, true, &iCrossRefInfo::SetSuffix},
                 {txtOrphanPrefix, true, &iCrossRefInfo::SetOrphanPrefix},
                 {txtOrphanSuffix, true, &iCrossRefInfo::SetOrphanSuffix}};
    for (const auto& entry : texts)
        StoreOnText(entry.box,
                    [this, seeAlso = entry.seeAlso, store = entry.store](const QString& text) {
                        if (iCrossRefInfo* style = ShownXrefStyle(seeAlso)) (style->*store)(text);
                    });
    for (auto [box, seeAlso] : {std::pair{chkSmallCaps_See, false}, {chkSmallCaps_Also, true}})
        StoreOnToggle(box, [this, seeAlso = seeAlso](bool on) {
            if (iCrossRefInfo* style = ShownXrefStyle(seeAlso)) style->SetSmallCaps(on);
        });
    OnListClick(cboXrefSeeStyle, [this](int) { cboXrefStyle_Click(false); });
    OnListClick(cboXrefSeeAlsoStyle, [this](int) { cboXrefStyle_Click(true); });

    // The whole-index settings; the word-list setters normalise what is typed. A list shown as
    // stored is not set again, since setting it rebuilds the record's combined word list and an
    // unchanged record would then differ.
    StoreOnText(txtXrefSeparator,
                [this](const QString& text) { LocatorConfig().SetCrossRefSeparator(text); });
    using WordList = std::pair<const QString& (Galley::iLocatorInfo::*)() const,
                               void (Galley::iLocatorInfo::*)(const QString&)>;
    const std::pair<QLineEdit*, WordList> wordLists[] = {
        {txtIgnoredXrefText,
         {&Galley::iLocatorInfo::IgnoredXrefWords, &Galley::iLocatorInfo::SetIgnoredXrefWords}},
        {txtGeneralXrefText,
         {&Galley::iLocatorInfo::GeneralXRefIdentifiers,
          &Galley::iLocatorInfo::SetGeneralXRefIdentifiers}}};
    for (auto [box, list] : wordLists)
        StoreOnText(box, [this, list = list](const QString& text) {
            Galley::iLocatorInfo& locators = LocatorConfig();
            if (text != (locators.*list.first)()) (locators.*list.second)(text);
        });
    for (QLineEdit* box : {txtIgnoredXrefText, txtGeneralXrefText})
        FocusEvents::Watch(box, {}, [this] { RequestPreviewRefresh(); });
    const std::pair<QCheckBox*, void (Galley::iLocatorInfo::*)(bool)> flags[] = {
        {chkRemoveXreftFormattingIfTargetFormatted, &Galley::iLocatorInfo::SetRemoveTargetFmt},
        {chkXrefForceTargetFormatting, &Galley::iLocatorInfo::SetForceTargetFmt},
        {chkSortAsLastXRef, &Galley::iLocatorInfo::SetSortGeneralXRefsLast}};
    for (auto [box, setter] : flags)
        StoreOnToggle(box, [this, setter](bool on) { (LocatorConfig().*setter)(on); });
    // A data-entry option: kept with the dialog's copy, and no preview change.
    connect(chkRemoveTextInParens, &QCheckBox::toggled, this,
            [this](bool on) { DataEntryOptionsCopy.RemoveTrailingParens = on; });
    for (QLineEdit* box : {txtSeeText, txtSeeAlsoText, txtSeePrefix, txtSeeAlsoPrefix, txtSeeSuffix,
                           txtSeeAlsoSuffix, txtXrefSeparator})
        SelectWholeTextOnFocus(*box);

    connect(tabsXrefs, &TarnTabCtrl::Tarn_TabStrip::LoadSettings, this, [this](qint16 TabNum) {
        ++LoadingCount;
        LoadCrossRefControls(TabNum);
        --LoadingCount;
    });
    connect(tabsXrefs, &TarnTabCtrl::Tarn_TabStrip::TabClick, this,
            [this](qint16 TabNum) { tabsXrefs_TabClick(TabNum); });
    KeepEnterOnStrip(tabsXrefs, cmdOK);

    TabPage& page = Page(tabCrossReferences);
    page.Page = picCrossReferences;
    page.Focus = cboXrefSeeStyle;
    page.Strips = {tabsXrefs};
    page.HelpContext = 1316;
    page.TopicSuffix = QStringLiteral("_CrossRefs");
    page.FillLists = [this] { FillCrossRefLists(); };
    page.Load = [this] { LoadCrossRefControls(CurrentXrefTab); };
    page.Revert = [this] { RevertCrossRefSettings(); };
}

void frmIndexOptions::FillCrossRefLists() {
    const auto fill = [](QComboBox* list, const QStringList& entries) {
        const QSignalBlocker blocker(list);
        list->clear();
        list->addItems(entries);
    };
    fill(cboSeePlacement, {QStringLiteral("After heading"), QStringLiteral("As subheading")});
    fill(cboSeeAlsoPlacement,
         {QStringLiteral("Before locators"), QStringLiteral("After locators"),
          QStringLiteral("First subheading"), QStringLiteral("Last subheading")});
    fill(cboMergeXrefOrphans, {QStringLiteral("Don't"), QStringLiteral("Before locators"),
                               QStringLiteral("After locators")});
    fill(cboSeeFormat, FormatEntries);
    fill(cboSeeAlsoFormat, FormatEntries);
    fill(cboXrefSeeStyle, Styles::WordPresetEntries(false));
    fill(cboXrefSeeAlsoStyle, Styles::WordPresetEntries(true));
    // The target lists: "Don't Alter" in the place of "None".
    QStringList targetFormats = FormatEntries;
    targetFormats.front() = QStringLiteral("Don't Alter");
    fill(cboSeeTargetFormat, targetFormats);
    fill(cboSeeAlsoTargetFormat, targetFormats);
    const QStringList caps = {QStringLiteral("Don't Alter"), QStringLiteral("Initial Cap"),
                              QStringLiteral("Uppercase"), QStringLiteral("Lowercase")};
    fill(cboSeeTargetCaps, caps);
    fill(cboSeeAlsoTargetCaps, caps);
}

iCrossRefInfo* frmIndexOptions::ShownXrefStyle(bool SeeAlso) {
    const int shown = tabsXrefs->CurrentTab();
    if (shown == OtherSettingsTab) return nullptr;
    return SeeAlso ? &Styles::SeeAlsoStyleOf(LocatorConfig(), shown)
                   : &Styles::SeeStyleOf(LocatorConfig(), shown);
}

// Each assignment runs the control's own handler, which stores the value back into the level the
// strip shows; only the preset lists stay silent, so the loaded words are kept.
void frmIndexOptions::LoadCrossRefControls(qint16 Level) {
    LoadingCrossRefs = true;
    Galley::iLocatorInfo& locators = LocatorConfig();
    const iCrossRefInfo& see = Styles::SeeStyleOf(locators, Level);
    const iCrossRefInfo& seeAlso = Styles::SeeAlsoStyleOf(locators, Level);
    SelectListPosition(cboSeePlacement, see.Placement() - SeePlacementBase);
    SelectListPosition(cboSeeFormat, see.Format());
    SelectListPosition(cboXrefSeeStyle, see.Style());
    txtSeeText->setText(see.Text());
    txtSeePrefix->setText(see.Prefix());
    txtSeeSuffix->setText(see.Suffix());
    chkSmallCaps_See->setChecked(see.SmallCaps());
    SelectListPosition(cboSeeAlsoPlacement, seeAlso.Placement());
    SelectListPosition(cboSeeAlsoFormat, seeAlso.Format());
    SelectListPosition(cboXrefSeeAlsoStyle, seeAlso.Style());
    txtSeeAlsoText->setText(seeAlso.Text());
    txtSeeAlsoPrefix->setText(seeAlso.Prefix());
    txtSeeAlsoSuffix->setText(seeAlso.Suffix());
    chkSmallCaps_Also->setChecked(seeAlso.SmallCaps());
    SelectListPosition(cboMergeXrefOrphans, seeAlso.OrphanPlacement());
    txtOrphanPrefix->setText(seeAlso.OrphanPrefix());
    txtOrphanSuffix->setText(seeAlso.OrphanSuffix());
    SelectListPosition(cboSeeTargetFormat, see.TargetFormat());
    SelectListPosition(cboSeeAlsoTargetFormat, seeAlso.TargetFormat());
    SelectListPosition(cboSeeTargetCaps, see.TargetCaps());
    SelectListPosition(cboSeeAlsoTargetCaps, seeAlso.TargetCaps());

    txtXrefSeparator->setText(locators.CrossRefSeparator());
    txtIgnoredXrefText->setText(locators.IgnoredXrefWords());
    txtGeneralXrefText->setText(locators.GeneralXRefIdentifiers());
    chkRemoveXreftFormattingIfTargetFormatted->setChecked(locators.RemoveTargetFmt());
    chkXrefForceTargetFormatting->setChecked(locators.ForceTargetFmt());
    chkRemoveTextInParens->setChecked(DataEntryOptionsCopy.RemoveTrailingParens);
    chkSortAsLastXRef->setChecked(locators.SortGeneralXRefsLast());
    LoadingCrossRefs = false;
}

// Choosing a word preset: the style of the level last chosen, then the word, prefix and suffix
// through their boxes.
void frmIndexOptions::cboXrefStyle_Click(bool SeeAlso) {
    if (LoadingCrossRefs) return;
    QComboBox* list = SeeAlso ? cboXrefSeeAlsoStyle : cboXrefSeeStyle;
    const int position = list->currentIndex();
    if (position >= 0) {
        Galley::iLocatorInfo& locators = LocatorConfig();
        iCrossRefInfo& style = SeeAlso ? Styles::SeeAlsoStyleOf(locators, CurrentXrefTab)
                                       : Styles::SeeStyleOf(locators, CurrentXrefTab);
        style.SetStyle(Galley::XrefStyles(position));
        if (FormLoaded && position < Styles::WordPresetCount) {
            const Styles::CrossRefWordPreset& preset = Styles::WordPreset(position);
            (SeeAlso ? txtSeeAlsoText : txtSeeText)
                ->setText(QString::fromLatin1(SeeAlso ? preset.SeeAlsoText : preset.SeeText));
            (SeeAlso ? txtSeeAlsoPrefix : txtSeePrefix)
                ->setText(QString::fromLatin1(preset.Prefix));
            (SeeAlso ? txtSeeAlsoSuffix : txtSeeSuffix)
                ->setText(QString::fromLatin1(preset.Suffix));
        }
    }
    RequestPreviewRefresh();
}

void frmIndexOptions::ShowFirstXrefLevel() {
    CurrentXrefTab = 1;
    if (!tabsXrefs || tabsXrefs->CurrentTab() == 1) return;
    // The strip follows silently: the frame loads the level next, and the handlers of that load
    // must write the level the controls show.
    {
        const QSignalBlocker blocker(tabsXrefs);
        tabsXrefs->SetCurrentTab(1);
    }
    picTargetXrefs->hide();
}

void frmIndexOptions::tabsXrefs_TabClick(qint16 TabNum) {
    ++LoadingCount;
    if (TabNum == 1 || TabNum == 2) {
        picTargetXrefs->hide();
        CurrentXrefTab = TabNum;
        Galley::SkipFailure([this] { cboXrefSeeStyle->setFocus(); });
        LoadCrossRefControls(TabNum);
    } else if (TabNum == OtherSettingsTab) {
        picTargetXrefs->raise();
        const int width = picXrefs->width() - 12;
        picTargetXrefs->setGeometry((picXrefs->width() - width) / 2, 12, width,
                                    picXrefs->height() - 24);
        picTargetXrefs->show();
        Galley::SkipFailure([this] { chkXrefForceTargetFormatting->setFocus(); });
    }
    --LoadingCount;
    RequestPreviewRefresh();
}

// From the index's own locator settings into the working copy; the controls are reloaded by the
// frame when the tab is shown.
void frmIndexOptions::RevertCrossRefSettings() {
    Galley::iLocatorInfo& index = Settings().LocatorInfo();
    Galley::iLocatorInfo& working = LocatorConfig();
    for (int level : {1, 2}) {
        for (bool seeAlso : {false, true}) {
            const iCrossRefInfo& from =
                seeAlso ? Styles::SeeAlsoStyleOf(index, level) : Styles::SeeStyleOf(index, level);
            iCrossRefInfo& to = seeAlso ? Styles::SeeAlsoStyleOf(working, level)
                                        : Styles::SeeStyleOf(working, level);
            to.SetPlacement(from.Placement());
            to.SetFormat(from.Format());
            to.SetStyle(from.Style());
            to.SetText(from.Text());
            to.SetPrefix(from.Prefix());
            to.SetSuffix(from.Suffix());
            to.SetSmallCaps(from.SmallCaps());
            to.SetTargetFormat(from.TargetFormat());
            to.SetTargetCaps(from.TargetCaps());
            if (seeAlso) {
                to.SetOrphanPlacement(from.OrphanPlacement());
                to.SetOrphanPrefix(from.OrphanPrefix());
                to.SetOrphanSuffix(from.OrphanSuffix());
            }
        }
    }
    working.SetCrossRefSeparator(index.CrossRefSeparator());
    working.SetIgnoredXrefWords(index.IgnoredXrefWords());
    working.SetGeneralXRefIdentifiers(index.GeneralXRefIdentifiers());
    working.SetRemoveTargetFmt(index.RemoveTargetFmt());
    working.SetForceTargetFmt(index.ForceTargetFmt());
    working.SetSortGeneralXRefsLast(index.SortGeneralXRefsLast());
}

} // namespace TarnIndex
