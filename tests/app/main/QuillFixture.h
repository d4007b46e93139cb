#pragma once

// The main window over an index file and a command-interface server over an exchange folder of
// the test's own, for the tests of the command handlers.
#include "app/data/AppGlobals.h"
#include "app/data/Undo.h"
#include "app/files/ui/IndexMenu.h"
#include "app/main/Quill10.h"
#include "client/QuillExchange.h"
#include "tests/app/commands/UndoCheck.h"
#include "tests/app/main/MainWindowFixture.h"

#include <QDir>
#include <QFile>
#include <optional>

class QuillFixture : public MainWindowFixture {
protected:
    // Starts the window over the index (or without one) and makes the server.
    // Without Rekey the records keep the keys they were written with.
    void StartServer(bool WithIndex = true, bool Rekey = true) {
        Start(WithIndex ? QStringList{path} : QStringList{});
        // The records get the keys of the window's own sorting settings, which every write and
        // every restored snapshot gives them, so that record dumps compare whole.
        if (WithIndex && Rekey) TarnIndex::TheIndexMenu().ResortIndex(false);
        const QString folder = home.File(QStringLiteral("exchange"));
        ASSERT_TRUE(QDir().mkpath(folder));
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        server = std::make_unique<TarnIndex::Quill_10>(folder);
    }
    void TearDown() override {
        server.reset();
        MainWindowFixture::TearDown();
    }

    // Runs a command as the server reads it (the word, then the arguments) and gives the lines
    // of its reply; every command gets exactly one reply, which may hold no line.
    QStringList Run(const QStringList& Command) {
        const Quill10::ExchangeFolder& folder = server->Exchange();
        folder.Remove(Quill10::ExchangeFile::Response);
        folder.Remove(Quill10::ExchangeFile::ResponseReady);
        server->SetArguments(Command);
        server->ExecuteCommand();
        EXPECT_TRUE(folder.Exists(Quill10::ExchangeFile::ResponseReady))
            << Command.join(u' ').toStdString() << " got no reply";
        const Quill10::ReadResult reply = folder.Read(Quill10::ExchangeFile::Response);
        folder.Remove(Quill10::ExchangeFile::Response);
        folder.Remove(Quill10::ExchangeFile::ResponseReady);
        return Quill10::SplitExchangeLines(Quill10::DecodeExchangeText(reply.Bytes));
    }
    // The one line of a reply.
    QString Reply(const QStringList& Command) {
        const QStringList lines = Run(Command);
        EXPECT_EQ(lines.size(), 1) << Command.join(u' ').toStdString();
        return lines.value(0, QStringLiteral("<no line>"));
    }

    // The stored records in record-number order, as the sqlite3 program reads them.
    std::string Rows() {
        return tests::SqliteDump(path,
                                 QStringLiteral("SELECT Record, replace(Entry, char(9), '/'), "
                                                "Page, Label, Selected FROM Index_70 ORDER BY "
                                                "Record"));
    }
    TarnIndex::TNP7DB& DB() { return *window->mDB(); }
    QString Dump() { return tests::DumpRecordTable(DB()); }
    qint64 GridRow() { return window->Grid()->RowBookmark(); }

    std::unique_ptr<TarnIndex::Quill_10> server;
};
