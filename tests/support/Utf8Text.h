#pragma once

#include <QString>

// A text written in the source as UTF-8, for tables of cases that hold texts beyond ASCII.
inline QString Q(const char* text) {
    return QString::fromUtf8(text);
}
