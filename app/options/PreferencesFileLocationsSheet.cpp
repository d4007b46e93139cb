#include "app/options/PreferencesFileLocationsSheet.h"

#include "app/config/PreferenceStore.h"
#include "app/data/AppGlobals.h"
#include "app/files/Files.h"
#include "app/files/ui/RecentFilesMenu.h"
#include "app/frame/DocumentApplications.h"
#include "app/frame/FilesDialogs.h"
#include "app/frame/ui/Toolbars.h"
#include "app/frame/ui/ViewPositioning.h"
#include "app/options/OptionButtons.h"
#include "app/options/PreferencesCopy.h"
#include "app/options/PreferencesSheetParts.h"
#include "app/options/frmChoosePath.h"
#include "platform/runtime/Error.h"
#include "platform/system/Prompts.h"

#include <QComboBox>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace TarnIndex {

namespace {

namespace PreferencesFileLocationsSheetParts = PreferencesSheetParts;

const QString kCustom = QStringLiteral("(custom)");
const QString kDefaultUserDictionary = QStringLiteral("UserDictionary.dic");
const QString kDictionaryFilter = QStringLiteral("User Dictionary:*.dic");
const QString kHelpFile = QStringLiteral("tn5help.hlp");
const QString kHelpKey = QStringLiteral("Contents");

QString& DictionaryFolder() {
    static QString folder = QStringLiteral("/usr/share/hunspell/");
    return folder;
}

// Creates the file empty, or empties it; failures are skipped.
void CreateEmptyFile(const QString& path) {
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate)) file.close();
}

// A step that may fail without ending the command.
template <typename Step> void Skipping(Step step) {
    try {
        step();
    } catch (const platform::Error&) {
    }
}

} // namespace

PreferencesFileLocationsSheet::PreferencesFileLocationsSheet(PreferencesCopy& copy, QWidget* parent)
    : QWidget(parent), m_copy(copy) {
    setObjectName(QStringLiteral("picTabSheets_2"));
    PreferencesFileLocationsSheetParts::Heading(this, "Directories", 4);
    txtIndexPath = PreferencesFileLocationsSheetParts::LabelledBox(this, "txtIndexPath", "Indexes:", 26, 270);
    txtBackupPath = PreferencesFileLocationsSheetParts::LabelledBox(this, "txtBackupPath", "Backups:", 54, 270);
    txtTemplatePath = PreferencesFileLocationsSheetParts::LabelledBox(this, "txtTemplatePath", "Templates:", 82, 270);
    PreferencesFileLocationsSheetParts::Heading(this, "Spell Check Dictionaries", 114);
    cboMainDictionary = new QComboBox(this);
    cboMainDictionary->setObjectName(QStringLiteral("cboMainDictionary"));
    cboMainDictionary->setGeometry(130, 136, 270, 22);
    auto* mainLabel = new QLabel(QStringLiteral("Main Dictionary:"), this);
    mainLabel->setGeometry(16, 139, 110, 18);
    mainLabel->setBuddy(cboMainDictionary);
    txtDictionaryPath = PreferencesFileLocationsSheetParts::LabelledBox(this, "txtDictionaryPath", "User Dictionary:", 164, 270);
    for (int i = 0; i < 4; ++i) {
        const int top = i < 3 ? 26 + 28 * i : 164;
        const QByteArray name = "cmdBrowse_" + QByteArray::number(i);
        cmdBrowse[size_t(i)] =
            PreferencesFileLocationsSheetParts::Button(this, name.constData(), "...", QRect(404, top, 28, 22));
    }
    cmdNewUserDictionary = PreferencesFileLocationsSheetParts::Button(
        this, "cmdNewUserDictionary", "Create a new user dictionary...", QRect(130, 192, 270, 24));
    PreferencesFileLocationsSheetParts::Heading(this, "Word Processor", 226);
    cboWP = new QComboBox(this);
    cboWP->setObjectName(QStringLiteral("cboWP"));
    cboWP->setGeometry(130, 248, 270, 22);
    auto* wpLabel = new QLabel(QStringLiteral("&Word Processor:"), this);
    wpLabel->setGeometry(16, 251, 110, 18);
    wpLabel->setBuddy(cboWP);
    txtWP_Path = PreferencesFileLocationsSheetParts::LabelledBox(this, "txtWP_Path", "&Open Path:", 276, 270);
    cmdWP_Browse = PreferencesFileLocationsSheetParts::Button(this, "cmdWP_Browse", "&Browse...", QRect(130, 304, 90, 24));
    setFocusProxy(txtIndexPath);
    resize(sizeHint());

    // Each box writes its working value as it changes.
    const std::pair<QLineEdit*, QString ProgramSettings::*> boxes[] = {
        {txtIndexPath, &ProgramSettings::IndexFolder},
        {txtBackupPath, &ProgramSettings::BackupFolder},
        {txtTemplatePath, &ProgramSettings::TemplateFolder},
        {txtDictionaryPath, &ProgramSettings::UserDictionary},
        {txtWP_Path, &ProgramSettings::WordProcessorOpenString}};
    for (const auto& [box, value] : boxes) {
        connect(box, &QLineEdit::textChanged, this,
                [this, value = value](const QString& text) { m_copy.Settings.*value = text; });
        box->installEventFilter(this);
    }
    OnListClick(cboMainDictionary, [this](int) {
        if (!m_loading) cboMainDictionary_Click();
    });
    OnListClick(cboWP, [this](int) {
        if (!m_loading) cboWP_Click();
    });
    for (int i = 0; i < 4; ++i)
        connect(cmdBrowse[size_t(i)], &QPushButton::clicked, this,
                [this, i] { cmdBrowse_Click(i); });
    connect(cmdNewUserDictionary, &QPushButton::clicked, this,
            &PreferencesFileLocationsSheet::cmdNewUserDictionary_Click);
    connect(cmdWP_Browse, &QPushButton::clicked, this,
            &PreferencesFileLocationsSheet::cmdWP_Browse_Click);
}

