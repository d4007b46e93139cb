#include "app/aids/ui/frmUnicode.h"

#include "app/aids/UnicodeTranslation.h"
#include "app/controls/HelpButton.h"
#include "app/frame/ui/DialogLayout.h"
#include "app/frame/ui/HelpDisplay.h"
#include "platform/system/ModalDialogs.h"
#include "platform/system/Prompts.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace TarnIndex {

namespace {

constexpr int kUnicodeHelpContext = 1069;

} // namespace

frmUnicode::frmUnicode(QWidget* parent)
    : QDialog(parent), m_txtText(new QLineEdit(this)), m_txtValue(new QLineEdit(this)),
      m_txtSortAs(new QLineEdit(this)), m_txtDisplayAs(new QLineEdit(this)),
      m_txtAlternateChar(new QLineEdit(QStringLiteral("?"), this)),
      m_ok(new QPushButton(QStringLiteral("OK"), this)),
      m_cancel(new QPushButton(QStringLiteral("Cancel"), this)) {
    setObjectName(QStringLiteral("frmUnicode"));
    setWindowTitle(QStringLiteral("Unicode Character Translation Generator"));
    setProperty(HelpButton::HelpContextProperty, kUnicodeHelpContext);
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(8.25);
    setFont(font);

    struct Row {
        const char* label;
        const char* labelText;
        QLineEdit* box;
        const char* boxName;
        int labelTop, labelWidth, boxTop;
    };
    const Row rows[] = {
        {"Label1", "Text:", m_txtText, "txtText", 20, 24, 16},
        {"Label2", "Unicode Value (in hexl):", m_txtValue, "txtValue", 45, 115, 41},
        {"Label3", "Sort as:", m_txtSortAs, "txtSortAs", 70, 38, 64},
        {"Label4", "Display as:", m_txtDisplayAs, "txtDisplayAs", 95, 53, 91},
        {"Label5", "Alternate character:", m_txtAlternateChar, "txtAlternateChar", 120, 97, 116},
    };
    for (const Row& row : rows) {
        auto* label = new QLabel(QString::fromLatin1(row.labelText), this);
        label->setObjectName(QString::fromLatin1(row.label));
        label->setGeometry(16, row.labelTop, row.labelWidth, 14);
        row.box->setObjectName(QString::fromLatin1(row.boxName));
        row.box->setGeometry(140, row.boxTop, 53, 21);
    }
    m_ok->setObjectName(QStringLiteral("OKButton"));
    m_ok->setGeometry(224, 84, 81, 25);
    m_ok->setDefault(true);
    m_cancel->setObjectName(QStringLiteral("CancelButton"));
    m_cancel->setGeometry(224, 116, 81, 25);
    auto* help = Help::MakeHelpButton(this);
    resize(319, 155);

    connect(m_ok, &QPushButton::clicked, this, &frmUnicode::OKButton_Click);
    connect(m_cancel, &QPushButton::clicked, this, &frmUnicode::CancelButton_Click);
    connect(m_txtSortAs, &QLineEdit::textChanged, this, &frmUnicode::txtSortAs_Change);

    Application::ArrangeDialog(this, Application::dlColumnBottomRight,
                               Application::fpCentreMainWindow, true);
}

void frmUnicode::txtSortAs_Change() {
    if (m_txtDisplayAs->text().isEmpty()) m_txtDisplayAs->setText(m_txtSortAs->text());
}

void frmUnicode::OKButton_Click() {
    const std::optional<char16_t> code = ParseUnicodeValue(m_txtValue->text());
    if (!code) {
        platform::MsgBox(QStringLiteral("The Unicode value must be a hexadecimal number from 1 to "
                                        "FFFF, such as 20AC; the surrogate codes D800 to DFFF "
                                        "cannot be used."),
                         platform::vbExclamation, QStringLiteral("Notice"));
        m_txtValue->setFocus();
        m_txtValue->selectAll();
        return;
    }
    m_tag = m_txtText->text() + u'\t' +
            ComposeUnicodeTranslation(*code, m_txtAlternateChar->text(), m_txtSortAs->text(),
                                      m_txtDisplayAs->text());
    accept();
}

void frmUnicode::CancelButton_Click() {
    reject();
}

void frmUnicode::reject() {
    m_tag.clear();
    QDialog::reject();
}

void frmUnicode::keyPressEvent(QKeyEvent* event) {
    if (Help::HandleHelpKey(this, event)) return;
    QDialog::keyPressEvent(event);
}

QString ShowUnicodeGenerator(QWidget* parent) {
    frmUnicode dialog(parent);
    platform::ShowModal(dialog);
    return dialog.Tag();
}

} // namespace TarnIndex
