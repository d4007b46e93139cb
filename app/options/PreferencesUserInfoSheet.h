#pragma once

#include <QWidget>

class QLineEdit;
class QPushButton;

namespace TarnIndex {

struct PreferencesCopy;
class TNP7Recordset;
class Undo;

// The "User Info" sheet of the preferences dialog: the indexer's name and initials and the
// resetting of the records' creator and editor initials. Its focus proxy is the name box.
class PreferencesUserInfoSheet : public QWidget {
    Q_OBJECT
public:
    PreferencesUserInfoSheet(PreferencesCopy& copy, QWidget* parent);
    ~PreferencesUserInfoSheet() override;

    // The size the sheet's controls are placed in.
    QSize sizeHint() const override { return {440, 130}; }

    // Program preference values -> working copy.
    void Get_UserInfoPrefs();
    // Working copy -> controls.
    void Load_UserInfoSettings();
    // Working copy -> user name and initials, handed to the database object too (OK).
    void Save_UserInfoSettings();

    // Ask for initials and stamp them on every record of the open index at once, undoably;
    // nothing happens without an open index.
    void cmdResetCreator_Click();
    void cmdResetEditor_Click();

    QLineEdit* txtIndexerName;
    QLineEdit* txtIndexerInitials;
    QPushButton* cmdResetCreator;
    QPushButton* cmdResetEditor;

private:
    void ResetTag(bool Editor);

    PreferencesCopy& m_copy;
};

// Sets the creator (or the editor) initials of every record of the view, first to last, as one
// undoable action ("Reset Creator" or "Reset Editor") in one transaction: a failure leaves every
// record and the undo history as they were, and is raised. The view is left at its end.
void ResetRecordInitials(TNP7Recordset& View, Undo& UndoObj, bool Editor, const QString& Initials);

} // namespace TarnIndex