PreferencesFileLocationsSheet::~PreferencesFileLocationsSheet() {
    // The boxes lose the focus as they go; the sheet no longer answers then.
    for (QLineEdit* box :
         {txtIndexPath, txtBackupPath, txtTemplatePath, txtDictionaryPath, txtWP_Path})
        box->removeEventFilter(this);
}

bool PreferencesFileLocationsSheet::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonPress && watched == txtWP_Path) {
        // A click places the caret instead of selecting the command.
        Application::SetSuppressSelectAll(true);
    } else if (event->type() == QEvent::FocusIn) {
        Application::SelectActiveText();
    } else if (event->type() == QEvent::FocusOut &&
               (watched == txtIndexPath || watched == txtBackupPath ||
                watched == txtDictionaryPath)) {
        EnsureTrailingBackslash();
    }
    return QWidget::eventFilter(watched, event);
}

QString PreferencesFileLocationsSheet::MainDictionaryFolder() {
    return DictionaryFolder();
}

void PreferencesFileLocationsSheet::SetMainDictionaryFolder(const QString& folder) {
    DictionaryFolder() = folder.isEmpty() || folder.endsWith(u'/') ? folder : folder + u'/';
}

QString PreferencesFileLocationsSheet::FolderOfPath(const QString& path) {
    const qsizetype slash = path.lastIndexOf(u'/');
    return slash < 0 ? QString() : path.left(slash + 1);
}

void PreferencesFileLocationsSheet::FillListsFromSystem() {
    m_loading = true;
    cboWP->clear();
    cboWP->addItem(kCustom);
    // The lists only: choosing a word processor or print command is the start-up's business.
    ProgramSettings scratch = m_copy.Settings;
    m_wpNames.clear();
    m_wpOpen.clear();
    m_wpPrint.clear();
    Skipping([&] { FindDocumentApplications(m_wpNames, m_wpOpen, m_wpPrint, scratch); });
    for (qsizetype i = 1; i < m_wpNames.size(); ++i)
        cboWP->addItem(m_wpNames.at(i));

    // The main dictionaries are the Hunspell dictionaries of the folder: a ".dic" whose ".aff"
    // lies beside it. Names keep their letter case, which the file system tells apart.
    cboMainDictionary->clear();
    const QDir folder(MainDictionaryFolder());
    for (const QString& name :
         folder.entryList({QStringLiteral("*.dic")}, QDir::Files | QDir::Readable, QDir::Name)) {
        const QString base = name.left(name.size() - 4);
        if (folder.exists(base + QStringLiteral(".aff"))) cboMainDictionary->addItem(name);
    }
    m_loading = false;
    m_copy.ListsFilled = true;
}

