#include "app/files/ui/frmFilesDialog.h"

#include "app/controls/Graphics.h"
#include "app/controls/HelpButton.h"
#include "app/files/FileDialogModel.h"
#include "app/files/ui/FolderTree.h"
#include "app/frame/ui/Frames3D.h"
#include "app/frame/ui/HelpDisplay.h"
#include "app/frame/ui/frmDataEntryTip.h"
#include "controls/galley/GalleyColors.h"
#include "platform/draw/PaintTarget.h"
#include "platform/runtime/Error.h"
#include "platform/system/Prompts.h"

#include <QComboBox>
#include <QDir>
#include <QEvent>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

namespace TarnIndex {

namespace {

constexpr quint32 Rgb(int red, int green, int blue) {
    return quint32(red) | quint32(green) << 8 | quint32(blue) << 16;
}

// Rows top to bottom of `painter`'s device, each a line across the width in the colour a linear
// blend gives for its place.
void PaintGradient(QPainter& painter, int left, int top, int right, int bottom, qint32 start,
                   qint32 end) {
    platform::PainterTarget target(painter);
    const quint32 from = frmFilesDialog::GetColor(start);
    const quint32 to = frmFilesDialog::GetColor(end);
    for (int i = 0; i <= bottom - top; ++i) {
        const float factor = bottom == top ? 0.0f : float(i) / float(bottom - top);
        target.Line(left, top + i, right, top + i, frmFilesDialog::ScaleColor(from, to, factor));
    }
}

// The header strip of the previous-locations panel.
class HeaderStrip : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        const int quarter = height() / 4;
        PaintGradient(painter, 0, 0, width(), quarter, qint32(Rgb(192, 204, 224)),
                      qint32(Rgb(232, 232, 232)));
        PaintGradient(painter, 0, quarter, width(), height(), qint32(Rgb(232, 232, 232)),
                      qint32(Rgb(176, 188, 208)));
    }
};

// The previous-locations panel: a gradient from white to light blue in a thin sunken border.
class LocationsPanel : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        platform::PainterTarget target(painter);
        Graphics().PaintRectWithScaledColor(target, Rgb(255, 255, 255), Rgb(208, 227, 251), 0, -1);
        Application::DrawThin3DBorder(target, 0, 0, width() - 1, height() - 1, 0);
    }
};

QLabel* FilesDialogNamedLabel(const QString& name, const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    return label;
}

} // namespace

