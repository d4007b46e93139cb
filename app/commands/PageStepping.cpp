// Locator rewrites of the page tools: stepping a page number and replacing it.
#include "app/commands/PageStepping.h"
#include "app/commands/LocatorRun.h"

#include "app/data/AppGlobals.h"
#include "app/data/TNP7DB.h"
#include "app/data/TNP7Recordset.h"
#include "app/data/Undo.h"
#include "app/data/UndoScope.h"
#include "core/format/Numerals.h"
#include "core/format/Sorting.h"
#include "core/format/cLocators.h"
#include "core/text/Segment.h"
#include "core/text/SegmentCollection.h"
#include "core/text/TarnText.h"
#include "platform/runtime/Numbers.h"

namespace TarnIndex {

namespace {

// Sets the locator object's dash to "-" for as long as it lives.
class HyphenDash {
public:
    explicit HyphenDash(Galley::cLocators& locators)
        : m_locators(locators), m_saved(locators.Dash()) {
        locators.SetDash(QStringLiteral("-"));
    }
    ~HyphenDash() { m_locators.SetDash(m_saved); }
    HyphenDash(const HyphenDash&) = delete;
    HyphenDash& operator=(const HyphenDash&) = delete;

private:
    Galley::cLocators& m_locators;
    QString m_saved;
};

// One page of the locator being stepped: its working text and value, and where a new number
// goes (the prefix that holds a roman numeral, or the page itself).
struct WorkingPage {
    QString Text;
    qint32 Value = 0;
};

class Stepper {
public:
    explicit Stepper(Galley::cLocators& locators) : m_locators(locators) {
        m_roman = locators.Page1().isEmpty() && !locators.Page1Prefix().isEmpty();
        if (m_roman) {
            m_page1 = {locators.Page1Prefix(), RomanValueOf(locators.Page1Prefix())};
            m_page2 = {locators.Page2Prefix(), RomanValueOf(locators.Page2Prefix())};
            m_roman = m_page1.Value != 0;
        }
        if (!m_roman) {
            m_page1 = {locators.Page1(), locators.Page1Val()};
            m_page2 = {locators.Page2(), locators.Page2Val()};
        }
    }

    void Step(qint32 code) {
        const qint32 v1 = m_page1.Value, v2 = m_page2.Value;
        const bool secondPage = !m_page2.Text.isEmpty();
        switch (code) {
        case psNextFirstPage:
            if (!m_roman && v1 <= 0) return;
            if (SetPage(1, m_page1.Text, v1 + 1) && v1 + 1 == v2) ClearPage2();
            break;
        case psPreviousFirstPage:
            if (v1 > 1) SetPage(1, m_page1.Text, v1 - 1);
            break;
        case psNextSecondPage:
            if (secondPage)
                SetPage(2, m_page2.Text, v2 + 1);
            else
                SetPage(2, m_page1.Text, v1 + 1);
            break;
        case psPreviousSecondPage:
            if (secondPage) {
                if (v1 == v2 - 1)
                    ClearPage2();
                else
                    SetPage(2, m_page2.Text, v2 - 1);
            } else if (v1 - 1 > 0) {
                // The first page's template must take a number before anything changes.
                if (SetPage(2, m_page1.Text, v1)) SetPage(1, m_page1.Text, v1 - 1);
            }
            break;
        default:
            break;
        }
    }

private:
    static qint32 RomanValueOf(const QString& prefix) {
        return Galley::RomanValue(Galley::Sorting::RemoveAllCodes(prefix));
    }

    // Writes Value into the first run of Template and stores it as page `which`; false, with
    // nothing changed, when the template has no run to take the number (a locator made only of
    // a prefix or a section label).
    bool SetPage(int which, const QString& Template, qint32 Value) {
        TarnTextbox::TarnText text;
        if (m_roman)
            text.SetTarnText(Template, TarnTextbox::soBreakOnFormatBoundries);
        else
            text.SetTarnText(Template);
        const auto& segments = text.Segments();
        if (!segments || segments->Count() < 1) return false;
        segments->Item(1)->SetText(m_roman ? Galley::Sorting::ArabicToRoman(Value)
                                           : QString::number(Value));
        const QString number = text.GetTarnText();
        using Setter = void (Galley::cLocators::*)(const QString&);
        const Setter setter =
            m_roman ? (which == 1 ? &Galley::cLocators::SetPage1Prefix
                                  : &Galley::cLocators::SetPage2Prefix)
                    : (which == 1 ? &Galley::cLocators::SetPage1 : &Galley::cLocators::SetPage2);
        (m_locators.*setter)(number);
        return true;
    }

    void ClearPage2() {
        m_locators.SetPage2(QString());
        m_locators.SetPage2Prefix(QString());
        m_locators.SetPage2Suffix(QString());
    }

    Galley::cLocators& m_locators;
    bool m_roman = false;
    WorkingPage m_page1, m_page2;
};

} // namespace

QString StepLocator(qint32 Code, const QString& Page, Galley::cLocators& Locators) {
    if (Page.isEmpty()) return QString();
    HyphenDash dash(Locators);
    Locators.SeparateLocator(Page);
    if (Locators.IsCrossReference()) return Page;
    Stepper(Locators).Step(Code);
    return Locators.FormLocator(true, false);
}

QString ReplacePageNumber(const QString& NewPage, const QString& OldPage,
                          Galley::cLocators& Locators) {
    if (!platform::IsNumeric(NewPage)) return NewPage;
    Locators.SeparateLocator(OldPage);
    QString result;
    for (qint32 n = 1; n <= 9; ++n) {
        const QString label = Locators.SectionLabel1(n);
        if (!label.isEmpty()) result += label + Locators.Section(n)->OutputDelim();
    }
    return result + Locators.Page1Prefix() + NewPage + Locators.Page1Suffix();
}

bool ChangePageNumbers(const RecordList& Records, const QString& NewPage) {
    Galley::cLocators& locators = IndexLocators();
    Undo& undo = App::UndoObject();
    DataViewHost& host = App::ViewHost();
    UndoScope step(undo, uaRecordsEdited, QStringLiteral("Change Page Number"));
    host.ReportProgress(QStringLiteral("Changing Page Number..."), 0, 0, qint32(Records.size()));
    ToolCursor cursor(QStringLiteral("ChangePageNumber"));
    bool crossReferenceLeft = false;
    qint32 done = 0;
    for (qint32 record : Records) {
        if (cursor.Find(record)) {
            const QString page = cursor->Page();
            locators.SeparateLocator(page);
            if (locators.IsCrossReference()) {
                crossReferenceLeft = true;
            } else {
                undo.AddUndoRecord(record, 0, true);
                cursor->SetPage(ReplacePageNumber(NewPage, page, locators));
            }
        }
        host.UpdateProgress(++done);
    }
    step.End();
    host.ClearStatus();
    return crossReferenceLeft;
}

} // namespace TarnIndex
