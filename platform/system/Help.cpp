#include "platform/system/Help.h"

namespace platform {

namespace {

std::shared_ptr<HelpHandler>& helpHandlerSlot() {
    static std::shared_ptr<HelpHandler> handler;
    return handler;
}

} // namespace

void ShowPDFHelp(const QString& Topic) {
    if (const auto handler = helpHandlerSlot()) handler->ShowPDFHelp(Topic);
}

void ShowHtmlHelp(qint32 ContextId) {
    if (const auto handler = helpHandlerSlot()) handler->ShowHtmlHelp(ContextId);
}

std::shared_ptr<HelpHandler> SetHelpHandler(std::shared_ptr<HelpHandler> handler) {
    std::swap(helpHandlerSlot(), handler);
    return handler;
}

} // namespace platform
