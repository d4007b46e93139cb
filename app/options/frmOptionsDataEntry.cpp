#include "app/options/frmOptionsDataEntry.h"

#include "app/aids/AidObjects.h"
#include "app/aids/AutoEntry.h"
#include "app/aids/ui/frmAutoCompleteManager.h"
#include "app/aids/ui/frmAutoEntryManager.h"
#include "app/commands/ui/AutoCompleteRebuild.h"
#include "app/config/IndexSettings.h"
#include "app/config/PreferenceStore.h"
#include "app/config/ProgramSettings.h"
#include "app/controls/HelpButton.h"
#include "app/data/AppGlobals.h"
#include "app/data/TNP7DB.h"
#include "app/data/TNP7Recordset.h"
#include "app/frame/ui/DialogLayout.h"
#include "app/frame/FilesDialogs.h"
#include "app/frame/ui/ViewPositioning.h"
#include "app/options/FocusEvents.h"
#include "app/options/OptionsDialogFrame.h"
#include "app/options/TabStripPicture.h"
#include "controls/tabs/Tarn_TabStrip.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/system/ModalDialogs.h"
#include "platform/system/Prompts.h"

namespace TarnIndex {

namespace {

constexpr quint32 RGB(quint32 Red, quint32 Green, quint32 Blue) {
    return Red | Green << 8 | Blue << 16;
}

} // namespace

// The settings the dialog edits, named as in the index's settings so that one routine copies a
// page either way.
struct frmOptionsDataEntry::Working {
    IndexSettings::LevelFlags AutoCapsEnable{};
    IndexSettings::LevelFlags AutoCapsFirstWordOnly{};
    bool AutoCapsAdjustCaps = false;
    IndexSettings::LevelFlags AutoCompleteEnable{};
    bool AutoCompleteControlledVocabulary = false;
    bool AutoCompleteIgnoreCase = false;
    bool AutoCompleteSaveAndRestore = false;
    bool AutoCompleteUpdateEditedEntries = false;
    bool AutoCompleteXrefs = false;
    bool AutoCompleteRemoveTrailingParens = false;
    bool AutoEntryTopic = false;
    bool AutoEntrySub1 = false;
    bool AutoEntrySub2 = false;
    IndexSettings::LevelFlags RepeatFieldsEnable{};
    bool RepeatFieldsEnablePage = false;
    bool IgnoreWordsUse = false;
    bool IgnoreWordsNotInMain = false;
    QStringList IgnoreWordsList;
    bool SmartSwapUse = false;
    QStringList SmartSwapList;
    bool operator==(const Working&) const = default;
};

struct frmOptionsDataEntry::Binding {
    int Tab;
    QCheckBox* Box;
    bool* Field;
    bool Resorts;
};

namespace {

const QString kOptionsDataEntryNotice = QStringLiteral("Notice");
const char* const kCaptions =
    "AutoCaps\tAutoComplete\tAutoEntry\tAutoRepeat\tIgnored Words\tSmartSwap";

// Copies the settings of one page; the swap capitalisation travels with the SmartSwap page.
template <typename From, typename To> void CopyPage(const From& from, To& to, int tab) {
    switch (tab) {
    case 1:
        to.AutoCapsEnable = from.AutoCapsEnable;
        to.AutoCapsFirstWordOnly = from.AutoCapsFirstWordOnly;
        break;
    case 2:
        to.AutoCompleteEnable = from.AutoCompleteEnable;
        to.AutoCompleteControlledVocabulary = from.AutoCompleteControlledVocabulary;
        to.AutoCompleteIgnoreCase = from.AutoCompleteIgnoreCase;
        to.AutoCompleteSaveAndRestore = from.AutoCompleteSaveAndRestore;
        to.AutoCompleteUpdateEditedEntries = from.AutoCompleteUpdateEditedEntries;
        to.AutoCompleteXrefs = from.AutoCompleteXrefs;
        to.AutoCompleteRemoveTrailingParens = from.AutoCompleteRemoveTrailingParens;
        break;
    case 3:
        to.AutoEntryTopic = from.AutoEntryTopic;
        to.AutoEntrySub1 = from.AutoEntrySub1;
        to.AutoEntrySub2 = from.AutoEntrySub2;
        break;
    case 4:
        to.RepeatFieldsEnable = from.RepeatFieldsEnable;
        to.RepeatFieldsEnablePage = from.RepeatFieldsEnablePage;
        break;
    case 5:
        to.IgnoreWordsUse = from.IgnoreWordsUse;
        to.IgnoreWordsNotInMain = from.IgnoreWordsNotInMain;
        to.IgnoreWordsList = from.IgnoreWordsList;
        break;
    case 6:
        to.SmartSwapUse = from.SmartSwapUse;
        to.AutoCapsAdjustCaps = from.AutoCapsAdjustCaps;
        to.SmartSwapList = from.SmartSwapList;
        break;
    default:
        break;
    }
}

QStringList Items(const QComboBox& list) {
    QStringList items;
    for (int i = 0; i < list.count(); ++i)
        items << list.itemText(i);
    return items;
}

} // namespace

frmOptionsDataEntry::frmOptionsDataEntry(IndexSettings& Settings, QWidget* parent)
    : QDialog(parent), m_settings(Settings), m_working(std::make_unique<Working>()) {
    setObjectName(QStringLiteral("frmOptionsDataEntry"));
    setWindowTitle(QStringLiteral("Data Entry Options"));
    tabsOptions = MakeOptionsStrip(this, "tabsOptions", QString::fromLatin1(kCaptions), 6, 4,
                                   RGB(208, 208, 208));

    const char* pageNames[] = {"picAutoCaps",     "picAutoComplete", "picAutoEntry",
                               "picRepeatFields", "picIgnoredWords", "picAutoSwap"};
    auto* layout = new QVBoxLayout(this);
    // The strip sits across the top edge of the framed page container, half of it above.
    layout->addSpacing(tabsOptions->height() / 2);
    auto* pageArea = new TabStripPicture(*tabsOptions, this);
    PicTabs = pageArea;
    PicTabs->setObjectName(QStringLiteral("PicTabs"));
    layout->addWidget(PicTabs, 1);
    // The pages share one place, which is as large as the largest of them, so the dialog keeps
    // its size from page to page.
    auto* pagesLayout = new QGridLayout(PicTabs);
    pagesLayout->setContentsMargins(6, tabsOptions->height() / 2 + 4, 8, 8);
    std::array<QGridLayout*, 6> grids{};
    for (size_t i = 0; i < Pages.size(); ++i) {
        Pages[i] = new QWidget(PicTabs);
        Pages[i]->setObjectName(QString::fromLatin1(pageNames[i]));
        Pages[i]->hide();
        QSizePolicy policy = Pages[i]->sizePolicy();
        policy.setRetainSizeWhenHidden(true);
        Pages[i]->setSizePolicy(policy);
        grids[i] = new QGridLayout(Pages[i]);
        pagesLayout->addWidget(Pages[i], 0, 0, Qt::AlignHCenter | Qt::AlignTop);
    }
    const auto box = [&](int tab, const char* name, const QString& caption, int row, int column) {
        auto* check = new QCheckBox(caption, Pages[size_t(tab - 1)]);
        check->setObjectName(QString::fromLatin1(name));
        grids[size_t(tab - 1)]->addWidget(check, row, column);
        return check;
    };
    const auto fieldBoxes = [&](int tab, const char* name, int column, bool firstWord,
                                const QString& main) {
        FieldBoxes boxes{};
        for (int i = 0; i < Fields; ++i) {
            const QString caption = firstWord ? QStringLiteral("First word only")
                                    : i == 0  ? main
                                              : QStringLiteral("Sub&%1").arg(i);
            boxes[size_t(i)] = box(tab, name, caption, i + 1, column);
            boxes[size_t(i)]->setProperty("element", i);
        }
        return boxes;
    };
    chkField = fieldBoxes(1, "chkField", 0, false, QStringLiteral("Main"));
    chkFirstWordOnly = fieldBoxes(1, "chkFirstWordOnly", 1, true, {});
    chkAdjustCaps =
        box(1, "chkAdjustCaps", QStringLiteral("Swap capitalization when swapping headings"), 8, 0);
    chkAutoComplete = fieldBoxes(2, "chkAutoComplete", 0, false, QStringLiteral("&Main"));
    chkAutoCompleteXrefs =
        box(2, "chkAutoCompleteXrefs", QStringLiteral("&Cross-references"), 8, 0);
    chkIgnoreCase = box(2, "chkIgnoreCase", QStringLiteral("&Ignore Case"), 1, 1);
    chkControlledVocabulary =
        box(2, "chkControlledVocabulary", QStringLiteral("&Use as Controlled Vocabulary"), 2, 1);
    chkSaveAutoComplete =
        box(2, "chkSaveAutoComplete", QStringLiteral("Save and Restore &List"), 3, 1);
    chkAutoCorrectAutoCompleteList =
        box(2, "chkAutoCorrectAutoCompleteList",
            QStringLiteral("Update when index entries are edited"), 4, 1);
    chkRemoveTextInParens = box(2, "chkRemoveTextInParens",
                                QStringLiteral("&Remove trailing text in parentheses"), 5, 1);
    chkUseAutoEntry = box(3, "chkUseAutoEntry", QStringLiteral("&Use AutoEntry"), 1, 0);
    chkIgnoreFormatting = box(3, "chkIgnoreFormatting", QStringLiteral("Ignore &Formatting"), 2, 0);
    chkIgnoreAutoEntryCase = box(3, "chkIgnoreAutoEntryCase", QStringLiteral("&Ignore Case"), 3, 0);
    const auto button = [&](int tab, const char* name, const QString& caption, int row) {
        auto* control = new QPushButton(caption, Pages[size_t(tab - 1)]);
        control->setObjectName(QString::fromLatin1(name));
        grids[size_t(tab - 1)]->addWidget(control, row, 2);
        return control;
    };
    cmdAutoCompleteManager =
        button(2, "cmdAutoCompleteManager", QStringLiteral("&AutoComplete Manager..."), 1);
    cmdUpdateAutoCompleteList =
        button(2, "cmdUpdateAutoCompleteList", QStringLiteral("U&pdate AutoComplete List"), 2);
    cmdAutoEntryManager = button(3, "cmdAutoEntryManager", QStringLiteral("&AutoEntry Manager"), 1);
    cmdCreateFromIndex = button(3, "cmdCreateFromIndex", QStringLiteral("C&reate From Index"), 2);
    connect(cmdAutoCompleteManager, &QPushButton::clicked, this, [this] {
        frmAutoCompleteManager manager(this);
        platform::ShowModal(manager);
    });
    // The rebuild follows the index's stored settings, as the Tools menu's command does.
    connect(cmdUpdateAutoCompleteList, &QPushButton::clicked, this,
            [this] { UpdateAutoCompleteList(false, m_settings); });
    connect(cmdAutoEntryManager, &QPushButton::clicked, this, [this] {
        frmAutoEntryManager manager(this);
        platform::ShowModal(manager);
    });
    connect(cmdCreateFromIndex, &QPushButton::clicked, this,
            [this] { cmdCreateFromIndex_Click(); });
    chkRepeatFields = fieldBoxes(4, "chkRepeatFields", 0, false, QStringLiteral("&Main"));
    chkRepeatPage = box(4, "chkRepeatPage", QStringLiteral("&Page"), 8, 0);

    const auto wordPage = [&](int tab, const char* listName, QComboBox*& list, const char* add,
                              QPushButton*& addButton, const char* del, QPushButton*& delButton,
                              const QString& caption) {
        QGridLayout& grid = *grids[size_t(tab - 1)];
        auto* label = new QLabel(caption, Pages[size_t(tab - 1)]);
        list = new QComboBox(Pages[size_t(tab - 1)]);
        list->setObjectName(QString::fromLatin1(listName));
        list->setEditable(true);
        list->setInsertPolicy(QComboBox::NoInsert);
        list->installEventFilter(this);
        label->setBuddy(list);
        addButton = new QPushButton(QStringLiteral("&Add"), Pages[size_t(tab - 1)]);
        addButton->setObjectName(QString::fromLatin1(add));
        delButton = new QPushButton(QStringLiteral("&Delete"), Pages[size_t(tab - 1)]);
        delButton->setObjectName(QString::fromLatin1(del));
        grid.addWidget(label, 0, 0);
        grid.addWidget(list, 1, 0);
        grid.addWidget(addButton, 1, 1);
        grid.addWidget(delButton, 2, 1);
        const bool ignore = tab == 5;
        connect(addButton, &QPushButton::clicked, this,
                [this, list, ignore] { AddWord(*list, ignore); });
        connect(delButton, &QPushButton::clicked, this,
                [this, list, ignore] { DeleteWord(*list, ignore); });
    };
    wordPage(5, "cboIgnoredWords", cboIgnoredWords, "cmdAdd", cmdAdd, "cmdDelete", cmdDelete,
             QStringLiteral("&Words to Ignore:"));
    chkUseIgnoreList = box(5, "chkUseIgnoreList", QStringLiteral("&Use Ignore List"), 3, 0);
    chkNotInMain = box(5, "chkNotInMain", QStringLiteral("&Not In Main Heading"), 4, 0);
    wordPage(6, "cboSmartSwap", cboSmartSwap, "cmdAutoSwapAdd", cmdAutoSwapAdd, "cmdAutoSwapDelete",
             cmdAutoSwapDelete, QStringLiteral("SmartSwap these words:"));
    chkUseSmartSwap = box(6, "chkUseSmartSwap", QStringLiteral("&Use SmartSwap"), 3, 0);
    auto* note = new QLabel(QStringLiteral("NOTE: Enclose in brackets [], words or phrases that "
                                           "should stay in the same side of the text as the "
                                           "original entry."),
                            Pages[5]);
    note->setObjectName(QStringLiteral("lblAutoSwapNote"));
    note->setWordWrap(true);
    grids[5]->addWidget(note, 4, 0, 1, 2);

    Bind(1, chkField, &Working::AutoCapsEnable);
    Bind(1, chkFirstWordOnly, &Working::AutoCapsFirstWordOnly);
    Bind(1, chkAdjustCaps, &Working::AutoCapsAdjustCaps);
    Bind(2, chkAutoComplete, &Working::AutoCompleteEnable);
    Bind(2, chkAutoCompleteXrefs, &Working::AutoCompleteXrefs);
    Bind(2, chkIgnoreCase, &Working::AutoCompleteIgnoreCase);
    Bind(2, chkControlledVocabulary, &Working::AutoCompleteControlledVocabulary);
    Bind(2, chkSaveAutoComplete, &Working::AutoCompleteSaveAndRestore);
    Bind(2, chkAutoCorrectAutoCompleteList, &Working::AutoCompleteUpdateEditedEntries);
    Bind(2, chkRemoveTextInParens, &Working::AutoCompleteRemoveTrailingParens);
    Bind(3, chkUseAutoEntry, &Working::AutoEntryTopic);
    Bind(3, chkIgnoreAutoEntryCase, &Working::AutoEntrySub1);
    Bind(3, chkIgnoreFormatting, &Working::AutoEntrySub2);
    Bind(4, chkRepeatFields, &Working::RepeatFieldsEnable);
    Bind(4, chkRepeatPage, &Working::RepeatFieldsEnablePage);
    Bind(5, chkUseIgnoreList, &Working::IgnoreWordsUse, true);
    Bind(5, chkNotInMain, &Working::IgnoreWordsNotInMain, true);
    Bind(6, chkUseSmartSwap, &Working::SmartSwapUse);

    const OptionsButtons dialogButtons = MakeOptionsButtons(this);
    cmdOK = dialogButtons.OK;
    cmdCancel = dialogButtons.Cancel;
    cmdRevert = dialogButtons.Revert;
    HelpButton1 = dialogButtons.Help;
    // The help button in the top right corner stays clear of the strip.
    pageArea->SetStripClearance(HelpButton1->width());
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    for (QPushButton* button : {cmdOK, cmdCancel, cmdRevert})
        buttons->addWidget(button);
    layout->addLayout(buttons);
    ConnectOptionsDialog(*this, dialogButtons, *tabsOptions,
                         {[this] { cmdOK_Click(); },
                          [this] {
                              m_tag = QStringLiteral("Cancel");
                              reject();
                          },
                          [this] { cmdRevert_Click(); },
                          [this](qint16 TabNum) { tabsOptions_LoadSettings(TabNum); },
                          {},
                          [this](qint16 TabNum) { tabsOptions_TabClick(TabNum); }});

    // The load sequence: every page from the settings, both lists filled, no resort asked yet.
    for (int tab = 1; tab <= 6; ++tab)
        LoadPage(tab);
    SetResort(false);
    tabsOptions_LoadSettings(1);
    tabsOptions_TabClick(1);
}

frmOptionsDataEntry::~frmOptionsDataEntry() = default;

void frmOptionsDataEntry::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    Application::PlaceHelpButton(this, HelpButton1);
}

