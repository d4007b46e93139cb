#include "app/options/frmLocatorFormatPriority.h"

#include "app/controls/HelpButton.h"
#include "app/frame/ui/DialogLayout.h"
#include "app/frame/ui/HelpDisplay.h"
#include "core/text/TarnText.h"

#include <QCheckBox>
#include <QFontMetrics>
#include <QGridLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QStyle>

#include "platform/draw/Conversions.h"
#include "platform/draw/PainterSurface.h"
#include "platform/runtime/Numbers.h"
#include "platform/system/ModalDialogs.h"

namespace TarnIndex {

namespace {

constexpr int kItems = 4;
const QString kCancel = QStringLiteral("Cancel");

// The list of formats: paints through the dialog and reports left presses to it.
class FormatList : public QWidget {
public:
    explicit FormatList(frmLocatorFormatPriority* dialog) : QWidget(dialog), m_dialog(dialog) {}

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        m_dialog->PaintFormats(painter);
    }
    void mousePressEvent(QMouseEvent* event) override {
        if (event->button() == Qt::LeftButton)
            m_dialog->picFormats_MouseDown(qRound(event->position().y()));
    }

private:
    frmLocatorFormatPriority* m_dialog;
};

// The list's font: the system's sans-serif family at 8 points.
QFont ListFont() {
    QFont font;
    font.setStyleHint(QFont::SansSerif);
    font.setFamily(font.defaultFamily());
    font.setPointSize(8);
    return font;
}

qint32 Twips(double pixels) {
    return qint32(pixels * platform::ScreenTwipsPerPixel);
}

} // namespace

frmLocatorFormatPriority::frmLocatorFormatPriority(QWidget* parent)
    : QDialog(parent), m_renderer(std::make_unique<TarnTextbox::TarnText>()) {
    setObjectName(QStringLiteral("frmLocatorFormatPriority"));
    setWindowTitle(QStringLiteral("Locator Format Priority"));
    const auto named = [](QWidget* widget, const char* name) {
        widget->setObjectName(QString::fromLatin1(name));
        return widget;
    };
    chkUseLocatorFormatPriority =
        new QCheckBox(QStringLiteral("&Use locator formatting priority"), this);
    named(chkUseLocatorFormatPriority, "chkUseLocatorFormatPriority");
    picFormats = named(new FormatList(this), "picFormats");
    picFormats->setFont(ListFont());
    picFormats->setMinimumSize(160, RowHeight() * kItems + 2);
    picFormats->setAutoFillBackground(true);
    lblPriority = new QLabel(QStringLiteral("Priority"), this);
    named(lblPriority, "lblPriority");
    cmdMoveUp = new QPushButton(style()->standardIcon(QStyle::SP_ArrowUp), QString(), this);
    named(cmdMoveUp, "cmdMoveUp");
    cmdMoveDown = new QPushButton(style()->standardIcon(QStyle::SP_ArrowDown), QString(), this);
    named(cmdMoveDown, "cmdMoveDown");
    lblMove = new QLabel(QStringLiteral("Move highlighted item up or down in the list"), this);
    named(lblMove, "lblMove");
    lblMove->setWordWrap(true);
    cmdOK = new QPushButton(QStringLiteral("OK"), this);
    named(cmdOK, "cmdOK");
    cmdOK->setDefault(true);
    cmdCancel = new QPushButton(QStringLiteral("Cancel"), this);
    named(cmdCancel, "cmdCancel");
    HelpButton1 = new HelpButton(this);
    named(HelpButton1, "HelpButton1");
    HelpButton1->SetHost(&Help::ButtonHost());
    lblCommand = new QLabel(QStringLiteral("command"), this);
    named(lblCommand, "lblCommand");
    lblCommand->hide();

    auto* layout = new QGridLayout(this);
    layout->addWidget(HelpButton1, 0, 2, Qt::AlignRight);
    layout->addWidget(chkUseLocatorFormatPriority, 1, 0, 1, 3);
    layout->addWidget(lblPriority, 2, 0);
    layout->addWidget(picFormats, 3, 0, 2, 1);
    layout->addWidget(cmdMoveUp, 3, 1);
    layout->addWidget(cmdMoveDown, 4, 1);
    layout->addWidget(lblMove, 3, 2, 2, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdCancel);
    layout->addLayout(buttons, 5, 0, 1, 3);

    connect(cmdMoveUp, &QPushButton::clicked, this, [this] { cmdMoveUp_Click(); });
    connect(cmdMoveDown, &QPushButton::clicked, this, [this] { cmdMoveDown_Click(); });
    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
}

frmLocatorFormatPriority::~frmLocatorFormatPriority() = default;

QString frmLocatorFormatPriority::ItemText(int Item) {
    static const std::array<QString, kItems> texts = {
        QStringLiteral(" Plain "), QStringLiteral(" /b1Bold/b0 "), QStringLiteral(" /i1Italic/i0 "),
        QStringLiteral(" /u1Underline/u0 ")};
    return texts.at(size_t(Item));
}

