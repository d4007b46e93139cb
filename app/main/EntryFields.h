#pragma once

#include <QString>
#include <QStringList>

namespace TarnIndex {

// One record as an RTF index-entry field ({\xe ...}) for a word processor: the heading levels
// (already RTF, main heading first; the list ends at the first empty level) joined by "\:", each
// followed by ";" and its sort text when the preference "Embed Sort Info" is on, then the switch
// of the locator field: a cross-reference as "\txe" text, a page range as "\rxe" on the
// bookmark "Tarn0001", else "\bxe" and "\ixe" for bold and italic locators. The sort texts and a
// cross-reference's target are plain text and are escaped for RTF.
QString CreateIndexEntry(const QStringList& Levels, const QStringList& SortTexts,
                         const QString& Page);

} // namespace TarnIndex
