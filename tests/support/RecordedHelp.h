#pragma once

#include "platform/system/Help.h"

#include <QString>
#include <QStringList>

namespace tests {

// Records the help requests instead of showing help: "pdf:" and the topic, "html:" and the
// context number.
class RecordedHelp : public platform::HelpHandler {
public:
    void ShowPDFHelp(const QString& Topic) override { requests << QStringLiteral("pdf:") + Topic; }
    void ShowHtmlHelp(qint32 ContextId) override {
        requests << QStringLiteral("html:%1").arg(ContextId);
    }
    QStringList requests;
};

} // namespace tests
