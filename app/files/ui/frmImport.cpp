#include "app/files/ui/frmImport.h"

#include "app/config/PreferenceStore.h"
#include "app/config/ProgramSettings.h"
#include "app/controls/HelpButton.h"
#include "app/files/Files.h"
#include "app/frame/EscapeFlag.h"
#include "app/frame/ui/HelpDisplay.h"
#include "platform/system/ModalDialogs.h"
#include "platform/system/Prompts.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

namespace TarnIndex {

namespace {

const QString TabName = QStringLiteral("Tab");

QComboBox* MappingList(QWidget* parent, const QString& name) {
    auto* list = new QComboBox(parent);
    list->setObjectName(name);
    list->setMinimumContentsLength(24);
    list->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    return list;
}

QLabel* Label(QWidget* parent, const QString& name, const QString& caption, QWidget* buddy) {
    auto* label = new QLabel(caption, parent);
    label->setObjectName(name);
    if (buddy) label->setBuddy(buddy);
    return label;
}

// Selects the last entry whose lower-cased text is one of the names.
void SelectByName(QComboBox* list, std::initializer_list<const char*> names) {
    for (int i = list->count() - 1; i > 0; --i) {
        const QString text = list->itemText(i).toLower();
        for (const char* name : names) {
            if (text == QLatin1String(name)) {
                list->setCurrentIndex(i);
                return;
            }
        }
    }
}

} // namespace

frmImport::frmImport(QWidget* parent)
    : QDialog(parent), m_cboDelimiter(new QComboBox(this)),
      m_chkHasQuotes(new QCheckBox(QStringLiteral("Fields Are Enclosed In Quotes"), this)),
      m_chkHasFieldNames(new QCheckBox(QStringLiteral("First Record Has Field Names"), this)),
      m_chkShowContents(new QCheckBox(QStringLiteral("&Show Field Contents"), this)),
      m_cboPage(MappingList(this, QStringLiteral("cboPage"))),
      m_cboVolume(MappingList(this, QStringLiteral("cboVolume"))),
      m_cmdOK(new QPushButton(QStringLiteral("OK"), this)),
      m_cmdCancel(new QPushButton(QStringLiteral("Cancel"), this)) {
    setObjectName(QStringLiteral("frmImport"));
    setWindowTitle(QStringLiteral("Import Field Mapping"));
    m_cboDelimiter->setObjectName(QStringLiteral("cboDelimiter"));
    m_cboDelimiter->setEditable(true);
    m_chkHasQuotes->setObjectName(QStringLiteral("chkHasQuotes"));
    m_chkHasFieldNames->setObjectName(QStringLiteral("chkHasFieldNames"));
    m_chkShowContents->setObjectName(QStringLiteral("chkShowContents"));
    m_cmdOK->setObjectName(QStringLiteral("cmdOK"));
    m_cmdOK->setDefault(true);
    m_cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    auto* help = Help::MakeHelpButton(this);

    auto* layout = new QGridLayout(this);
    layout->addWidget(
        Label(this, QStringLiteral("lblDelimiter"), QStringLiteral("&Delimiter"), m_cboDelimiter),
        0, 0);
    layout->addWidget(m_cboDelimiter, 0, 1);
    layout->addWidget(help, 0, 2, Qt::AlignRight | Qt::AlignTop);
    layout->addWidget(m_chkHasQuotes, 1, 0, 1, 3);
    layout->addWidget(m_chkHasFieldNames, 2, 0, 1, 3);
    layout->addWidget(m_chkShowContents, 3, 0, 1, 3);
    layout->addWidget(
        Label(this, QStringLiteral("lblImportedField"), QStringLiteral("Field"), nullptr), 4, 0);
    layout->addWidget(
        Label(this, QStringLiteral("lblImportFrom"), QStringLiteral("Import From"), nullptr), 4, 1);
    for (int i = 0; i < 7; ++i) {
        m_cboFields[size_t(i)] = MappingList(this, QStringLiteral("cboFields%1").arg(i));
        const QString caption =
            i == 0 ? QStringLiteral("&Main:") : QStringLiteral("Sub&%1:").arg(i);
        layout->addWidget(
            Label(this, QStringLiteral("lblFields%1").arg(i), caption, m_cboFields[size_t(i)]),
            5 + i, 0);
        layout->addWidget(m_cboFields[size_t(i)], 5 + i, 1, 1, 2);
    }
    layout->addWidget(
        Label(this, QStringLiteral("lblPage"), QStringLiteral("&Locator:"), m_cboPage), 12, 0);
    layout->addWidget(m_cboPage, 12, 1, 1, 2);
    layout->addWidget(
        Label(this, QStringLiteral("lblVolume"), QStringLiteral("&Volume:"), m_cboVolume), 13, 0);
    layout->addWidget(m_cboVolume, 13, 1, 1, 2);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_cmdOK);
    buttons->addWidget(m_cmdCancel);
    layout->addLayout(buttons, 14, 0, 1, 3);

