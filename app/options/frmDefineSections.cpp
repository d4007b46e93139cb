#include "app/options/frmDefineSections.h"

#include "app/controls/HelpButton.h"
#include "app/frame/ui/DialogLayout.h"
#include "app/frame/ui/HelpDisplay.h"
#include "controls/grid/Field.h"
#include "controls/grid/Fields.h"
#include "controls/grid/Ledger.h"
#include "controls/textbox/TarnTextbox.h"
#include "core/format/SectionGroups.h"
#include "platform/runtime/Error.h"
#include "platform/system/ModalDialogs.h"
#include "platform/system/Prompts.h"

#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QStyle>

namespace TarnIndex {

namespace {

struct DefineSectionsColumn {
    const char* Name;      // answered to the grid
    const char* SetupName; // set in Setup
    qint32 Type;
    qint32 Size;
    const char* Sample;
};
constexpr DefineSectionsColumn kDefineSectionsColumns[] = {
    {"Group", "Section", 10, 50, "       Section       "},
    {"Members", "Members", 10, 50, "XXXXXXXXXXXXXXXXXXXXXXXXXXX"},
    {"Include", "Suppress", 1, 1, "  Suppress  "},
};
constexpr int kDefineSectionsFieldCount = 3;

const DefineSectionsColumn* DefineSectionsColumnOf(int FieldNo) {
    return FieldNo >= 1 && FieldNo <= kDefineSectionsFieldCount ? &kDefineSectionsColumns[FieldNo - 1] : nullptr;
}

} // namespace

// ---- The group list

void SectionGroupList::Load(const Galley::SectionGroups& Groups) {
    m_groups.clear();
    for (const auto& group : Groups)
        m_groups.push_back(*group);
    m_position = 0;
    m_changed = false;
}

void SectionGroupList::Swap(qint64 a, qint64 b) {
    std::swap(m_groups[size_t(a - 1)], m_groups[size_t(b - 1)]);
    m_changed = true;
}

void SectionGroupList::DBAppendBlank() {
    m_groups.push_back({});
    m_position = Count();
}

void SectionGroupList::DBDeleteCurrentRec() {
    if (!OnGroup()) return;
    m_groups.erase(m_groups.begin() + (m_position - 1));
    m_changed = true;
}

void SectionGroupList::DBGotoAbsolutePosition(qint64& Index) {
    if (Index >= 0 && Index < Count()) m_position = Index + 1;
}

void SectionGroupList::DBGotoBookmark(Ledger::Bookmark Bookmark, bool& Found) {
    if (Bookmark < 1 || Bookmark > Count()) return;
    m_position = Bookmark;
    Found = true;
}

void SectionGroupList::DBMoveFirst() {
    m_position = m_groups.empty() ? 0 : 1;
}

void SectionGroupList::DBMoveLast() {
    m_position = Count();
}

void SectionGroupList::DBMoveNext() {
    if (m_position <= Count()) ++m_position;
}

void SectionGroupList::DBMovePrevious() {
    if (m_position >= 1) --m_position;
}

void SectionGroupList::DBQueryAbsolutePosition(qint64& Index) {
    Index = m_position - 1;
}

void SectionGroupList::DBQueryAllowEdit(int, bool& Value) {
    Value = true;
}

void SectionGroupList::DBQueryAllowZeroLength(int, bool& Value) {
    Value = true;
}

void SectionGroupList::DBQueryAutoIncrement(int, bool& Value) {
    Value = false;
}

void SectionGroupList::DBQueryBOF(bool& IsBOF) {
    IsBOF = m_position < 1;
}

void SectionGroupList::DBQueryBookmark(Ledger::Bookmark& Bookmark) {
    Bookmark = m_position;
}

void SectionGroupList::DBQueryEOF(bool& IsEOF) {
    IsEOF = m_position > Count() || m_groups.empty();
}

void SectionGroupList::DBQueryField(int FieldNo, QVariant& Fld) {
    if (!OnGroup()) return;
    const Galley::SectionGroup& group = m_groups[size_t(m_position - 1)];
    if (FieldNo == 1)
        Fld = group.Section;
    else if (FieldNo == 2)
        Fld = group.Members;
    else if (FieldNo == 3)
        Fld = group.Suppress;
}

void SectionGroupList::DBQueryFieldCount(int& FieldCount) {
    FieldCount = kDefineSectionsFieldCount;
}

void SectionGroupList::DBQueryFieldName(int FieldNo, QString& FieldName) {
    if (const DefineSectionsColumn* column = DefineSectionsColumnOf(FieldNo)) FieldName = QString::fromLatin1(column->Name);
}

void SectionGroupList::DBQueryFieldSize(int FieldNo, qint32& FieldSize) {
    const DefineSectionsColumn* column = DefineSectionsColumnOf(FieldNo);
    FieldSize = column ? column->Size : 1;
}

void SectionGroupList::DBQueryFieldType(int FieldNo, qint32& FieldType) {
    if (const DefineSectionsColumn* column = DefineSectionsColumnOf(FieldNo)) FieldType = column->Type;
}

void SectionGroupList::DBQueryRecordCount(qint64& RecordCount) {
    RecordCount = Count();
}

void SectionGroupList::DBSaveField(int FieldNo, QVariant& Value) {
    if (!OnGroup()) return;
    Galley::SectionGroup& group = m_groups[size_t(m_position - 1)];
    if (FieldNo == 1)
        group.Section = Value.toString();
    else if (FieldNo == 2)
        group.Members = Value.toString();
    else if (FieldNo == 3)
        group.Suppress = Value.toBool();
    m_changed = true;
}

// ---- The dialog

frmDefineSections::frmDefineSections(Galley::SectionGroups& Groups, QWidget* parent)
    : QDialog(parent), Grid(new Ledger::Ledger(this)),
      cmdAdd(new QPushButton(QStringLiteral("&Add"), this)),
      cmdDelete(new QPushButton(QStringLiteral("&Delete"), this)), cmdMoveUp(new QPushButton(this)),
      cmdMoveDown(new QPushButton(this)),
      lblMove(new QLabel(QStringLiteral("Move highlighted item up or down in the list"), this)),
      cmdOK(new QPushButton(QStringLiteral("&OK"), this)),
      cmdCancel(new QPushButton(QStringLiteral("&Cancel"), this)),
      HelpButton1(new HelpButton(this)), m_target(Groups) {
    setObjectName(QStringLiteral("frmDefineSections"));
    setWindowTitle(QStringLiteral("Define Sections"));
    const std::pair<QWidget*, const char*> names[] = {
        {Grid, "Grid"},           {cmdAdd, "cmdAdd"},           {cmdDelete, "cmdDelete"},
        {cmdMoveUp, "cmdMoveUp"}, {cmdMoveDown, "cmdMoveDown"}, {lblMove, "lblMove"},
        {cmdOK, "cmdOK"},         {cmdCancel, "cmdCancel"},     {HelpButton1, "HelpButton1"}};
    for (const auto& [widget, name] : names)
        widget->setObjectName(QString::fromLatin1(name));
    HelpButton1->SetHost(&Help::ButtonHost());
    cmdMoveUp->setIcon(style()->standardIcon(QStyle::SP_ArrowUp));
    cmdMoveDown->setIcon(style()->standardIcon(QStyle::SP_ArrowDown));
    lblMove->setWordWrap(true);
    Grid->setGeometry(8, 8, 420, 260);
    cmdMoveUp->setGeometry(436, 100, 30, 30);
    cmdMoveDown->setGeometry(436, 136, 30, 30);
    lblMove->setGeometry(472, 100, 120, 66);
    HelpButton1->setGeometry(572, 8, 20, 20);
    cmdAdd->setGeometry(8, 276, 72, 21);
    cmdDelete->setGeometry(88, 276, 72, 21);
    cmdOK->setGeometry(440, 276, 72, 21);
    cmdCancel->setGeometry(520, 276, 72, 21);
    resize(600, 306);
    for (QPushButton* button : {cmdAdd, cmdDelete, cmdMoveUp, cmdMoveDown, cmdOK, cmdCancel})
        button->setAutoDefault(false);
    connect(cmdAdd, &QPushButton::clicked, this, &frmDefineSections::cmdAdd_Click);
    connect(cmdDelete, &QPushButton::clicked, this, &frmDefineSections::cmdDelete_Click);
    connect(cmdMoveUp, &QPushButton::clicked, this, &frmDefineSections::cmdMoveUp_Click);
    connect(cmdMoveDown, &QPushButton::clicked, this, &frmDefineSections::cmdMoveDown_Click);
    connect(cmdOK, &QPushButton::clicked, this, &frmDefineSections::cmdOK_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(Grid, &Ledger::Ledger::Setup, this, [this] { Grid_Setup(); });
    connect(Grid, &Ledger::Ledger::AfterAppend, this, [this] { SetChanged(); });
    connect(Grid, &Ledger::Ledger::CellChange, this,
            [this](int FieldNo) { Grid_CellChange(FieldNo); });

    // The grid starts read-only; the groups are typed in it.
    Grid->SetAllowEdit(true);
    Load(m_target);
    Grid->SetHost(this);
    Grid->InitFromUserDB();
}

void frmDefineSections::Grid_Setup() {
    Grid->SetFontName(QStringLiteral("Arial"));
    Grid->SetFontSize(10);
    QFont own(QStringLiteral("Arial"), 8);
    own.setBold(true);
    setFont(own);
    const QFontMetrics metrics(own);
    Ledger::Fields& fields = Grid->GetFields();
    for (int no = 1; no <= kDefineSectionsFieldCount && no <= fields.Count(); ++no) {
        Ledger::Field& field = *fields.Item(no);
        const DefineSectionsColumn& column = kDefineSectionsColumns[no - 1];
        field.SetName(QString::fromLatin1(column.SetupName));
        field.SetWidth(metrics.horizontalAdvance(QString::fromLatin1(column.Sample)));
        field.SetAllowRTF(false);
        field.SetAllowSizing(true);
        field.SetAllowEdit(true);
    }
    Grid->FitHeadings();
}

void frmDefineSections::Grid_CellChange(int FieldNo) {
    SetChanged();
    if (FieldNo != 2) return;
    TarnTextbox::TarnTextbox* box = Grid->EditBox();
    if (!box) return;
    const QString text = box->Text();
    const QString lowered = text.toLower();
    if (lowered == text || lowered.size() != text.size()) return;
    const int start = box->SelStart();
    const int length = box->SelLength();
    box->SetText(lowered);
    box->SetSelStart(start);
    box->SetSelLength(length);
}

void frmDefineSections::KeyPress(int& KeyAscii) {
    if (Grid->FieldNo() == 2) KeyAscii = QChar(char16_t(KeyAscii)).toLower().unicode();
}

void frmDefineSections::EnterEdit(int FieldNo, QVariant&, bool& Cancel) {
    if ((FieldNo == 1 || FieldNo == 2) && Grid->RowBookmark() == 1) {
        Cancel = true;
        platform::Beep();
    }
}

void frmDefineSections::cmdAdd_Click() {
    Grid->LastRow();
    int count = 1;
    Grid->NextRow(count);
    // The new group is typed at once: the keys go to the grid, not to the button.
    Grid->SetFocus();
}

void frmDefineSections::cmdDelete_Click() {
    if (Count() < 2) {
        platform::Beep();
        platform::MsgBox(QStringLiteral("You cannot delete the last remaining section."));
        return;
    }
    if (platform::MsgBox(QStringLiteral("Are you sure you want to delete the current section?"),
                         platform::vbYesNo, QStringLiteral("Please Confirm")) != platform::vbYes)
        return;
    Grid->SetAllowRowSelect(true);
    Grid->SelectCurrent(Ledger::srMarkKeyboard, Ledger::srForward);
    bool currentRow = true;
    Grid->DeleteSelectedRecords(currentRow);
    Grid->SetAllowRowSelect(false);
}

void frmDefineSections::cmdMoveUp_Click() {
    // A group still being typed is stored first, so that it moves whole.
    Grid->CommitAll();
    const Ledger::Bookmark cur = Grid->RowBookmark();
    if (cur <= 1 || cur > Count()) {
        platform::Beep();
        return;
    }
    const Ledger::Bookmark top = Grid->TopRowBookmark();
    Swap(cur - 1, cur);
    Grid->Refresh(false);
    Grid->SetTopRowBookmark(cur != top ? top : cur - 1);
    Grid->SetRowBookmark(cur - 1);
}

void frmDefineSections::cmdMoveDown_Click() {
    Grid->CommitAll();
    const Ledger::Bookmark cur = Grid->RowBookmark();
    if (cur < 1 || cur >= Count()) {
        platform::Beep();
        return;
    }
    const Ledger::Bookmark top = Grid->TopRowBookmark();
    Swap(cur, cur + 1);
    Grid->Refresh(false);
    // The moved group would leave the visible rows: scroll by one.
    Grid->SetTopRowBookmark(cur == top + Grid->GridRows() - 2 ? top + 1 : top);
    Grid->SetRowBookmark(cur + 1);
}

void frmDefineSections::cmdOK_Click() {
    Grid->CommitAll();
    if (Changed()) {
        m_target.Clear();
        for (const Galley::SectionGroup& group : Groups()) {
            // A name the list already holds cannot be a second key: that group is skipped and
            // the rest are still written.
            try {
                m_target.Add(group.Section, group.Members, group.Suppress, group.Protected);
            } catch (const platform::Error&) {
            }
        }
    }
    accept();
}

void frmDefineSections::keyPressEvent(QKeyEvent* event) {
    if (Help::HandleHelpKey(this, event)) return;
    QDialog::keyPressEvent(event);
}

void frmDefineSections::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    Grid->SetFocus();
}

bool OpenDefineSections(QWidget* Parent, Galley::SectionGroups& Groups) {
    frmDefineSections dialog(Groups, Parent);
    return platform::ShowModal(dialog) == QDialog::Accepted;
}

} // namespace TarnIndex
