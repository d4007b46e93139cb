// The Sorting tab of the index options dialog: the sort method with its character classes,
// sorting a level by page, and the treatment of numbers, dates, names, symbols and styles. Each
// control writes the working sorting settings the moment it changes.
#include "app/config/IndexSettings.h"
#include "app/config/SortCharacterClasses.h"
#include "app/options/OptionButtons.h"
#include "app/options/OptionSubDialogs.h"
#include "app/options/frmIndexOptions.h"
#include "core/format/iSortingInfo.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace TarnIndex {

namespace {

// The six date fields, which only the date options dialog edits.
void CopyDateFields(const Galley::iSortingInfo& from, Galley::iSortingInfo& to) {
    to.SetAssumeCurrCentury(from.AssumeCurrCentury());
    to.SetDateLessThan(from.DateLessThan());
    to.SetDateGreaterThan(from.DateGreaterThan());
    to.SetUserCentury1(from.UserCentury1());
    to.SetUserCentury2(from.UserCentury2());
    to.SetDefaultYear(from.DefaultYear());
}

bool SameDateFields(const Galley::iSortingInfo& a, const Galley::iSortingInfo& b) {
    return a.AssumeCurrCentury() == b.AssumeCurrCentury() && a.DateLessThan() == b.DateLessThan() &&
           a.DateGreaterThan() == b.DateGreaterThan() && a.UserCentury1() == b.UserCentury1() &&
           a.UserCentury2() == b.UserCentury2() && a.DefaultYear() == b.DefaultYear();
}

// A group heading of the page with its rule.
void GroupHeading(QWidget* page, const QString& text, int top) {
    auto* heading = new QLabel(text, page);
    QFont bold = heading->font();
    bold.setBold(true);
    heading->setFont(bold);
    heading->move(8, top);
    heading->adjustSize();
    auto* rule = new QFrame(page);
    rule->setGeometry(heading->width() + 14, top + heading->height() / 2, 440 - heading->width(),
                      1);
    rule->setStyleSheet(QStringLiteral("background-color: #c0c0c0; border: none;"));
}

} // namespace

