#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>
#include <QtGlobal>
#include <memory>

namespace platform::db {
class Database;
class Recordset;
} // namespace platform::db

namespace TarnIndex {

// An INI-like configuration text held as lines: the lookups, insertions and replacements of
// keys by section, and the file form, shared by the version-7 and version-6 containers.
//
// A section header is a line "[" name "]"; a line that begins with "[" ends the section before
// it. An entry is key "=" value, split at the first "="; nothing is trimmed; a value that holds
// a line break is stored escaped (EscapeConfigText) and read back whole. Section names and
// keys match without regard to case; the first matching header and, within it, the first
// matching key win.
class ConfigText {
public:
    virtual ~ConfigText();

    bool IsOpen() const { return m_open; }
    bool IsChanged() const { return m_changed; }
    bool IsFromDatabase() const { return m_fromDatabase; }
    const QString& FileName() const { return m_fileName; }
    const QStringList& Lines() const { return m_lines; }
    // Every line followed by CR LF: the form written back to a field or a file.
    QString Text() const;

    // Moves the current line to the section's header; past the end when it is missing.
    void FindSection(const QString& section, bool& found);
    // Searches the current section from the line after the current one. The value is a yes/no
    // value for exactly "True" or "False", text otherwise.
    void FindEntry(const QString& key, QVariant& value, bool& found);
    // Replaces the lines by those of the text, split at CR LF only; a final CR LF adds no line.
    void LoadDefData(const QString& text);
    // Removes the key's line (the text is not marked changed). Status 1 when not open.
    void DeleteEntry(const QString& section, const QString& key, qint16& status);

    // Creates an empty file, truncating an existing one.
    bool Create(const QString& path);
    // Writes the lines to a file while open; false when writing failed.
    bool SaveAsFile(const QString& path);

protected:
    ConfigText();

    bool findEntryText(const QString& key, QString& value, bool& found);
    // A stored value: a yes/no value for exactly "True" or "False", text otherwise.
    static QVariant entryValue(const QString& text);
    // Finds the key in the section; `sectionFound` tells whether the section exists.
    bool findValue(const QString& section, const QString& key, QString& value, bool& sectionFound);
    // Writes the line key "=" text into the section (marking the text changed even when it is
    // not open); false when not open.
    bool putText(const QString& section, const QString& key, const QString& text);
    // Opens the text of a file; false (and the reason) when it cannot be read, leaving the
    // container closed and empty.
    bool openFile(const QString& path, QString& failure);
    // Writes the lines to a file through a temporary file renamed over it, so a failure never
    // leaves the file deleted or half-written. Raises the failure.
    void writeFile(const QString& path) const;
    // Closed, unchanged, one empty line.
    void reset();

    QStringList m_lines;
    int m_current = 0; // index of the current line; m_lines.size() when past the end
    bool m_open = false;
    bool m_changed = false;
    bool m_fromDatabase = false;
    QString m_fileName;
    QString m_table;
    QString m_field;
};

// Creates a configuration table with its one long-text field in a database and opens it: 0, or
// 9 when it cannot be created (it exists), 10 when it cannot be opened.
int CreateConfigTable(platform::db::Database& database, const QString& table, const QString& field,
                      std::shared_ptr<platform::db::Recordset>& opened);

} // namespace TarnIndex