frmFilesDialog::frmFilesDialog(FileDialogModel& model, QWidget* parent)
    : QDialog(parent), m_model(model), m_picPreviousLocations(new LocationsPanel(this)),
      m_lstDrive(new QComboBox(this)), m_lstFolder(new FolderTree(this)),
      m_txtFilename(new QLineEdit(this)), m_cboFileType(new QComboBox(this)),
      m_cmdOK(new QPushButton(this)), m_cmdCancel(new QPushButton(QStringLiteral("Cancel"), this)) {
    setObjectName(QStringLiteral("frmFilesDialog"));
    m_picPreviousLocations->setObjectName(QStringLiteral("picPreviousLocations"));
    m_lstDrive->setObjectName(QStringLiteral("lstDrive"));
    m_lstFolder->setObjectName(QStringLiteral("lstFolder"));
    m_txtFilename->setObjectName(QStringLiteral("txtFilename"));
    m_cboFileType->setObjectName(QStringLiteral("cboFileType"));
    m_cmdOK->setObjectName(QStringLiteral("cmdOK"));
    m_cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    m_cmdOK->setDefault(true);
    m_cmdCancel->setAutoDefault(false);

    // The previous-locations panel: header strip, then the ten labels.
    auto* header = new HeaderStrip(m_picPreviousLocations);
    header->setObjectName(QStringLiteral("Picture1"));
    auto* headerLayout = new QVBoxLayout(header);
    headerLayout->addWidget(
        FilesDialogNamedLabel(QStringLiteral("Label2"), QStringLiteral("Previous Locations"), header));
    auto* panelLayout = new QVBoxLayout(m_picPreviousLocations);
    panelLayout->setContentsMargins(2, 2, 2, 2);
    panelLayout->addWidget(header);
    for (int i = 0; i < int(m_lblPrevLoc.size()); ++i) {
        QLabel* label =
            FilesDialogNamedLabel(QStringLiteral("lblPrevLoc(%1)").arg(i), {}, m_picPreviousLocations);
        label->setAttribute(Qt::WA_Hover);
        label->installEventFilter(this);
        panelLayout->addWidget(label);
        m_lblPrevLoc[i] = label;
    }
    m_lblPrevLoc[0]->setText(QStringLiteral("Home"));
    panelLayout->addStretch();

    for (int i = 0; i < 2; ++i) {
        auto* list = new QListWidget(this);
        list->setObjectName(QStringLiteral("lstFiles(%1)").arg(i));
        list->setSelectionMode(i == 0 ? QAbstractItemView::SingleSelection
                                      : QAbstractItemView::ExtendedSelection);
        connect(list, &QListWidget::itemSelectionChanged, this, [this, i] { lstFiles_Click(i); });
        connect(list, &QListWidget::itemDoubleClicked, this, &frmFilesDialog::cmdOK_Click);
        m_lstFiles[i] = list;
    }
    // The tab order follows the controls from the drive list down to the file type, then OK and
    // Cancel; the file lists are made after the buttons.
    setTabOrder(m_lstFolder, m_lstFiles[0]);
    setTabOrder(m_lstFiles[0], m_lstFiles[1]);
    auto* help = Help::MakeHelpButton(this);

    auto* layout = new QGridLayout(this);
    layout->addWidget(m_picPreviousLocations, 0, 0, 8, 1);
    layout->addWidget(FilesDialogNamedLabel(QStringLiteral("lblLookIn"), QStringLiteral("Look in"), this), 0,
                      1);
    layout->addWidget(help, 0, 3, Qt::AlignRight);
    layout->addWidget(FilesDialogNamedLabel(QStringLiteral("lblDrive"), QStringLiteral("Drive"), this), 1, 1);
    layout->addWidget(m_lstDrive, 1, 2, 1, 2);
    layout->addWidget(m_lstFolder, 2, 1, 1, 3);
    layout->addWidget(FilesDialogNamedLabel(QStringLiteral("lblFiles"), QStringLiteral("Files"), this), 3, 1);
    layout->addWidget(m_lstFiles[0], 4, 1, 1, 3);
    layout->addWidget(m_lstFiles[1], 4, 1, 1, 3);
    layout->addWidget(FilesDialogNamedLabel(QStringLiteral("Label1"), QStringLiteral("File name:"), this), 5,
                      1);
    layout->addWidget(m_txtFilename, 5, 2);
    layout->addWidget(m_cmdOK, 5, 3);
    layout->addWidget(
        FilesDialogNamedLabel(QStringLiteral("lblFilesOfType"), QStringLiteral("Files of type:"), this), 6, 1);
    layout->addWidget(m_cboFileType, 6, 2);
    layout->addWidget(m_cmdCancel, 6, 3);
    resize(620, 420);

    connect(m_cmdOK, &QPushButton::clicked, this, &frmFilesDialog::cmdOK_Click);
    connect(m_cmdCancel, &QPushButton::clicked, this, &frmFilesDialog::reject);
    connect(m_lstDrive, &QComboBox::activated, this, &frmFilesDialog::lstDrive_Change);
    connect(m_lstFolder, &FolderTree::FolderChosen, this, &frmFilesDialog::lstFolder_Change);
    connect(m_cboFileType, &QComboBox::activated, this, &frmFilesDialog::cboFileType_Click);
    connect(m_txtFilename, &QLineEdit::textEdited, this, &frmFilesDialog::txtFilename_Change);

    m_lstDrive->addItems(FileDialogModel::Drives());
    RefreshLocations();
    Refresh();
}

frmFilesDialog::~frmFilesDialog() = default;

quint32 frmFilesDialog::ScaleColor(quint32 StartColor, quint32 EndColor, float Factor) {
    return Galley::ScaleColor(StartColor, EndColor, Factor);
}

quint32 frmFilesDialog::GetColor(qint32 Color) {
    return Galley::GetColor(Color);
}

void frmFilesDialog::Refresh() {
    setWindowTitle(m_model.Title());
    m_cmdOK->setText(m_model.ButtonCaption());
    const bool multi = m_model.AllowMultiSelect();
    m_lstFiles[0]->setVisible(!multi);
    m_lstFiles[1]->setVisible(multi);
    {
        const QSignalBlocker blocker(m_cboFileType);
        m_cboFileType->clear();
        m_cboFileType->addItems(m_model.FilterLines());
        m_cboFileType->setCurrentIndex(m_model.SelectedFilter());
    }
    {
        const QSignalBlocker blocker(m_lstDrive);
        m_lstDrive->setCurrentIndex(
            m_lstDrive->findText(FileDialogModel::DriveOf(m_model.SelectedFolder())));
    }
    m_lstFolder->SetFolder(m_model.SelectedFolder());
    const QStringList files = m_model.FileList();
    for (QListWidget* list : m_lstFiles) {
        const QSignalBlocker blocker(list);
        list->clear();
        list->addItems(files);
    }
    // The name box's name is the single list's selection.
    if (!multi) {
        const QList<QListWidgetItem*> found =
            m_lstFiles[0]->findItems(m_model.SelectedFileName(), Qt::MatchExactly);
        const QSignalBlocker blocker(m_lstFiles[0]);
        if (!found.isEmpty()) m_lstFiles[0]->setCurrentItem(found.front());
    }
    if (m_txtFilename->text() != m_model.SelectedFileName())
        m_txtFilename->setText(m_model.SelectedFileName());
    m_txtFilename->setEnabled(m_model.NameEnabled());
    m_cmdOK->setEnabled(m_model.OkEnabled());
}

