#include "controls/grid/dlgAbout.h"
#include "controls/grid/NamedChild.h"

#include "platform/system/Prompts.h"

#include <QFrame>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace Ledger {

namespace {
QFrame* Separator(QWidget* parent) {
    auto* line = new QFrame(parent);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    return line;
}
} // namespace

dlgAbout::dlgAbout(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("dlgAbout"));
    const auto label = [this](const char* name, const QString& text) {
        return NamedChild<QLabel>(this, name, text);
    };
    picIcon = label("picIcon", QString());
    picIcon->setPixmap(windowIcon().pixmap(32, 32));
    lblTitle = label("lblTitle", QStringLiteral("Folio"));
    lblVersion =
        label("lblVersion", QStringLiteral("Version ") + QStringLiteral(LEDGER_VERSION_TEXT));
    lblDescription = label("lblDescription", QStringLiteral("App Description"));
    lblDisclaimer = label("lblDisclaimer", QStringLiteral("Warning: ..."));
    lblDescription->setWordWrap(true);
    lblDisclaimer->setWordWrap(true);
    cmdOK = NamedChild<QPushButton>(this, "cmdOK", QStringLiteral("OK"));
    cmdOK->setDefault(true);
    cmdSysInfo = NamedChild<QPushButton>(this, "cmdSysInfo", QStringLiteral("&System Info..."));
    connect(cmdOK, &QPushButton::clicked, this, &dlgAbout::cmdOK_Click);
    connect(cmdSysInfo, &QPushButton::clicked, this, &dlgAbout::cmdSysInfo_Click);

    auto* texts = new QVBoxLayout;
    texts->addWidget(lblTitle);
    texts->addWidget(lblVersion);
    texts->addWidget(lblDescription);
    auto* top = new QHBoxLayout;
    top->addWidget(picIcon, 0, Qt::AlignTop);
    top->addLayout(texts, 1);
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdSysInfo);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(lblDisclaimer, 1);
    bottom->addLayout(buttons);
    auto* all = new QVBoxLayout(this);
    all->addLayout(top);
    all->addWidget(Separator(this));
    all->addWidget(Separator(this));
    all->addLayout(bottom);

    setWindowTitle(QStringLiteral("About ") + QGuiApplication::applicationDisplayName());
}

void dlgAbout::cmdOK_Click() {
    close();
}

void dlgAbout::cmdSysInfo_Click() {
    StartSysInfo();
}

void dlgAbout::StartSysInfo() {
    platform::MsgBox(QStringLiteral("System Information Is Unavailable At This Time"),
                     platform::vbOKOnly);
}

} // namespace Ledger