void frmOptionsDataEntry::Bind(int Tab, QCheckBox* Box, bool Working::*Field, bool Resorts) {
    bool* field = &((*m_working).*Field);
    m_bindings.push_back({Tab, Box, field, Resorts});
    connect(Box, &QCheckBox::clicked, this, [this, Box, field, Resorts] {
        *field = Box->isChecked();
        if (Resorts) SetResort(true);
    });
}

void frmOptionsDataEntry::Bind(int Tab, const FieldBoxes& Boxes,
                               std::array<bool, Fields> Working::*Field) {
    for (int i = 0; i < Fields; ++i) {
        QCheckBox* box = Boxes[size_t(i)];
        bool* field = &((*m_working).*Field)[size_t(i)];
        m_bindings.push_back({Tab, box, field, false});
        connect(box, &QCheckBox::clicked, this, [box, field] { *field = box->isChecked(); });
    }
}

void frmOptionsDataEntry::LoadPage(int TabNum) {
    CopyPage(m_settings, *m_working, TabNum);
    if (TabNum == 5) FillList(*cboIgnoredWords, m_working->IgnoreWordsList);
    if (TabNum == 6) FillList(*cboSmartSwap, m_working->SmartSwapList);
}

void frmOptionsDataEntry::FillList(QComboBox& List, const QStringList& Words) {
    List.clear();
    for (const QString& word : Words)
        if (!word.isEmpty()) List.addItem(word);
    List.setCurrentIndex(-1);
}

