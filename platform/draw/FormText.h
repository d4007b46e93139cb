#pragma once

#include <QFont>

class QWidget;

namespace platform {

// The type of every form: the 8-point sans serif the forms' twip places were made for (8.25
// points, as the designs store it), as its installed metric match, Liberation Sans.
QFont DialogFont();

// Makes DialogFont the application's font and fits the captions of every window as it shows
// (FitControlTexts). Safe to call more than once.
void UseDialogFont();

// Grows each placed control of `form` whose caption (label, check box, option button, push
// button, frame title) does not fit its room at the font in use. The controls after a grown one
// on its row in the same container move right to keep their gaps, and each container, up to the
// form itself, grows as far as its contents now reach. Controls arranged by a layout are left to
// the layout.
void FitControlTexts(QWidget* form);

} // namespace platform