void PreferencesFileLocationsSheet::Get_FileLocationPrefs() {
    const ProgramSettings& stored = ProgramPreferences();
    ProgramSettings& work = m_copy.Settings;
    work.IndexFolder = stored.IndexFolder;
    work.BackupFolder = stored.BackupFolder;
    work.TemplateFolder = stored.TemplateFolder;
    work.UserDictionary = stored.UserDictionary;
    work.MainDictionary = stored.MainDictionary;
    work.WordProcessorName = stored.WordProcessorName;
    work.WordProcessorOpenString = stored.WordProcessorOpenString;
    work.WordProcessorPrintString = stored.WordProcessorPrintString;
}

void PreferencesFileLocationsSheet::Load_FileLocationSettings() {
    ProgramSettings& work = m_copy.Settings;
    if (work.MainDictionary.contains(u'/'))
        m_copy.MainDictionaryFile =
            work.MainDictionary.mid(work.MainDictionary.lastIndexOf(u'/') + 1);

    if (cboMainDictionary->count() > 0) {
        const int found =
            cboMainDictionary->findText(m_copy.MainDictionaryFile, Qt::MatchFixedString);
        m_loading = true;
        cboMainDictionary->setCurrentIndex(found < 0 ? 0 : found);
        m_loading = false;
        cboMainDictionary_Click();
    }

    if (cboWP->count() > 0) {
        const int found =
            cboWP->findText(work.WordProcessorName, Qt::MatchExactly | Qt::MatchCaseSensitive);
        m_loading = true;
        if (found > 0) {
            cboWP->setCurrentIndex(found);
            txtWP_Path->setText(m_wpOpen.value(found));
            m_loading = false;
            if (m_copy.Activated) cboWP_Click();
        } else {
            // "(custom)", or a program no longer installed: the stored commands stay, so a
            // command the user typed is not lost by showing the sheet.
            cboWP->setCurrentIndex(0);
            txtWP_Path->setText(work.WordProcessorOpenString);
            if (m_copy.Activated) work.WordProcessorName = kCustom;
        }
        m_loading = false;
    }

    txtIndexPath->setText(work.IndexFolder);
    txtBackupPath->setText(work.BackupFolder);
    txtTemplatePath->setText(work.TemplateFolder);
    txtDictionaryPath->setText(work.UserDictionary);
}

void PreferencesFileLocationsSheet::Save_FileLocationSettings() {
    ProgramSettings& stored = ProgramPreferences();
    const ProgramSettings& work = m_copy.Settings;
    const bool templatesMoved = stored.TemplateFolder != work.TemplateFolder;
    stored.IndexFolder = work.IndexFolder;
    stored.BackupFolder = work.BackupFolder;
    stored.TemplateFolder = work.TemplateFolder;
    stored.UserDictionary = work.UserDictionary;
    // The spelling checker opens the main dictionary of the preferences at each check.
    stored.MainDictionary = work.MainDictionary;
    stored.WordProcessorName = work.WordProcessorName;
    stored.WordProcessorOpenString = work.WordProcessorOpenString;
    stored.WordProcessorPrintString = work.WordProcessorPrintString;
    // The aid managers' template dialogs start in the Templates folder.
    if (templatesMoved) {
        const QString folder = work.TemplateFolder;
        App::SetTemplatesFolder(folder.isEmpty() || folder.endsWith(u'/') ? folder : folder + u'/');
    }
    Skipping([] { RecentFiles::RefreshRecentFilesMenu(Application::GetToolbars()); });
}

void PreferencesFileLocationsSheet::EnsureTrailingBackslash() {
    for (QLineEdit* box : {txtIndexPath, txtBackupPath, txtTemplatePath}) {
        const QString text = box->text();
        if (!text.isEmpty() && !text.endsWith(u'/')) box->setText(text + u'/');
    }
}

void PreferencesFileLocationsSheet::cboMainDictionary_Click() {
    if (!m_copy.ListsFilled || cboMainDictionary->currentIndex() < 0) return;
    m_copy.MainDictionaryFile = cboMainDictionary->currentText();
    m_copy.Settings.MainDictionary = MainDictionaryFolder() + m_copy.MainDictionaryFile;
}

void PreferencesFileLocationsSheet::cboWP_Click() {
    if (!m_copy.Activated) return;
    const int item = cboWP->currentIndex();
    if (item < 0) return;
    ProgramSettings& work = m_copy.Settings;
    work.WordProcessorName = cboWP->currentText();
    // Entry 0 ("(custom)") has empty commands.
    txtWP_Path->setText(m_wpOpen.value(item));
    work.WordProcessorPrintString = m_wpPrint.value(item);
}

