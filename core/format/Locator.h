#pragma once

#include <QString>
#include <QtGlobal>
#include <array>

namespace Galley {

// A page range is held as two consecutive locators, start then end.
enum LocatorRange : qint32 {
    NotARange = 0,
    StartOfRange = 1,
    EndOfRange = 2,
};

// Section labels 1 to 9 at their own subscripts; subscript 0 is not used.
using SectionLabels = std::array<QString, 10>;

// One parsed page as the locator list keeps it.
class Locator {
public:
    // The locator's whole text as it stood in the locator field.
    const QString& All() const { return m_all; }
    void SetAll(const QString& value) { m_all = value; }
    // The page's number; a roman page's arabic value.
    qint32 Value() const { return m_value; }
    void SetValue(qint32 value) { m_value = value; }
    const QString& Head() const { return m_head; }
    void SetHead(const QString& value) { m_head = value; }
    const QString& Page() const { return m_page; }
    void SetPage(const QString& value) { m_page = value; }
    const QString& Tail() const { return m_tail; }
    void SetTail(const QString& value) { m_tail = value; }
    LocatorRange Run() const { return m_run; }
    void SetRun(LocatorRange value) { m_run = value; }
    qint32 Count() const { return m_count; }
    void SetCount(qint32 value) { m_count = value; }
    bool IsRoman() const { return m_isRoman; }
    void SetIsRoman(bool value) { m_isRoman = value; }
    // The "<Font:Rec>" record of the dash before an EndOfRange page.
    const QString& DashStyle() const { return m_dashStyle; }
    void SetDashStyle(const QString& value) { m_dashStyle = value; }

    const SectionLabels& SectionsArray() const { return m_sections; }
    // Label 1 to 9; outside that the getter gives "" and the setter does nothing.
    QString Section(qint16 Index) const;
    void SetSection(qint16 Index, const QString& value);

private:
    QString m_all;
    qint32 m_value = 0;
    QString m_head;
    QString m_page;
    QString m_tail;
    LocatorRange m_run = NotARange;
    qint32 m_count = 0;
    bool m_isRoman = false;
    QString m_dashStyle;
    SectionLabels m_sections;
};

} // namespace Galley
