#pragma once

#include <QString>

namespace platform {

// Column types of a Jet table, numbered as the file stores them.
enum class JetType : int {
    Boolean = 1,
    Byte = 2,
    Integer = 3,  // 16-bit
    Long = 4,     // 32-bit
    Currency = 5, // scaled 64-bit, four decimals
    Single = 6,
    Double = 7,
    DateTime = 8,
    Binary = 9,
    Text = 10,
    LongBinary = 11, // OLE object
    Memo = 12,
    Guid = 15, // replication id
    Decimal = 16,
    Complex = 18, // attachment or multi-value reference: a 32-bit id
};

struct JetColumn {
    QString Name;
    JetType Type = JetType::Text;
    int Size = 0; // the declared size: characters for text, bytes otherwise
};

} // namespace platform
