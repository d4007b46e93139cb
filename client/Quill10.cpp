#include "client/Quill10.h"

#include "client/Quill10Private.h"
#include "platform/system/SpecialFolders.h"

#include <QStringList>

namespace Quill10 {

namespace {

constexpr int kConnectLimit = 4; // seconds

QString Bool(bool value) {
    return value ? QStringLiteral("True") : QStringLiteral("False");
}

// Digits only, as "00" formats a number: at least two of them.
bool TwoDigits(const QString& part, QString& out) {
    if (part.isEmpty()) return false;
    for (QChar c : part)
        if (c < u'0' || c > u'9') return false;
    out = part.size() < 2 ? QStringLiteral("0") + part : part;
    return true;
}

} // namespace

Interface::Interface() : d(std::make_unique<Impl>()) {}
Interface::~Interface() = default;

QString Interface::GetSpecialFolderPath(qint32 SpecialFolder) {
    switch (SpecialFolder) {
    case 28:
        return platform::SpecialFolder(platform::Folder::UserData);
    case 5:
        return platform::SpecialFolder(platform::Folder::Documents);
    default:
        return {};
    }
}

QString Interface::GetLocalAppDirectory() {
    return platform::TarnUserDataFolder() + u'/';
}

bool Interface::RequestConnection() {
    d->Connected = false;
    if (d->Busy || !CheckExchangeFolder(d->Folder.Folder()).Usable()) return false;
    ExchangeFolder& folder = d->Folder;
    // An acceptance left from an earlier client would be taken for the server's answer.
    folder.Remove(ExchangeFile::ConnectionAccepted);
    if (!folder.WriteLines(ExchangeFile::ConnectRequest, {QStringLiteral("1.0")})) return false;
    // An acceptance counts once the server has taken this request. One that comes while the
    // request still waits answers an earlier request, accepted after its client had given up:
    // a client connected by it would send commands that the server drops when it takes this
    // request and replaces the connection.
    const auto accepted = [&folder] {
        if (!folder.Exists(ExchangeFile::ConnectionAccepted)) return false;
        if (!folder.Exists(ExchangeFile::ConnectRequest)) return true;
        folder.Remove(ExchangeFile::ConnectionAccepted);
        return false;
    };
    if (!d->WaitPlain(accepted, kConnectLimit)) {
        // Withdrawn, so that a server starting later does not connect a client that gave up.
        folder.Remove(ExchangeFile::ConnectRequest);
        return false;
    }
    if (!d->WaitPlain([&] { return folder.Remove(ExchangeFile::ConnectionAccepted); },
                      kConnectLimit))
        return false;
    d->Connected = true;
    return true;
}

bool Interface::CloseConnection() {
    d->Connected = false;
    if (d->Busy) return false;
    ExchangeFolder& folder = d->Folder;
    if (!folder.Write(ExchangeFile::DisconnectRequest, {})) return false;
    return d->WaitPlain([&] { return !folder.Exists(ExchangeFile::DisconnectRequest); },
                        kConnectLimit);
}

Quill10::IndexRows& Interface::IndexRows() {
    return d->RowsMade();
}

bool Interface::LoadIndexRows() {
    return d->RequestRows();
}

bool Interface::CommitRowChanges(const QString& UndoCaption) {
    QStringList lines{QStringLiteral("UpdateRecords"), UndoCaption};
    for (const auto& row : d->RowsMade()) {
        if (!IndexRowsAccess::Changed(*row)) continue;
        if (!IndexRowsAccess::Sendable(*row)) return false;
        lines.append(row->DelimitedRecord());
    }
    if (lines.size() > 2 && !d->SendForBoolean(lines)) return false;
    return d->RequestRows();
}

QString Interface::ConvertTimeToString(const QString& TarnTime) {
    const QString empty = QStringLiteral("19000101000000");
    if (TarnTime.size() < 19) return empty;
    const QStringList parts = TarnTime.split(u' ');
    if (parts.size() != 3) return empty;
    const QStringList date = parts[0].split(u'/');
    const QStringList time = parts[1].split(u':');
    if (date.size() != 3 || time.size() != 3) return empty;
    QString month, day, hour, minute, second, year;
    if (!TwoDigits(date[0], month) || !TwoDigits(date[1], day) || !TwoDigits(date[2], year) ||
        !TwoDigits(time[0], hour) || !TwoDigits(time[1], minute) || !TwoDigits(time[2], second))
        return empty;
    int hour24 = hour.toInt();
    if (parts[2] == u"AM") {
        if (hour24 == 12) hour24 = 0;
    } else if (hour24 != 12) {
        hour24 += 12;
    }
    TwoDigits(QString::number(hour24), hour);
    return date[2] + month + day + hour + minute + second;
}

double Interface::ConvertTimeToDouble(const QString& TarnTime) {
    bool ok = false;
    const double value = ConvertTimeToString(TarnTime).toDouble(&ok);
    return ok ? value : 19000101000000.0;
}

QString Interface::Backup(const QString& Path) {
    return d->SendForString({QStringLiteral("Backup"), Path});
}
QString Interface::IndexPath() {
    return d->SendForString({QStringLiteral("IndexPath")});
}
QString Interface::BackupPath() {
    return d->SendForString({QStringLiteral("BackupPath")});
}
bool Interface::SetConfigForWordEmbed() {
    return d->SendForBoolean({QStringLiteral("SetConfigForWordEmbed")});
}
qint32 Interface::FirstRow() {
    return d->SendForLong({QStringLiteral("FirstRow")});
}
qint32 Interface::LastRow() {
    return d->SendForLong({QStringLiteral("LastRow")});
}
qint32 Interface::NextRow() {
    return d->SendForLong({QStringLiteral("NextRow")});
}
qint32 Interface::PreviousRow() {
    return d->SendForLong({QStringLiteral("PreviousRow")});
}
qint32 Interface::FirstCell() {
    return d->SendForLong({QStringLiteral("FirstCell")});
}
qint32 Interface::LastCell() {
    return d->SendForLong({QStringLiteral("LastCell")});
}
qint32 Interface::NextCell() {
    return d->SendForLong({QStringLiteral("NextCell")});
}
qint32 Interface::PreviousCell() {
    return d->SendForLong({QStringLiteral("PreviousCell")});
}
bool Interface::GotoRecord(qint32 RecNo) {
    return d->SendForBoolean({QStringLiteral("GotoRecord"), QString::number(RecNo)});
}
bool Interface::GroupOnRecNos(const QString& RecNos) {
    return d->SendForBoolean({QStringLiteral("GroupOnRecNos"), RecNos});
}
qint32 Interface::AddRow(const QString& Entry, const QString& Locator) {
    return d->SendForLong({QStringLiteral("AddRow"), Entry, Locator});
}
qint32 Interface::TimeoutTest() {
    return d->SendForBoolean({QStringLiteral("TimeoutTest")}) ? -1 : 0;
}
bool Interface::SetSortOrder(tnSortOrders SortOrder, bool MaintainGroup) {
    return d->SendForBoolean(
        {QStringLiteral("SetSortOrder"), QString::number(int(SortOrder)), Bool(MaintainGroup)});
}
tnSortOrders Interface::GetSortOrder() {
    return tnSortOrders(d->SendForLong({QStringLiteral("GetSortOrder")}));
}
bool Interface::PutEntry(const QString& NewEntry) {
    return d->SendForBoolean({QStringLiteral("PutEntry"), NewEntry});
}
bool Interface::PutLocator(const QString& NewLocator) {
    return d->SendForBoolean({QStringLiteral("PutLocator"), NewLocator});
}
QString Interface::GetEntry() {
    return d->SendForString({QStringLiteral("GetEntry")});
}
QString Interface::GetLocator() {
    return d->SendForString({QStringLiteral("GetLocator")});
}
QString Interface::GetCellText() {
    return d->SendForString({QStringLiteral("GetCellText")});
}
qint32 Interface::GetCellFieldNo() {
    return d->SendForLong({QStringLiteral("GetCellFieldNo")});
}
qint32 Interface::CurRowRecNo() {
    return d->SendForLong({QStringLiteral("CurRowRecNo")});
}
qint32 Interface::GetLabel() {
    return d->SendForLong({QStringLiteral("GetLabel")});
}
bool Interface::PutLabel(qint32 Label) {
    return d->SendForBoolean({QStringLiteral("PutLabel"), QString::number(Label)});
}
QString Interface::CurRowCreator() {
    return d->SendForString({QStringLiteral("CurRowCreator")});
}
QString Interface::CurRowEditor() {
    return d->SendForString({QStringLiteral("CurRowEditor")});
}
QString Interface::CurRowDateCreated() {
    return d->SendForString({QStringLiteral("CurRowDateCreated")});
}
QString Interface::CurRowDateEdited() {
    return d->SendForString({QStringLiteral("CurRowDateEdited")});
}
qint32 Interface::GetFirstRowRecNo() {
    return d->SendForLong({QStringLiteral("GetFirstRowRecNo")});
}
qint32 Interface::GetLastRowRecNo() {
    return d->SendForLong({QStringLiteral("GetLastRowRecNo")});
}
qint32 Interface::DeleteCurRow() {
    return d->SendForLong({QStringLiteral("DeleteCurRow")});
}
bool Interface::EndUndo() {
    return d->SendForBoolean({QStringLiteral("EndUndo")});
}
bool Interface::EndGroupUndo() {
    return d->SendForBoolean({QStringLiteral("EndGroupUndo")});
}
QString Interface::GenerateIndex() {
    return d->SendForString({QStringLiteral("GenerateIndex")});
}
QString Interface::PutCellText(const QString& CellText) {
    return d->SendForString({QStringLiteral("PutCellText"), CellText});
}
qint32 Interface::Subheadings() {
    return d->SendForLong({QStringLiteral("Subheadings")});
}

} // namespace Quill10
