#pragma once

#include <QDialog>
#include <array>

class QCheckBox;
class QLineEdit;
class QPushButton;

namespace TarnIndex {

struct LocatorRequest;

// "Group on Locator": groups the views on the records whose locators fall in a page range
// within given sections, optionally taking in the pages of a range and cross-references.
class frmGroupOnLocator : public QDialog {
    Q_OBJECT
public:
    explicit frmGroupOnLocator(QWidget* parent = nullptr);

    // The request the boxes make (the last page box filled from the first when empty).
    LocatorRequest Request();
    void cmdOK_Click();

    QLineEdit* txtSection(int Index) const { return m_txtSection[size_t(Index)]; }
    QLineEdit* txtPage() const { return m_txtPage; }
    QLineEdit* txtPageTo() const { return m_txtPageTo; }
    QCheckBox* chkIncludePageRange() const { return m_chkIncludePageRange; }
    QCheckBox* chkIncludeXrefs() const { return m_chkIncludeXrefs; }
    QPushButton* cmdOK() const { return m_cmdOK; }
    QPushButton* cmdCancel() const { return m_cmdCancel; }

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    std::array<QLineEdit*, 9> m_txtSection{};
    QLineEdit* m_txtPage;
    QLineEdit* m_txtPageTo;
    QCheckBox* m_chkIncludePageRange;
    QCheckBox* m_chkIncludeXrefs;
    QPushButton* m_cmdOK;
    QPushButton* m_cmdCancel;
};

} // namespace TarnIndex