bool frmOptionsDataEntry::ResortNeeded() const {
    return m_settings.ResortRequired;
}

void frmOptionsDataEntry::SetResort(bool value) {
    m_settings.ResortRequired = value;
}

// Shows the working copy of one page; the swap capitalisation box sits on the AutoCaps page.
void frmOptionsDataEntry::tabsOptions_LoadSettings(int TabNum) {
    for (const Binding& binding : m_bindings)
        if (binding.Tab == TabNum) binding.Box->setChecked(*binding.Field);
}

void frmOptionsDataEntry::tabsOptions_TabClick(int TabNum) {
    if (TabNum < 1 || TabNum > 6) return;
    Pages[size_t(m_currentTab - 1)]->hide();
    m_currentTab = TabNum;
    QWidget* page = Pages[size_t(TabNum - 1)];
    page->show();
    static const char* const suffixes[] = {"_AutoCaps",   "_AutoComplete", "_AutoEntry",
                                           "_AutoRepeat", "_IgnoredWords", "_SmartSwap"};
    static const int contexts[] = {83, 375, 91, 95, 99, 110};
    HelpButton1->SetTopicSuffix(QString::fromLatin1(suffixes[TabNum - 1]));
    setProperty(HelpButton::HelpContextProperty, contexts[TabNum - 1]);
    QWidget* first = TabNum == 5   ? static_cast<QWidget*>(cboIgnoredWords)
                     : TabNum == 6 ? static_cast<QWidget*>(cboSmartSwap)
                                   : nullptr;
    if (!first)
        for (const Binding& binding : m_bindings)
            if (binding.Tab == TabNum) {
                first = binding.Box;
                break;
            }
    if (first) first->setFocus();
}

