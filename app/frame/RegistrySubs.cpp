#include "app/frame/RegistrySubs.h"

#include <QtGlobal>

namespace TarnIndex::RegistrySubs {

QString ExpandEnvironmentText(const QString& Text) {
    QString result;
    qsizetype at = 0;
    while (at < Text.size()) {
        const qsizetype open = Text.indexOf(u'%', at);
        const qsizetype close = open < 0 ? -1 : Text.indexOf(u'%', open + 1);
        if (close < 0) {
            result += QStringView(Text).mid(at);
            break;
        }
        result += QStringView(Text).mid(at, open - at);
        const QString name = Text.mid(open + 1, close - open - 1);
        if (!name.isEmpty() && qEnvironmentVariableIsSet(name.toLocal8Bit().constData()))
            result += qEnvironmentVariable(name.toLocal8Bit().constData());
        else
            result += QStringView(Text).mid(open, close - open + 1);
        at = close + 1;
    }
    return result;
}

} // namespace TarnIndex::RegistrySubs
