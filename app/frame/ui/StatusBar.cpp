#include "app/frame/ui/StatusBar.h"

#include "app/config/IndexSettings.h"
#include "app/controls/GaugeControl.h"
#include "app/data/AppGlobals.h"
#include "app/data/DataViewHost.h"
#include "app/data/StepRunner.h"
#include "app/data/TNP7DB.h"
#include "app/data/TNP7Recordset.h"
#include "app/frame/BusyState.h"
#include "app/frame/EscapeFlag.h"
#include "app/frame/ui/MainWindowServices.h"
#include "app/frame/ui/Toolbars.h"
#include "core/format/iSortingInfo.h"
#include "core/text/TarnIndexColors.h"
#include "platform/commandbars/CommandBars.h"
#include "platform/draw/Conversions.h"
#include "platform/runtime/Error.h"
#include "platform/runtime/Numbers.h"
#include "platform/system/SystemColors.h"
#include "platform/system/WaitCursor.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QPointer>
#include <QWindow>
#include <cmath>
#include <optional>

namespace TarnIndex {

namespace {

const QString kStatusBand = QStringLiteral("miStatus");
const QString kNotLabeled = QStringLiteral("Not Labeled");

// Drops the user's input while a long operation runs, so that no command starts under it; the
// Escape key goes through and raises the Escape flag the operation polls.
class InputGuard : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

struct State {
    QPointer<GaugeControl> gauge;
    QPointer<GaugeControl> labelStatus;
    QPointer<QWidget> mainWindow;
    QPointer<InputGuard> guard;
    StatusBar::Sources sources;
    bool progress = false;
    bool statusTextHeld = false;
    std::optional<platform::WaitCursor> hourglass;
};

State& S() {
    static State state;
    return state;
}

bool IsUserInput(const QEvent& event) {
    switch (event.type()) {
    // Only keys the user presses reach the shortcut map, so these are input however delivered.
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
        return true;
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
    case QEvent::Drop:
    case QEvent::TouchBegin:
    case QEvent::TabletPress:
    case QEvent::Close:
        // Keys the program sends itself are not the user's.
        return event.spontaneous();
    default:
        return false;
    }
}

bool IsEscape(const QEvent& event) {
    switch (event.type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
        return static_cast<const QKeyEvent&>(event).key() == Qt::Key_Escape;
    default:
        return false;
    }
}

// A window opened modally on top of the program (a prompt during the operation) keeps its input:
// Qt already holds every other window's input back, and the prompt must be answerable.
bool InActiveModalWindow(QObject* watched) {
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal) return false;
    if (auto* window = qobject_cast<QWindow*>(watched)) {
        for (; window; window = window->transientParent())
            if (window == modal->windowHandle()) return true;
        return false;
    }
    for (auto* widget = qobject_cast<QWidget*>(watched); widget; widget = widget->parentWidget())
        if (widget == modal) return true;
    return false;
}

// During a search, the window that holds the search's cancel control and, within it, the control.
bool InSearchWindow(QObject* watched, QWidget* cancel) {
    if (auto* window = qobject_cast<QWindow*>(watched))
        return window == cancel->window()->windowHandle();
    auto* widget = qobject_cast<QWidget*>(watched);
    return widget && widget->window() == cancel->window();
}

bool InputGuard::eventFilter(QObject* watched, QEvent* event) {
    if (!IsUserInput(*event) || !(S().progress || Application::IsBusy()))
        return QObject::eventFilter(watched, event);
    // A running search: in the window of its cancel control (modal or not) only that control
    // and Escape act, and both stop the search; a window opened on top still takes its input.
    auto* cancel = qobject_cast<QWidget*>(Application::SearchCancelControl());
    if (Application::SearchRunning() && cancel && InSearchWindow(watched, cancel)) {
        // The window's close box acts as its cancel control.
        const bool stop = (IsEscape(*event) && event->type() == QEvent::KeyPress) ||
                          (watched == cancel && event->type() == QEvent::MouseButtonRelease) ||
                          event->type() == QEvent::Close;
        if (stop) Application::SetEscapePressed();
        // Mouse events reach the dialog's window first and are sorted out at its controls.
        const bool mouse = event->type() == QEvent::MouseButtonPress ||
                           event->type() == QEvent::MouseButtonRelease;
        if (mouse && qobject_cast<QWindow*>(watched)) return false;
        event->setAccepted(event->type() == QEvent::ShortcutOverride);
        return true;
    }
    // A modal window's own Escape answers it and stops nothing.
    if (InActiveModalWindow(watched)) return false;
    if (IsEscape(*event)) {
        if (event->type() == QEvent::KeyPress) Application::SetEscapePressed();
        return false;
    }
    // An accepted override keeps the key from the shortcuts; any other event is refused.
    event->setAccepted(event->type() == QEvent::ShortcutOverride);
    return true;
}

platform::Tool& Panel(const QString& name) {
    platform::Tool* tool = Application::GetToolbars().BandByName(kStatusBand).FindTool(name);
    if (!tool)
        platform::Raise(platform::errInvalidProcedureCall, QStringLiteral("StatusBar"),
                        QStringLiteral("The status bar has no panel \"%1\"").arg(name));
    return *tool;
}

template <typename T> T& Registered(const QPointer<T>& pointer) {
    if (!pointer) platform::Raise(platform::errObjectNotSet, QStringLiteral("StatusBar"));
    return *pointer;
}

GaugeControl& Gauge() {
    return Registered(S().gauge);
}

// The main window's text width of a text, in twips.
double TextWidth(const QString& text) {
    const QFontMetricsF metrics(Registered(S().mainWindow).font());
    return metrics.horizontalAdvance(text) * platform::ScreenTwipsPerPixel;
}

int ToPixels(double twips) {
    return int(std::lround(platform::TwipsToPixels(twips, platform::ScreenDotsPerInch)));
}

TNP7Recordset& GridCursor() {
    const std::shared_ptr<TNP7DB>& db = App::DB();
    const auto grid = db ? db->GridRS() : nullptr;
    if (!grid) platform::Raise(platform::errObjectNotSet, QStringLiteral("StatusBar"));
    return *grid;
}

void ShowHourglass() {
    if (!S().hourglass) S().hourglass.emplace();
}

void ShowDefaultPointer() {
    S().hourglass.reset();
}

} // namespace

