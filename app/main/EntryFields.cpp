// Records dragged out of the grid reach a word processor as its own index-entry fields.
#include "app/main/EntryFields.h"

#include "app/config/PreferenceStore.h"
#include "platform/richtext/RtfWriter.h"

namespace TarnIndex {

namespace {

// The switch of a locator field: a cross-reference first, since its target may hold a "-" that
// is no page range.
QString LocatorSwitch(const QString& Page) {
    const QString lower = Page.toLower();
    if (lower.startsWith(QStringLiteral("see also ")))
        return QStringLiteral("{\\txe {\\Idx See also }{") +
               platform::RtfWriter::EscapeText(QStringView(Page).mid(9)) + QStringLiteral("}}");
    if (lower.startsWith(QStringLiteral("see ")))
        return QStringLiteral("{\\txe {\\Idx See }{") +
               platform::RtfWriter::EscapeText(QStringView(Page).mid(4)) + QStringLiteral("}}");
    if (Page.contains(u'-')) return QStringLiteral("{\\rxe {Tarn0001}}");
    QString switches;
    if (Page.contains(QStringLiteral("/b1"))) switches += QStringLiteral("\\bxe ");
    if (Page.contains(QStringLiteral("/i1"))) switches += QStringLiteral("\\ixe ");
    return switches;
}

} // namespace

QString CreateIndexEntry(const QStringList& Levels, const QStringList& SortTexts,
                         const QString& Page) {
    // Without a main heading there is no entry: a switch and a closing brace alone would
    // unbalance the document's groups.
    if (Levels.isEmpty() || Levels.first().isEmpty()) return {};
    const bool embedSortInfo = ProgramPreferences().EmbedSortInfo;
    QString field;
    for (qsizetype i = 0; i < Levels.size() && !Levels[i].isEmpty(); ++i) {
        field += i == 0 ? QStringLiteral("{\\xe ") : QStringLiteral("\\:");
        field += Levels[i];
        if (embedSortInfo)
            field += u';' + platform::RtfWriter::EscapeText(i < SortTexts.size() ? SortTexts[i]
                                                                                 : QString());
    }
    return field + LocatorSwitch(Page) + u'}';
}

} // namespace TarnIndex
