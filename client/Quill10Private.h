#pragma once

#include "client/Quill10.h"
#include "client/QuillExchange.h"

#include <QStringList>
#include <QStringView>

#include <functional>
#include <memory>

namespace Quill10 {

// The library's own access to the rows: filling them from a reply and reading their marks.
struct IndexRowsAccess {
    static std::unique_ptr<Quill10::IndexRows> Create();
    // Adds the row of one "LoadIndexRows" reply line; false when the line is not a row or its
    // record is there already.
    static bool Add(Quill10::IndexRows& Rows, QStringView Line);
    static void Clear(Quill10::IndexRows& Rows);
    static bool Changed(const IndexRow& Row);
    // Whether the row can travel in a change line: no TAB or line break in its texts (which
    // would shift the fields) and a label 0 to 9.
    static bool Sendable(const IndexRow& Row);
};

// Whole seconds that only move forward.
using SecondsClock = std::function<qint64()>;

// The client's side of the exchange: one folder, one connection, one command at a time.
struct Interface::Impl {
    Impl();

    ExchangeFolder Folder;
    SecondsClock Clock;
    bool Connected = false;
    // A command is waiting: one started meanwhile (from an event handler) returns at once.
    bool Busy = false;
    std::unique_ptr<Quill10::IndexRows> Rows;

    Quill10::IndexRows& RowsMade();

    // Sleeps briefly between polls, processing the host's events when it has them here.
    void Pause(bool ProcessEvents) const;
    // Polls until `Done` holds; false when more than `Limit` seconds pass first.
    bool WaitPlain(const std::function<bool()>& Done, int Limit) const;
    // The time-out probe: true when the server left "TimeOutQuery.Quill" unanswered for more
    // than 2 seconds; an answered probe starts the caller's wait anew.
    bool CheckTimeout(qint64& WaitStart) const;
    // Polls until `Done` holds while the server answers the probe; false on a time-out.
    bool WaitCommand(const std::function<bool()>& Done) const;

    struct Reply {
        bool Read = false;    // "Response.Quill" was read
        bool Removed = false; // and removed in time
        QStringList Lines;
    };
    // Sends one command and collects its reply; nothing is written when not connected, while
    // another command waits, or when a line holds a line break (it would arrive as two).
    Reply Exchange(const QStringList& Lines);

    QString SendCommand(const QStringList& Lines);
    bool SendForBoolean(const QStringList& Lines);
    qint32 SendForLong(const QStringList& Lines);
    QString SendForString(const QStringList& Lines) { return SendCommand(Lines); }
    bool RequestRows();
    // The opening requests of an undo step and an undo group, kept private.
    bool BeginUndo(UndoTypes Type, const QString& Description, qint32 RecNo);
    bool BeginGroupUndo(const QString& Description);
};

// Tests reach the exchange through here: the clock and the private requests.
struct InterfaceAccess {
    using Impl = Interface::Impl;
    static Impl& Of(Interface& Client) { return *Client.d; }
};

// The reply conversions.
bool ReplyBoolean(QStringView Reply);
qint32 ReplyLong(QStringView Reply);

} // namespace Quill10