// ---- Registration

namespace StatusBar {

void SetControls(GaugeControl* gauge, GaugeControl* labelStatus, QWidget* mainWindow) {
    State& s = S();
    s.gauge = gauge;
    s.labelStatus = labelStatus;
    s.mainWindow = mainWindow;
    delete s.guard.data();
    if (mainWindow && qApp) {
        // The window owns the guard, so it leaves the application's filters with the window.
        s.guard = new InputGuard(mainWindow);
        qApp->installEventFilter(s.guard);
    }
}

void SetSources(Sources sources) {
    S().sources = std::move(sources);
}

bool ProgressShowing() {
    return S().progress;
}

} // namespace StatusBar

// ---- Panel sizes

namespace Initializers {

qint32 LabelPanelWidth() {
    const TarnTextbox::TarnIndexColors* colors = S().sources.Colors;
    double width = 0;
    for (int label = 1; label <= 9 && colors; ++label) {
        const double measured = TextWidth(colors->LabelName(label));
        if (measured > width) width = platform::RoundHalfEven(measured);
    }
    const double notLabeled = TextWidth(kNotLabeled);
    if (notLabeled > width) width = platform::RoundHalfEven(notLabeled);
    return platform::CLng(width + 8 * platform::ScreenTwipsPerPixel);
}

void BuildStatusBar() {
    struct Sample {
        const char* panel;
        const char* text;
    };
    static constexpr Sample samples[] = {
        {"lblViewMode", " Page Ordered  "},
        {"lblSortMode", " Letter-by-letter (CMS)  "},
        {"lblRecords", " 000000  "},
        {"lblFiltered", " Filtered  "},
    };
    for (const Sample& sample : samples)
        Panel(QString::fromLatin1(sample.panel))
            .SetWidth(platform::CLng(TextWidth(QString::fromLatin1(sample.text))));
    const qint32 labelWidth = LabelPanelWidth();
    Panel(QStringLiteral("ctrLabelStatus")).SetWidth(labelWidth);
    GaugeControl& labelStatus = Registered(S().labelStatus);
    labelStatus.resize(ToPixels(labelWidth), labelStatus.height());
}

} // namespace Initializers

