#pragma once

#include <QDialog>
#include <QString>

class QPushButton;

namespace TarnIndex {

class CodedTextBox;

// "Bad Cross-Reference": asks what to do about a typed cross-reference whose target is not in
// the index. The caller puts the coded message into Tag before showing it; the answer comes
// back in Tag as "Add", "Fix" or "Ignore". Closing it by its close box answers Ignore.
class frmBadCrossRef : public QDialog {
    Q_OBJECT
public:
    explicit frmBadCrossRef(QWidget* parent = nullptr);

    const QString& Tag() const { return m_tag; }
    void SetTag(const QString& value) { m_tag = value; }

    CodedTextBox* lblMessage() const { return m_lblMessage; }
    QPushButton* cmdAdd() const { return m_cmdAdd; }
    QPushButton* cmdFix() const { return m_cmdFix; }
    QPushButton* cmdIgnore() const { return m_cmdIgnore; }

    // Shows the prompt for a message with the grid disabled; the answer.
    static QString Ask(const QString& Message);

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void reject() override;

private:
    void Answer(const QString& answer);

    CodedTextBox* m_lblMessage;
    QPushButton* m_cmdAdd;
    QPushButton* m_cmdFix;
    QPushButton* m_cmdIgnore;
    QString m_tag;
    bool m_activated = false;
};

// Fills (or, with Connect false, empties) the record commands' bad cross-reference service.
void ConnectBadCrossReferencePrompt(bool Connect);

} // namespace TarnIndex
