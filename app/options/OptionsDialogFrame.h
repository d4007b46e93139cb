#pragma once

#include <QString>
#include <QtGlobal>
#include <functional>

class QPushButton;
class QWidget;

namespace TarnTabCtrl {
class Tarn_TabStrip;
}

namespace TarnIndex {

class HelpButton;

// The main tab strip of an option dialog with pages: the Mac style, sized to its tabs, starting
// on the first tab, grey tabs with a blue selected one on the button face, captions (joined by
// TAB) in Arial 8.25 points.
TarnTabCtrl::Tarn_TabStrip* MakeOptionsStrip(QWidget* Parent, const char* Name,
                                             const QString& Captions, int Count, int Spacing,
                                             quint32 HoverColor);

// The buttons of an option dialog with pages: "OK" (the default button), "Cancel" and
// "Revert", and the help button, which follows the "PDF Help" preference.
struct OptionsButtons {
    QPushButton* OK = nullptr;
    QPushButton* Cancel = nullptr;
    QPushButton* Revert = nullptr;
    HelpButton* Help = nullptr;
};
OptionsButtons MakeOptionsButtons(QWidget* Form);
// OK, Cancel and Revert side by side, Revert's right edge at Right.
void PlaceOptionsButtons(const OptionsButtons& Buttons, int Right, int Top);

// Runs a button's handler: a failure is reported in the unexpected-error box and the dialog
// stays open.
void RunGuarded(const QWidget& Form, const char* Procedure, const std::function<void()>& Step);

// What an option dialog with pages does on its buttons and on its strip's page events; an empty
// handler is left unconnected.
struct OptionsHandlers {
    std::function<void()> OK;
    std::function<void()> Cancel;
    std::function<void()> Revert;
    std::function<void(qint16 TabNum)> LoadSettings;
    std::function<void(qint16 TabNum)> SaveSettings;
    std::function<void(qint16 TabNum)> TabClick;
};
// Connects the buttons (OK and Revert report a failure and keep the dialog open) and the strip's
// page events to Handlers; Enter stays on the strip while it has the focus, and the dialog sees
// F1 and Ctrl+Tab before its controls.
void ConnectOptionsDialog(QWidget& Form, const OptionsButtons& Buttons,
                          TarnTabCtrl::Tarn_TabStrip& Strip, const OptionsHandlers& Handlers);

} // namespace TarnIndex
