#include "app/options/frmCustomPageRangeConflation.h"

#include "app/controls/HelpButton.h"
#include "app/frame/ui/DialogLayout.h"
#include "app/frame/ui/HelpDisplay.h"
#include "controls/grid/Field.h"
#include "controls/grid/Fields.h"
#include "controls/grid/Ledger.h"
#include "core/format/iLocatorInfo.h"
#include "platform/system/ModalDialogs.h"
#include "platform/system/Prompts.h"

#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <cmath>

namespace TarnIndex {

namespace {

const char* const kRuleNames[] = {"Don't Elide", "Changed Part",
                                  "Changed unless all but one digit changed"};
const char* const kRepeatNames[] = {"Dont Repeat",
                                    "Repeat 100s",
                                    "Repeat 100s and 1000s",
                                    "Repeat 100s and 10000s",
                                    "Repeat 100s and 1000s and 10000s",
                                    "Repeat 1000s",
                                    "Repeat 1000s and 10000s",
                                    "Repeat 10000s"};

} // namespace

frmCustomPageRangeConflation::frmCustomPageRangeConflation(Galley::iLocatorInfo& Locators,
                                                           QWidget* parent)
    : QDialog(parent), Grid(new Ledger::Ledger(this)),
      cmdOK(new QPushButton(QStringLiteral("OK"), this)),
      cmdCancel(new QPushButton(QStringLiteral("Cancel"), this)), HelpButton1(new HelpButton(this)),
      Label1(new QLabel(QStringLiteral("Instructions"), this)), lblInstructions(new QLabel(this)),
      m_locators(Locators) {
    setObjectName(QStringLiteral("frmCustomPageRangeConflation"));
    setWindowTitle(QStringLiteral("Page Range Conflation Rules"));
    setFont(QFont(QStringLiteral("Arial")));
    Grid->setObjectName(QStringLiteral("Grid"));
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    HelpButton1->setObjectName(QStringLiteral("HelpButton1"));
    HelpButton1->SetHost(&Help::ButtonHost());
    Label1->setObjectName(QStringLiteral("Label1"));
    lblInstructions->setObjectName(QStringLiteral("lblInstructions"));
    lblInstructions->setWordWrap(true);
    lblInstructions->setText(QStringLiteral(
        "Enter a range for the 1st locator of a page range in the 'Range' column. Example: "
        "101-109. Then select the rule to be followed for the 2nd locator in the range. Checking "
        "'Repeat' will repeat the rule for multiples of one hundred and/or for multiples of 1,000 "
        "or 10,000 as you specify. You can also specify a minimum number of digits to be used "
        "when abbreviating the second number of a page range."));
    Label1->setGeometry(8, 8, 200, 18);
    lblInstructions->setGeometry(8, 28, 720, 48);
    Grid->setGeometry(8, 84, 720, 220);
    Application::ArrangeDialog(this, Application::dlRowBottomRight, Application::fpCentreMainWindow,
                               true);
    connect(cmdOK, &QPushButton::clicked, this, &frmCustomPageRangeConflation::cmdOK_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmCustomPageRangeConflation::cmdCancel_Click);
    connect(Grid, &Ledger::Ledger::Setup, this, [this] { Grid_Setup(); });

    // The grid starts read-only; the rules are typed in it.
    Grid->SetAllowEdit(true);
    // More stored rules than the grid appends are kept whole.
    Load(m_locators.GetConflateDataAsString());
    SortRules(true);
    Grid->SetHost(this);
    Grid->InitFromUserDB();
    Grid->Refresh(true);
    Grid->SetRowBookmark(1);
}

void frmCustomPageRangeConflation::Grid_Setup() {
    const char* const samples[] = {"  10000-19999  ",
                                   "  Changed unless all but one digit changed  ",
                                   " Repeat 100s and 1000s and 10000s ", " MinDigits "};
    const QFontMetrics metrics(font());
    Ledger::Fields& fields = Grid->GetFields();
    for (int no = 1; no <= 4 && no <= fields.Count(); ++no)
        fields.Item(no)->SetWidth(
            qint32(std::lround(metrics.horizontalAdvance(QString::fromLatin1(samples[no - 1])))));
    if (fields.Count() < 4) return;
    const auto lookup = [&](int no, const char* const* names, int count) {
        Ledger::Field& field = *fields.Item(no);
        field.SetIsLookup(true);
        for (int key = 0; key < count; ++key)
            field.AddLookupValue(qint32(key), QString::fromLatin1(names[key]));
    };
    lookup(2, kRuleNames, 3);
    lookup(3, kRepeatNames, 8);
    fields.Item(1)->SetDefaultValue(QString());
    fields.Item(2)->SetDefaultValue(qint32(0));
    fields.Item(3)->SetDefaultValue(qint32(0));
    fields.Item(4)->SetDefaultValue(qint16(1));
    // The samples are measured in the dialog's font; the headings show in the grid's, bold.
    Grid->FitHeadings();
}

void frmCustomPageRangeConflation::cmdOK_Click() {
    Grid->CommitAll();
    const QString invalid = CleanRules();
    if (!invalid.isEmpty())
        platform::MsgBox(
            QStringLiteral("The following Range entries were invalid and were removed: ") + invalid,
            platform::vbOKOnly | platform::vbInformation, QStringLiteral("Notice"));
    SortRules(false);
    // With every rule removed the working copy gets the empty rule set, so the last rule can be
    // deleted.
    m_locators.SetConflateDataFromString(Text());
    accept();
}

void frmCustomPageRangeConflation::KeyDown(int& KeyCode, int& Shift) {
    if (KeyCode == 83 && Shift == 2) Grid->SelectCurrent(Ledger::srMarkKeyboard, Ledger::srForward);
}

void frmCustomPageRangeConflation::keyPressEvent(QKeyEvent* event) {
    if (Help::HandleHelpKey(this, event)) return;
    QDialog::keyPressEvent(event);
}

bool OpenCustomPageRangeRules(QWidget* Parent, Galley::iLocatorInfo& Locators) {
    frmCustomPageRangeConflation dialog(Locators, Parent);
    return platform::ShowModal(dialog) == QDialog::Accepted;
}

} // namespace TarnIndex
