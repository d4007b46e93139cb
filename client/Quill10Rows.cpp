#include "client/Quill10.h"
#include "client/Quill10Private.h"
#include "client/QuillRows.h"

#include <QHash>

#include <array>
#include <stdexcept>

namespace Quill10 {

namespace {
constexpr int kLevels = 7; // the main heading and subheadings 1 to 6
}

struct IndexRow::Data {
    qint32 Record = 0;
    std::array<QString, kLevels> Levels;
    QString Page;
    int Label = 0;
    bool Selected = false;
    QString DateCreated, DateEdited, Creator, Editor;
    bool Deleted = false;
    bool EntryChanged = false, PageChanged = false, LabelChanged = false, SelectedChanged = false;
};

IndexRow::IndexRow() : d(std::make_unique<Data>()) {}
IndexRow::~IndexRow() = default;

bool IndexRow::Deleted() const {
    return d->Deleted;
}
void IndexRow::SetDeleted(bool Value) {
    d->Deleted = Value;
}
qint32 IndexRow::Record() const {
    return d->Record;
}
void IndexRow::SetRecord(qint32 Value) {
    d->Record = Value;
}
QString IndexRow::Heading(int Index) const {
    return Index >= 0 && Index < kLevels ? d->Levels[size_t(Index)] : QString();
}
void IndexRow::SetHeading(int Index, const QString& Value) {
    if (Index < 0 || Index >= kLevels) return;
    d->Levels[size_t(Index)] = Value;
    d->EntryChanged = true;
}
QString IndexRow::Page() const {
    return d->Page;
}
void IndexRow::SetPage(const QString& Value) {
    d->Page = Value;
    d->PageChanged = true;
}
int IndexRow::Label() const {
    return d->Label;
}
void IndexRow::SetLabel(int Value) {
    d->Label = Value;
    d->LabelChanged = true;
}
bool IndexRow::Selected() const {
    return d->Selected;
}
void IndexRow::SetSelected(bool Value) {
    d->Selected = Value;
    d->SelectedChanged = true;
}
QString IndexRow::DateCreated() const {
    return d->DateCreated;
}
QString IndexRow::DateEdited() const {
    return d->DateEdited;
}
QString IndexRow::Creator() const {
    return d->Creator;
}
QString IndexRow::Editor() const {
    return d->Editor;
}

QString IndexRow::DelimitedRecord() const {
    RowChange change;
    change.Record = d->Record;
    change.Entry = d->Levels[0];
    for (int level = 1; level < kLevels; ++level)
        change.Entry += u'\t' + d->Levels[size_t(level)];
    change.Page = d->Page;
    change.Label = qint16(d->Label);
    change.Selected = d->Selected;
    change.Deleted = d->Deleted;
    change.EntryChanged = d->EntryChanged;
    change.PageChanged = d->PageChanged;
    change.LabelChanged = d->LabelChanged;
    change.SelectedChanged = d->SelectedChanged;
    return RowChangeLine(change);
}

struct IndexRows::Data {
    std::vector<std::shared_ptr<IndexRow>> Rows;
    QHash<QString, qsizetype> ByKey;
    QHash<const IndexRow*, qsizetype> ByRow;
};

IndexRows::IndexRows() : d(std::make_unique<Data>()) {}
IndexRows::~IndexRows() = default;

int IndexRows::Count() const {
    return int(d->Rows.size());
}
IndexRows::const_iterator IndexRows::begin() const {
    return d->Rows.cbegin();
}
IndexRows::const_iterator IndexRows::end() const {
    return d->Rows.cend();
}
int IndexRows::IndexOf(const IndexRow& Row) const {
    const auto found = d->ByRow.constFind(&Row);
    return found == d->ByRow.cend() ? 0 : int(*found + 1);
}
int IndexRows::IndexOf(const std::shared_ptr<IndexRow>& Row) const {
    return Row ? IndexOf(*Row) : 0;
}
std::shared_ptr<IndexRow> IndexRows::Item(int Index) const {
    if (Index < 1 || Index > Count())
        throw std::out_of_range("IndexRows: no row at position " + std::to_string(Index));
    return d->Rows[size_t(Index - 1)];
}
std::shared_ptr<IndexRow> IndexRows::Item(const QString& Key) const {
    const auto found = d->ByKey.constFind(Key);
    if (found == d->ByKey.cend())
        throw std::out_of_range("IndexRows: no row of record " + Key.toStdString());
    return d->Rows[size_t(*found)];
}

std::unique_ptr<IndexRows> IndexRowsAccess::Create() {
    return std::unique_ptr<IndexRows>(new IndexRows);
}

bool IndexRowsAccess::Add(IndexRows& Rows, QStringView Line) {
    const std::optional<IndexRowFields> fields = ParseIndexRowLine(Line);
    if (!fields) return false;
    const QString key = Line.left(Line.indexOf(u'\t')).toString();
    auto& data = *Rows.d;
    if (data.ByKey.contains(key)) return false;
    std::shared_ptr<IndexRow> row(new IndexRow);
    IndexRow::Data& r = *row->d;
    r.Record = fields->Record;
    r.Levels[0] = fields->Main;
    for (int level = 1; level < kLevels; ++level)
        r.Levels[size_t(level)] = fields->Subs[size_t(level - 1)];
    r.Page = fields->Page;
    r.Label = fields->Label;
    r.Selected = fields->Selected;
    r.DateCreated = DateText(fields->Created);
    r.DateEdited = DateText(fields->Edited);
    r.Creator = fields->Creator;
    r.Editor = fields->Editor;
    data.ByKey.insert(key, qsizetype(data.Rows.size()));
    data.ByRow.insert(row.get(), qsizetype(data.Rows.size()));
    data.Rows.push_back(std::move(row));
    return true;
}

void IndexRowsAccess::Clear(IndexRows& Rows) {
    Rows.d->ByKey.clear();
    Rows.d->ByRow.clear();
    Rows.d->Rows.clear();
}

bool IndexRowsAccess::Changed(const IndexRow& Row) {
    const IndexRow::Data& r = *Row.d;
    return r.Deleted || r.EntryChanged || r.PageChanged || r.LabelChanged || r.SelectedChanged;
}

bool IndexRowsAccess::Sendable(const IndexRow& Row) {
    const IndexRow::Data& r = *Row.d;
    const auto plain = [](const QString& text) {
        return !text.contains(u'\t') && !text.contains(u'\r') && !text.contains(u'\n');
    };
    for (const QString& level : r.Levels)
        if (!plain(level)) return false;
    return plain(r.Page) && r.Label >= 0 && r.Label <= 9;
}

} // namespace Quill10
