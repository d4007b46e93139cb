#include "app/options/PreferencesSheetParts.h"

#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace TarnIndex::PreferencesSheetParts {

QLabel* Heading(QWidget* Sheet, const char* Caption, int Top) {
    auto* label = new QLabel(QString::fromLatin1(Caption), Sheet);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    label->setGeometry(8, Top, 400, 18);
    return label;
}

QLineEdit* LabelledBox(QWidget* Sheet, const char* Name, const char* Caption, int Top, int Width) {
    auto* label = new QLabel(QString::fromLatin1(Caption), Sheet);
    label->setGeometry(16, Top + 3, 110, 18);
    auto* box = new QLineEdit(Sheet);
    box->setObjectName(QString::fromLatin1(Name));
    box->setGeometry(130, Top, Width, 22);
    label->setBuddy(box);
    return box;
}

QPushButton* Button(QWidget* Sheet, const char* Name, const char* Caption, const QRect& Place) {
    auto* button = new QPushButton(QString::fromLatin1(Caption), Sheet);
    button->setObjectName(QString::fromLatin1(Name));
    button->setGeometry(Place);
    return button;
}

} // namespace TarnIndex::PreferencesSheetParts