// Adds the typed word, in lower case and without surrounding blanks: a word of blanks adds
// nothing, a word already listed and a full list are refused with a notice.
void frmOptionsDataEntry::AddWord(QComboBox& List, bool IgnoreList) {
    const QString typed = List.currentText();
    if (typed.isEmpty()) return;
    const QString word = typed.toLower().trimmed();
    if (word.isEmpty()) {
        // Blanks only: nothing to add.
    } else if (List.count() >= MaxWords) {
        platform::MsgBox(
            QStringLiteral("The %1 list has too many words in it. The maximum number "
                           "of words allowed is 50.")
                .arg(IgnoreList ? QStringLiteral("Ignore Words") : QStringLiteral("SmartSwap")),
            platform::vbOKOnly, kOptionsDataEntryNotice);
    } else if (List.findText(word, Qt::MatchExactly | Qt::MatchCaseSensitive) >= 0) {
        platform::MsgBox(QStringLiteral("'%1' is already in the list.").arg(word),
                         platform::vbInformation, kOptionsDataEntryNotice);
    } else {
        List.addItem(word);
        List.setCurrentIndex(-1);
        List.setEditText(typed);
        if (QLineEdit* edit = List.lineEdit()) edit->setSelection(0, int(word.size()));
        if (IgnoreList) SetResort(true);
    }
    List.setFocus();
}

