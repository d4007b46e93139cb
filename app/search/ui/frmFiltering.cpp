#include "app/search/ui/frmFiltering.h"

#include "core/text/TarnIndexColors.h"
#include "platform/draw/Conversions.h"
#include "platform/system/Prompts.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace TarnIndex {

namespace {

QCheckBox* NamedCheckBox(const QString& name, const QString& caption, QWidget* parent) {
    auto* box = new QCheckBox(caption, parent);
    box->setObjectName(name);
    return box;
}

QLineEdit* NamedBox(const QString& name, int maxLength, QWidget* parent) {
    auto* box = new QLineEdit(parent);
    box->setObjectName(name);
    box->setMaxLength(maxLength);
    box->setProperty("limit", maxLength);
    box->setFixedWidth(maxLength == 4 ? 48 : 30);
    SelectWholeTextOnFocus(*box);
    return box;
}

// The record's date parts of one range in the dialog's box order: month, day, year of From, then
// of To.
std::array<QString, 6> CreatedParts(const iFilteringInfo& f) {
    return {f.CreatedFromMonth(), f.CreatedFromDay(), f.CreatedFromYear(),
            f.CreatedToMonth(),   f.CreatedToDay(),   f.CreatedToYear()};
}
std::array<QString, 6> EditedParts(const iFilteringInfo& f) {
    return {f.EditedFromMonth(), f.EditedFromDay(), f.EditedFromYear(),
            f.EditedToMonth(),   f.EditedToDay(),   f.EditedToYear()};
}

const QString kCreatedMessage = QStringLiteral(
    "You must provide a valid date for both 'From' and 'To' if you wish to filter on the Date "
    "Created. You must fix this error before closing this dialog.");
const QString kEditedMessage = QStringLiteral(
    "You must provide a valid date for both 'From' and 'To' if you wish to filter on the Date "
    "Edited. You must fix this error before closing this dialog.");

// The limit holds what the user types; a longer text that the dialog is given is shown whole,
// so that the controls equal the record.
void SetText(QLineEdit* box, const QString& text) {
    box->setMaxLength(std::max(box->property("limit").toInt(), int(text.size())));
    box->setText(text);
}

} // namespace

