#pragma once

#include <QString>
#include <QStringList>

namespace TarnIndex {

class IndexWindowHost;
class TNP7DB;

// Writes an index template at Path from the open index: its configuration as the program's
// settings hold it now, and its four aid lists (acronyms, auto-completion, automatic entries,
// translations), each through a fresh object of its class. The template is built under a name of
// its own in Path's folder and renamed over Path only when whole, so a failure keeps the old
// file. Gives the warnings of the lists that could not be written, in the order they are shown;
// raises platform::Error (naming Path) when the template itself could not be made.
QStringList WriteIndexTemplate(IndexWindowHost& Host, const QString& Path);

// The Options menu's "Save as Template": asks for the template's path in the template folder,
// proposing the open index's name, writes the template and reports what failed.
void ExportIndexOptions(IndexWindowHost& Host, TNP7DB& Database);

} // namespace TarnIndex