void frmOptionsDataEntry::DeleteWord(QComboBox& List, bool IgnoreList) {
    const int selected = List.currentIndex();
    if (selected >= 0) {
        List.removeItem(selected);
        List.setCurrentIndex(-1);
        if (IgnoreList) SetResort(true);
    }
    List.setFocus();
}

frmOptionsDataEntry::Working frmOptionsDataEntry::Current() const {
    Working current = *m_working;
    current.IgnoreWordsList = Items(*cboIgnoredWords);
    current.SmartSwapList = Items(*cboSmartSwap);
    return current;
}

bool frmOptionsDataEntry::HasChanges() const {
    Working stored;
    for (int tab = 1; tab <= 6; ++tab)
        CopyPage(m_settings, stored, tab);
    return !(Current() == stored);
}

void frmOptionsDataEntry::cmdRevert_Click() {
    LoadPage(m_currentTab);
    tabsOptions_LoadSettings(m_currentTab);
}

void frmOptionsDataEntry::cmdOK_Click() {
    m_tag = QStringLiteral("OK");
    const Working current = Current();
    for (int tab = 1; tab <= 6; ++tab)
        CopyPage(current, m_settings, tab);
    accept();
}

// The rules always go into the open index. Another index is opened as a second, secondary
// database object, so closing it never touches the open index's connection or undo journal, even
// when the file chosen is the open index itself.
void frmOptionsDataEntry::cmdCreateFromIndex_Click() {
    const int answer = platform::MsgBox(
        QStringLiteral("Create from external index? Click No to create from the currently open "
                       "index."),
        platform::vbYesNoCancel | platform::vbQuestion, QStringLiteral("Please Specify"));
    if (answer == platform::vbNo) {
        if (const std::shared_ptr<TNP7Recordset> preview = App::PreviewRS())
            App::AutoEntryObj().CreateAutoEntryList(*preview);
        return;
    }
    if (answer != platform::vbYes) return;
    const QString path = FilesDialogs::ShowOpenFileDialog(
        QStringLiteral("Choose Index File"), 4124, QStringLiteral("tr7"),
        ProgramPreferences().IndexFolder, {}, QStringLiteral("Tarn Index v7.0:*.tr7"), 1, 0, {}, 95,
        95, {}, QStringLiteral("OK"));
    if (path.isEmpty()) return;
    TNP7DB other;
    qint32 error = 0;
    if (!other.OpenDB(path, Application::Views().Renderer, error, true)) return;
    // A secondary open makes no standing cursors: the sorted view is opened here.
    if (const std::shared_ptr<TNP7Recordset> preview =
            other.OpenTNP7Recordset(QStringLiteral("Preview"), rtSortedView))
        App::AutoEntryObj().CreateAutoEntryList(*preview);
    else
        platform::MsgBox(
            QStringLiteral("An error occured when trying to access the specified index."),
            platform::vbCritical, QStringLiteral("Notice"));
    other.CloseDB();
}