    // Enter and Escape in the lists neither close the dialog nor reach it.
    for (QComboBox* list : m_cboFields)
        list->installEventFilter(this);
    const std::initializer_list<QWidget*> others = {m_cboDelimiter, m_cboDelimiter->lineEdit(),
                                                    m_cboPage, m_cboVolume};
    for (QWidget* control : others)
        control->installEventFilter(this);

    connect(m_cboDelimiter, &QComboBox::editTextChanged, this, &frmImport::cboDelimiter_Change);
    connect(m_cboDelimiter, &QComboBox::activated, this, [this] {
        if (!m_activated) return;
        ReadDelimiter();
        BuildFieldLists();
    });
    connect(m_chkHasQuotes, &QCheckBox::toggled, this, &frmImport::chkHasQuotes_Click);
    connect(m_chkShowContents, &QCheckBox::toggled, this, &frmImport::RebuildUnlessSuspended);
    connect(m_chkHasFieldNames, &QCheckBox::toggled, this, &frmImport::chkHasFieldNames_Click);
    connect(m_cmdOK, &QPushButton::clicked, this, &frmImport::cmdOK_Click);
    connect(m_cmdCancel, &QPushButton::clicked, this, &QDialog::reject);

    // Form_Load: rebuilding stays suspended until the first activation has shown the delimiter.
    m_cboDelimiter->addItems({QStringLiteral(","), TabName, QStringLiteral(";"),
                              QStringLiteral(":"), QStringLiteral("~")});
    m_cboDelimiter->setCurrentIndex(0);
    LoadImportChoices();
    ReadDelimiter();
    Application::ClearEscapePressed();
}

bool frmImport::FirstLineHasFieldNames() const {
    return m_chkHasFieldNames->isChecked();
}

qint32 frmImport::FieldListIndex(int Index) const {
    return qMax(0, m_cboFields.at(size_t(Index))->currentIndex());
}

qint32 frmImport::PageListIndex() const {
    return qMax(0, m_cboPage->currentIndex());
}

qint32 frmImport::VolumeListIndex() const {
    return qMax(0, m_cboVolume->currentIndex());
}

DelimitedImportSettings frmImport::Settings() const {
    DelimitedImportSettings settings;
    settings.Path = m_path;
    settings.Delimiter = m_delimiter;
    settings.Quoted = m_quoted;
    settings.HasFieldNames = FirstLineHasFieldNames();
    for (int i = 0; i < 7; ++i)
        settings.FieldListIndex[size_t(i)] = FieldListIndex(i);
    settings.PageListIndex = PageListIndex();
    settings.VolumeListIndex = VolumeListIndex();
    return settings;
}

void frmImport::LoadImportChoices() {
    const ProgramSettings& preferences = ProgramPreferences();
    m_chkHasFieldNames->setChecked(preferences.ImportIncludesFieldNames);
    m_chkShowContents->setChecked(preferences.ImportShowFieldNames);
}

void frmImport::SaveImportChoices() {
    ProgramSettings& preferences = ProgramPreferences();
    preferences.ImportIncludesFieldNames = m_chkHasFieldNames->isChecked();
    preferences.ImportShowFieldNames = m_chkShowContents->isChecked();
}

void frmImport::ReadDelimiter() {
    const QString text = m_cboDelimiter->currentText();
    m_delimiter = text == TabName ? QStringLiteral("\t") : text;
}

void frmImport::ShowDelimiter() {
    m_cboDelimiter->setEditText(m_delimiter == u'\t' ? TabName : m_delimiter);
}

void frmImport::RebuildUnlessSuspended() {
    if (!m_rebuildSuspended) BuildFieldLists();
}

void frmImport::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // After the show, so that refusing the file can close a running modal loop.
    if (!m_activated) QTimer::singleShot(0, this, &frmImport::Form_Activate);
}

void frmImport::Form_Activate() {
    if (m_activated) return;
    m_activated = true;
    Files path;
    path.SetFilePath(m_path);
    m_path = path.FullPath();

    QFile file(m_path);
    if (file.open(QIODevice::ReadOnly)) m_lines = ImportExport_Text::ReadLines(file.readAll());
    bool quoted = false;
    const QString detected = ImportExport_Text::DetectDelimiter(m_lines, quoted);
    m_fieldCount =
        detected.isEmpty() ? 0 : ImportExport_Text::CountFields(m_lines, detected, quoted);
    if (m_fieldCount == 0) {
        platform::MsgBox(QStringLiteral("The file was empty or could not be read."),
                         platform::vbOKOnly + platform::vbInformation,
                         QStringLiteral("Could not import"));
        reject();
        return;
    }
    m_delimiter = detected;
    m_chkHasQuotes->setChecked(quoted);
    m_quoted = quoted;
    ShowDelimiter();
    m_rebuildSuspended = false;
    BuildFieldLists();
}

