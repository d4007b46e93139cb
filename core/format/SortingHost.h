#pragma once

#include <QString>

namespace Galley {

// What a sorter asks of its host. The default bodies give the answers of a host that does not
// handle the event.
class SortingHost {
public:
    virtual ~SortingHost() = default;

    // Raised before a heading level's piece of a key is built; the sorter goes on with whatever
    // text Field holds on return.
    virtual void ApplyTranslations(QString& Field) { Q_UNUSED(Field); }
};

} // namespace Galley
