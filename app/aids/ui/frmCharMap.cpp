#include "app/aids/ui/frmCharMap.h"

#include "app/controls/HelpButton.h"
#include "app/frame/ui/HelpDisplay.h"
#include "platform/runtime/Strings.h"
#include "platform/system/Prompts.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>

namespace TarnIndex {

namespace {

constexpr int kCharMapHelpContext = 1099;
constexpr int kFirstCode = 32;

bool undefinedInPage(int code) {
    return code == 127 || code == 0x81 || code == 0x8D || code == 0x8F || code == 0x90 ||
           code == 0x9D;
}

} // namespace

// The grid of characters, painted from the window's font choice and mark.
class CharGrid : public QWidget {
public:
    explicit CharGrid(frmCharMap& form) : QWidget(&form), m_form(form) {
        setObjectName(QStringLiteral("picChars"));
        setFixedSize(358, 314);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(rect(), palette().base());
        painter.setPen(palette().text().color());
        QFont font(m_form.m_cboFont->currentText());
        font.setPointSize(12);
        painter.setFont(font);
        const int k = frmCharMap::kCell;
        for (int code = kFirstCode; code <= 255; ++code) {
            if (undefinedInPage(code)) continue;
            const int index = code - kFirstCode;
            const QRect cell((index % frmCharMap::kColumns) * k, (index / frmCharMap::kColumns) * k,
                             k, k);
            painter.drawText(cell, Qt::AlignCenter, platform::Chr(code));
        }
        for (int i = 0; i <= frmCharMap::kColumns; ++i)
            painter.drawLine(i * k, 0, i * k, height());
        for (int i = 0; i <= frmCharMap::kRows; ++i)
            painter.drawLine(0, i * k, width(), i * k);
        if (m_form.m_marked) {
            const int index = *m_form.m_marked - kFirstCode;
            painter.setPen(QPen(palette().highlight().color(), 2));
            painter.drawRect((index % frmCharMap::kColumns) * k + 1,
                             (index / frmCharMap::kColumns) * k + 1, k - 2, k - 2);
        }
    }
    void mousePressEvent(QMouseEvent* event) override {
        const QPoint at = event->position().toPoint();
        m_form.picChars_MouseDown(at.x(), at.y());
    }
    void mouseDoubleClickEvent(QMouseEvent*) override { m_form.picChars_DblClick(); }

private:
    frmCharMap& m_form;
};

frmCharMap::frmCharMap(const QStringList& Fonts,
                       std::function<void(const QString& Text, int FontIndex)> InsertText,
                       QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::WindowStaysOnTopHint), m_cboFont(new QComboBox(this)),
      m_txtChars(new QLineEdit(this)), m_picChars(new CharGrid(*this)),
      m_cmdInsert(new QPushButton(QStringLiteral("Insert"), this)),
      m_insertText(std::move(InsertText)) {
    setObjectName(QStringLiteral("frmCharMap"));
    setWindowTitle(QStringLiteral("Character Map"));
    setProperty(HelpButton::HelpContextProperty, kCharMapHelpContext);
    auto* lblFont = new QLabel(QStringLiteral("Font:"), this);
    lblFont->setObjectName(QStringLiteral("lblFont"));
    lblFont->setGeometry(12, 12, 24, 13);
    m_cboFont->setObjectName(QStringLiteral("cboFont"));
    m_cboFont->setGeometry(40, 8, 133, 21);
    auto* lblChars = new QLabel(QStringLiteral("Characters to copy:"), this);
    lblChars->setObjectName(QStringLiteral("lblChars"));
    lblChars->setGeometry(184, 12, 92, 13);
    m_txtChars->setObjectName(QStringLiteral("txtChars"));
    m_txtChars->setGeometry(284, 8, 84, 21);
    m_picChars->move(12, 36);
    struct Button {
        QPushButton* button;
        const char* name;
        const char* caption;
        int top;
        void (frmCharMap::*click)();
    };
    const Button buttons[] = {
        {new QPushButton(this), "cmdClose", "Close", 36, &frmCharMap::cmdClose_Click},
        {m_cmdInsert, "cmdInsert", "Insert", 68, &frmCharMap::cmdInsert_Click},
        {new QPushButton(this), "cmdSelect", "Select", 96, &frmCharMap::cmdSelect_Click},
        {new QPushButton(this), "cmdCopy", "Copy", 124, &frmCharMap::cmdCopy_Click},
    };
    for (const Button& b : buttons) {
        b.button->setObjectName(QString::fromLatin1(b.name));
        b.button->setText(QString::fromLatin1(b.caption));
        b.button->setGeometry(392, b.top, 73, 21);
        b.button->setAutoDefault(false);
        connect(b.button, &QPushButton::clicked, this, b.click);
    }
    auto* help = Help::MakeHelpButton(this);
    help->setGeometry(463, 0, 18, 18);
    setFixedSize(481, 363);

    m_cboFont->addItems(Fonts);
    connect(m_cboFont, &QComboBox::currentIndexChanged, this, &frmCharMap::cboFont_Click);
    m_cboFont->setCurrentIndex(std::min(2, int(Fonts.size()) - 1));
}

QWidget* frmCharMap::picChars() const {
    return m_picChars;
}

std::optional<int> frmCharMap::CodeAt(int X, int Y) {
    if (X < 0 || Y < 0 || X >= kColumns * kCell || Y >= kRows * kCell) return std::nullopt;
    const int code = kFirstCode + (Y / kCell) * kColumns + X / kCell;
    if (undefinedInPage(code)) return std::nullopt;
    return code;
}

void frmCharMap::Repaint() {
    m_marked.reset();
    m_picChars->update();
}

void frmCharMap::cboFont_Click() {
    Repaint();
    QFont font = m_txtChars->font();
    font.setFamily(m_cboFont->currentText());
    m_txtChars->setFont(font);
}

void frmCharMap::picChars_MouseDown(int X, int Y) {
    m_marked = CodeAt(X, Y);
    m_picChars->update();
}

void frmCharMap::cmdCopy_Click() {
    if (!m_marked) {
        platform::Beep();
        return;
    }
    m_txtChars->setText(m_txtChars->text() + platform::Chr(*m_marked));
}

void frmCharMap::cmdSelect_Click() {
    QApplication::clipboard()->setText(m_txtChars->text());
    m_txtChars->setSelection(0, int(m_txtChars->text().size()));
    m_txtChars->setFocus();
}

void frmCharMap::cmdInsert_Click() {
    if (m_txtChars->text().isEmpty()) cmdCopy_Click();
    if (m_txtChars->text().isEmpty()) return;
    cmdSelect_Click();
    // The box's own text: the clipboard may have been changed by another program meanwhile.
    m_tag = m_txtChars->text();
    if (m_insertText) m_insertText(m_tag, m_cboFont->currentIndex());
    m_txtChars->clear();
}

void frmCharMap::picChars_DblClick() {
    cmdCopy_Click();
    cmdInsert_Click();
}

void frmCharMap::cmdClose_Click() {
    hide();
}

void frmCharMap::keyPressEvent(QKeyEvent* event) {
    if (Help::HandleHelpKey(this, event)) return;
    switch (event->key()) {
    case Qt::Key_Escape:
        cmdClose_Click();
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        cmdInsert_Click();
        return;
    default:
        QWidget::keyPressEvent(event);
    }
}

void frmCharMap::showEvent(QShowEvent* event) {
    Repaint();
    if (!m_placed) {
        // Centred across the screen, a quarter of the free height down.
        m_placed = true;
        if (const QScreen* screen = QApplication::primaryScreen()) {
            const QRect area = screen->availableGeometry();
            move(area.left() + (area.width() - width()) / 2,
                 area.top() + (area.height() - height()) / 4);
        }
    }
    QWidget::showEvent(event);
}

} // namespace TarnIndex
