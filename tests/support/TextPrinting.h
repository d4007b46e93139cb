#pragma once

#include <QString>
#include <ostream>

// Failures show texts as quoted text, not as bytes.
inline void PrintTo(const QString& text, std::ostream* os) {
    *os << '"' << text.toStdString() << '"';
}
