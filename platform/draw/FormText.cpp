#include "platform/draw/FormText.h"

#include "platform/draw/Fonts.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QMainWindow>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTimer>
#include <algorithm>
#include <mutex>
#include <utility>
#include <vector>

namespace platform {

namespace {

// The text a caption shows: "&" marks the access key and "&&" stands for "&".
QString ShownText(const QString& caption) {
    QString shown;
    shown.reserve(caption.size());
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption.at(i) == u'&' && i + 1 < caption.size()) ++i;
        shown.append(caption.at(i));
    }
    return shown;
}

// The width a control needs for its caption; 0 when it has none or sizes itself otherwise.
int NeededWidth(const QWidget* control) {
    if (const auto* label = qobject_cast<const QLabel*>(control)) {
        if (label->text().isEmpty() || label->wordWrap()) return 0;
        return label->sizeHint().width();
    }
    if (qobject_cast<const QCheckBox*>(control) || qobject_cast<const QRadioButton*>(control)) {
        const auto* button = static_cast<const QAbstractButton*>(control);
        return button->text().isEmpty() ? 0 : button->sizeHint().width();
    }
    if (const auto* button = qobject_cast<const QPushButton*>(control)) {
        if (button->text().isEmpty()) return 0;
        // The style's own preferred width has a floor wider than many designed buttons: only
        // the text counts, with the margins the style keeps round it.
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        option.icon = button->icon();
        option.iconSize = button->iconSize();
        const QRect room =
            button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
        int text = button->fontMetrics().horizontalAdvance(ShownText(button->text()));
        if (!button->icon().isNull()) text += button->iconSize().width() + 4;
        return text > room.width() ? button->width() + text - room.width() : 0;
    }
    if (const auto* frame = qobject_cast<const QGroupBox*>(control)) {
        if (frame->title().isEmpty() || frame->layout()) return 0;
        return frame->minimumSizeHint().width();
    }
    return 0;
}

// True when the control's place is the layout's to give.
bool InLayout(const QWidget* control) {
    const QWidget* parent = control->parentWidget();
    return parent && parent->layout() && !control->isWindow();
}

QList<QWidget*> PlacedChildren(const QWidget* parent) {
    QList<QWidget*> placed;
    for (QWidget* child : parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (!child->isWindow()) placed << child;
    return placed;
}

void SetWidth(QWidget* widget, int width) {
    if (widget->minimumWidth() == widget->maximumWidth())
        widget->setFixedWidth(width);
    else
        widget->setMinimumWidth(std::min(widget->minimumWidth(), width));
    widget->resize(width, widget->height());
}

// Widens a placed control and moves the controls after it on its row (those starting at or
// after its old right edge and overlapping it vertically) right by the same amount.
void Widen(QWidget* control, int extra) {
    const QRect old = control->geometry();
    SetWidth(control, old.width() + extra);
    if (QWidget* parent = control->parentWidget()) {
        for (QWidget* sibling : PlacedChildren(parent)) {
            if (sibling == control) continue;
            const QRect place = sibling->geometry();
            if (place.left() > old.right() && place.top() <= old.bottom() &&
                place.bottom() >= old.top())
                sibling->move(place.left() + extra, place.top());
        }
    }
}

void FitContainer(QWidget* container, bool isForm) {
    // A form arranged by a layout grows to what the layout needs now: a size fixed when it was
    // made may be too small, and wrapped captions need the height their lines take at its width.
    if (isForm && container->layout()) {
        QLayout* layout = container->layout();
        QSize needed = container->size().expandedTo(container->minimumSizeHint());
        if (layout->hasHeightForWidth())
            needed.setHeight(
                std::max(needed.height(), layout->totalHeightForWidth(needed.width())));
        if (needed != container->size()) {
            if (container->minimumSize() == container->maximumSize())
                container->setFixedSize(needed);
            else
                container->resize(needed);
        }
    }
    // Where each shown child ends before fitting: a child that moves right keeps its margin.
    std::vector<std::pair<QWidget*, int>> rightBefore;
    for (QWidget* child : PlacedChildren(container))
        if (!child->isHidden()) rightBefore.emplace_back(child, child->geometry().right() + 1);
    for (QWidget* child : PlacedChildren(container))
        FitContainer(child, false);
    for (QWidget* child : PlacedChildren(container)) {
        if (InLayout(child)) continue;
        // A placed container arranged by a layout needs at least the room its layout's
        // controls need whole.
        const int needed = child->layout() ? child->minimumSizeHint().width() : NeededWidth(child);
        if (needed > child->width()) Widen(child, needed - child->width());
    }
    if (container->layout()) return;
    int wanted = container->width();
    for (const auto& [child, before] : rightBefore) {
        const int after = child->geometry().right() + 1;
        if (after > before)
            wanted = std::max(wanted, after + std::max(0, container->width() - before));
    }
    if (wanted <= container->width()) return;
    if (isForm)
        SetWidth(container, wanted);
    else if (!InLayout(container))
        Widen(container, wanted - container->width());
}

bool IsForm(const QWidget* window) {
    const Qt::WindowType type = window->windowType();
    return type != Qt::Popup && type != Qt::ToolTip && type != Qt::Desktop &&
           !qobject_cast<const QMainWindow*>(window);
}

// Fits each form as it shows (the show event comes before the window is mapped), and again
// after a caption of a placed control changed while it shows (the control asks its container,
// which has no layout, to lay it out).
class FitOnShow : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (!watched->isWidgetType()) return false;
        auto* widget = static_cast<QWidget*>(watched);
        if (event->type() == QEvent::Show && widget->isWindow() && IsForm(widget)) {
            FitControlTexts(widget);
            // Sizes that settle once the window's first events ran are met as well.
            FitLater(widget);
        } else if (event->type() == QEvent::LayoutRequest && !widget->layout() &&
                   !widget->isWindow()) {
            QWidget* form = widget->window();
            if (form->isVisible() && IsForm(form)) FitLater(form);
        }
        return false;
    }

    void FitLater(QWidget* form) {
        if (m_pending.contains(form)) return;
        m_pending << form;
        QTimer::singleShot(0, this, [this] {
            const QList<QPointer<QWidget>> forms = std::exchange(m_pending, {});
            for (const QPointer<QWidget>& pending : forms)
                if (pending && pending->isVisible()) FitControlTexts(pending);
        });
    }

private:
    QList<QPointer<QWidget>> m_pending;
};

} // namespace

QFont DialogFont() {
    InstallFontSubstitutions();
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPointSizeF(8.25);
    return font;
}

void UseDialogFont() {
    static std::once_flag once;
    std::call_once(once, [] {
        QApplication::setFont(DialogFont());
        qApp->installEventFilter(new FitOnShow(qApp));
    });
}

void FitControlTexts(QWidget* form) {
    FitContainer(form, true);
}

} // namespace platform
