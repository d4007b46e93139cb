#include "app/files/ui/frmExportOptions.h"

#include "app/config/PreferenceStore.h"
#include "app/config/ProgramSettings.h"
#include "app/controls/HelpButton.h"
#include "app/frame/ui/DialogLayout.h"
#include "app/frame/ui/HelpDisplay.h"
#include "app/frame/ui/ViewPositioning.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

namespace TarnIndex {

namespace {

const QString kExportOptionsTab = QStringLiteral("Tab");

// The code of delimited text, the only output type whose options the user chooses.
constexpr int kExportOptionsDelimitedText = 3;

} // namespace

const QStringList& frmExportOptions::OutputTypes() {
    static const QStringList types{
        QStringLiteral("Text w/Tarn Index v7.0 formatting codes"),
        QStringLiteral("Text w/Tarn Index v6.0 formatting codes"),
        QStringLiteral("Text w/Tarn Index v5.x formatting codes"),
        QStringLiteral("Delimited Text File"),
        QStringLiteral("CINDEX 'dat' File"),
        QStringLiteral("MACREX 'mbk' File"),
        QStringLiteral("XML Records 'ixml' File"),
    };
    return types;
}

frmExportOptions::frmExportOptions(QWidget* parent)
    : QDialog(parent), m_lblOutputAs(new QLabel(QStringLiteral("&Output Type:"), this)),
      m_cboOutputFormat(new QComboBox(this)),
      m_lblDelimChar(new QLabel(QStringLiteral("&Single character delimiter:"), this)),
      m_cboDelimiter(new QComboBox(this)),
      m_chkQuotes(new QCheckBox(QStringLiteral("&Enclose fields within quotes:"), this)),
      m_chkIncludeFieldNames(new QCheckBox(QStringLiteral("&Include field names:"), this)),
      m_chkIncludeFormatting(new QCheckBox(QStringLiteral("Include &Formatting:"), this)),
      m_cmdOK(new QPushButton(QStringLiteral("OK"), this)),
      m_cmdCancel(new QPushButton(QStringLiteral("Cancel"), this)) {
    setObjectName(QStringLiteral("frmExportOptions"));
    setWindowTitle(QStringLiteral("Export Options"));
    m_lblOutputAs->setObjectName(QStringLiteral("lblOutputAs"));
    m_cboOutputFormat->setObjectName(QStringLiteral("cboOutputFormat"));
    m_lblDelimChar->setObjectName(QStringLiteral("lblDelimChar"));
    m_cboDelimiter->setObjectName(QStringLiteral("cboDelimiter"));
    m_chkQuotes->setObjectName(QStringLiteral("chkQuotes"));
    m_chkIncludeFieldNames->setObjectName(QStringLiteral("chkIncludeFieldNames"));
    m_chkIncludeFormatting->setObjectName(QStringLiteral("chkIncludeFormatting"));
    m_cmdOK->setObjectName(QStringLiteral("cmdOK"));
    m_cmdOK->setDefault(true);
    m_cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    m_lblOutputAs->setBuddy(m_cboOutputFormat);
    m_lblDelimChar->setBuddy(m_cboDelimiter);

    m_lblOutputAs->setGeometry(8, 10, 260, 18);
    m_cboOutputFormat->setGeometry(8, 30, 260, 24);
    m_lblDelimChar->setGeometry(8, 64, 180, 18);
    m_cboDelimiter->setGeometry(192, 62, 76, 24);
    int top = 94;
    for (QCheckBox* box : {m_chkQuotes, m_chkIncludeFieldNames, m_chkIncludeFormatting}) {
        box->setLayoutDirection(Qt::RightToLeft);
        box->setGeometry(8, top, 260, 20);
        top += 24;
    }
    auto* help = Help::MakeHelpButton(this);
    setTabOrder(m_cboOutputFormat, m_cboDelimiter);
    setTabOrder(m_cboDelimiter, m_chkQuotes);
    setTabOrder(m_chkQuotes, m_chkIncludeFieldNames);
    setTabOrder(m_chkIncludeFieldNames, m_chkIncludeFormatting);
    setTabOrder(m_chkIncludeFormatting, m_cmdOK);
    setTabOrder(m_cmdOK, m_cmdCancel);
    Application::ArrangeDialog(this, Application::dlRowBottomRight, Application::fpCentreScreen,
                               true);

    m_ready = false;
    m_cboOutputFormat->addItems(OutputTypes());
    m_cboDelimiter->setEditable(true);
    m_cboDelimiter->setInsertPolicy(QComboBox::NoInsert);
    m_cboDelimiter->addItems(
        {QStringLiteral(","), kExportOptionsTab, QStringLiteral(";"), QStringLiteral(":"), QStringLiteral("~")});
    const ProgramSettings& settings = ProgramPreferences();
    // A stored code the list cannot show opens on delimited text; a negative one selects nothing
    // and the export command then refuses it.
    const qint32 code = settings.ExportFormat;
    m_cboOutputFormat->setCurrentIndex(code < 0                       ? -1
                                       : code >= OutputTypes().size() ? kExportOptionsDelimitedText
                                                                      : code);
    m_delimiter = settings.ExportDelimiter;
    m_cboDelimiter->setEditText(m_delimiter == QLatin1String("\t") ? kExportOptionsTab : m_delimiter);

    connect(m_cboOutputFormat, &QComboBox::activated, this,
            &frmExportOptions::cboOutputFormat_Click);
    connect(m_cboDelimiter, &QComboBox::editTextChanged, this,
            &frmExportOptions::cboDelimiter_Change);
    connect(m_cboDelimiter, &QComboBox::activated, this, &frmExportOptions::cboDelimiter_Change);
    connect(m_cmdOK, &QPushButton::clicked, this, &frmExportOptions::cmdOK_Click);
    connect(m_cmdCancel, &QPushButton::clicked, this, &frmExportOptions::cmdCancel_Click);
    m_cboOutputFormat->installEventFilter(this);
    m_cboDelimiter->installEventFilter(this);
    m_ready = true;
    cboOutputFormat_Click();
}

void frmExportOptions::cboOutputFormat_Click() {
    if (!m_ready) return;
    const int type = m_cboOutputFormat->currentIndex();
    if (type < 0) return;
    const bool delimited = type == kExportOptionsDelimitedText;
    const ProgramSettings& settings = ProgramPreferences();
    const bool earlierCodes = type == 1 || type == 2;
    m_chkQuotes->setChecked(delimited ? settings.ExportQuotes : earlierCodes);
    m_chkIncludeFormatting->setChecked(delimited ? settings.ExportIncludeFormatting : true);
    m_chkIncludeFieldNames->setChecked(delimited ? settings.ExportIncludeFieldNames : type != 6);
    m_cboDelimiter->setCurrentIndex(
        m_cboDelimiter->findText(earlierCodes ? QStringLiteral(",") : kExportOptionsTab));
    for (QWidget* control :
         std::initializer_list<QWidget*>{m_chkQuotes, m_chkIncludeFormatting,
                                         m_chkIncludeFieldNames, m_cboDelimiter, m_lblDelimChar})
        control->setEnabled(delimited);
}

void frmExportOptions::cboDelimiter_Change() {
    if (!m_ready) return;
    const QString text = m_cboDelimiter->currentText();
    m_delimiter = text == kExportOptionsTab ? QStringLiteral("\t") : text;
}

void frmExportOptions::cmdOK_Click() {
    ProgramSettings& settings = ProgramPreferences();
    settings.ExportFormat = m_cboOutputFormat->currentIndex();
    if (settings.ExportFormat == kExportOptionsDelimitedText) {
        settings.ExportDelimiter = m_delimiter;
        settings.ExportQuotes = m_chkQuotes->isChecked();
        settings.ExportIncludeFieldNames = m_chkIncludeFieldNames->isChecked();
        settings.ExportIncludeFormatting = m_chkIncludeFormatting->isChecked();
    }
    SaveProgramSettings(settings);
    m_tag = QStringLiteral("ok");
    accept();
}

void frmExportOptions::cmdCancel_Click() {
    QDialog::reject();
}

void frmExportOptions::showEvent(QShowEvent* event) {
    m_tag.clear();
    QDialog::showEvent(event);
}

void frmExportOptions::keyPressEvent(QKeyEvent* event) {
    if (Help::HandleHelpKey(this, event)) return;
    QDialog::keyPressEvent(event);
}

// Either list selects its text when it gets the focus.
bool frmExportOptions::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusIn &&
        (watched == m_cboOutputFormat || watched == m_cboDelimiter))
        Application::SelectActiveText();
    return QDialog::eventFilter(watched, event);
}

} // namespace TarnIndex
