#include "app/frame/ObjectModel.h"

#include "core/text/CodeSet.h"

namespace TarnIndex::ObjectModel {

bool FirstLetterPosition(const QString& Text) {
    qsizetype i = 0;
    while (i < Text.size()) {
        if (TarnTextbox::IsTarnCode(QStringView(Text).mid(i, 3), TarnTextbox::sfAll)) {
            i += 3;
            continue;
        }
        const QChar c = Text.at(i);
        if ((c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z')) return c >= u'A' && c <= u'Z';
        ++i;
    }
    return false;
}

} // namespace TarnIndex::ObjectModel
