#include "app/options/FontLists.h"

#include "app/config/Folders.h"

#include <QComboBox>

namespace TarnIndex {

QStringList SortedScreenFonts() {
    if (Application::ScreenFontList.isEmpty()) Application::LoadScreenFonts();
    QStringList fonts = Application::ScreenFontList;
    fonts.sort(Qt::CaseInsensitive);
    return fonts;
}

void SelectKeepingText(QComboBox& List, const QString& Text, const ItemPrecedes& Precedes,
                       int EmptyIndex) {
    int index = List.findText(Text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (index < 0 && Text.isEmpty()) {
        index = EmptyIndex < List.count() ? EmptyIndex : -1;
    } else if (index < 0) {
        index = 0;
        while (index < List.count() && Precedes(List.itemText(index), Text))
            ++index;
        List.insertItem(index, Text);
    }
    List.setCurrentIndex(index);
}

void SelectFontKeepingName(QComboBox& List, const QString& Name, int EmptyIndex) {
    SelectKeepingText(
        List, Name,
        [](const QString& item, const QString& name) {
            return QString::compare(item, name, Qt::CaseInsensitive) < 0;
        },
        EmptyIndex);
}

} // namespace TarnIndex
