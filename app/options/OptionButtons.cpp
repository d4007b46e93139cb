#include "app/options/OptionButtons.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTimer>
#include <memory>

namespace TarnIndex {

CaseButtons MakeCaseButtons(QWidget* Parent, const std::array<const char*, 5>& Captions) {
    CaseButtons buttons{};
    auto* group = new QButtonGroup(Parent);
    for (size_t i = 0; i < buttons.size(); ++i) {
        buttons[i] = new QRadioButton(QString::fromLatin1(Captions[i]), Parent);
        group->addButton(buttons[i], int(i));
    }
    return buttons;
}

void SetCaseButton(const CaseButtons& Buttons, int Value) {
    if (Value >= 0 && Value < int(Buttons.size())) {
        Buttons[size_t(Value)]->setChecked(true);
        return;
    }
    QButtonGroup* group = Buttons[0]->group();
    group->setExclusive(false);
    for (QRadioButton* button : Buttons)
        button->setChecked(false);
    group->setExclusive(true);
}

int CheckedCaseButton(const CaseButtons& Buttons) {
    for (size_t i = 0; i < Buttons.size(); ++i)
        if (Buttons[i]->isChecked()) return int(i);
    return -1;
}

void SelectListPosition(QComboBox* List, int Value) {
    List->setCurrentIndex(Value >= 0 && Value < List->count() ? Value : -1);
}

QLineEdit* NamedTextBox(const char* Name, QWidget* Parent) {
    auto* box = new QLineEdit(Parent);
    box->setObjectName(QLatin1String(Name));
    return box;
}

QCheckBox* NamedCheckBox(const char* Caption, const char* Name, QWidget* Parent) {
    auto* box = new QCheckBox(QString::fromLatin1(Caption), Parent);
    box->setObjectName(QLatin1String(Name));
    return box;
}

void OnListClick(QComboBox* List, const std::function<void(int)>& Handler) {
    // The flag that tells the pick after a change from a pick alone lasts until the event loop
    // runs again after the change's handler: a dialog the handler shows runs the loop before the
    // list reports the pick.
    auto changed = std::make_shared<bool>(false);
    QObject::connect(List, &QComboBox::currentIndexChanged, List, [List, changed, Handler](int p) {
        const bool first = !*changed;
        *changed = true;
        Handler(p);
        if (first) QTimer::singleShot(0, List, [changed] { *changed = false; });
    });
    QObject::connect(List, &QComboBox::activated, List, [changed, Handler](int p) {
        if (!*changed) Handler(p);
    });
}

} // namespace TarnIndex
