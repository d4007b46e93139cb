#include "tests/support/ScriptedPrompts.h"

#include <gtest/gtest.h>

namespace tests {

class ScriptedPrompts::Handler : public platform::PromptHandler {
public:
    int MessageBox(const platform::MessageRequest& r) override {
        messages.push_back(r);
        if (messageAnswers.empty()) {
            ADD_FAILURE() << "Unexpected message box \"" << r.title.toStdString()
                          << "\": " << r.prompt.toStdString();
            return platform::DefaultButton(r.buttons);
        }
        const int answer = messageAnswers.front();
        messageAnswers.pop_front();
        return answer;
    }

    std::optional<QString> InputBox(const platform::InputRequest& r) override {
        inputs.push_back(r);
        if (inputAnswers.empty()) {
            ADD_FAILURE() << "Unexpected input box \"" << r.title.toStdString()
                          << "\": " << r.prompt.toStdString();
            return std::nullopt;
        }
        auto answer = inputAnswers.front();
        inputAnswers.pop_front();
        return answer;
    }

    void Beep() override { ++beeps; }

    std::optional<QString> OpenFile(const platform::FileRequest& r) override {
        return Answer(r, files, fileAnswers, "file dialog");
    }

    std::optional<QString> SaveFile(const platform::FileRequest& r) override {
        return Answer(r, saves, saveAnswers, "save dialog");
    }

    std::optional<quint32> ChooseColor(const platform::ColorRequest& r) override {
        colors.push_back(r);
        if (colorAnswers.empty()) {
            ADD_FAILURE() << "Unexpected colour dialog";
            return std::nullopt;
        }
        auto answer = colorAnswers.front();
        colorAnswers.pop_front();
        return answer;
    }

    std::optional<platform::PrinterChoice>
    ChoosePrinter(const platform::PrinterRequest& r) override {
        printers.push_back(r);
        if (printerAnswers.empty()) {
            ADD_FAILURE() << "Unexpected printer setup dialog";
            return std::nullopt;
        }
        auto answer = printerAnswers.front();
        printerAnswers.pop_front();
        return answer;
    }

    static std::optional<QString> Answer(const platform::FileRequest& r,
                                         std::vector<platform::FileRequest>& requests,
                                         std::deque<std::optional<QString>>& answers,
                                         const char* kind) {
        requests.push_back(r);
        if (answers.empty()) {
            ADD_FAILURE() << "Unexpected " << kind << " \"" << r.title.toStdString() << "\"";
            return std::nullopt;
        }
        auto answer = answers.front();
        answers.pop_front();
        return answer;
    }

    std::deque<int> messageAnswers;
    std::deque<std::optional<QString>> inputAnswers;
    std::deque<std::optional<QString>> fileAnswers;
    std::deque<std::optional<QString>> saveAnswers;
    std::deque<std::optional<quint32>> colorAnswers;
    std::vector<platform::ColorRequest> colors;
    std::deque<std::optional<platform::PrinterChoice>> printerAnswers;
    std::vector<platform::PrinterRequest> printers;
    std::vector<platform::MessageRequest> messages;
    std::vector<platform::InputRequest> inputs;
    std::vector<platform::FileRequest> files;
    std::vector<platform::FileRequest> saves;
    int beeps = 0;
};

ScriptedPrompts::ScriptedPrompts() : m_handler(std::make_shared<Handler>()) {
    m_previous = platform::SetPromptHandler(m_handler);
}

ScriptedPrompts::~ScriptedPrompts() {
    EXPECT_TRUE(m_handler->messageAnswers.empty()) << "Prepared message answers were not used";
    EXPECT_TRUE(m_handler->inputAnswers.empty()) << "Prepared input answers were not used";
    EXPECT_TRUE(m_handler->fileAnswers.empty()) << "Prepared file dialog answers were not used";
    EXPECT_TRUE(m_handler->saveAnswers.empty()) << "Prepared save dialog answers were not used";
    EXPECT_TRUE(m_handler->colorAnswers.empty()) << "Prepared colour answers were not used";
    EXPECT_TRUE(m_handler->printerAnswers.empty()) << "Prepared printer answers were not used";
    platform::SetPromptHandler(m_previous);
}

void ScriptedPrompts::ExpectMessage(int answer) {
    m_handler->messageAnswers.push_back(answer);
}
void ScriptedPrompts::ExpectInput(std::optional<QString> text) {
    m_handler->inputAnswers.push_back(std::move(text));
}
void ScriptedPrompts::ExpectOpenFile(std::optional<QString> path) {
    m_handler->fileAnswers.push_back(std::move(path));
}
void ScriptedPrompts::ExpectSaveFile(std::optional<QString> path) {
    m_handler->saveAnswers.push_back(std::move(path));
}
void ScriptedPrompts::ExpectColor(std::optional<quint32> color) {
    m_handler->colorAnswers.push_back(color);
}
void ScriptedPrompts::ExpectPrinter(std::optional<platform::PrinterChoice> printer) {
    m_handler->printerAnswers.push_back(std::move(printer));
}
const std::vector<platform::PrinterRequest>& ScriptedPrompts::PrinterRequests() const {
    return m_handler->printers;
}
const std::vector<platform::ColorRequest>& ScriptedPrompts::ColorRequests() const {
    return m_handler->colors;
}
const std::vector<platform::MessageRequest>& ScriptedPrompts::Messages() const {
    return m_handler->messages;
}
const std::vector<platform::InputRequest>& ScriptedPrompts::Inputs() const {
    return m_handler->inputs;
}
const std::vector<platform::FileRequest>& ScriptedPrompts::FileRequests() const {
    return m_handler->files;
}
const std::vector<platform::FileRequest>& ScriptedPrompts::SaveRequests() const {
    return m_handler->saves;
}
int ScriptedPrompts::Beeps() const {
    return m_handler->beeps;
}

void ScriptedPrompts::InstallStrictDefault() {
    platform::SetPromptHandler(std::make_shared<Handler>());
}

} // namespace tests
