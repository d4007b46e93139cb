#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <array>

namespace TarnTextbox {

// Ten colours as record fields: decimal 32-bit integers joined by tabs (a system colour is
// negative, as the records of the Windows version hold it).
QString ColorsText(const std::array<quint32, 10>& colors);
// A field as a colour; false when it is empty or not a 32-bit integer.
bool ReadColor(const QString& field, quint32& color);

} // namespace TarnTextbox
