#include "app/search/ui/frmLabelSelector.h"

#include "app/config/PreferenceStore.h"
#include "app/config/ProgramSettings.h"
#include "app/frame/ui/Frames3D.h"
#include "app/frame/ui/Toolbars.h"
#include "app/frame/ui/ViewPositioning.h"
#include "app/search/ui/LabelsMenu.h"
#include "core/text/TarnIndexColors.h"
#include "platform/commandbars/CommandBars.h"
#include "platform/draw/Conversions.h"
#include "platform/draw/PaintTarget.h"
#include "platform/runtime/Error.h"

#include <QCursor>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>

namespace TarnIndex {

namespace {

// Twips of the layout: 15 to the pixel.
constexpr int kPx = 15;
constexpr int kInnerWidth = 1770 / kPx, kInnerHeight = 3015 / kPx;
constexpr int kBarLeft = 90 / kPx, kBarTop = 90 / kPx, kBarPitch = 315 / kPx;
constexpr int kBarWidth = 1545 / kPx, kBarHeight = 255 / kPx;

QPointer<frmLabelSelector>& Loaded() {
    static QPointer<frmLabelSelector> palette;
    return palette;
}

void TickTool(bool checked) {
    // Nothing to tick while the main window has no toolbars.
    try {
        Application::GetToolbars();
    } catch (const platform::Error&) {
        return;
    }
    if (platform::Tool* tool = Application::GetToolbars()
                                   .BandByName(QStringLiteral("menuToolbars"))
                                   .FindTool(QStringLiteral("miLabelSelector")))
        tool->SetChecked(checked);
}

const TarnTextbox::TarnIndexColors* Colors() {
    return Application::Views().Colors.get();
}

} // namespace

// One label's bar: its colour, a thin 3-D border (sunken for the palette's active label) and
// the label's name, in angle brackets for the colour table's active label.
class LabelBar : public QWidget {
public:
    LabelBar(frmLabelSelector& palette, int n) : QWidget(&palette), m_palette(palette), m_n(n) {
        setObjectName(QStringLiteral("picColor(%1)").arg(n));
        setAutoFillBackground(true);
    }

protected:
    void mousePressEvent(QMouseEvent* event) override {
        // Any button.
        m_palette.picColor_MouseDown(m_n, event->modifiers());
    }
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        platform::PainterTarget target(painter);
        Application::DrawThin3DBorder(target, 0, 0, width() - 1, height() - 1,
                                      m_n == m_palette.ActiveLabel() ? 0 : 1);
        const TarnTextbox::TarnIndexColors* colors = Colors();
        if (!colors) return;
        QString caption = colors->LabelName(m_n);
        if (m_n == colors->ActiveLabelIndex()) caption = u'<' + caption + u'>';
        painter.setPen(palette().color(QPalette::WindowText));
        const int left = (width() - painter.fontMetrics().horizontalAdvance(caption)) / 2;
        painter.drawText(left, 1 + painter.fontMetrics().ascent(), caption);
    }

private:
    frmLabelSelector& m_palette;
    int m_n;
};

frmLabelSelector::frmLabelSelector(QWidget* owner)
    : QWidget(owner, Qt::Tool | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                         Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("frmLabelSelector"));
    setWindowTitle(QStringLiteral("Label Selector"));
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFixedSize(kInnerWidth, kInnerHeight);
    // At the pointer: its top-left corner a pixel below and right of it, never off the top left.
    const QPoint at = QCursor::pos() + QPoint(1, 1);
    move(std::max(at.x(), 0), std::max(at.y(), 0));
    const TarnTextbox::TarnIndexColors* colors = Colors();
    for (int n = 1; n <= 9; ++n) {
        auto* bar = new LabelBar(*this, n);
        bar->setGeometry(kBarLeft, kBarTop + kBarPitch * (n - 1), kBarWidth, kBarHeight);
        if (colors) {
            QPalette palette = bar->palette();
            palette.setColor(QPalette::Window, platform::ToQColor(colors->LabelColor(n)));
            bar->setPalette(palette);
        }
        m_bars[size_t(n - 1)] = bar;
    }
    m_activeLabel = colors ? colors->ActiveLabelIndex() : 0;
    TickTool(true);
}

frmLabelSelector::~frmLabelSelector() = default;

void frmLabelSelector::closeEvent(QCloseEvent* event) {
    TickTool(false);
    ProgramPreferences().ShowLabelSelector = false;
    QWidget::closeEvent(event);
}

QWidget* frmLabelSelector::picColor(int n) const {
    return m_bars.at(size_t(n - 1));
}

void frmLabelSelector::picColor_MouseDown(int n, Qt::KeyboardModifiers Shift) {
    if (!(Shift & Qt::ControlModifier)) {
        TheLabelsMenu().ToggleLabel(qint16(n));
        return;
    }
    if (const auto& colors = Application::Views().Colors) colors->SetActiveLabelIndex(n);
    m_activeLabel = n;
    for (LabelBar* bar : m_bars)
        bar->update();
    Application::SetFocusToActiveView();
}

void ShowLabelSelector(QWidget* owner) {
    if (!Loaded()) Loaded() = new frmLabelSelector(owner);
    Loaded()->show();
}

void UnloadLabelSelector() {
    if (!Loaded()) return;
    Loaded()->close();
    delete Loaded().data();
}

frmLabelSelector* LabelSelector() {
    return Loaded().data();
}

} // namespace TarnIndex
