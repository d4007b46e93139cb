#include "app/data/WriteGroup.h"

#include "platform/db/DBEngine.h"
#include "platform/db/Transaction.h"
#include "platform/runtime/Error.h"
#include "platform/system/Prompts.h"

#include <memory>

namespace TarnIndex {

namespace {

struct Group {
    std::unique_ptr<platform::db::Transaction> transaction;
    int level = 0;
};

Group& WriteGroupOpen() {
    static Group group;
    return group;
}

} // namespace

void JoinWriteGroup() {
    Group& group = WriteGroupOpen();
    if (group.transaction || platform::db::DBEngine::TransactionLevel() > 0) return;
    group.transaction = std::make_unique<platform::db::Transaction>();
    group.level = platform::db::DBEngine::TransactionLevel();
}

bool EndWriteGroup() {
    Group& group = WriteGroupOpen();
    if (!group.transaction) return true;
    const int level = platform::db::DBEngine::TransactionLevel();
    if (level > group.level) return false;
    auto transaction = std::move(group.transaction);
    // Below the group's level a rollback of the whole workspace has ended it already.
    if (level < group.level) return true;
    try {
        transaction->Commit();
    } catch (const platform::Error& e) {
        ReportUnsavedChange(e);
    }
    return true;
}

void ReportUnsavedChange(const platform::Error& error) {
    platform::MsgBox(QStringLiteral("The last change could not be saved, so the index was left "
                                    "as it was before it.\r\n\r\nThe following error occured: "
                                    "%1")
                         .arg(error.Description()),
                     platform::vbExclamation, QStringLiteral("Error"));
}

} // namespace TarnIndex
