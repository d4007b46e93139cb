// The Index Style tab: the index style (built-in or saved by the indexer), its cross-reference
// placement variant, the subheading levels, alphabet sections, double spacing and the
// introductory note, all written straight into the working index settings; and the indexer's
// named styles, saved to and deleted from the program preferences.
#include "app/config/IndexSettings.h"
#include "app/config/PreferenceStore.h"
#include "app/config/ProgramSettings.h"
#include "app/options/IndexStyles.h"
#include "app/options/OptionButtons.h"
#include "app/options/OptionSubDialogs.h"
#include "app/options/UserIndexStyles.h"
#include "app/options/frmIndexOptions.h"
#include "controls/tabs/Tarn_TabStrip.h"
#include "core/format/iIndexInfo.h"
#include "platform/runtime/Error.h"
#include "platform/runtime/Numbers.h"
#include "platform/runtime/Strings.h"
#include "platform/system/Prompts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <optional>
#include <utility>

namespace TarnIndex {

namespace {

const QString kIndexOptionsIndexStyleNotice = QStringLiteral("Notice");
const QString kNotSaved = QStringLiteral("The index format has not been saved.");

// Chooses a list entry as the indexer would: the list's handler runs even when the entry is
// the one already chosen, so that it stores its value again.
void Choose(QComboBox& list, int position, const std::function<void(int)>& handler) {
    if (list.currentIndex() == position)
        handler(position);
    else
        list.setCurrentIndex(position);
}

// The number a lines box's text begins with, blanks, tabs and line feeds skipped wherever they
// stand, rounded halves to even; nothing when it does not fit a 16-bit field.
std::optional<qint16> LinesOf(QString text) {
    text.removeIf([](QChar c) { return c == u' ' || c == u'\t' || c == u'\n'; });
    const double value = platform::RoundHalfEven(platform::LeadingNumber(text));
    if (!std::isfinite(value) || value < std::numeric_limits<qint16>::min() ||
        value > std::numeric_limits<qint16>::max())
        return std::nullopt;
    return qint16(value);
}

} // namespace

void frmIndexOptions::BuildIndexStyleTab() {
    auto* page = new QWidget(this);
    page->setObjectName(QStringLiteral("picStyle"));
    page->resize(460, 440);
    auto* outer = new QVBoxLayout(page);

    auto* top = new QGridLayout;
    outer->addLayout(top);
    cboIndexStyle = new QComboBox(page);
    cboVariants = new QComboBox(page);
    cboSubtopicLevels = new QComboBox(page);
    cmdSaveAs = new QPushButton(QStringLiteral("Save As..."), page);
    cmdDeleteIndexFormat = new QPushButton(QStringLiteral("Delete..."), page);
    const auto labelled = [&](int row, const char* caption, QWidget* field) {
        auto* label = new QLabel(QString::fromLatin1(caption), page);
        label->setBuddy(field);
        top->addWidget(label, row, 0);
        top->addWidget(field, row, 1);
    };
    labelled(0, "Presets:", cboIndexStyle);
    labelled(1, "Cross-ref placement:", cboVariants);
    labelled(2, "Subheading &levels:", cboSubtopicLevels);
    top->addWidget(cmdSaveAs, 0, 2);
    top->addWidget(cmdDeleteIndexFormat, 1, 2);
    top->setColumnStretch(1, 1);

    auto* sections = new QGroupBox(page);
    auto* sectionRows = new QGridLayout(sections);
    chkSectionSeparators = new QCheckBox(QStringLiteral("Include Alphabet Separators"), sections);
    txtLinesBefore = new QLineEdit(QStringLiteral("1"), sections);
    txtLinesAfter = new QLineEdit(QStringLiteral("1"), sections);
    cmdDefineGroups = new QPushButton(QStringLiteral("Define Alphabet Sections..."), sections);
    sectionRows->addWidget(chkSectionSeparators, 0, 0, 1, 4);
    sectionRows->addWidget(new QLabel(QStringLiteral("Blank lines before:"), sections), 1, 0);
    sectionRows->addWidget(txtLinesBefore, 1, 1);
    sectionRows->addWidget(new QLabel(QStringLiteral("after:"), sections), 1, 2);
    sectionRows->addWidget(txtLinesAfter, 1, 3);
    sectionRows->addWidget(cmdDefineGroups, 2, 0, 1, 4);
    outer->addWidget(sections);

    auto* other = new QHBoxLayout;
    chkDoubleSpaced = new QCheckBox(QStringLiteral("Do&uble Spaced Output"), page);
    cmdIntroductoryNote = new QPushButton(QStringLiteral("Introductory Note..."), page);
    other->addWidget(chkDoubleSpaced);
    other->addWidget(cmdIntroductoryNote);
    outer->addLayout(other);
    outer->addWidget(BuildRuleEditor(page));
    outer->addStretch();

    for (auto [widget, name] : std::initializer_list<std::pair<QWidget*, const char*>>{
             {cboIndexStyle, "cboIndexStyle"},
             {cboVariants, "cboVariants"},
             {cboSubtopicLevels, "cboSubtopicLevels"},
             {chkSectionSeparators, "chkSectionSeparators"},
             {txtLinesBefore, "txtLinesBefore"},
             {txtLinesAfter, "txtLinesAfter"},
             {cmdDefineGroups, "cmdDefineGroups"},
             {chkDoubleSpaced, "chkDoubleSpaced"},
             {cmdIntroductoryNote, "cmdIntroductoryNote"},
             {cmdSaveAs, "cmdSaveAs"},
             {cmdDeleteIndexFormat, "cmdDeleteIndexFormat"}})
        widget->setObjectName(QLatin1String(name));

    OnListClick(cboIndexStyle, [this](int p) { cboIndexStyle_Click(p); });
    OnListClick(cboVariants, [this](int v) { cboVariants_Click(v); });
    connect(cboSubtopicLevels, &QComboBox::currentIndexChanged, this,
            [this](int p) { cboSubtopicLevels_Click(p); });
    connect(chkDoubleSpaced, &QCheckBox::toggled, this,
            [this](bool on) { IndexConfig->SetDoubleSpaced(on); });
    StoreOnToggle(chkSectionSeparators,
                  [this](bool on) { IndexConfig->SetIncludeSectionBreaks(on); });
    StoreOnText(txtLinesBefore, [this](const QString& text) {
        if (const auto lines = LinesOf(text)) IndexConfig->SetLinesBeforeSecBreak(*lines);
    });
    StoreOnText(txtLinesAfter, [this](const QString& text) {
        if (const auto lines = LinesOf(text)) IndexConfig->SetLinesAfterSecBreak(*lines);
    });
    connect(cmdDefineGroups, &QPushButton::clicked, this, [this] { cmdDefineGroups_Click(); });
    connect(cmdIntroductoryNote, &QPushButton::clicked, this,
            [this] { cmdIntroductoryNote_Click(); });
    connect(cmdSaveAs, &QPushButton::clicked, this, [this] { cmdSaveAs_Click(); });
    connect(cmdDeleteIndexFormat, &QPushButton::clicked, this,
            [this] { cmdDeleteIndexFormat_Click(); });

    TabPage& entry = Page(tabIndexStyle);
    entry.Page = page;
    entry.Focus = cboIndexStyle;
    entry.Strips = {tabsConditions};
    entry.HelpContext = 608;
    entry.TopicSuffix = QStringLiteral("_IndexStyle");
    entry.FillLists = [this] { FillIndexStyleTabLists(); };
    entry.Load = [this] { Load_IndexStyleSettings(); };
    entry.Revert = [this] { RevertIndexStyleSettings(); };
}

void frmIndexOptions::FillIndexStyleTabLists() {
    FillIndexStyleList();
    FillRuleLists();
    const QSignalBlocker blocker(cboSubtopicLevels);
    cboSubtopicLevels->clear();
    for (int levels = 0; levels <= 6; ++levels)
        cboSubtopicLevels->addItem(QString::number(levels));
}

void frmIndexOptions::FillIndexStyleList() {
    const QSignalBlocker blocker(cboIndexStyle);
    cboIndexStyle->clear();
    cboIndexStyle->addItems(BuiltInStyles::StyleNames());
    GetUserDefinedStyles(UserStyleNames);
    cboIndexStyle->addItems(UserStyleNames);
    cboIndexStyle->setCurrentIndex(-1);
}

void frmIndexOptions::FillCrossRefPlacementList(bool Reset) {
    if (m_fillingVariants) return;
    m_fillingVariants = true;
    {
        const QSignalBlocker blocker(cboVariants);
        cboVariants->clear();
        cboVariants->addItems(
            BuiltInStyles::CrossRefPlacementEntries(cboIndexStyle->currentIndex()));
    }
    const int stored = IndexConfig->IndexStyleVariant();
    const auto choose = [this](int v) {
        Choose(*cboVariants, v, [this](int p) { cboVariants_Click(p); });
    };
    if (Reset) {
        choose(0);
    } else if (stored >= 0 && stored < cboVariants->count()) {
        choose(stored);
    } else {
        // A variant beyond the list shows "<Default>" and applies nothing.
        const bool loading = std::exchange(LoadingIndexStyle, true);
        choose(0);
        LoadingIndexStyle = loading;
    }
    m_fillingVariants = false;
}

void frmIndexOptions::Load_IndexStyleSettings() {
    const bool loading = std::exchange(LoadingIndexStyle, true);
    SelectIndexStyleInList();
    FillCrossRefPlacementList(false);
    const int variant = IndexConfig->IndexStyleVariant();
    cboVariants->setCurrentIndex(variant >= 0 && variant < cboVariants->count() ? variant : 0);
    chkSectionSeparators->setChecked(IndexConfig->IncludeSectionBreaks());
    chkDoubleSpaced->setChecked(IndexConfig->DoubleSpaced());
    txtLinesBefore->setText(QString::number(IndexConfig->LinesBeforeSecBreak()));
    txtLinesAfter->setText(QString::number(IndexConfig->LinesAfterSecBreak()));
    const int levels = IndexConfig->SubheadingLevels();
    Choose(*cboSubtopicLevels, levels >= 0 && levels < cboSubtopicLevels->count() ? levels : -1,
           [this](int p) { cboSubtopicLevels_Click(p); });
    UpdateIndexStyle();
    LoadingIndexStyle = loading;
}

void frmIndexOptions::RevertIndexStyleSettings() {
    const Galley::iIndexInfo& index = Settings().IndexInfo();
    IndexConfig->SetIndexStyle(index.IndexStyle());
    IndexConfig->SetSubheadingLevels(index.SubheadingLevels());
    IndexConfig->SetIndexStyleVariant(index.IndexStyleVariant());
    IndexConfig->SetIncludeSectionBreaks(index.IncludeSectionBreaks());
    IndexConfig->SetLinesBeforeSecBreak(index.LinesBeforeSecBreak());
    IndexConfig->SetLinesAfterSecBreak(index.LinesAfterSecBreak());
    IndexConfig->SetDoubleSpaced(index.DoubleSpaced());
    for (int level = 0; level < BuiltInStyles::EditedLevels; ++level) {
        const Galley::iHeadingStyleInfo& from = *index.HeadingStyle(level);
        Galley::iHeadingStyleInfo& to = *IndexConfig->HeadingStyle(level);
        for (int k = 1; k <= Galley::iHeadingStyleInfo::PrefixCount; ++k) {
            to.SetPrefixCondition(k, from.PrefixCondition(k));
            to.SetPrefixLocator(k, from.PrefixLocator(k));
            to.SetPrefix(k, from.Prefix(k));
        }
        for (int k = 1; k <= Galley::iHeadingStyleInfo::SuffixCount; ++k) {
            to.SetSuffixCondition(k, from.SuffixCondition(k));
            to.SetSuffix(k, from.Suffix(k));
        }
    }
}

void frmIndexOptions::cboIndexStyle_Click(int p) {
    if (!FormLoaded || LoadingIndexStyle || p < 0) return;
    ++LoadingCount;
    IndexConfig->SetIndexStyle(qint16(p));
    IndexConfig->SetUserDefinedName({});
    BuiltInStyles::ClearFormats(*IndexConfig);
    FillCrossRefPlacementList(false);
    if (p < BuiltInStyles::StyleCount) {
        Choose(*cboSubtopicLevels, BuiltInStyles::SubheadingLevels(p),
               [this](int levels) { cboSubtopicLevels_Click(levels); });
        if (p == Galley::isIndented) cboSubtopicLevels->setEnabled(true);
        BuiltInStyles::WriteStyleRules(*IndexConfig, p);
        EnableConditionTabs();
        Choose(*cboVariants, BuiltInStyles::DefaultVariant(p),
               [this](int v) { cboVariants_Click(v); });
    } else {
        const bool loading = std::exchange(LoadingIndexStyle, true);
        LoadIndexStyle(cboIndexStyle->itemText(p));
        LoadingIndexStyle = loading;
    }
    UpdateIndexStyle();
    --LoadingCount;
    RequestPreviewRefresh();
}

void frmIndexOptions::cboVariants_Click(int v) {
    if (!FormLoaded || LoadingIndexStyle || v < 0) return;
    ++LoadingCount;
    cboSubtopicLevels->setEnabled(true);
    if (BuiltInStyles::ApplyStyleVariant(*IndexConfig, LocatorConfig(), v)) UpdateIndexStyle();
    --LoadingCount;
    RequestPreviewRefresh();
}

void frmIndexOptions::cboSubtopicLevels_Click(int p) {
    if (p < 0) return;
    IndexConfig->SetSubheadingLevels(qint16(p));
    EnableConditionTabs();
    RequestPreviewRefresh();
}

void frmIndexOptions::cmdDefineGroups_Click() {
    OpenSubDialog(SubDialogs().DefineSections, "Define Alphabet Sections", this, SecGroups());
    RequestPreviewRefresh();
}

void frmIndexOptions::cmdIntroductoryNote_Click() {
    QString note = IndexConfig->IntroductoryNote();
    if (OpenSubDialog(SubDialogs().IntroductoryNote, "Introductory Note", this,
                      ProgramPreferences().SmartQuotes, note))
        IndexConfig->SetIntroductoryNote(note);
}

// ---- User-defined styles

void frmIndexOptions::GetUserDefinedStyles(QStringList& Styles) const {
    Styles = UserIndexStyles::Names();
}

bool frmIndexOptions::SaveIndexStyleAs(const QString& Name, bool& Exists, bool Overwrite) {
    // A style of the name that marks a free slot would free its own slot and be lost.
    if (platform::TextEquals(Name, UserIndexStyles::kDeletedName)) {
        platform::MsgBox(kNotSaved, platform::vbInformation, kIndexOptionsIndexStyleNotice);
        return false;
    }
    if (!UserIndexStyles::Save(Name, *IndexConfig, Overwrite, Exists)) return false;
    const bool loading = std::exchange(LoadingIndexStyle, true);
    FillIndexStyleList();
    IndexConfig->SetUserDefinedName(Name);
    SelectIndexStyleInList();
    LoadingIndexStyle = loading;
    return true;
}

void frmIndexOptions::LoadIndexStyle(const QString& Name) {
    if (UserIndexStyles::Load(Name, *IndexConfig)) cboSubtopicLevels->setEnabled(true);
}

void frmIndexOptions::DeleteIndexStyle(const QString& Name) {
    if (platform::MsgBox(QStringLiteral("Are you certain you wish to permanently delete the index "
                                        "Output Style: ") +
                             Name + QStringLiteral("?"),
                         platform::vbYesNo + platform::vbQuestion,
                         QStringLiteral("Please Confirm")) != platform::vbYes)
        return;
    static const QStringList builtIn = {
        QStringLiteral("Indented"), QStringLiteral("Run-on first subheading"),
        QStringLiteral("Run-on second subheading"), QStringLiteral("Run-on third subheading"),
        QStringLiteral("Run-on lowest subheading")};
    if (builtIn.contains(Name)) {
        platform::MsgBox(
            QStringLiteral("You may not delete any of the programs default index styles. The "
                           "default styles are: 'Indented', 'Run-on first subheading', 'Run-on "
                           "second subheading', 'Run-on third subheading', and 'Run-on lowest "
                           "subheading'."),
            platform::vbInformation, kIndexOptionsIndexStyleNotice);
        return;
    }
    try {
        if (UserIndexStyles::MarkDeleted(Name)) return;
    } catch (const platform::Error& failure) {
        platform::MsgBox(failure.Description(), platform::vbCritical, QStringLiteral("Error"));
        return;
    }
    platform::Beep();
    platform::MsgBox(QStringLiteral("The specified style could not be located."),
                     platform::vbCritical, QStringLiteral("Error"));
}

void frmIndexOptions::cmdSaveAs_Click() {
    const QString name =
        platform::InputBox(QStringLiteral("Please enter a name for the index format"),
                           QStringLiteral("Save Index Format As"));
    if (name.isEmpty()) return;
    try {
        bool exists = false;
        SaveIndexStyleAs(name, exists, false);
        if (!exists) return;
        if (platform::MsgBox(QStringLiteral("That name is already being used for an existing "
                                            "index format. Do you want to overwrite it?"),
                             platform::vbYesNo + platform::vbCritical, kIndexOptionsIndexStyleNotice) == platform::vbYes)
            SaveIndexStyleAs(name, exists, true);
        else
            platform::MsgBox(kNotSaved, platform::vbInformation, kIndexOptionsIndexStyleNotice);
    } catch (const platform::Error& failure) {
        platform::MsgBox(kNotSaved + QStringLiteral("\r\n\r\n") + failure.Description(),
                         platform::vbInformation, kIndexOptionsIndexStyleNotice);
    }
}

void frmIndexOptions::cmdDeleteIndexFormat_Click() {
    QStringList names;
    GetUserDefinedStyles(names);
    const QString shown = cboIndexStyle->currentText();
    names.removeIf([&shown](const QString& name) { return name == shown; });
    QString chosen;
    if (OpenSubDialog(SubDialogs().DeleteUserDefinedIndexStyle, "Delete Index Style", this,
                      names.join(u'\t'), chosen) &&
        !chosen.isEmpty())
        DeleteIndexStyle(chosen);
    const bool loading = std::exchange(LoadingIndexStyle, true);
    FillIndexStyleList();
    SelectIndexStyleInList();
    LoadingIndexStyle = loading;
}

void frmIndexOptions::SelectIndexStyleInList() {
    const auto select = [this]() {
        const QString& name = IndexConfig->UserDefinedName();
        const int style = IndexConfig->IndexStyle();
        if (name.isEmpty()) {
            if (style >= BuiltInStyles::StyleCount) return false;
            cboIndexStyle->setCurrentIndex(std::max(style, -1));
            return true;
        }
        // Stored names are found without regard to case, so the list is searched so too; a
        // user-defined style named like a built-in one is its own entry after them.
        for (int i = BuiltInStyles::StyleCount; i < cboIndexStyle->count(); ++i)
            if (platform::TextEquals(cboIndexStyle->itemText(i), name)) {
                cboIndexStyle->setCurrentIndex(i);
                return true;
            }
        return false;
    };
    if (select() || m_recoveringStyle) return;

    // The index refers to a style no longer stored: its settings become a new style.
    const auto listed = [this](const QString& name) {
        return std::any_of(UserStyleNames.cbegin(), UserStyleNames.cend(),
                           [&name](const QString& n) { return platform::TextEquals(n, name); });
    };
    QString candidate = QStringLiteral("Unknown Style");
    for (int c = 1; listed(candidate); ++c)
        candidate = QStringLiteral("Unknown Style ") + QString::number(c);
    QString failure;
    m_recoveringStyle = true;
    try {
        bool exists = false;
        if (!SaveIndexStyleAs(candidate, exists, false))
            failure = QStringLiteral("A style of that name is stored already.");
    } catch (const platform::Error& error) {
        failure = error.Description();
    }
    m_recoveringStyle = false;
    if (!failure.isEmpty()) {
        // One failed save ends the recovery: the list and the index stay as they were.
        platform::MsgBox(QStringLiteral("A user defined style used for this index could not be "
                                        "found, and its settings could not be saved under the "
                                        "name '") +
                             candidate + QStringLiteral("'.\r\n\r\n") + failure,
                         platform::vbInformation, kIndexOptionsIndexStyleNotice);
        return;
    }
    platform::MsgBox(QStringLiteral("A user defined style used for this index could not be "
                                    "found. The settings for the style have been saved under the "
                                    "name '") +
                     candidate +
                     QStringLiteral("'. You are most likely getting this message because this "
                                    "index references a style that you deleted while working on "
                                    "a different index."));
    GetUserDefinedStyles(UserStyleNames);
    Galley::iIndexInfo& index = Settings().IndexInfo();
    for (qsizetype i = 0; i < UserStyleNames.size(); ++i)
        if (UserStyleNames.at(i) == candidate) {
            const qint16 position = qint16(BuiltInStyles::StyleCount + i);
            IndexConfig->SetIndexStyle(position);
            index.SetIndexStyle(position);
            index.SetUserDefinedName(candidate);
        }
    select();
}

} // namespace TarnIndex
