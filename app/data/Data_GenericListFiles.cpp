#include "app/data/Data_Generic.h"

#include "app/data/AppGlobals.h"
#include "app/data/StepRunner.h"
#include "platform/db/Database.h"
#include "platform/db/FieldDef.h"
#include "platform/db/Recordset.h"
#include "platform/db/Transaction.h"
#include "platform/runtime/CodePage.h"
#include "platform/runtime/Strings.h"
#include "platform/system/Prompts.h"
#include "platform/system/WaitCursor.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QSet>
#include <optional>

namespace TarnIndex {

namespace {

const QString kListFile = QStringLiteral("ListFile");

// The lines of a list file: UTF-8 when valid, otherwise Windows-1252; CR LF, LF or CR ends a
// line. The whole file is read before anything is changed.
QStringList ReadListFile(const QString& path) {
    QFile file(path);
    if (!QFileInfo(path).isFile()) platform::Raise(platform::errFileNotFound, kListFile);
    if (!file.open(QIODevice::ReadOnly)) platform::Raise(platform::errPathFileAccess, kListFile);
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) platform::Raise(platform::errDeviceIO, kListFile);
    return platform::SplitLines(platform::DecodeTextFile(bytes));
}

// The file's lines, or nothing with the failure left pending.
std::optional<QStringList> ReadListFileOrReport(const QString& path) {
    try {
        return ReadListFile(path);
    } catch (const platform::Error& e) {
        SetPendingError(e.Number(), e.Source(), e.Description());
        return std::nullopt;
    }
}

// Writes the whole file at once: a failed write leaves any earlier file as it was.
void WriteListFile(const QString& path, const QString& text) {
    if (QFileInfo(path).exists() && !QFileInfo(path).isWritable())
        platform::Raise(platform::errPermissionDenied, kListFile);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) platform::Raise(platform::errPathFileAccess, kListFile);
    const QByteArray bytes = platform::EncodeTextFile(text);
    if (file.write(bytes) != bytes.size() || !file.commit())
        platform::Raise(platform::errDeviceIO, kListFile);
}

// A value as one piece of a line. TAB, CR and LF would split the value or its line when read
// back, so they are written as spaces.
QString ListPiece(QString text) {
    for (QChar& c : text)
        if (c == u'\t' || c == u'\r' || c == u'\n') c = u' ';
    return text;
}

// The pieces of a line, one for each listed field: missing ones empty, extra ones dropped.
QStringList LinePieces(const QString& line, qsizetype count) {
    QStringList pieces = platform::Split(line, u"\t");
    pieces.resize(count);
    return pieces;
}

// A piece as the value to store: the inverse of the text form, so that an empty piece is an
// absent value in a field that holds no text, and a date in the text form reads back whole.
QVariant PieceValue(int fieldType, const QString& piece) {
    using namespace platform::db;
    if (fieldType == dbText || fieldType == dbMemo) return piece;
    if (piece.isEmpty()) return {};
    if (fieldType == dbDate)
        if (const auto date = DateTimeFromText(piece)) return *date;
    return piece;
}

qint32 NegativeNumber(int number) {
    return number > 0 ? -number : number;
}

} // namespace

bool Data_Generic::ExportToTabDelimitedTextFile(const QString& Filename,
                                                const QString& FieldNames) {
    if (RecordCount() == 0) return false;
    const QStringList names = platform::Split(FieldNames, u";");
    StepRunner run;
    QString text;
    run.Step([&] { RS().MoveFirst(); });
    while (!TailOFile()) {
        QStringList pieces;
        for (const QString& name : names) {
            QString piece;
            run.Step([&] { piece = FieldText(RS().Fields(name).Value()); });
            pieces << ListPiece(piece);
        }
        text += pieces.join(u'\t') + u'\n';
        if (!run.Step([&] { RS().MoveNext(); })) break;
    }
    run.Step([&] { WriteListFile(Filename, text); });
    return !run.Failed();
}

qint32 Data_Generic::ImportFromTabDelimitedTextFile(const QString& Filename,
                                                    const QString& FieldNames) {
    ClearPendingError();
    const auto lines = ReadListFileOrReport(Filename);
    if (!lines) return NegativeNumber(PendingError().Number);
    const qint32 count = AppendLines(*lines, platform::Split(FieldNames, u";"), true, -1);
    const int failure = PendingError().Number;
    return failure == 0 ? count : NegativeNumber(failure);
}

QStringList Data_Generic::ReadListFile(const QString& Filename) {
    return TarnIndex::ReadListFile(Filename);
}

qint32 Data_Generic::Merge(const QString& DialogTitle, const QString& FileExt,
                           const QString& FilesOfTypeString,
                           const QString& SemicolonDelimitedFields, const QString& MatchField) {
    ClearPendingError();
    // The file dialog starts in the templates folder.
    platform::FileRequest request;
    request.title = DialogTitle;
    request.flags = 0x101C;
    request.defaultExtension = FileExt;
    request.startFolder = App::TemplatesFolder();
    request.filters = FilesOfTypeString;
    request.buttonCaption = QStringLiteral("OK");
    const QString path = platform::GetOpenFileName(request);
    if (path.isEmpty()) return 0;

    platform::WaitCursor wait;
    const QStringList names = platform::Split(SemicolonDelimitedFields, u";");
    const qint32 keyPosition = qint32(names.indexOf(MatchField));
    if (keyPosition < 0) return 0; // every line counts as present
    const auto lines = ReadListFileOrReport(path);
    return lines ? AppendLines(*lines, names, false, keyPosition) : 0;
}

qint32 Data_Generic::AppendLines(const QStringList& lines, const QStringList& names, bool replace,
                                 qint32 keyPosition) {
    StepRunner run;
    std::optional<platform::db::Transaction> transaction;
    if (!run.Step([&] {
            (void)RS(); // a record set must be open
            transaction.emplace();
        }))
        return 0;
    // Rolled back when a row cannot be added, so that the table is as it was.
    const auto undo = [&] {
        run.Step([&] { transaction->Rollback(); });
        run.Step([&] { RequeryRecordset(); });
        return 0;
    };
    if (replace && !run.Step([&] { ClearTable(); })) return undo();

    // The keys present, as text forms; lines appended add theirs.
    QSet<QString> keys;
    if (keyPosition >= 0 && !run.Step([&] {
            platform::db::Recordset& rs = RS();
            if (rs.RecordCount() > 0) rs.MoveFirst();
            while (!rs.EOF_()) {
                QString key;
                try {
                    key = FieldText(rs.Fields(names[keyPosition]).Value());
                } catch (const platform::Error&) {
                }
                keys.insert(key);
                rs.MoveNext();
            }
        }))
        return undo();

    qint32 count = 0;
    for (const QString& line : lines) {
        const QStringList pieces = LinePieces(line, names.size());
        if (keyPosition >= 0) {
            if (keys.contains(pieces[keyPosition])) continue;
            keys.insert(pieces[keyPosition]);
        }
        if (!run.Step([&] { AppendRow(); })) return undo();
        ++count;
        for (qsizetype i = 0; i < names.size(); ++i)
            run.Step(
                [&] { WriteField(names[i], PieceValue(RS().Fields(names[i]).Type(), pieces[i])); });
    }
    // A failed commit has rolled the rows back already.
    if (!run.Step([&] { transaction->Commit(); })) {
        run.Step([&] { RequeryRecordset(); });
        return 0;
    }
    return count;
}

} // namespace TarnIndex
