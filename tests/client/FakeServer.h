#pragma once

#include "client/QuillExchange.h"

#include <QStringList>

#include <atomic>
#include <functional>
#include <mutex>
#include <thread>

namespace tests {

// A server on a thread of its own that polls the exchange folder every millisecond, so the
// client's waits and time-outs meet a peer that behaves as told.
class FakeServer {
public:
    struct Behaviour {
        bool Accept = true;        // answers "1.0" connect requests
        bool AnswerProbes = true;  // deletes "TimeOutQuery.Quill"
        bool Reply = true;         // answers commands
        int ReplyDelayMs = 0;      // before answering a command
        bool DieOnCommand = false; // stops doing anything once it has read a command
    };
    // The reply lines for a command's lines.
    using Answer = std::function<QStringList(const QStringList&)>;

    FakeServer(const QString& Folder, Behaviour How, Answer Reply);
    ~FakeServer();

    QList<QStringList> Commands() const;
    int Probes() const { return m_probes; }

private:
    void Run();
    void AnswerProbes();

    Quill10::ExchangeFolder m_folder;
    Behaviour m_how;
    Answer m_answer;
    mutable std::mutex m_mutex;
    QList<QStringList> m_commands;
    std::atomic<int> m_probes{0};
    std::atomic<bool> m_stop{false};
    std::atomic<bool> m_dead{false};
    std::thread m_thread;
    std::thread m_probeThread;
};

} // namespace tests
