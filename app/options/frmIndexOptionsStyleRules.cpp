// The prefix and suffix rule editor of the Index Style tab: a level strip, Main to Sub6, and six
// rows that show and write the four prefix rules and two suffix rules of the level shown,
// straight into the working index settings. A list's position is the stored value.
#include "app/frame/ui/ViewPositioning.h"
#include "app/options/FocusEvents.h"
#include "app/options/frmIndexOptions.h"
#include "controls/tabs/Tarn_TabStrip.h"
#include "core/format/iIndexInfo.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <algorithm>

namespace TarnIndex {

namespace {

constexpr int LevelTabs = 7; // Main to Sub6

const char* const kPrefixConditions[] = {"Never",
                                         "Always",
                                         "Start lower level",
                                         "Start higher level",
                                         "Start highest level",
                                         "Start lowest level",
                                         "Parent level precedes",
                                         "Child level precedes",
                                         "Same level precedes",
                                         "A CRLF precedes",
                                         "No CRLF precedes",
                                         "Level Changed",
                                         "Lowest level",
                                         "Is Main heading",
                                         "Not lowest level",
                                         "Not highest level",
                                         "Is cross-reference",
                                         "Is not cross-reference",
                                         "Child level follows",
                                         "No Child level follows"};
const char* const kSuffixConditions[] = {"Never",
                                         "Always",
                                         "Locator exists",
                                         "No locator exists",
                                         "Child level follows",
                                         "Locator, child level follows",
                                         "No locator, child level follows"};
const char* const kLocatorConditions[] = {"Don't Care", "Yes", "No", "XRef", "Loc or XRef"};

template <size_t N> QStringList Texts(const char* const (&texts)[N]) {
    QStringList list;
    for (const char* text : texts)
        list << QString::fromLatin1(text);
    return list;
}

// A stored value as a list position: a value with no entry shows no selection.
int PositionOf(const QComboBox& list, int value) {
    return value >= 0 && value < list.count() ? value : -1;
}

} // namespace

Galley::iHeadingStyleInfo& frmIndexOptions::ConditionStyle() const {
    return *IndexConfig->HeadingStyle(CurrentConditionTab);
}

QWidget* frmIndexOptions::BuildRuleEditor(QWidget* Parent) {
    picStyleSetup = new QWidget(Parent);
    picStyleSetup->setObjectName(QStringLiteral("picStyleSetup"));
    auto* outer = new QVBoxLayout(picStyleSetup);
    outer->setContentsMargins(0, 0, 0, 0);
    tabsConditions =
        MakeSubStrip(picStyleSetup, "tabsConditions",
                     QStringLiteral("Main\tSub1\tSub2\tSub3\tSub4\tSub5\tSub6"), LevelTabs, 1, 6);
    outer->addWidget(tabsConditions, 0, Qt::AlignHCenter);

    auto* rows = new QGridLayout;
    outer->addLayout(rows);
    int column = 1;
    for (const char* caption : {"Text", "Condition", "Locator precedes?"})
        rows->addWidget(new QLabel(QString::fromLatin1(caption), picStyleSetup), 0, column++);
    for (int r = 0; r < RuleRows; ++r) {
        const bool prefix = r < PrefixRows;
        lblPrefixSuffix[r] = new QLabel(prefix ? QStringLiteral("Prefix %1:").arg(r + 1)
                                               : QStringLiteral("Suffix %1:").arg(r - 3),
                                        picStyleSetup);
        txtText[r] = new QLineEdit(picStyleSetup);
        cboCondition[r] = new QComboBox(picStyleSetup);
        lblPrefixSuffix[r]->setObjectName(QStringLiteral("lblPrefixSuffix%1").arg(r));
        txtText[r]->setObjectName(QStringLiteral("txtText%1").arg(r));
        cboCondition[r]->setObjectName(QStringLiteral("cboCondition%1").arg(r));
        lblPrefixSuffix[r]->setBuddy(txtText[r]);
        rows->addWidget(lblPrefixSuffix[r], r + 1, 0);
        rows->addWidget(txtText[r], r + 1, 1);
        rows->addWidget(cboCondition[r], r + 1, 2);
        if (prefix) {
            cboLocatorPrecedes[r] = new QComboBox(picStyleSetup);
            cboLocatorPrecedes[r]->setObjectName(QStringLiteral("cboLocatorPrecedes%1").arg(r));
            rows->addWidget(cboLocatorPrecedes[r], r + 1, 3);
        }
    }

    // Each row writes the level shown at once; a list left with no selection writes nothing.
    for (int r = 0; r < RuleRows; ++r) {
        const bool prefix = r < PrefixRows;
        connect(txtText[r], &QLineEdit::textChanged, this, [this, r, prefix](const QString& text) {
            if (prefix)
                ConditionStyle().SetPrefix(r + 1, text);
            else
                ConditionStyle().SetSuffix(r - 3, text);
            RequestPreviewRefresh();
        });
        FocusEvents::Watch(txtText[r], [] { Application::SelectActiveText(); }, {});
        connect(
            cboCondition[r], &QComboBox::currentIndexChanged, this,
            [this, r, prefix](int position) {
                if (position < 0) return;
                if (prefix)
                    ConditionStyle().SetPrefixCondition(r + 1, Galley::sPrefixConditions(position));
                else
                    ConditionStyle().SetSuffixCondition(r - 3, Galley::sSuffixConditions(position));
                RequestPreviewRefresh();
            });
        if (prefix)
            connect(cboLocatorPrecedes[r], &QComboBox::currentIndexChanged, this,
                    [this, r](int position) {
                        if (position < 0) return;
                        ConditionStyle().SetPrefixLocator(r + 1,
                                                          Galley::sLocatorConditions(position));
                        RequestPreviewRefresh();
                    });
    }
    connect(tabsConditions, &TarnTabCtrl::Tarn_TabStrip::TabClick, this,
            [this](qint16 TabNum, const QString&) { tabsConditions_TabClick(TabNum); });
    connect(tabsConditions, &TarnTabCtrl::Tarn_TabStrip::Initialized, this, [this] {
        if (!IndexConfig) return;
        for (int i = std::max(0, IndexConfig->SubheadingLevels() + 1); i < LevelTabs; ++i)
            tabsConditions->DisableTab(qint16(i));
    });
    KeepEnterOnStrip(tabsConditions, cmdOK);
    return picStyleSetup;
}

void frmIndexOptions::FillRuleLists() {
    const QStringList prefixes = Texts(kPrefixConditions);
    const QStringList suffixes = Texts(kSuffixConditions);
    const QStringList locators = Texts(kLocatorConditions);
    for (int r = 0; r < RuleRows; ++r) {
        // Filling a list chooses nothing.
        const QSignalBlocker blocker(cboCondition[r]);
        cboCondition[r]->clear();
        cboCondition[r]->addItems(r < PrefixRows ? prefixes : suffixes);
        if (r < PrefixRows) {
            const QSignalBlocker locatorBlocker(cboLocatorPrecedes[r]);
            cboLocatorPrecedes[r]->clear();
            cboLocatorPrecedes[r]->addItems(locators);
        }
    }
}

void frmIndexOptions::UpdateIndexStyle() {
    if (!FormLoaded) return;
    const Galley::iHeadingStyleInfo& style = ConditionStyle();
    for (int r = 0; r < PrefixRows; ++r) {
        cboCondition[r]->setCurrentIndex(
            PositionOf(*cboCondition[r], style.PrefixCondition(r + 1)));
        cboLocatorPrecedes[r]->setCurrentIndex(
            PositionOf(*cboLocatorPrecedes[r], style.PrefixLocator(r + 1)));
        txtText[r]->setText(style.Prefix(r + 1));
    }
    for (int r = PrefixRows; r < RuleRows; ++r) {
        cboCondition[r]->setCurrentIndex(
            PositionOf(*cboCondition[r], style.SuffixCondition(r - 3)));
        txtText[r]->setText(style.Suffix(r - 3));
    }
}

void frmIndexOptions::EnableConditionTabs() {
    const int levels = IndexConfig->SubheadingLevels();
    for (int i = 0; i < LevelTabs; ++i) {
        if (i <= levels)
            tabsConditions->EnableTab(qint16(i));
        else
            tabsConditions->DisableTab(qint16(i));
    }
}

void frmIndexOptions::tabsConditions_TabClick(qint16 TabNum) {
    if (TabNum < 1 || TabNum > LevelTabs) return;
    CurrentConditionTab = TabNum - 1;
    UpdateIndexStyle();
    if (txtText[0]->isVisible() && txtText[0]->isEnabled())
        txtText[0]->setFocus();
    else
        cboIndexStyle->setFocus();
}

} // namespace TarnIndex
