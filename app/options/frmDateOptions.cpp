#include "app/options/frmDateOptions.h"

#include "app/config/IndexSettings.h"
#include "app/frame/ui/ViewPositioning.h"
#include "core/format/iSortingInfo.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <optional>

#include "platform/runtime/Error.h"
#include "platform/system/ModalDialogs.h"
#include "platform/system/Prompts.h"

namespace TarnIndex {

namespace {

// A box's text as a stored 16-bit field; nothing when it holds no whole number in range.
std::optional<qint16> WholeNumber(const QLineEdit& box) {
    bool ok = false;
    const int value = box.text().trimmed().toInt(&ok);
    if (!ok || value < -32768 || value > 32767) return std::nullopt;
    return qint16(value);
}

} // namespace

frmDateOptions::frmDateOptions(Galley::iSortingInfo& Sorting, QWidget* parent)
    : ToolDialog(QStringLiteral("frmDateOptions"), QStringLiteral("Date Options"), parent),
      m_sorting(Sorting) {
    optAlwaysCurrent = new QRadioButton(QStringLiteral("Always use the current century"), this);
    optAlwaysCurrent->setObjectName(QStringLiteral("optAlwaysCurrent"));
    optSpecified = new QRadioButton(QStringLiteral("Use the centuries specified below"), this);
    optSpecified->setObjectName(QStringLiteral("optSpecified"));
    fraSpecified = new QGroupBox(this);
    fraSpecified->setObjectName(QStringLiteral("fraSpecified"));
    auto* frame = new QGridLayout(fraSpecified);
    const auto addBox = [&](const char* name, qint16 value, const char* label,
                            const QString& caption, int row, int column) {
        QLineEdit* box = AddTextField(QString::fromLatin1(name), QString::number(value));
        auto* text = new QLabel(caption, fraSpecified);
        text->setObjectName(QString::fromLatin1(label));
        text->setBuddy(box);
        // The notice for a bad number names the box by its caption, without the colon.
        QString named = caption.trimmed();
        if (named.endsWith(QLatin1Char(':'))) named.chop(1);
        box->setProperty("caption", named);
        frame->addWidget(text, row, column);
        frame->addWidget(box, row, column + 1);
        return box;
    };
    txtYear1 = addBox("txtYear1", Sorting.DateGreaterThan(), "lblYearBetween",
                      QStringLiteral("If the year is between:"), 0, 0);
    txtYear2 = addBox("txtYear2", Sorting.DateLessThan(), "lblAnd", QStringLiteral("and"), 0, 2);
    txtCentury1 = addBox("txtCentury1", Sorting.UserCentury1(), "lblAssume",
                         QStringLiteral("Assume that the century is:"), 1, 0);
    txtCentury2 = addBox("txtCentury2", Sorting.UserCentury2(), "lblOtherwiseAssume",
                         QStringLiteral("Otherwise, assume the century is:"), 2, 0);
    txtDefaultYear = addBox("txtDefaultYear", Sorting.DefaultYear(), "lblIfNotSpecified",
                            QStringLiteral("If the year is not specified, assume: "), 3, 0);
    Fields().addWidget(optAlwaysCurrent, 0, 0);
    Fields().addWidget(optSpecified, 1, 0);
    Fields().addWidget(fraSpecified, 2, 0);
    FinishLayout();

    (Sorting.AssumeCurrCentury() ? optAlwaysCurrent : optSpecified)->setChecked(true);
    ShowSpecified();
    connect(optSpecified, &QRadioButton::toggled, this, [this] { ShowSpecified(); });
    connect(cmdOK(), &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    connect(cmdCancel(), &QPushButton::clicked, this, &QDialog::reject);
}

// The frame and its boxes are usable exactly while the specified centuries are chosen; the
// boxes keep what was typed while disabled.
void frmDateOptions::ShowSpecified() {
    fraSpecified->setEnabled(optSpecified->isChecked());
}

// Every box must hold a stored 16-bit number: the first that does not is named in a notice and
// takes the focus, and nothing is written.
void frmDateOptions::cmdOK_Click() {
    const std::array<QLineEdit*, 5> boxes = {txtYear1, txtYear2, txtCentury1, txtCentury2,
                                             txtDefaultYear};
    std::array<qint16, 5> values{};
    for (size_t i = 0; i < boxes.size(); ++i) {
        const std::optional<qint16> value = WholeNumber(*boxes[i]);
        if (!value) {
            platform::MsgBox(
                QStringLiteral("Please enter a whole number from -32768 to 32767 after "
                               "\"%1\".")
                    .arg(boxes[i]->property("caption").toString()),
                platform::vbInformation, QStringLiteral("Notice"));
            boxes[i]->setFocus();
            return;
        }
        values[i] = *value;
    }
    m_sorting.SetAssumeCurrCentury(optAlwaysCurrent->isChecked());
    m_sorting.SetDateGreaterThan(values[0]);
    m_sorting.SetDateLessThan(values[1]);
    m_sorting.SetUserCentury1(values[2]);
    m_sorting.SetUserCentury2(values[3]);
    m_sorting.SetDefaultYear(values[4]);
    if (IndexSettings* settings = Application::Views().Settings) settings->ResortRequired = true;
    accept();
}

bool ShowDateOptions(QWidget* Parent) {
    IndexSettings* settings = Application::Views().Settings;
    if (!settings) platform::Raise(platform::errObjectNotSet, QStringLiteral("frmDateOptions"));
    frmDateOptions dialog(settings->SortingInfo(), Parent);
    return platform::ShowModal(dialog) == QDialog::Accepted;
}

} // namespace TarnIndex
