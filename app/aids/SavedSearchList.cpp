#include "app/aids/SavedSearchList.h"

#include "platform/runtime/Strings.h"

#include <QStringList>

namespace TarnIndex {

namespace {

const QString FieldSeparator = QStringLiteral("<::>");
const QString Introducer = QStringLiteral("<:");

struct Escape {
    QChar code;
    QString text;
};
const Escape Escapes[] = {
    {u'0', QStringLiteral("<:")}, {u'r', QStringLiteral("\r")}, {u'n', QStringLiteral("\n")}};

bool ReadBool(const QString& text, bool& value) {
    if (platform::TextEquals(text, u"True"))
        value = true;
    else if (platform::TextEquals(text, u"False"))
        value = false;
    else
        return false;
    return true;
}

} // namespace

QString EscapeSavedSearchField(const QString& text) {
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == u'<' && i + 1 < text.size() && text.at(i + 1) == u':') {
            out += QStringLiteral("<:0:>");
            ++i;
        } else if (c == u'\r') {
            out += QStringLiteral("<:r:>");
        } else if (c == u'\n') {
            out += QStringLiteral("<:n:>");
        } else {
            out += c;
        }
    }
    return out;
}

QString UnescapeSavedSearchField(const QString& text) {
    if (!text.contains(Introducer)) return text;
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size();) {
        bool replaced = false;
        if (text.at(i) == u'<' && text.mid(i + 3, 2) == QStringLiteral(":>") &&
            i + 1 < text.size() && text.at(i + 1) == u':') {
            for (const Escape& e : Escapes) {
                if (text.at(i + 2) == e.code) {
                    out += e.text;
                    i += 5;
                    replaced = true;
                    break;
                }
            }
        }
        if (!replaced) out += text.at(i++);
    }
    return out;
}

QString SavedSearchListString(const SavedSearchSlots20& table) {
    QStringList lines;
    for (const SavedSearchSlot& slot : table) {
        lines << QStringList{QString::number(slot.Index), EscapeSavedSearchField(slot.Name),
                             QString::number(slot.SearchType),
                             slot.Execute ? QStringLiteral("True") : QStringLiteral("False"),
                             EscapeSavedSearchField(slot.Data)}
                     .join(FieldSeparator);
    }
    return lines.join(QStringLiteral("\r\n"));
}

int ImportSavedSearchList(const QString& list, SavedSearchSlots20& table) {
    if (list.isEmpty()) return 0;
    int skipped = 0;
    for (QString line : list.split(u'\n')) {
        if (line.endsWith(u'\r')) line.chop(1);
        const QStringList pieces = line.split(FieldSeparator);
        bool slotOk = false;
        bool typeOk = false;
        bool execute = false;
        const int index = pieces.size() >= 5 ? pieces.at(0).toInt(&slotOk) : 0;
        const int type = pieces.size() >= 5 ? pieces.at(2).toInt(&typeOk) : 0;
        if (!slotOk || !typeOk || index < 1 || index > SavedSearchSlots ||
            !ReadBool(pieces.at(3), execute)) {
            ++skipped;
            continue;
        }
        SavedSearchSlot& slot = table[size_t(index - 1)];
        slot.Index = qint16(index);
        slot.Name = UnescapeSavedSearchField(pieces.at(1)).left(SavedSearchNameLength);
        slot.SearchType = type;
        slot.Execute = execute;
        slot.Data = UnescapeSavedSearchField(pieces.at(4));
    }
    return skipped;
}

} // namespace TarnIndex
