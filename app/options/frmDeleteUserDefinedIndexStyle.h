#pragma once

#include <QDialog>
#include <QString>

class QLabel;
class QListWidget;
class QPushButton;

namespace TarnIndex {

// "Delete User Defined Index Style": picks one of the names it is given; "&Delete" answers the
// selected name, Cancel and the close box an empty one.
class frmDeleteUserDefinedIndexStyle : public QDialog {
    Q_OBJECT
public:
    explicit frmDeleteUserDefinedIndexStyle(QWidget* parent = nullptr);

    // Lists each TAB-separated name, in order; an empty text lists nothing.
    void SetStyleNames(const QString& Names);
    const QString& ChoosenName() const { return m_chosen; }

    QListWidget* lstStyles;
    QLabel* lblDelete;
    QPushButton* cmdOK;
    QPushButton* cmdCancel;

    void cmdOK_Click();
    void cmdCancel_Click();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void reject() override { cmdCancel_Click(); }

private:
    QString m_chosen;
};

// The opener: offers the names and answers the chosen one (empty after Cancel).
bool OpenDeleteUserDefinedIndexStyle(QWidget* Parent, const QString& StyleNames, QString& Chosen);

} // namespace TarnIndex