// ---- Label panel and progress mode

namespace Application {

void UpdateLabelStatus(bool ShowActive) {
    StepRunner run;
    const auto db = App::OpenDB();
    if (!db || !db->GridRS() || db->GridRS()->RecordCount() < 1) return;
    const StatusBar::Sources& sources = S().sources;
    GaugeControl* labelStatus = S().labelStatus;
    const TarnTextbox::TarnIndexColors* colors = sources.Colors;
    if (!labelStatus || !colors) return;

    DataViewHost& views = App::ViewHost();
    std::shared_ptr<TNP7Recordset> cursor;
    qint32 record = 0;
    if (views.PaneMode() == vmMaster) {
        cursor = db->PreviewRS();
        record = views.PaneCurBookmark();
    } else {
        if (sources.GridAppending && sources.GridAppending()) {
            labelStatus->SetCaption(kNotLabeled);
            labelStatus->SetFillColor(platform::vbWindowBackground);
            return;
        }
        cursor = db->GridRS();
        record = views.GridRowBookmark();
    }
    bool found = false;
    const bool placed = run.Step([&] {
        found = cursor && cursor->FindRecord(record);
        if (found) cursor->SetBookmark(record);
    });
    if (!placed || !found) {
        run.Forget();
        ClearPendingError();
        return;
    }

    qint32 label = 0;
    run.Step([&] { label = cursor->LabelID(); });
    if (ShowActive) {
        run.Step([&] { labelStatus->SetCaption(colors->LabelName(colors->ActiveLabelIndex())); });
        run.Step([&] { labelStatus->SetFillColor(colors->ActiveLabelColor()); });
    } else if (label < 1) {
        labelStatus->SetCaption(kNotLabeled);
        labelStatus->SetFillColor(platform::vbWindowBackground);
    } else {
        run.Step([&] { labelStatus->SetCaption(colors->LabelName(label)); });
        run.Step([&] { labelStatus->SetFillColor(colors->LabelColor(label)); });
    }
    if (sources.UpdateLabelNames) run.Step([&] { sources.UpdateLabelNames(); });
    run.Forget();
}

void ShowProgress(bool Show, const QString& Caption, qint32 Value, qint32 MaxValue) {
    platform::Tool& status = Panel(QStringLiteral("lblStatus"));
    platform::Tool& gaugePanel = Panel(QStringLiteral("ctrGauge"));
    GaugeControl& gauge = Gauge();
    if (Show) {
        S().progress = true;
        status.SetVisible(false);
        status.SetStretch(false);
        gaugePanel.SetStretch(true);
        qint64 width =
            qint64(std::lround(Registered(S().mainWindow).width() * platform::ScreenTwipsPerPixel));
        for (const char* name : {"lblFiltered", "lblRecords", "lblSortMode", "lblViewMode"})
            width -= Panel(QString::fromLatin1(name)).Width();
        gauge.resize(std::max(0, ToPixels(double(width))), gauge.height());
        gaugePanel.SetVisible(true);
        gauge.SetMaxValue(float(MaxValue));
        gauge.SetValue(float(Value));
        gauge.SetCaption(Caption);
    } else {
        gaugePanel.SetVisible(false);
        gaugePanel.SetStretch(false);
        status.SetStretch(true);
        status.SetVisible(true);
        gauge.SetValue(0);
        gauge.SetCaption(QString());
        S().progress = false;
        ResetStatusBar();
    }
    GetToolbars().RecalcLayout();
    QCoreApplication::processEvents();
}

void UpdateProgress(qint32 Value) {
    Gauge().SetValue(float(Value));
}

// ---- Status panels and progress reporting

void SetStatusText(const QString& Text) {
    Panel(QStringLiteral("lblStatus")).SetCaption(Text);
}

void ResetStatusBar() {
    ClearPendingError();
    const bool gaugeShows = Panel(QStringLiteral("ctrGauge")).Visible();
    if (S().statusTextHeld || gaugeShows) return;
    SetStatusText(QStringLiteral("Press F1 for help"));
    ShowDefaultPointer();
}

void ClearStatus() {
    ShowProgress(false, QString(), 0, 100);
}

void ReportProgress(const QString& Text, qint32 Mode, qint32 ClearEscape, qint32 Maximum) {
    if (Mode == 0 || Mode == 2) ShowHourglass();
    if (Mode == 2)
        ShowProgress(false, QString(), 0, 100);
    else
        ShowProgress(true, Text, 0, Maximum);
    if (ClearEscape == -1) ClearEscapePressed();
    Gauge().SetMaxValue(float(Maximum));
    SetStatusText(Text);
}

void UpdateSortModePanel() {
    QString text = QStringLiteral(" (No Index) ");
    if (Application::IndexIsOpen()) {
        IndexSettings* settings = S().sources.Settings;
        if (!settings) platform::Raise(platform::errObjectNotSet, QStringLiteral("StatusBar"));
        static const QString methods[] = {
            QStringLiteral(" ASCII "), QStringLiteral(" Letter by Letter (CMS) "),
            QStringLiteral(" Letter by Letter (ISO) "), QStringLiteral(" Word by Word (CMS) "),
            QStringLiteral(" Word by Word (ISO) ")};
        const int method = settings->SortingInfo().SortMethod();
        text = method >= Galley::smASCII && method <= Galley::smWordByWord_ISO ? methods[method]
                                                                               : QString();
    }
    Panel(QStringLiteral("lblSortMode")).SetCaption(text);
}

void UpdateFilteredPanel() {
    Panel(QStringLiteral("lblFiltered"))
        .SetCaption(GridCursor().Filtered() ? QStringLiteral(" Filtered ") : QString(9, u' '));
}

void UpdateViewModePanel() {
    const std::shared_ptr<TNP7DB>& db = App::DB();
    QString text;
    if (App::ViewHost().PaneMode() == vmSlave) {
        static const QString orders[] = {QStringLiteral("As Entered"), QStringLiteral("Sorted"),
                                         QStringLiteral("Page Ordered")};
        const qint32 order = db ? db->SortMethod() : -1;
        if (order >= 0 && order <= 2) text = orders[order];
    } else {
        text = QStringLiteral("Sorted");
    }
    if (db && db->Grouped()) text = u'(' + text + u')';
    Panel(QStringLiteral("lblViewMode"))
        .SetCaption(Application::IndexIsOpen() ? u' ' + text + u' '
                                               : QStringLiteral(" (No Index) "));
    GetToolbars().RecalcLayout();
}

void UpdateRecordCountPanel() {
    QString count;
    if (Application::IndexIsOpen()) {
        const qint64 records = GridCursor().RecordCount();
        if (records != 0) count = QString::number(records);
        count = count.rightJustified(4, u' ');
    } else {
        count = QString(5, u' ');
    }
    Panel(QStringLiteral("lblRecords")).SetCaption(u' ' + count + u' ');
}

void RefreshRecordCount() {
    if (!Application::IndexIsOpen()) return;
    UpdateRecordCountPanel();
    if (S().sources.PaneInitScrollbar) S().sources.PaneInitScrollbar();
}

void UpdateStatusBar() {
    UpdateSortModePanel();
    UpdateFilteredPanel();
    UpdateViewModePanel();
    UpdateRecordCountPanel();
    UpdateLabelStatus(false);
}

void UpdateStatusPanels() {
    UpdateSortModePanel();
    UpdateViewModePanel();
    UpdateRecordCountPanel();
    UpdateLabelStatus(false);
}

bool StatusTextHeld() {
    return S().statusTextHeld;
}

void SetStatusTextHeld(bool value) {
    S().statusTextHeld = value;
}

} // namespace Application

} // namespace TarnIndex
