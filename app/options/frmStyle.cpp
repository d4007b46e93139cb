#include "app/options/frmStyle.h"

#include "app/frame/ui/DialogLayout.h"
#include "app/frame/ui/HelpDisplay.h"
#include "app/options/OptionSubDialogs.h"
#include "platform/system/ModalDialogs.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace TarnIndex {

namespace {

QCheckBox* MakeCheck(QWidget* parent, const char* name, const char* caption, int top) {
    auto* box = new QCheckBox(QString::fromLatin1(caption), parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setGeometry(170, top, 140, 20);
    return box;
}

} // namespace

frmStyle::frmStyle(QWidget* parent)
    : QDialog(parent), Cases(MakeCaseButtons(this, {"&None", "Initi&al Cap", "U&pper Case",
                                                    "Lo&wer Case", "&Title Case"})),
      chkBold(MakeCheck(this, "chkBold", "&Bold", 34)),
      chkItalic(MakeCheck(this, "chkItalic", "&Italic", 58)),
      chkUnderline(MakeCheck(this, "chkUnderline", "&Underline", 82)),
      chkSmallCaps(MakeCheck(this, "chkSmallCaps", "Small &Caps", 106)),
      chkStrikeThru(MakeCheck(this, "chkStrikeThru", "Stri&kethrough", 130)),
      OKButton(new QPushButton(QStringLiteral("OK"), this)),
      CancelButton(new QPushButton(QStringLiteral("Cancel"), this)) {
    setObjectName(QStringLiteral("frmStyle"));
    setWindowTitle(QStringLiteral("Select Style"));
    const char* names[] = {"optNone", "optIntialCap", "optUppercase", "optLowercase",
                           "optTitleCase"};
    for (size_t i = 0; i < Cases.size(); ++i) {
        Cases[i]->setObjectName(QString::fromLatin1(names[i]));
        Cases[i]->setGeometry(12, 34 + 24 * int(i), 140, 20);
    }
    const char* captions[] = {"Capitalization", "Formatting"};
    for (int i = 0; i < 2; ++i) {
        auto* label = new QLabel(QString::fromLatin1(captions[i]), this);
        label->setObjectName(QStringLiteral("lblCaption_%1").arg(i));
        label->setGeometry(i == 0 ? 12 : 170, 10, 140, 20);
    }
    OKButton->setObjectName(QStringLiteral("OKButton"));
    OKButton->setDefault(true);
    CancelButton->setObjectName(QStringLiteral("CancelButton"));
    resize(330, 160);
    Application::ArrangeDialog(this, Application::dlRowBottomRight, Application::fpCentreMainWindow,
                               true);
    connect(OKButton, &QPushButton::clicked, this, &frmStyle::OKButton_Click);
    connect(CancelButton, &QPushButton::clicked, this, &frmStyle::CancelButton_Click);
}

void frmStyle::OKButton_Click() {
    accept();
}

void frmStyle::CancelButton_Click() {
    m_tag = QStringLiteral("cancel");
    QDialog::reject();
}

void frmStyle::keyPressEvent(QKeyEvent* event) {
    if (Help::HandleHelpKey(this, event)) return;
    QDialog::keyPressEvent(event);
}

bool OpenSelectStyle(QWidget* Parent, SelectStyleChoice& Choice) {
    frmStyle dialog(Parent);
    SetCaseButton(dialog.Cases, Choice.Case);
    dialog.chkBold->setChecked(Choice.Bold);
    dialog.chkItalic->setChecked(Choice.Italic);
    dialog.chkUnderline->setChecked(Choice.Underline);
    dialog.chkSmallCaps->setChecked(Choice.SmallCaps);
    dialog.chkStrikeThru->setChecked(Choice.StrikeThru);
    platform::ShowModal(dialog);
    if (dialog.Tag() == QLatin1String("cancel")) return false;
    const int chosen = CheckedCaseButton(dialog.Cases);
    if (chosen >= 0) Choice.Case = chosen;
    Choice.Bold = dialog.chkBold->isChecked();
    Choice.Italic = dialog.chkItalic->isChecked();
    Choice.Underline = dialog.chkUnderline->isChecked();
    Choice.SmallCaps = dialog.chkSmallCaps->isChecked();
    Choice.StrikeThru = dialog.chkStrikeThru->isChecked();
    return true;
}

} // namespace TarnIndex
