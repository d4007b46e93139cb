#pragma once

#include <QByteArray>
#include <QString>

namespace platform::db {

// A bookmark's bytes as text, two bytes to a character, and back, so bookmarks can travel as
// text and return to the record set unchanged.
QString BookmarkToText(const QByteArray& bookmark);
QByteArray TextToBookmark(const QString& text);

} // namespace platform::db
