#include "app/options/frmAlternateFonts.h"

#include "app/config/Folders.h"
#include "app/config/IndexSettings.h"
#include "app/controls/HelpButton.h"
#include "app/frame/ui/HelpDisplay.h"
#include "app/frame/ui/ViewPositioning.h"
#include "app/options/FontLists.h"
#include "core/format/iIndexInfo.h"
#include "core/text/TarnIndexFonts.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

#include "platform/runtime/Error.h"
#include "platform/system/ModalDialogs.h"

namespace TarnIndex {

namespace {

// The preview: the preview font at 12 points.
class FontPreview : public QWidget {
public:
    FontPreview(frmAlternateFonts* dialog) : QWidget(dialog), m_dialog(dialog) {
        setMinimumSize(280, 40);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(rect(), Qt::white);
        QFont font(m_dialog->PreviewFont());
        font.setPointSize(12);
        painter.setFont(font);
        painter.setPen(Qt::black);
        painter.drawText(rect().adjusted(4, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter,
                         QStringLiteral("ABC Indexing... 123"));
    }

private:
    frmAlternateFonts* m_dialog;
};

} // namespace

frmAlternateFonts::frmAlternateFonts(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmAlternateFonts"));
    setWindowTitle(QStringLiteral("Alternative Fonts"));
    if (Application::ScreenFontList.isEmpty()) Application::LoadScreenFonts();
    const QStringList screenFonts = Application::ScreenFontList;
    const TarnTextbox::TarnIndexFonts& fonts = Application::ProgramFonts();

    auto* layout = new QGridLayout(this);
    HelpButton1 = Help::MakeHelpButton(this);
    layout->addWidget(HelpButton1, 0, 1, Qt::AlignRight);
    for (int n = 1; n <= FontCount; ++n) {
        auto* list = new QComboBox(this);
        list->setObjectName(QStringLiteral("cboAltFont%1").arg(n));
        list->addItems(screenFonts);
        // A stored font that is not installed here (a name from another system) stays listed and
        // chosen, so OK does not replace it with an unrelated font.
        const QString stored = fonts.Font(n);
        SelectFontKeepingName(*list, stored, 0);
        if (n == 1 && !stored.isEmpty()) m_previewFont = stored;
        list->installEventFilter(this);
        connect(list, &QComboBox::activated, this, [this, n] { cboAltFont_Click(n); });
        auto* label = new QLabel(QStringLiteral("Alternative Font&%1:").arg(n), this);
        label->setObjectName(QStringLiteral("lblAltFont%1").arg(n));
        label->setBuddy(list);
        layout->addWidget(label, n, 0);
        layout->addWidget(list, n, 1);
        cboAltFont[size_t(n - 1)] = list;
    }
    auto* previewLabel = new QLabel(QStringLiteral("Preview"), this);
    previewLabel->setObjectName(QStringLiteral("lblFontPreview"));
    layout->addWidget(previewLabel, FontCount + 1, 0, 1, 2);
    picPreview = new FontPreview(this);
    picPreview->setObjectName(QStringLiteral("picPreview"));
    layout->addWidget(picPreview, FontCount + 2, 0, 1, 2);
    cmdOK = new QPushButton(QStringLiteral("OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setDefault(true);
    cmdCancel = new QPushButton(QStringLiteral("Cancel"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdCancel);
    layout->addLayout(buttons, FontCount + 3, 0, 1, 2);
    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
}

bool frmAlternateFonts::event(QEvent* event) {
    if (event->type() == QEvent::WindowActivate || event->type() == QEvent::Show) {
        m_ready = true;
        cboAltFont_Click(1);
    }
    return QDialog::event(event);
}

bool frmAlternateFonts::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusIn)
        for (int n = 1; n <= FontCount; ++n)
            if (watched == cboAltFont[size_t(n - 1)]) cboAltFont_Click(n);
    return QDialog::eventFilter(watched, event);
}

void frmAlternateFonts::cboAltFont_Click(int Index) {
    if (!m_ready) return;
    m_previewFont = cboAltFont[size_t(Index - 1)]->currentText();
    picPreview->update();
}

void frmAlternateFonts::cmdOK_Click() {
    TarnTextbox::TarnIndexFonts& fonts = Application::ProgramFonts();
    IndexSettings* settings = Application::Views().Settings;
    for (int n = 1; n <= FontCount; ++n) {
        const QString name = cboAltFont[size_t(n - 1)]->currentText();
        fonts.SetFont(n, name);
        // The open index's copy of the program's table, which its configuration loads.
        if (settings) settings->Fonts().SetFont(n, name);
    }
    Application::ApplyFontsAndColors();
    if (settings) settings->IndexInfo().Fonts()->CopyFrom(fonts);
    accept();
}

void frmAlternateFonts::keyPressEvent(QKeyEvent* event) {
    if (Help::HandleHelpKey(this, event)) return;
    QDialog::keyPressEvent(event);
}

bool ShowAlternateFonts(QWidget* Parent) {
    if (!Application::Views().Settings)
        platform::Raise(platform::errObjectNotSet, QStringLiteral("frmAlternateFonts"));
    frmAlternateFonts dialog(Parent);
    return platform::ShowModal(dialog) == QDialog::Accepted;
}

} // namespace TarnIndex
