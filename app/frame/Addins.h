#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <vector>

namespace TarnIndex {

// The add-ins: programs in the shared add-ins folder, each with a text descriptor beside it
// ("name=", "menu=", "shortcut=", "description=" lines), started from a tool of a menu. Only
// files the user can trust are taken: the folder and every file in it must belong to root or to
// the user running the program and be writable by no one else, and nothing may lead out of the
// folder through a symbolic link.
class Addins {
public:
    struct Entry {
        QString App; // the program's file name, without folder
        QString Caption;
        QString Menu;
        QString Shortcut;
        QString Description;
    };

    // The add-ins folder, ending with a separator: "Addins/" in the shared data folder.
    static QString AddinsFolder();
    // Whether a file or folder may be trusted: owned by root or the current user, not writable
    // by group or others, and (for a file) lying in `folder` itself once links are resolved.
    // `why` says what is wrong.
    static bool IsTrusted(const QString& path, const QString& folder, QString* why = nullptr);

    // Fills the list from the add-ins folder, or from `folder` when given. A folder that cannot
    // be trusted gives no add-ins; a program or descriptor that cannot be trusted or read gives
    // an entry without a caption, which gets no tool, and the others are still read.
    void ParseAddins(const QString& folder = {});

    qint16 Count() const { return qint16(m_entries.size()); }
    // The texts of entry Index (1-based); "" out of range.
    QString App(int Index) const;
    QString Caption(int Index) const;
    QString Menu(int Index) const;
    QString Shortcut(int Index) const;
    QString Description(int Index) const;
    // The caption without spaces and "&": the tool is "addin_" followed by it.
    QString Name(int Index) const;
    const QString& Folder() const { return m_folder; }

    // The user's own shortcuts of add-in tools, read with the preferences before the tools
    // exist.
    void ClearShortcuts() { m_shortcuts.clear(); }
    void AddShortcut(const QString& ToolName, const QString& Shortcut);
    qint16 ShortcutCount() const { return qint16(m_shortcuts.size()); }
    QString ShortcutGivenName(const QString& ToolName) const;

    // Starts the add-in program App of the add-ins folder, with no arguments and no shell, once
    // it has been checked again. False, with `why` set, when it is not trusted or cannot start.
    bool Start(const QString& App, QString* why = nullptr) const;

private:
    const Entry* entry(int Index) const;

    QString m_folder;
    std::vector<Entry> m_entries;
    std::vector<std::pair<QString, QString>> m_shortcuts;
};

// The application's one add-ins object.
Addins& TheAddins();

} // namespace TarnIndex