void PreferencesFileLocationsSheet::cmdBrowse_Click(int Index) {
    if (Index == 3) {
        Skipping([this] { BrowseUserDictionary(); });
        return;
    }
    QLineEdit* boxes[] = {txtIndexPath, txtBackupPath, txtTemplatePath};
    if (Index < 0 || Index > 2) return;
    QLineEdit* box = boxes[Index];
    const QString chosen = ChoosePath(window(), box->text());
    if (!chosen.isEmpty()) box->setText(chosen);
    EnsureTrailingBackslash();
}

void PreferencesFileLocationsSheet::BrowseUserDictionary() {
    Files parsed;
    parsed.SetFilePath(txtDictionaryPath->text());
    if (!parsed.FileExists()) {
        const QString reset = txtTemplatePath->text() + kDefaultUserDictionary;
        platform::MsgBox(QStringLiteral("The currently specified user dictionary '") +
                         txtDictionaryPath->text() +
                         QStringLiteral("' does not exist.\r\n\r\nIt has been reset to the default "
                                        "file: '") +
                         reset + QStringLiteral("'."));
        txtDictionaryPath->setText(reset);
        parsed.SetFilePath(reset);
        if (!parsed.FileExists()) {
            CreateEmptyFile(parsed.FullPath());
            parsed.SetFilePath(reset);
        }
    }
    if (!parsed.FileExists() && parsed.Status() != Files::fsValid) return;
    const QString remembered = FilesDialogs::RememberedFolder();
    FilesDialogs::SetRememberedFolder(QString());
    const QString chosen = FilesDialogs::ShowOpenFileDialog(
        QStringLiteral("Select User Dictionary File"), 4124, QStringLiteral("dic"),
        FolderOfPath(parsed.FullPath()),
        parsed.FileExists() ? parsed.FileNameWithExtension() : QStringLiteral("Untitled.dic"),
        kDictionaryFilter, 1, 0, kHelpFile, 0, 0, kHelpKey, QStringLiteral("OK"));
    FilesDialogs::SetRememberedFolder(remembered);
    if (!chosen.isEmpty()) txtDictionaryPath->setText(chosen);
}

void PreferencesFileLocationsSheet::cmdNewUserDictionary_Click() {
    // The folder of the user-dictionary preference is only looked at: the process's current
    // folder stays where it is.
    ProgramSettings& prefs = ProgramPreferences();
    const auto folderExists = [](const QString& path) {
        const QString folder = FolderOfPath(path);
        return !folder.isEmpty() && QFileInfo(folder).isDir();
    };
    if (!folderExists(prefs.UserDictionary)) {
        prefs.UserDictionary = prefs.TemplateFolder + kDefaultUserDictionary;
        if (!folderExists(prefs.UserDictionary)) {
            const int answer = platform::MsgBox(
                QStringLiteral("The path to your user dictionary is invalid. You must choose a "
                               "path for your User Dictionary files to continue. Click OK to "
                               "choose a path, Cancel to exit."),
                platform::vbInformation + platform::vbOKCancel,
                QStringLiteral("You must select a path"));
            if (answer == platform::vbCancel) return;
            const QString chosen = ChoosePath(window(), QString());
            if (!folderExists(chosen)) return;
            prefs.UserDictionary = chosen;
        }
    }
    const QString remembered = FilesDialogs::RememberedFolder();
    FilesDialogs::SetRememberedFolder(QString());
    // The dialog asks before a chosen name replaces an existing file, so a dictionary is
    // emptied only when the user said so.
    const QString chosen = FilesDialogs::ShowSaveFileDialog(
        QStringLiteral("New User Dictionary"), 30, QStringLiteral("dic"),
        FolderOfPath(prefs.UserDictionary), QString(), kDictionaryFilter, 0, kHelpFile, 0, 0,
        kHelpKey, QStringLiteral("OK"));
    FilesDialogs::SetRememberedFolder(remembered);
    if (chosen.isEmpty()) return;
    txtDictionaryPath->setText(chosen);
    CreateEmptyFile(chosen);
}

void PreferencesFileLocationsSheet::cmdWP_Browse_Click() {
    platform::FileRequest request;
    request.title = QStringLiteral("Select word processor to use with Tarn Index");
    request.filters = QStringLiteral("All Files:*");
    const QString chosen = platform::GetOpenFileName(request);
    if (chosen.isEmpty()) return;
    Files parsed;
    parsed.SetFilePath(chosen);
    // Any program the user may run will do.
    if (parsed.FileExists() && QFileInfo(parsed.FullPath()).isExecutable())
        txtWP_Path->setText(parsed.FullPath());
}

} // namespace TarnIndex