void frmIndexOptions::BuildSortingTab() {
    auto* page = new QWidget(this);
    page->setObjectName(QStringLiteral("picSorting"));
    page->resize(460, 440);
    const auto named = [](auto* control, const char* name, int left, int top, int width) {
        control->setObjectName(QString::fromLatin1(name));
        control->move(left, top);
        control->resize(width, control->sizeHint().height());
        return control;
    };
    const auto labelled = [&](QWidget* control, const QString& caption, int top) {
        auto* label = new QLabel(caption, page);
        label->move(24, top + 3);
        label->adjustSize();
        label->setBuddy(control);
    };

    GroupHeading(page, QStringLiteral("Sorting Method"), 4);
    cboSorting = named(new QComboBox(page), "cboSorting", 170, 26, 270);
    labelled(cboSorting, QStringLiteral("Presets:"), 26);
    txtIgnoredChars = named(new QLineEdit(page), "txtIgnoredChars", 170, 56, 270);
    labelled(txtIgnoredChars, QStringLiteral("Ignored Characters:"), 56);
    txtFullStopChars = named(new QLineEdit(page), "txtFullStopChars", 170, 86, 120);
    txtFullStopChars->setMaxLength(15);
    labelled(txtFullStopChars, QStringLiteral("Full Stop Characters:"), 86);
    auto* precedence = new QLabel(QStringLiteral("(in order of precedence)"), page);
    precedence->move(298, 89);
    precedence->adjustSize();
    txtSpaceChars = named(new QLineEdit(page), "txtSpaceChars", 170, 116, 270);
    labelled(txtSpaceChars, QStringLiteral("Space Characters:"), 116);
    txtSymbols = named(new QLineEdit(page), "txtSymbols", 170, 146, 270);
    labelled(txtSymbols, QStringLiteral("Symbols:"), 146);

    GroupHeading(page, QStringLiteral("Page Ordered Sort"), 184);
    chkSortByPage = named(new QCheckBox(QStringLiteral("Sort this &heading by page:"), page),
                          "chkSortByPage", 24, 206, 190);
    cboPageSortLevel = named(new QComboBox(page), "cboPageSortLevel", 220, 204, 100);
    cboPageSortLevel->setEnabled(false);
    chkCombineLocators = named(new QCheckBox(QStringLiteral("&Combine locators"), page),
                               "chkCombineLocators", 24, 232, 190);
    chkCombineLocators->setEnabled(false);

    GroupHeading(page, QStringLiteral("Other"), 268);
    const auto check = [&](const char* name, const QString& caption, int left, int top) {
        return named(new QCheckBox(caption, page), name, left, top, 190);
    };
    chkArabicNumbers = check("chkArabicNumbers", QStringLiteral("Sort &Arabic numbers"), 24, 290);
    chkRomanNumerals = check("chkRomanNumerals", QStringLiteral("Sort &Roman numerals"), 24, 316);
    chkDates = check("chkDates", QStringLiteral("Sort &Dates"), 24, 342);
    cmdDateOptions =
        named(new QPushButton(QStringLiteral("Options..."), page), "cmdDateOptions", 130, 338, 80);
    chkNameIndex = check("chkNameIndex", QStringLiteral("Treat as &Name index"), 240, 290);
    chkSortLeadingSymbols =
        check("chkSortLeadingSymbols", QStringLiteral("Sort Leading Symbols"), 240, 316);
    chkSortCharStyles =
        check("chkSortCharStyles", QStringLiteral("Recognize Style and Case"), 240, 342);

    // Each control writes the working copy at once; the last argument asks for a refresh.
    const auto onText = [this](QLineEdit* box, void (Galley::iSortingInfo::*set)(const QString&),
                               bool refresh) {
        connect(box, &QLineEdit::textChanged, this, [this, set, refresh](const QString& text) {
            (SortingConfig.get()->*set)(text);
            if (refresh) RequestPreviewRefresh();
        });
    };
    onText(txtIgnoredChars, &Galley::iSortingInfo::SetIgnoredChars, true);
    onText(txtFullStopChars, &Galley::iSortingInfo::SetFullStopChars, true);
    onText(txtSpaceChars, &Galley::iSortingInfo::SetSpaceChars, false);
    onText(txtSymbols, &Galley::iSortingInfo::SetSymbolChars, false);
    const auto onCheck = [this](QCheckBox* box, void (Galley::iSortingInfo::*set)(bool)) {
        connect(box, &QCheckBox::toggled, this,
                [this, set](bool checked) { (SortingConfig.get()->*set)(checked); });
    };
    onCheck(chkArabicNumbers, &Galley::iSortingInfo::SetSortArabic);
    onCheck(chkRomanNumerals, &Galley::iSortingInfo::SetSortRoman);
    onCheck(chkDates, &Galley::iSortingInfo::SetSortDates);
    onCheck(chkNameIndex, &Galley::iSortingInfo::SetNameIndex);
    onCheck(chkSortLeadingSymbols, &Galley::iSortingInfo::SetSortLeadingSymbols);
    onCheck(chkSortCharStyles, &Galley::iSortingInfo::SetRecognizeFormatting);
    connect(chkCombineLocators, &QCheckBox::toggled, this, [this](bool checked) {
        SortingConfig->SetCombineLocators(checked);
        RequestPreviewRefresh();
    });
    connect(chkSortByPage, &QCheckBox::toggled, this, &frmIndexOptions::chkSortByPage_Click);
    OnListClick(cboSorting, [this](int) { cboSorting_Click(); });
    connect(cboPageSortLevel, &QComboBox::currentIndexChanged, this, [this](int position) {
        if (position >= 0) SortingConfig->SetSortByPageLevel(Galley::PageSortLevel(position));
    });
    connect(cmdDateOptions, &QPushButton::clicked, this, &frmIndexOptions::cmdDateOptions_Click);

    TabPage& entry = Page(tabSorting);
    entry.Page = page;
    entry.Focus = cboSorting;
    entry.HelpContext = 592;
    entry.TopicSuffix = QStringLiteral("_Sorting");
    entry.FillLists = [this] { FillSortingLists(); };
    entry.Load = [this] { LoadSortingControls(); };
    entry.Revert = [this] { RevertSortingSettings(); };
}

// The lists start with no selection: filling them is no choice of the indexer's.
void frmIndexOptions::FillSortingLists() {
    const auto fill = [](QComboBox* list, const QStringList& entries) {
        const QSignalBlocker quiet(list);
        list->clear();
        list->addItems(entries);
        list->setCurrentIndex(-1);
    };
    fill(cboSorting, {QStringLiteral("ASCII"), QStringLiteral("Letter By Letter (CMS)"),
                      QStringLiteral("Letter By Letter (ISO)"),
                      QStringLiteral("Word By Word (CMS)"), QStringLiteral("Word By Word (ISO)")});
    LoadingSorting = false;
    fill(cboPageSortLevel, {QStringLiteral("Main"), QStringLiteral("Sub1"), QStringLiteral("Sub2"),
                            QStringLiteral("Sub3"), QStringLiteral("Sub4"), QStringLiteral("Sub5"),
                            QStringLiteral("Sub6"), QStringLiteral("Lowest")});
}

