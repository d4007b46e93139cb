#pragma once

#include <QDialog>

class QListWidget;

namespace TarnIndex {

struct PagesForEntry;

// The captionless window of the pages of one heading: choosing a page (double-click or Enter)
// moves the grid to its record when the grid's view holds it; "<Cancel>" or Escape closes the
// window without moving.
class frmPages : public QDialog {
    Q_OBJECT
public:
    // Pages: "<Cancel>" and the pages with their record numbers, and the grid's current page,
    // which is selected when the window opens.
    explicit frmPages(const PagesForEntry& Pages, QWidget* parent = nullptr);

    QListWidget* lstPages() const { return m_lstPages; }
    const QString& Tag() const { return m_tag; }

    void lstPages_DblClick();

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QListWidget* m_lstPages;
    QString m_tag;
};

} // namespace TarnIndex