frmFiltering::frmFiltering(const QString& IndexFilter, const TarnTextbox::TarnIndexColors* Colors,
                           QWidget* parent)
    : ToolDialog(QStringLiteral("frmFiltering"), QStringLiteral("Filter"), parent) {
    QGridLayout& fields = Fields();

    auto* labels = new QGroupBox(this);
    auto* labelGrid = new QGridLayout(labels);
    m_chkFilterOnLabeled = NamedCheckBox(QStringLiteral("chkFilterOnLabeled"),
                                         QStringLiteral("&Labeled Records"), this);
    labelGrid->addWidget(m_chkFilterOnLabeled, 0, 0, 1, 3);
    for (int n = 1; n <= 9; ++n) {
        const QString index = QStringLiteral("(%1)").arg(n);
        QCheckBox* box = NamedCheckBox(QStringLiteral("chkLabel") + index,
                                       QStringLiteral("Color &%1").arg(n), this);
        auto* swatch = new QLabel(this);
        swatch->setObjectName(QStringLiteral("picColor") + index);
        swatch->setFixedSize(24, 14);
        swatch->setAutoFillBackground(true);
        swatch->setFrameShape(QFrame::Box);
        auto* name = new QLabel(this);
        name->setObjectName(QStringLiteral("lbllName") + index);
        labelGrid->addWidget(box, n, 0);
        labelGrid->addWidget(swatch, n, 1);
        labelGrid->addWidget(name, n, 2);
        m_chkLabel[size_t(n - 1)] = box;
        m_picColor[size_t(n - 1)] = swatch;
        m_lblName[size_t(n - 1)] = name;
        connect(box, &QCheckBox::toggled, this, [this, n] { LabelBox_Click(n); });
    }
    m_chkHide =
        NamedCheckBox(QStringLiteral("chkHide"), QStringLiteral("&Hide selected Labels"), this);
    m_cmdUnselectAll = new QPushButton(QStringLiteral("&Unselect All"), this);
    m_cmdUnselectAll->setObjectName(QStringLiteral("cmdUnselectAll"));
    m_cmdUnselectAll->setAutoDefault(false);
    labelGrid->addWidget(m_chkHide, 10, 0, 1, 3);
    labelGrid->addWidget(m_cmdUnselectAll, 11, 0, 1, 3);
    fields.addWidget(labels, 0, 0, 4, 1);

    m_created = MakeDateRange(QStringLiteral("Created"), QStringLiteral("D&ate Created"), 0);
    m_edited = MakeDateRange(QStringLiteral("Edited"), QStringLiteral("Da&te Edited"), 1);

    auto* initials = new QGroupBox(this);
    auto* initialsGrid = new QGridLayout(initials);
    m_chkFilterOnCreator = NamedCheckBox(QStringLiteral("chkFilterOnCreator"),
                                         QStringLiteral("&Creator Initials"), this);
    m_txtCreator = NamedBox(QStringLiteral("txtCreator"), 3, this);
    m_chkFilterOnEditor = NamedCheckBox(QStringLiteral("chkFilterOnEditor"),
                                        QStringLiteral("&Editor Initials"), this);
    m_txtEditor = NamedBox(QStringLiteral("txtEditor"), 3, this);
    int row = 0;
    for (auto [check, box, name] :
         {std::tuple{m_chkFilterOnCreator, m_txtCreator, "lblCreatorInitials"},
          std::tuple{m_chkFilterOnEditor, m_txtEditor, "lblEditorInitials"}}) {
        auto* label = new QLabel(QStringLiteral("Initials:"), this);
        label->setObjectName(QLatin1String(name));
        initialsGrid->addWidget(check, row, 0);
        initialsGrid->addWidget(label, row, 1);
        initialsGrid->addWidget(box, row, 2);
        ++row;
        connect(box, &QLineEdit::textChanged, this, [this, check](const QString& text) {
            if (!m_loading) check->setChecked(!text.isEmpty());
        });
    }
    fields.addWidget(initials, 2, 1);

    m_cmdReset = new QPushButton(QStringLiteral("Clear"), this);
    m_cmdReset->setObjectName(QStringLiteral("cmdReset"));
    m_cmdReset->setAutoDefault(false);
    fields.addWidget(m_cmdReset, 3, 1, Qt::AlignRight | Qt::AlignBottom);
    FinishLayout();

    connect(cmdOK(), &QPushButton::clicked, this, &frmFiltering::cmdOK_Click);
    connect(cmdCancel(), &QPushButton::clicked, this, &frmFiltering::cmdCancel_Click);
    connect(m_cmdReset, &QPushButton::clicked, this, &frmFiltering::cmdReset_Click);
    connect(m_cmdUnselectAll, &QPushButton::clicked, this, &frmFiltering::cmdUnselectAll_Click);

    // Form_Load: the swatches and names of the labels, the rest from the index's filter.
    for (int n = 1; n <= 9 && Colors; ++n) {
        QPalette palette = picColor(n)->palette();
        palette.setColor(QPalette::Window, platform::ToQColor(Colors->LabelColor(n)));
        picColor(n)->setPalette(palette);
        lbllName(n)->setText(Colors->LabelName(n));
    }
    iFilteringInfo index;
    index.SetAll(IndexFilter);
    Fill(index);
}

