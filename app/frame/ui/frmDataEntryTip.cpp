// The data-entry tip window and its per-key "don't show again" preference.
#include "app/frame/ui/frmDataEntryTip.h"

#include "app/config/PreferenceStore.h"
#include "app/frame/ui/frmTips.h"
#include "platform/runtime/Numbers.h"
#include "platform/runtime/Strings.h"
#include "platform/settings/Settings.h"
#include "platform/system/ModalDialogs.h"

#include <QApplication>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace TarnIndex {

namespace {

const QString kTipsSection = QStringLiteral("Tips");

} // namespace

frmDataEntryTip::frmDataEntryTip(QWidget* parent)
    : QDialog(parent), m_lblTip(new TipPanel(this)),
      m_chkShowAgain(new QCheckBox(tr("&Don't show me this tip again."), this)),
      m_cmdClose(new QPushButton(tr("&OK"), this)) {
    setObjectName(QStringLiteral("frmDataEntryTip"));
    setWindowTitle(QStringLiteral("Tip"));
    m_lblTip->setObjectName(QStringLiteral("lblTip"));
    m_chkShowAgain->setObjectName(QStringLiteral("chkShowAgain"));
    m_cmdClose->setObjectName(QStringLiteral("cmdClose"));
    m_cmdClose->setDefault(true);
    m_lblTip->setMinimumSize(420, 200);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_chkShowAgain);
    buttons->addStretch();
    buttons->addWidget(m_cmdClose);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_lblTip, 1);
    layout->addLayout(buttons);
    connect(m_cmdClose, &QPushButton::clicked, this, &QDialog::accept);
}

frmDataEntryTip::~frmDataEntryTip() = default;

bool frmDataEntryTip::TipSwitchedOff(const QString& Key) {
    const QString value = platform::GetSetting(kPreferencesAppName, kTipsSection, Key);
    if (platform::TextEquals(value, QStringLiteral("True"))) return true;
    double number = 0;
    return platform::TryTextToNumber(value, number) && number != 0;
}

void frmDataEntryTip::ShowTip(const QString& Text, const QString& Caption, const QString& Key,
                              bool& Shown) {
    Shown = false;
    if (TipSwitchedOff(Key)) return;
    frmDataEntryTip tip(QApplication::activeWindow());
    tip.m_chkShowAgain->setChecked(false);
    tip.setWindowTitle(Caption);
    tip.m_lblTip->SetText(Text);
    tip.m_key = Key;
    Shown = true;
    platform::ShowModal(tip);
}

void frmDataEntryTip::done(int result) {
    // Closed by OK, Escape or the window's close box alike: the box's state is the choice.
    if (!m_key.isEmpty())
        platform::SaveSetting(kPreferencesAppName, kTipsSection, m_key,
                              m_chkShowAgain->isChecked() ? QStringLiteral("-1")
                                                          : QStringLiteral("0"));
    QDialog::done(result);
}

} // namespace TarnIndex
