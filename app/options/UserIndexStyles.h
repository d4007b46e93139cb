#pragma once

#include <QString>
#include <QStringList>

namespace Galley {
class iIndexInfo;
}

namespace TarnIndex::UserIndexStyles {

// The indexer's named index styles, kept in the program preferences: section "UserFormatInfo"
// holds the slot count ("Count"), and slot n is the section "UserFormat" + n with the style's
// name and its index-style settings (subheading levels, alphabet sections, placement variant,
// double spacing and the prefix and suffix rules of levels Main to Sub6). Slots are never
// removed: a deleted style's slot is named "<deleted>" and taken by the next new name. Stored
// names are searched without regard to case, the first slot found winning.

// The name that marks a free slot.
inline const QString kDeletedName = QStringLiteral("<deleted>");

// The listed names in slot order: every slot that is neither free nor unnamed.
QStringList Names();

// Writes Style's index-style settings under Name. A slot already named Name (in any case) sets
// Exists; it is overwritten only when Overwrite is True, and otherwise nothing is written
// (answers False). A new name takes the first free slot, or a new one. Raises the store's error
// when the preferences cannot be written.
bool Save(const QString& Name, const Galley::iIndexInfo& Style, bool Overwrite, bool& Exists);

// Reads the style Name into Style: its UserDefinedName becomes Name as given, and each setting
// takes its stored value, or the key's default when the key is missing or does not read as its
// type. IndexStyle is left alone. False, with nothing changed, when no slot has that name.
bool Load(const QString& Name, Galley::iIndexInfo& Style);

// Frees the slot of Name. False when no slot has that name.
bool MarkDeleted(const QString& Name);

} // namespace TarnIndex::UserIndexStyles
