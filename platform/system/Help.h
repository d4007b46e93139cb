#pragma once

#include <QString>
#include <QtGlobal>
#include <memory>

namespace platform {

// Shows the program's help: the PDF user's guide at a named topic, or the HTML help at a
// context number (-3 search, -2 index, -1 contents). The help viewers install a handler; without
// one a request shows nothing.
class HelpHandler {
public:
    virtual ~HelpHandler() = default;
    virtual void ShowPDFHelp(const QString& Topic) = 0;
    virtual void ShowHtmlHelp(qint32 ContextId) = 0;
};

void ShowPDFHelp(const QString& Topic);
void ShowHtmlHelp(qint32 ContextId);

// Installs a handler and returns the previous one; an empty pointer removes it.
std::shared_ptr<HelpHandler> SetHelpHandler(std::shared_ptr<HelpHandler> handler);

} // namespace platform