// Assigning each control runs its handler, which writes back the value just read. A stored
// method or level with no list entry shows no selection and is kept.
void frmIndexOptions::LoadSortingControls() {
    LoadingSorting = true;
    const Galley::iSortingInfo& sorting = *SortingConfig;
    // Each box reads the working copy as it stands after the boxes before it.
    const std::pair<QCheckBox*, bool (Galley::iSortingInfo::*)() const> boxes[] = {
        {chkSortByPage, &Galley::iSortingInfo::SortByPage},
        {chkCombineLocators, &Galley::iSortingInfo::CombineLocators},
        {chkArabicNumbers, &Galley::iSortingInfo::SortArabic},
        {chkRomanNumerals, &Galley::iSortingInfo::SortRoman},
        {chkDates, &Galley::iSortingInfo::SortDates},
        {chkSortLeadingSymbols, &Galley::iSortingInfo::SortLeadingSymbols},
        {chkNameIndex, &Galley::iSortingInfo::NameIndex},
        {chkSortCharStyles, &Galley::iSortingInfo::RecognizeFormatting}};
    for (const auto& [box, value] : boxes)
        box->setChecked((sorting.*value)());
    txtIgnoredChars->setText(sorting.IgnoredChars());
    txtSpaceChars->setText(sorting.SpaceChars());
    txtFullStopChars->setText(sorting.FullStopChars());
    txtSymbols->setText(sorting.SymbolChars());
    SelectListPosition(cboSorting, sorting.SortMethod());
    SelectListPosition(cboPageSortLevel, sorting.SortByPageLevel());
    LoadingSorting = false;
}

void frmIndexOptions::RevertSortingSettings() {
    const Galley::iSortingInfo& stored = Settings().SortingInfo();
    Galley::iSortingInfo& working = *SortingConfig;
    working.SetSortByPage(stored.SortByPage());
    working.SetCombineLocators(stored.CombineLocators());
    working.SetSortArabic(stored.SortArabic());
    working.SetSortRoman(stored.SortRoman());
    working.SetSortDates(stored.SortDates());
    working.SetSortLeadingSymbols(stored.SortLeadingSymbols());
    working.SetNameIndex(stored.NameIndex());
    working.SetRecognizeFormatting(stored.RecognizeFormatting());
    working.SetIgnoredChars(stored.IgnoredChars());
    working.SetSpaceChars(stored.SpaceChars());
    working.SetFullStopChars(stored.FullStopChars());
    working.SetSymbolChars(stored.SymbolChars());
    working.SetSortMethod(stored.SortMethod());
    working.SetSortByPageLevel(stored.SortByPageLevel());
}

// A method chosen by the indexer replaces the four character classes with its defaults.
void frmIndexOptions::cboSorting_Click() {
    const int position = cboSorting->currentIndex();
    if (LoadingSorting || position < 0) return;
    QString ignored, space, symbols, fullStop;
    Initializers::BuildSortCharacterClasses(position, ignored, space, symbols, fullStop);
    SortingConfig->SetIgnoredChars(ignored);
    txtIgnoredChars->setText(ignored);
    SortingConfig->SetSpaceChars(space);
    txtSpaceChars->setText(space);
    SortingConfig->SetSymbolChars(symbols);
    txtSymbols->setText(symbols);
    SortingConfig->SetFullStopChars(fullStop);
    txtFullStopChars->setText(fullStop);
    SortingConfig->SetSortMethod(Galley::stSortMethods(position));
}

void frmIndexOptions::chkSortByPage_Click() {
    SortingConfig->SetSortByPage(chkSortByPage->isChecked());
    const bool byPage = SortingConfig->SortByPage();
    cboPageSortLevel->setEnabled(byPage);
    chkCombineLocators->setEnabled(byPage);
    if (!byPage) chkCombineLocators->setChecked(false);
}

// The date options dialog edits the index's own dates; they are copied into the working copy
// too, so OK's write-back keeps them, and the index is resorted however the dialog closes.
void frmIndexOptions::cmdDateOptions_Click() {
    Galley::iSortingInfo& stored = Settings().SortingInfo();
    Galley::iSortingInfo before;
    CopyDateFields(stored, before);
    if (!OpenSubDialog(SubDialogs().DateOptions, "frmDateOptions", this)) return;
    CopyDateFields(stored, *SortingConfig);
    if (!SameDateFields(before, stored)) m_datesChanged = true;
}

} // namespace TarnIndex