void frmImport::BuildFieldLists() {
    if (m_fieldCount <= 0) return;
    const QString sample =
        ImportExport_Text::SampleLine(m_lines, m_delimiter, m_quoted, m_fieldCount);
    if (sample.isEmpty()) {
        platform::MsgBox(QStringLiteral("The file was empty or there was a problem reading the "
                                        "specified file."),
                         platform::vbOKOnly + platform::vbInformation, QStringLiteral("Notice"));
        return;
    }
    const QStringList pieces = ImportExport_Text::SplitFields(sample, m_delimiter, m_quoted);
    if (!m_headerCheckDone) {
        m_headerCheckDone = true;
        if (pieces.size() >= 2 && pieces[0] == QLatin1String("Main") &&
            pieces[1] == QLatin1String("Sub1")) {
            const bool suspended = m_rebuildSuspended;
            m_rebuildSuspended = true;
            m_chkHasFieldNames->setChecked(true);
            m_rebuildSuspended = suspended;
        }
    }

    const bool names = m_chkHasFieldNames->isChecked();
    const bool contents = m_chkShowContents->isChecked();
    QStringList labels{QStringLiteral("(not mapped)")};
    for (int i = 1; i <= m_fieldCount; ++i) {
        // A sample line shorter than the count shows its missing fields as empty.
        const QString piece = i <= pieces.size() ? pieces[i - 1] : QString();
        if (names)
            labels.append(piece.isEmpty() ? QStringLiteral("Field %1").arg(i) : piece);
        else if (contents)
            labels.append(QStringLiteral("Field %1: '%2'").arg(i).arg(piece));
        else
            labels.append(QStringLiteral("Field %1").arg(i));
    }
    std::vector<QComboBox*> lists(m_cboFields.begin(), m_cboFields.end());
    lists.push_back(m_cboVolume);
    lists.push_back(m_cboPage);
    for (QComboBox* list : lists) {
        list->clear();
        list->addItems(labels);
        list->setCurrentIndex(0);
    }

    // By the count: the last field is the locator; beyond eight fields the eighth is the
    // locator and the ninth the volume.
    if (m_fieldCount > 8) {
        for (int i = 0; i < 7; ++i)
            m_cboFields[size_t(i)]->setCurrentIndex(i + 1);
        m_cboPage->setCurrentIndex(8);
        m_cboVolume->setCurrentIndex(9);
    } else {
        for (int i = 0; i <= m_fieldCount - 2; ++i)
            m_cboFields[size_t(i)]->setCurrentIndex(i + 1);
        m_cboPage->setCurrentIndex(m_fieldCount);
    }
    if (names) ApplyNameMatching();
}

// Field names that say what they hold take their target, over the count's choice.
void frmImport::ApplyNameMatching() {
    SelectByName(m_cboFields[0], {"main", "topic"});
    SelectByName(m_cboFields[1], {"subtopic", "sub1"});
    SelectByName(m_cboFields[2], {"subsubtopic", "sub2"});
    SelectByName(m_cboFields[3], {"sub3"});
    SelectByName(m_cboVolume, {"volume"});
    SelectByName(m_cboPage, {"page"});
}

void frmImport::cboDelimiter_Change() {
    if (!m_activated) return;
    ReadDelimiter();
    RebuildUnlessSuspended();
}

void frmImport::chkHasQuotes_Click() {
    m_quoted = m_chkHasQuotes->isChecked();
    RebuildUnlessSuspended();
}

void frmImport::chkHasFieldNames_Click() {
    if (m_chkHasFieldNames->isChecked()) {
        m_chkShowContents->setChecked(true);
        m_chkShowContents->setEnabled(false);
    } else {
        m_chkShowContents->setEnabled(true);
    }
    RebuildUnlessSuspended();
}

void frmImport::cmdOK_Click() {
    m_setupCompleted = true;
    SaveImportChoices();
    accept();
}

void frmImport::keyPressEvent(QKeyEvent* event) {
    if (Help::HandleHelpKey(this, event)) return;
    QDialog::keyPressEvent(event);
}

bool frmImport::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Escape) return true;
    }
    return QDialog::eventFilter(watched, event);
}

bool ShowFieldMapping(const QString& Path, DelimitedImportSettings& Out) {
    frmImport dialog(QApplication::activeWindow());
    dialog.SetPath(Path);
    platform::ShowModal(dialog);
    if (!dialog.SetupCompleted()) return false;
    Out = dialog.Settings();
    return true;
}

} // namespace TarnIndex
