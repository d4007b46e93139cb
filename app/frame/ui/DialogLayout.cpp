#include "app/frame/ui/DialogLayout.h"

#include "app/controls/HelpButton.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCursor>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <algorithm>
#include <cmath>

namespace TarnIndex::Application {

namespace {

constexpr int kButtonWidth = 72;
constexpr int kButtonHeight = 21;
constexpr int kMargin = 12;
constexpr int kOkCancelGap = 6;
constexpr int kHelpGap = 12;
constexpr int kControlGap = 24;

QString captionOf(const QWidget* widget) {
    if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) return button->text();
    if (const auto* label = qobject_cast<const QLabel*>(widget)) return label->text();
    return {};
}

bool isButtonCaption(const QString& caption) {
    return caption == QLatin1String("OK") || caption == QLatin1String("Cancel") ||
           caption == QLatin1String("Help");
}

QList<QWidget*> controlsOf(QWidget* form) {
    return form->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
}

const QWidget* findMainWindow() {
    for (const QWidget* window : QApplication::topLevelWidgets())
        if (window->objectName() == QLatin1String("frmMain")) return window;
    return nullptr;
}

// The available area of the screen that holds most of the rectangle.
QRect screenArea(const QRect& rect) {
    const QScreen* best = QGuiApplication::primaryScreen();
    int bestArea = -1;
    for (const QScreen* screen : QGuiApplication::screens()) {
        const QRect shared = screen->availableGeometry().intersected(rect);
        const int area = shared.isEmpty() ? 0 : shared.width() * shared.height();
        if (area > bestArea) {
            bestArea = area;
            best = screen;
        }
    }
    return best ? best->availableGeometry() : QRect();
}

} // namespace

void ArrangeDialog(QWidget* Form, int Layout, int Placement, bool IncludeHidden) {
    if (!Form) return;
    QPushButton* ok = nullptr;
    QPushButton* cancel = nullptr;
    QPushButton* help = nullptr;
    QWidget* helpControl = nullptr;
    for (QWidget* control : controlsOf(Form)) {
        if (auto* button = qobject_cast<QPushButton*>(control)) {
            if (button->text() == QLatin1String("OK"))
                ok = button;
            else if (button->text() == QLatin1String("Cancel"))
                cancel = button;
            else if (button->text() == QLatin1String("Help"))
                help = button;
        }
        if (qobject_cast<HelpButton*>(control)) helpControl = control;
    }
    for (QPushButton* button : {ok, cancel, help})
        if (button) button->resize(kButtonWidth, kButtonHeight);

    if (Layout != dlKeepButtons) ArrangeDialogButtons(Form, help != nullptr, Layout, IncludeHidden);
    if (helpControl) PlaceHelpButton(Form, helpControl);

    const int w = Form->width();
    const int h = Form->height();
    const auto moveTo = [](QWidget* button, int left, int top) {
        if (button) button->move(left, top);
    };
    switch (Layout) {
    case dlColumnTopRight: {
        const int left = w - kButtonWidth - kMargin;
        const int cancelTop = kMargin + kButtonHeight + kOkCancelGap;
        moveTo(ok, left, kMargin);
        moveTo(cancel, left, cancelTop);
        moveTo(help, left, cancelTop + kButtonHeight + kHelpGap);
        break;
    }
    case dlColumnBottomRight: {
        const int left = w - kButtonWidth - kMargin;
        const int cancelTop = h - kButtonHeight - kMargin;
        moveTo(cancel, left, cancelTop);
        moveTo(ok, left, cancelTop - kButtonHeight - kOkCancelGap);
        moveTo(help, left, kMargin);
        break;
    }
    case dlRowBottomRight: {
        const int top = h - kButtonHeight - kMargin;
        const int cancelLeft = w - kButtonWidth - kMargin;
        const int okLeft = cancelLeft - kButtonWidth - kOkCancelGap;
        moveTo(ok, okLeft, top);
        moveTo(cancel, cancelLeft, top);
        moveTo(help, okLeft - kButtonWidth - kHelpGap, top);
        break;
    }
    default:
        break;
    }
    PositionForm(Form, Placement);
}

void ArrangeDialogButtons(QWidget* Form, bool HasHelpButton, int Layout, bool IncludeHidden) {
    int maxRight = 0;
    int maxBottom = 0;
    for (const QWidget* control : controlsOf(Form)) {
        if (isButtonCaption(captionOf(control)) || qobject_cast<const HelpButton*>(control))
            continue;
        if (!IncludeHidden && control->isHidden()) continue;
        maxRight = std::max(maxRight, control->x() + control->width());
        maxBottom = std::max(maxBottom, control->y() + control->height());
    }
    int width = 0;
    int height = 0;
    if (Layout == dlRowBottomRight) {
        width = std::max(maxRight + kMargin, HasHelpButton ? 282 : 198);
        height = maxBottom + kControlGap + kButtonHeight + kMargin;
    } else {
        width = std::max(maxRight + kControlGap + kButtonWidth + kMargin, 198);
        height = std::max(maxBottom + kMargin, HasHelpButton ? 129 : 96);
    }
    Form->resize(width, height);
}

void PlaceHelpButton(QWidget* Form, QWidget* HelpButtonControl) {
    HelpButtonControl->move(Form->width() - HelpButtonControl->width(), 0);
}

void PositionForm(QWidget* Form, int Placement, const QWidget* mainWindow) {
    if (!mainWindow) mainWindow = findMainWindow();
    const QRect frame = Form->frameGeometry();
    QPoint place = frame.topLeft();
    const QRect owner = mainWindow ? mainWindow->frameGeometry() : screenArea(frame);
    const auto overOwner = [&](int top) {
        const int centreX = owner.x() + int(std::lround(owner.width() / 2.0));
        return QPoint(std::max(0, centreX - int(std::lround(frame.width() / 2.0))),
                      std::max(0, top));
    };
    switch (Placement) {
    case fpCentreScreen: {
        const QRect screen = screenArea(owner);
        place = QPoint(screen.x() + (screen.width() - frame.width()) / 2,
                       screen.y() + (screen.height() - frame.height()) / 2);
        break;
    }
    case fpCentreMainWindow: {
        const int centreY = owner.y() + int(std::lround(owner.height() / 2.0));
        place = overOwner(centreY - int(std::lround(frame.height() / 2.0)));
        break;
    }
    case fpTopOverMainWindow:
        place = overOwner(0);
        break;
    case fpBelowPointer: {
        const QPoint pointer = QCursor::pos();
        place = QPoint(std::max(0, pointer.x() + 1), std::max(0, pointer.y() + 1));
        break;
    }
    default:
        return;
    }
    // A dialog never leaves the screen it is placed on, whatever the main window's place.
    const QRect screen = screenArea(QRect(place, frame.size()));
    if (!screen.isEmpty()) {
        place.setX(std::clamp(place.x(), screen.left(),
                              std::max(screen.left(), screen.right() + 1 - frame.width())));
        place.setY(std::clamp(place.y(), screen.top(),
                              std::max(screen.top(), screen.bottom() + 1 - frame.height())));
    }
    Form->move(place);
}

void RightAlignButtons(QWidget* Form, QWidget* FirstButton, QWidget* SecondButton) {
    const int left = Form->width() - FirstButton->width() - 6;
    FirstButton->move(left, FirstButton->y());
    SecondButton->move(left, SecondButton->y());
}

} // namespace TarnIndex::Application
