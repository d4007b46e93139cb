#include "app/options/FontLists.h"

#include "app/frame/Folders.h"

#include <QComboBox>

namespace TarnIndex {

QStringList SortedScreenFonts() {
    if (Application::ScreenFontList.isEmpty()) Application::LoadScreenFonts();
    QStringList fonts = Application::ScreenFontList;
    fonts.sort(Qt::CaseInsensitive);
    return fonts;
}

void SelectFontKeepingName(QComboBox& List, const QString& Name) {
    int index = List.findText(Name, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (index < 0 && !Name.isEmpty()) {
        index = 0;
        while (index < List.count() &&
               QString::compare(List.itemText(index), Name, Qt::CaseInsensitive) < 0)
            ++index;
        List.insertItem(index, Name);
    }
    List.setCurrentIndex(index);
}

} // namespace TarnIndex
