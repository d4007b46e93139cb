#include "app/search/ui/frmLabelManager.h"

#include "core/text/TarnIndexColors.h"
#include "platform/draw/Conversions.h"
#include "platform/runtime/Error.h"
#include "platform/system/Prompts.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace TarnIndex {

namespace {
constexpr int kNameLength = 15;
}

frmLabelManager::frmLabelManager(TarnTextbox::TarnIndexColors& Colors, std::function<void()> Saved,
                                 QWidget* parent)
    : ToolDialog(QStringLiteral("frmLabelManager"), QStringLiteral("Label Manager"), parent),
      m_table(Colors), m_saved(std::move(Saved)) {
    QGridLayout& grid = Fields();
    const char* titles[] = {"Active Label", "Label Name", "Label Color"};
    for (int c = 0; c < 3; ++c)
        grid.addWidget(new QLabel(QLatin1String(titles[c]), this), 0, c == 2 ? 2 : c, 1,
                       c == 2 ? 2 : 1);
    auto* group = new QButtonGroup(this);
    for (int n = 1; n <= 9; ++n) {
        const QString index = QStringLiteral("(%1)").arg(n);
        auto* option = new QRadioButton(QStringLiteral("&%1").arg(n), this);
        option->setObjectName(QStringLiteral("optActiveLabel") + index);
        group->addButton(option, n);
        option->installEventFilter(this);
        auto* name = AddTextField(QStringLiteral("txtLabelName") + index, m_table.LabelName(n));
        name->setMaxLength(kNameLength);
        auto* swatch = new QLabel(this);
        swatch->setObjectName(QStringLiteral("picColor") + index);
        swatch->setFixedSize(40, 18);
        swatch->setAutoFillBackground(true);
        swatch->setFrameShape(QFrame::Box);
        auto* choose = new QPushButton(QStringLiteral("..."), this);
        choose->setObjectName(QStringLiteral("cmdChooseColor") + index);
        choose->setAutoDefault(false);
        choose->setFixedWidth(28);
        choose->installEventFilter(this);
        connect(choose, &QPushButton::clicked, this, [this, n] { cmdChooseColor_Click(n); });
        grid.addWidget(option, n, 0);
        grid.addWidget(name, n, 1);
        grid.addWidget(swatch, n, 2);
        grid.addWidget(choose, n, 3);
        m_opt[size_t(n - 1)] = option;
        m_name[size_t(n - 1)] = name;
        m_swatch[size_t(n - 1)] = swatch;
        m_choose[size_t(n - 1)] = choose;
        SetSwatch(n, m_table.LabelColor(n));
    }
    // An active label of 0 selects no option.
    const int active = m_table.ActiveLabelIndex();
    if (active >= 1 && active <= 9) optActiveLabel(active)->setChecked(true);
    FinishLayout();
    for (QPushButton* button : {cmdOK(), cmdCancel()})
        button->installEventFilter(this);
    connect(cmdOK(), &QPushButton::clicked, this, &frmLabelManager::cmdOK_Click);
    connect(cmdCancel(), &QPushButton::clicked, this, &QDialog::reject);
}

void frmLabelManager::SetSwatch(int n, quint32 color) {
    m_colors[size_t(n - 1)] = color;
    QPalette palette = picColor(n)->palette();
    palette.setColor(QPalette::Window, platform::ToQColor(color));
    picColor(n)->setPalette(palette);
}

void frmLabelManager::cmdChooseColor_Click(int n) {
    if (const std::optional<quint32> chosen = platform::ChooseColor({SwatchColor(n)}))
        SetSwatch(n, *chosen);
}

void frmLabelManager::cmdOK_Click() {
    // The colours are stored together, so that two labels can exchange theirs; a clash with
    // another label's colour keeps the dialog open and the table unchanged.
    try {
        m_table.Labels()->SetLabelColors(m_colors);
    } catch (const platform::Error& error) {
        platform::MsgBox(error.Description(), platform::vbExclamation);
        return;
    }
    for (int n = 1; n <= 9; ++n) {
        const QString name = txtLabelName(n)->text();
        m_table.SetLabelName(n, name.isEmpty() ? QStringLiteral("Label %1").arg(n) : name);
        if (optActiveLabel(n)->isChecked()) m_table.SetActiveLabelIndex(n);
    }
    // A failure to save is reported; the labels stay as stored.
    if (m_saved) RunDisabled(QStringLiteral("cmdOK_Click"), m_saved);
    accept();
}

bool frmLabelManager::eventFilter(QObject* watched, QEvent* event) {
    // The name boxes take digits as text; every other control picks the label.
    if (event->type() == QEvent::KeyPress && !qobject_cast<QLineEdit*>(watched)) {
        const QString text = static_cast<QKeyEvent*>(event)->text();
        if (text.size() == 1 && text.front() >= u'1' && text.front() <= u'9') {
            QRadioButton* option = optActiveLabel(text.front().unicode() - u'0');
            option->setChecked(true);
            option->setFocus();
            return true;
        }
    }
    return ToolDialog::eventFilter(watched, event);
}

} // namespace TarnIndex