frmFiltering::DateBoxes frmFiltering::MakeDateRange(const QString& Prefix, const QString& Caption,
                                                    int Row) {
    DateBoxes boxes;
    auto* group = new QGroupBox(this);
    auto* grid = new QGridLayout(group);
    boxes.Switch = NamedCheckBox(QStringLiteral("chkFilterOn") + Prefix, Caption, this);
    grid->addWidget(boxes.Switch, 0, 0, 1, 6);
    const char* bounds[] = {"From", "To"};
    const char* captions[] = {"Greater or equal to:", "And less than:"};
    const char* parts[] = {"Month", "Day", "Year"};
    for (int b = 0; b < 2; ++b) {
        auto* label = new QLabel(QLatin1String(captions[b]), this);
        label->setObjectName(QStringLiteral("lbl") + Prefix + QLatin1String(bounds[b]));
        grid->addWidget(label, b + 1, 0);
        for (int p = 0; p < 3; ++p) {
            QLineEdit* box = NamedBox(QStringLiteral("txt") + Prefix + QLatin1String(bounds[b]) +
                                          QLatin1String(parts[p]),
                                      p == 2 ? 4 : 2, this);
            boxes.Parts[size_t(b * 3 + p)] = box;
            grid->addWidget(box, b + 1, 1 + p * 2);
            if (p < 2) grid->addWidget(new QLabel(QStringLiteral("/"), this), b + 1, 2 + p * 2);
        }
    }
    grid->addWidget(new QLabel(QStringLiteral("Month/Day/Year"), this), 3, 1, 1, 5);
    QCheckBox* check = boxes.Switch;
    for (QLineEdit* box : boxes.Parts)
        connect(box, &QLineEdit::textChanged, this, [this, boxes, check] {
            // Only ever ticks: an incomplete date leaves the switch as it is.
            if (!m_loading && RangeIsValid(boxes)) check->setChecked(true);
        });
    Fields().addWidget(group, Row, 1);
    return boxes;
}

bool frmFiltering::RangeIsValid(const DateBoxes& b) {
    const auto& p = b.Parts;
    return !TNP7Filter::DateLiteral(p[0]->text(), p[1]->text(), p[2]->text()).isEmpty() &&
           !TNP7Filter::DateLiteral(p[3]->text(), p[4]->text(), p[5]->text()).isEmpty();
}

void frmFiltering::Fill(const iFilteringInfo& f) {
    m_loading = true;
    m_chkFilterOnLabeled->setChecked(f.FilterOnLabeled());
    for (qint16 n = 1; n <= 9; ++n)
        chkLabel(n)->setChecked(f.Labeled(n));
    m_chkHide->setChecked(f.HideSeletedLabels());
    m_created.Switch->setChecked(f.FilterOnDateCreated());
    m_edited.Switch->setChecked(f.FilterOnDateEdited());
    const std::array<QString, 6> created = CreatedParts(f);
    const std::array<QString, 6> edited = EditedParts(f);
    for (size_t i = 0; i < 6; ++i) {
        SetText(m_created.Parts[i], created[i]);
        SetText(m_edited.Parts[i], edited[i]);
    }
    m_chkFilterOnCreator->setChecked(f.FilterOnCreator());
    SetText(m_txtCreator, f.CreatorInitials());
    m_chkFilterOnEditor->setChecked(f.FilterOnEditor());
    SetText(m_txtEditor, f.EditorInitials());
    m_loading = false;
}

bool frmFiltering::FilteredLabels(int n) const {
    return n >= 1 && n <= 9 && chkLabel(n)->isChecked();
}

void frmFiltering::SetFilteredLabels(int n, bool value) {
    if (n >= 1 && n <= 9) chkLabel(n)->setChecked(value);
}

bool frmFiltering::FilterLabeledRecords() const {
    return m_chkFilterOnLabeled->isChecked();
}

void frmFiltering::SetFilterLabeledRecords(bool value) {
    m_chkFilterOnLabeled->setChecked(value);
}