// Every way of closing but OK asks before dropping changes; No keeps the dialog open.
void frmOptionsDataEntry::done(int result) {
    if (m_tag != QLatin1String("OK") && HasChanges() &&
        platform::MsgBox(QStringLiteral("Are you sure you want to abandon all changes/additions?"),
                         platform::vbYesNo | platform::vbQuestion,
                         QStringLiteral("Are you sure?")) != platform::vbYes) {
        m_tag.clear();
        return;
    }
    if (m_tag != QLatin1String("OK")) SetResort(false);
    m_tag.clear();
    QDialog::done(result);
}

bool frmOptionsDataEntry::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    for (auto [list, add] :
         {std::pair{cboIgnoredWords, cmdAdd}, std::pair{cboSmartSwap, cmdAutoSwapAdd}}) {
        if (watched != list) continue;
        if (type == QEvent::FocusIn) {
            add->setDefault(true);
            cmdOK->setText(QStringLiteral("&OK"));
        } else if (type == QEvent::FocusOut) {
            cmdOK->setText(QStringLiteral("OK"));
            cmdOK->setDefault(true);
        } else if (type == QEvent::KeyPress) {
            auto* key = static_cast<QKeyEvent*>(event);
            if (key->key() == Qt::Key_Delete && key->modifiers() == Qt::ShiftModifier) {
                DeleteWord(*list, list == cboIgnoredWords);
                return true;
            }
            if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
                add->click();
                return true;
            }
        }
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace TarnIndex
