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

} // namespace TarnIndex