QString frmFiltering::GetFilterSettings() const {
    iFilteringInfo f;
    f.SetFilterOnLabeled(m_chkFilterOnLabeled->isChecked());
    for (qint16 n = 1; n <= 9; ++n)
        f.SetLabeled(n, chkLabel(n)->isChecked());
    f.SetHideSeletedLabels(m_chkHide->isChecked());
    f.SetFilterOnDateCreated(m_created.Switch->isChecked());
    const auto& c = m_created.Parts;
    f.SetCreatedFromMonth(c[0]->text());
    f.SetCreatedFromDay(c[1]->text());
    f.SetCreatedFromYear(c[2]->text());
    f.SetCreatedToMonth(c[3]->text());
    f.SetCreatedToDay(c[4]->text());
    f.SetCreatedToYear(c[5]->text());
    f.SetFilterOnDateEdited(m_edited.Switch->isChecked());
    const auto& e = m_edited.Parts;
    f.SetEditedFromMonth(e[0]->text());
    f.SetEditedFromDay(e[1]->text());
    f.SetEditedFromYear(e[2]->text());
    f.SetEditedToMonth(e[3]->text());
    f.SetEditedToDay(e[4]->text());
    f.SetEditedToYear(e[5]->text());
    f.SetFilterOnCreator(m_chkFilterOnCreator->isChecked());
    f.SetCreatorInitials(m_txtCreator->text());
    f.SetFilterOnEditor(m_chkFilterOnEditor->isChecked());
    f.SetEditorInitials(m_txtEditor->text());
    return f.All();
}

void frmFiltering::PutFilterSettings(const QString& Record) {
    m_opening = iFilteringInfo();
    m_opening.SetAll(Record);
    Fill(m_opening);
}

void frmFiltering::LabelBox_Click(int n) {
    if (m_loading) return;
    if (chkLabel(n)->isChecked()) m_chkFilterOnLabeled->setChecked(true);
    for (QCheckBox* box : m_chkLabel)
        if (box->isChecked()) return;
    m_chkFilterOnLabeled->setChecked(false);
}

bool frmFiltering::ValidateSettings() {
    if (m_created.Switch->isChecked() && !RangeIsValid(m_created)) {
        platform::MsgBox(kCreatedMessage, platform::vbOKOnly);
        return false;
    }
    if (m_edited.Switch->isChecked() && !RangeIsValid(m_edited)) {
        platform::MsgBox(kEditedMessage, platform::vbOKOnly);
        return false;
    }
    return true;
}

void frmFiltering::cmdOK_Click() {
    if (!ValidateSettings()) return;
    bool anyLabel = false;
    for (QCheckBox* box : m_chkLabel)
        anyLabel = anyLabel || box->isChecked();
    if (!anyLabel) m_chkFilterOnLabeled->setChecked(false);
    accept();
}

void frmFiltering::cmdCancel_Click() {
    Fill(m_opening);
    reject();
}

void frmFiltering::cmdReset_Click() {
    for (QCheckBox* box : {m_chkFilterOnLabeled, m_created.Switch, m_edited.Switch,
                           m_chkFilterOnCreator, m_chkFilterOnEditor, m_chkHide})
        box->setChecked(false);
}

void frmFiltering::cmdUnselectAll_Click() {
    for (QCheckBox* box : m_chkLabel)
        box->setChecked(false);
}

void frmFiltering::closeEvent(QCloseEvent* event) {
    // The program closes the dialog only by hiding it, so a close is the user's (close box or
    // system menu) and asks; a session ending abandons the changes without asking.
    if (qApp->isSavingSession()) {
        Fill(m_opening);
    } else {
        if (platform::MsgBox(QStringLiteral("Are you sure you want to abandon all changes?"),
                             platform::vbYesNo + platform::vbQuestion,
                             QStringLiteral("Please confirm")) != platform::vbYes) {
            event->ignore();
            return;
        }
        Fill(m_opening);
    }
    ToolDialog::closeEvent(event);
}

void frmFiltering::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        cmdCancel_Click();
        return;
    }
    ToolDialog::keyPressEvent(event);
}

} // namespace TarnIndex