std::array<int, 4> frmLocatorFormatPriority::ItemRows(const QString& Priorities) {
    const std::array<int, 4> defaults{0, 1, 2, 3};
    const QStringList parts = Priorities.split(QLatin1Char('\t'));
    if (parts.size() != kItems) return defaults;
    std::array<int, 4> rows{};
    std::array<bool, 4> taken{};
    for (int item = 0; item < kItems; ++item) {
        const QString part = parts[item].trimmed();
        bool ok = true;
        const int row = part.isEmpty() ? 0 : part.toInt(&ok);
        // A row outside the list or named twice cannot be placed: the whole text is ignored.
        if (!ok || row < 0 || row >= kItems || taken[size_t(row)]) return defaults;
        taken[size_t(row)] = true;
        rows[size_t(item)] = row;
    }
    return rows;
}

// Reads the request once, on the first activation: switching windows later keeps the moves the
// indexer has made but not yet confirmed.
void frmLocatorFormatPriority::LoadRequest() {
    if (m_loaded) return;
    m_loaded = true;
    const QString request = lblCommand->text();
    const qsizetype colon = request.indexOf(QLatin1Char(':'));
    const QString flag =
        colon < 0 ? QString() : request.mid(colon + 1).section(QLatin1Char(':'), 0, 0);
    chkUseLocatorFormatPriority->setChecked(flag == QLatin1String("True"));
    const std::array<int, 4> itemRows = ItemRows(request.left(colon < 0 ? request.size() : colon));
    for (int item = 0; item < kItems; ++item)
        m_rows[size_t(itemRows[size_t(item)])] = item;
    m_selected = 0;
    picFormats->update();
}

bool frmLocatorFormatPriority::event(QEvent* event) {
    if (event->type() == QEvent::WindowActivate || event->type() == QEvent::Show) LoadRequest();
    return QDialog::event(event);
}

int frmLocatorFormatPriority::RowHeight() const {
    return QFontMetrics(picFormats->font()).height();
}

void frmLocatorFormatPriority::PaintFormats(QPainter& Painter) {
    Painter.fillRect(picFormats->rect(), Qt::white);
    platform::PainterSurface surface(&Painter);
    m_renderer->SetCanvas(&surface);
    m_renderer->SetWordWrap(false);
    const QFont font = picFormats->font();
    m_renderer->SetDefaultFont(font.family());
    m_renderer->SetDefaultFontSize(float(font.pointSizeF()));
    const int h = RowHeight();
    try {
        m_renderer->SetForeColor(0);
        for (int row = 0; row < kItems; ++row)
            m_renderer->WriteParagraph(ItemText(m_rows[size_t(row)]), Twips(row * h), 0, 15840,
                                       12240, 0, 0);
        const QString selected = ItemText(m_rows[size_t(m_selected)]);
        const double width =
            m_renderer->fmtTextWidth(selected, 10000) / platform::ScreenTwipsPerPixel;
        Painter.fillRect(QRectF(0, m_selected * h, width, h), QColor(0, 0, 255));
        m_renderer->SetForeColor(0xFFFFFF);
        m_renderer->WriteParagraph(selected, Twips(m_selected * h), 0, 15840, 12240, 0, 0);
    } catch (...) {
        // A list that cannot be drawn stays blank; the buttons still work.
    }
    m_renderer->SetForeColor(0);
    m_renderer->SetCanvas(nullptr);
}

void frmLocatorFormatPriority::picFormats_MouseDown(int Y) {
    const int h = RowHeight();
    const double row = platform::RoundHalfEven((Y - h / 2.0) / h);
    if (row < 0 || row >= kItems) return;
    m_selected = int(row);
    picFormats->update();
}

void frmLocatorFormatPriority::MoveSelected(int Step) {
    const int target = m_selected + Step;
    if (target < 0 || target >= kItems) return;
    std::swap(m_rows[size_t(m_selected)], m_rows[size_t(target)]);
    m_selected = target;
    picFormats->update();
}

void frmLocatorFormatPriority::cmdMoveUp_Click() {
    MoveSelected(-1);
}

void frmLocatorFormatPriority::cmdMoveDown_Click() {
    MoveSelected(1);
}

void frmLocatorFormatPriority::cmdOK_Click() {
    QStringList rows;
    for (int item = 0; item < kItems; ++item)
        rows << QString::number(std::find(m_rows.begin(), m_rows.end(), item) - m_rows.begin());
    lblCommand->setText(
        rows.join(QLatin1Char('\t')) + QLatin1Char(':') +
        (chkUseLocatorFormatPriority->isChecked() ? QStringLiteral("-1") : QStringLiteral("0")));
    accept();
}

void frmLocatorFormatPriority::cmdCancel_Click() {
    reject();
}

// Cancel, Esc and the close box all leave "Cancel", so the opener always finds an answer or it.
void frmLocatorFormatPriority::reject() {
    m_tag = kCancel;
    QDialog::reject();
}

void frmLocatorFormatPriority::keyPressEvent(QKeyEvent* event) {
    if (Help::HandleHelpKey(this, event)) return;
    QDialog::keyPressEvent(event);
}

bool ShowLocatorFormatPriority(QWidget* Parent, QString& Command) {
    frmLocatorFormatPriority dialog(Parent);
    dialog.lblCommand->setText(Command);
    const int result = platform::ShowModal(dialog);
    if (result != QDialog::Accepted || dialog.Tag() == kCancel) return false;
    Command = dialog.lblCommand->text();
    return true;
}

} // namespace TarnIndex
