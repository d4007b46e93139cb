#include "tests/client/FakeServer.h"

#include <chrono>

namespace tests {

using Quill10::ExchangeFile;

FakeServer::FakeServer(const QString& Folder, Behaviour How, Answer Reply)
    : m_folder(Folder), m_how(How), m_answer(std::move(Reply)), m_thread([this] { Run(); }),
      m_probeThread([this] { AnswerProbes(); }) {}

FakeServer::~FakeServer() {
    m_stop = true;
    m_thread.join();
    m_probeThread.join();
}

// Probes are answered at every poll, also while a command is being worked on.
void FakeServer::AnswerProbes() {
    while (!m_stop) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        if (!m_how.AnswerProbes || m_dead) continue;
        if (m_folder.Exists(ExchangeFile::TimeOutQuery)) {
            m_folder.Remove(ExchangeFile::TimeOutQuery);
            ++m_probes;
        }
    }
}

QList<QStringList> FakeServer::Commands() const {
    std::lock_guard lock(m_mutex);
    return m_commands;
}

void FakeServer::Run() {
    while (!m_stop) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        if (m_dead) continue;
        if (m_how.Accept && m_folder.Exists(ExchangeFile::ConnectRequest)) {
            const auto read = m_folder.Read(ExchangeFile::ConnectRequest);
            m_folder.Remove(ExchangeFile::ConnectRequest);
            if (Quill10::SplitExchangeLines(Quill10::DecodeExchangeText(read.Bytes)).value(0) ==
                u"1.0")
                m_folder.Write(ExchangeFile::ConnectionAccepted, {});
        }
        if (m_folder.Exists(ExchangeFile::DisconnectRequest))
            m_folder.Remove(ExchangeFile::DisconnectRequest);
        if (!m_folder.Exists(ExchangeFile::CommandReady)) continue;
        m_folder.Remove(ExchangeFile::CommandReady);
        const auto read = m_folder.Read(ExchangeFile::Command);
        m_folder.Remove(ExchangeFile::Command);
        const QStringList lines =
            Quill10::SplitExchangeLines(Quill10::DecodeExchangeText(read.Bytes));
        {
            std::lock_guard lock(m_mutex);
            m_commands.append(lines);
        }
        if (m_how.DieOnCommand) {
            m_dead = true;
            continue;
        }
        if (!m_how.Reply) continue;
        const auto until =
            std::chrono::steady_clock::now() + std::chrono::milliseconds(m_how.ReplyDelayMs);
        while (std::chrono::steady_clock::now() < until && !m_stop)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        m_folder.WriteLines(ExchangeFile::Response, m_answer(lines));
        m_folder.Write(ExchangeFile::ResponseReady, {});
    }
}

} // namespace tests
