#pragma once

#include <QString>
#include <QtGlobal>
#include <functional>

namespace platform {
class JetDatabase;
}

namespace TarnIndex {

struct V6Settings;

// The aid tables of a version-7 index or template as the version-6 conversion fills them. Each
// member makes a new aid object of its class, opens it on the target file by its path and gives
// back that object's add operation; an empty function when the table could not be opened (or
// when the program has no such aid). The object lives as long as the function it gave.
struct V6AidTargets {
    template <typename... Args>
    using Opener = std::function<std::function<void(Args...)>(const QString& TargetPath)>;

    Opener<const QString& /*Text*/, qint32 /*Frequency*/, double /*LastUse*/> AutoComplete;
    Opener<const QString& /*Text*/, const QString& /*Translation*/, bool /*InEntryFields*/,
           bool /*InPageField*/, bool /*AllowRTF*/>
        Translations;
    Opener<const QString& /*Acronym*/, const QString& /*Expansion*/, bool /*SkipCheck*/> Acronyms;
    Opener<const QString& /*Heading*/, qint16 /*Action*/, const QString& /*PromoteChar*/> AutoEntry;
};

// Copies the rows of the version-6 tables "AutoComplete_60", "Translations_60",
// "Acronyms_60" and "AutoEntry_60", in that order and in their own row order, into the target's
// aid tables, and adds the configuration's translation pairs as page-field translations. Each
// table is written in one transaction. A table that cannot be opened on either side is skipped;
// a row whose fields do not convert is skipped; a table whose walk fails ends there. Never
// raises; the version-6 file is only read.
void MigrateV6AidTables(const platform::JetDatabase& V6Database, const QString& TargetPath,
                        const V6Settings& Settings, const V6AidTargets& Targets);

} // namespace TarnIndex