void frmFilesDialog::RefreshLocations() {
    for (int i = 0; i < int(m_lblPrevLoc.size()); ++i)
        m_lblPrevLoc[i]->setText(m_model.Locations().At(i + 1).Name);
}

void frmFilesDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (m_activated) return;
    m_activated = true;
    const bool notice = m_model.Activate();
    Refresh();
    // A name to save under is typed at once; in open style the name box is disabled.
    if (m_txtFilename->isEnabled()) m_txtFilename->setFocus();
    if (notice) QTimer::singleShot(0, this, &frmFilesDialog::ShowVersion6Notice);
}

void frmFilesDialog::ShowVersion6Notice() {
    bool shown = false;
    frmDataEntryTip::ShowTip(
        QStringLiteral("Tarn Index has noticed that there are version 6.0 indexes on your "
                       "computer. If you would like to open those files, Change '/i1Files of "
                       "Type/i0' to '/i1All readable Tarn Index versions/i0' and then select the "
                       "version 6.0 file that you would like to open."),
        QStringLiteral("Opening a v6.0 Index"), QStringLiteral("v6 files exist"), shown);
}

void frmFilesDialog::cmdOK_Click() {
    if (!m_cmdOK->isEnabled()) return;
    const bool hide = m_model.Ok();
    RefreshLocations();
    if (hide)
        accept();
    else
        Refresh();
}

void frmFilesDialog::reject() {
    m_model.Cancel();
    QDialog::reject();
}

void frmFilesDialog::lstDrive_Change(int index) {
    m_model.SetDrive(m_lstDrive->itemText(index));
    Refresh();
}

void frmFilesDialog::lstFolder_Change(const QString& folder) {
    try {
        m_model.SetFolder(folder);
    } catch (const platform::Error& error) {
        platform::MsgBox(error.Description(), platform::vbInformation, QStringLiteral("Notice"));
    }
    Refresh();
}

void frmFilesDialog::lstFiles_Click(int Index) {
    QListWidget* list = m_lstFiles[Index];
    QStringList selected;
    for (int row = 0; row < list->count(); ++row)
        if (list->item(row)->isSelected()) selected << list->item(row)->text();
    const QListWidgetItem* current = list->currentItem();
    m_model.ClickFiles(selected, current ? current->text() : QString());
    m_txtFilename->setText(m_model.SelectedFileName());
    m_cmdOK->setEnabled(m_model.OkEnabled());
}

void frmFilesDialog::cboFileType_Click(int index) {
    m_model.SelectFilter(index);
    Refresh();
}

void frmFilesDialog::txtFilename_Change(const QString& text) {
    m_model.SetName(text);
    m_cmdOK->setEnabled(m_model.OkEnabled());
}

void frmFilesDialog::HoverLocation(int Index) {
    for (int i = 0; i < int(m_lblPrevLoc.size()); ++i) {
        QFont font = m_lblPrevLoc[i]->font();
        if (font.underline() == (i == Index)) continue;
        font.setUnderline(i == Index);
        m_lblPrevLoc[i]->setFont(font);
    }
    const QString caption = m_model.HoverCaption(Index);
    if (!caption.isEmpty()) setWindowTitle(caption);
}

bool frmFilesDialog::eventFilter(QObject* watched, QEvent* event) {
    const auto label = std::find(m_lblPrevLoc.begin(), m_lblPrevLoc.end(), watched);
    if (label == m_lblPrevLoc.end()) return QDialog::eventFilter(watched, event);
    const int index = int(label - m_lblPrevLoc.begin());
    switch (event->type()) {
    case QEvent::Enter:
        HoverLocation(index);
        break;
    case QEvent::Leave:
        HoverLocation(-1);
        break;
    case QEvent::MouseButtonPress:
        if (static_cast<QMouseEvent*>(event)->button() == Qt::RightButton) {
            m_model.RightClickLocation(index);
            RefreshLocations();
            return true;
        }
        break;
    case QEvent::MouseButtonRelease:
        if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
            m_model.ClickLocation(index);
            RefreshLocations();
            Refresh();
            return true;
        }
        break;
    default:
        break;
    }
    return QDialog::eventFilter(watched, event);
}

void frmFilesDialog::keyPressEvent(QKeyEvent* event) {
    if (Help::HandleHelpKey(this, event)) return;
    QDialog::keyPressEvent(event);
}

} // namespace TarnIndex
