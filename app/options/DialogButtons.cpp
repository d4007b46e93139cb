#include "app/options/DialogButtons.h"

#include "app/controls/HelpButton.h"
#include "app/frame/HelpDisplay.h"

#include <QPushButton>

namespace TarnIndex {

OptionDialogButtons MakeOptionDialogButtons(QWidget* Form) {
    const auto make = [Form](const char* caption) {
        auto* button = new QPushButton(QString::fromLatin1(caption), Form);
        button->setObjectName(QStringLiteral("cmd") + QLatin1String(caption));
        return button;
    };
    OptionDialogButtons buttons{make("OK"), make("Cancel"), make("Revert")};
    buttons.OK->setDefault(true);
    return buttons;
}

void PlaceOptionDialogButtons(const OptionDialogButtons& Buttons, int Right, int Top) {
    int left = Right;
    for (QPushButton* button : {Buttons.Revert, Buttons.Cancel, Buttons.OK}) {
        button->setGeometry(left - 75, Top, 75, 23);
        left -= 81;
    }
}

HelpButton* MakeHelpButton(QWidget* Form) {
    auto* button = new HelpButton(Form);
    button->setObjectName(QStringLiteral("HelpButton1"));
    button->SetHost(&Help::ButtonHost());
    return button;
}

} // namespace TarnIndex
