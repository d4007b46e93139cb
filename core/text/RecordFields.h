#pragma once

#include <QString>
#include <QStringList>
#include <limits>

namespace TarnTextbox {

// The one-line text records of the styled-text classes: fields joined by a tag. Reading splits
// at the tag and pads or cuts to the record's field count; a field that does not convert leaves
// its member unchanged, so reading never fails.
QStringList RecordFields(const QString& record, const QString& tag, int count);

// The ten fields of a tab-joined list inside a record field, padded or cut to ten.
QStringList TenFields(const QString& field);

QString BoolText(bool value);
// "True" or "False" in any case, or a number (non-zero is true). True when it converted.
bool ReadBool(const QString& field, bool& member);
// A number rounded halves to even; outside min to max it does not convert. True when it did.
bool ReadInt(const QString& field, int& member, int min = std::numeric_limits<int>::min(),
             int max = std::numeric_limits<int>::max());
// True when it converted.
bool ReadFloat(const QString& field, float& member);

} // namespace TarnTextbox
