#include "app/files/ui/frmImportIndexOptions.h"

#include "app/controls/HelpButton.h"
#include "app/controls/Thin3DBorder.h"
#include "app/frame/ui/DialogLayout.h"
#include "app/frame/ui/HelpDisplay.h"
#include "platform/draw/PaintTarget.h"
#include "platform/system/SystemColors.h"

#include <QCheckBox>
#include <QEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

namespace TarnIndex {

frmImportIndexOptions::frmImportIndexOptions(QWidget* parent)
    : QDialog(parent), m_instructions(new QWidget(this)),
      m_acronyms(new QCheckBox(QStringLiteral("&Acronyms"), this)),
      m_autoComplete(new QCheckBox(QStringLiteral("Auto&Complete"), this)),
      m_autoEntry(new QCheckBox(QStringLiteral("Auto&Entry"), this)),
      m_translations(new QCheckBox(QStringLiteral("&Translations"), this)),
      m_cmdOK(new QPushButton(QStringLiteral("OK"), this)),
      m_cmdCancel(new QPushButton(QStringLiteral("Cancel"), this)) {
    setObjectName(QStringLiteral("frmImportIndexOptions"));
    setWindowTitle(QStringLiteral("Import Options"));

    m_instructions->setObjectName(QStringLiteral("picInstructions"));
    m_instructions->setGeometry(8, 8, 300, 48);
    m_instructions->installEventFilter(this);
    auto* instructions = new QLabel(QStringLiteral("Check the items you wish to import and click "
                                                   "OK. Click Cancel if you do not with to import "
                                                   "any of these items."),
                                    m_instructions);
    instructions->setObjectName(QStringLiteral("Label1"));
    instructions->setWordWrap(true);
    instructions->setGeometry(8, 6, 284, 36);

    auto* heading = new QLabel(QStringLiteral("Optional Configuration Items to Import"), this);
    heading->setObjectName(QStringLiteral("Label2"));
    heading->setGeometry(8, 64, 300, 18);
    auto* line = new QFrame(this);
    line->setObjectName(QStringLiteral("Line1"));
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    line->setGeometry(8, 84, 300, 2);

    int top = 92;
    for (QCheckBox* box : {m_acronyms, m_autoComplete, m_autoEntry, m_translations}) {
        box->setChecked(true);
        box->setGeometry(24, top, 200, 20);
        top += 24;
    }
    m_acronyms->setObjectName(QStringLiteral("chkAcronyms"));
    m_autoComplete->setObjectName(QStringLiteral("chkAutoComplete"));
    m_autoEntry->setObjectName(QStringLiteral("chkAutoEntry"));
    m_translations->setObjectName(QStringLiteral("chkTranslations"));

    m_cmdOK->setObjectName(QStringLiteral("cmdOK"));
    m_cmdOK->setDefault(true);
    m_cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    auto* help = Help::MakeHelpButton(this);
    setTabOrder(m_acronyms, m_autoComplete);
    setTabOrder(m_autoComplete, m_autoEntry);
    setTabOrder(m_autoEntry, m_translations);
    setTabOrder(m_translations, m_cmdOK);
    setTabOrder(m_cmdOK, m_cmdCancel);
    Application::ArrangeDialog(this, Application::dlRowBottomRight, Application::fpCentreMainWindow,
                               true);

    connect(m_cmdOK, &QPushButton::clicked, this, &frmImportIndexOptions::cmdOK_Click);
    connect(m_cmdCancel, &QPushButton::clicked, this, &frmImportIndexOptions::cmdCancel_Click);
}

void frmImportIndexOptions::cmdOK_Click() {
    m_okClicked = true;
    accept();
}

void frmImportIndexOptions::cmdCancel_Click() {
    QDialog::reject();
}

void frmImportIndexOptions::keyPressEvent(QKeyEvent* event) {
    if (Help::HandleHelpKey(this, event)) return;
    QDialog::keyPressEvent(event);
}

// The instructions panel draws the grey frame round itself.
bool frmImportIndexOptions::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_instructions && event->type() == QEvent::Paint) {
        QPainter painter(m_instructions);
        platform::PainterTarget frame(painter);
        DrawGrey3DFrame(frame, CoordinateUnit::Pixels, false,
                        platform::ResolveColor(platform::vbButtonFace));
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace TarnIndex
