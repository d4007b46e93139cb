#include "app/options/PreferencesUserInfoSheet.h"

#include "app/config/PreferenceStore.h"
#include "app/data/AppGlobals.h"
#include "app/data/ApplicationErrors.h"
#include "app/data/DataViewHost.h"
#include "app/data/TNP7DB.h"
#include "app/data/TNP7Recordset.h"
#include "app/data/Undo.h"
#include "app/data/UndoScope.h"
#include "app/frame/ui/ViewPositioning.h"
#include "app/options/FocusEvents.h"
#include "app/options/PreferencesCopy.h"
#include "app/options/PreferencesSheetParts.h"
#include "platform/db/Recordset.h"
#include "platform/runtime/Strings.h"
#include "platform/system/Prompts.h"

#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace TarnIndex {

namespace {

namespace PreferencesUserInfoSheetParts = PreferencesSheetParts;

// A box that selects its text when entered by the keyboard.
QLineEdit* MakeBox(QWidget* parent, const char* name, const char* caption, int top, int width) {
    QLineEdit* box = PreferencesUserInfoSheetParts::LabelledBox(parent, name, caption, top, width);
    FocusEvents::Watch(box, [] { Application::SelectActiveText(); }, {});
    return box;
}

} // namespace

PreferencesUserInfoSheet::PreferencesUserInfoSheet(PreferencesCopy& copy, QWidget* parent)
    : QWidget(parent), m_copy(copy) {
    setObjectName(QStringLiteral("picTabSheets_3"));
    PreferencesUserInfoSheetParts::Heading(this, "User Information", 4);
    txtIndexerName = MakeBox(this, "txtIndexerName", "&User's Name:", 28, 270);
    txtIndexerInitials = MakeBox(this, "txtIndexerInitials", "User's Initials:", 56, 60);
    txtIndexerInitials->setMaxLength(3);
    cmdResetCreator =
        PreferencesUserInfoSheetParts::Button(this, "cmdResetCreator", "Reset &Creator tag...", QRect(130, 92, 140, 24));
    cmdResetEditor =
        PreferencesUserInfoSheetParts::Button(this, "cmdResetEditor", "Reset &Editor tag...", QRect(276, 92, 140, 24));
    setFocusProxy(txtIndexerName);
    resize(sizeHint());

    connect(txtIndexerName, &QLineEdit::textChanged, this,
            [this](const QString& text) { m_copy.Settings.IndexerName = text; });
    connect(txtIndexerInitials, &QLineEdit::textChanged, this,
            [this](const QString& text) { m_copy.Settings.Initials = text; });
    connect(cmdResetCreator, &QPushButton::clicked, this,
            &PreferencesUserInfoSheet::cmdResetCreator_Click);
    connect(cmdResetEditor, &QPushButton::clicked, this,
            &PreferencesUserInfoSheet::cmdResetEditor_Click);
}

PreferencesUserInfoSheet::~PreferencesUserInfoSheet() = default;

void PreferencesUserInfoSheet::Get_UserInfoPrefs() {
    m_copy.Settings.IndexerName = ProgramPreferences().IndexerName;
    m_copy.Settings.Initials = ProgramPreferences().Initials;
}

void PreferencesUserInfoSheet::Load_UserInfoSettings() {
    // Copied first: setting one box writes its value into the working copy.
    const QString name = m_copy.Settings.IndexerName;
    const QString initials = m_copy.Settings.Initials;
    txtIndexerName->setText(name);
    txtIndexerInitials->setText(initials);
}

void PreferencesUserInfoSheet::Save_UserInfoSettings() {
    ProgramPreferences().IndexerName = m_copy.Settings.IndexerName;
    ProgramPreferences().Initials = m_copy.Settings.Initials;
    // Records added or edited from now on carry the initials.
    if (const std::shared_ptr<TNP7DB>& db = App::DB())
        db->SetUserInitials(m_copy.Settings.Initials);
}

void PreferencesUserInfoSheet::cmdResetCreator_Click() {
    ResetTag(false);
}

void PreferencesUserInfoSheet::cmdResetEditor_Click() {
    ResetTag(true);
}

void PreferencesUserInfoSheet::ResetTag(bool Editor) {
    // The records are those of the open index's formatted-index view; without one there is
    // nothing to reset, and nothing is asked.
    const std::shared_ptr<TNP7DB> db = App::OpenDB();
    const std::shared_ptr<TNP7Recordset> view = App::PreviewRS();
    if (!db || !view || !view->IsOpen()) return;

    const QString tag = Editor ? QStringLiteral("Editor") : QStringLiteral("Creator");
    const QString answer = platform::InputBox(
        QStringLiteral("Please enter the initials that will be applied to the entire index as the "
                       "\"%1's\" initials. You cannot exceed three characters.")
            .arg(tag),
        QStringLiteral("Please enter %1 initials").arg(tag));
    if (answer.isEmpty()) return;
    const QString initials = platform::Trim(answer);
    if (initials.isEmpty() || initials.size() > 3) {
        platform::MsgBox(
            QStringLiteral("You entered more than 3 characters for the initials or you used three "
                           "space characters. You must enter at least one character and no more "
                           "than three characters.\r\n\r\nReset failed."),
            platform::vbInformation, QStringLiteral("Notice"));
        return;
    }
    try {
        ResetRecordInitials(*view, App::UndoObject(), Editor, initials);
    } catch (const platform::Error& failure) {
        Errors::ShowUnexpectedError(failure, QStringLiteral("frmPreferences"),
                                    QStringLiteral("cmdReset%1_Click").arg(tag));
        return;
    }
    // Both panes redrawn on the current record.
    qint32 level = 0;
    db->RefreshViews(0, -1, level);
}

void ResetRecordInitials(TNP7Recordset& View, Undo& UndoObj, bool Editor, const QString& Initials) {
    ClearPendingError();
    UndoScope action(UndoObj, uaRecordsEdited,
                     Editor ? QStringLiteral("Reset Editor") : QStringLiteral("Reset Creator"), -1,
                     hlUnknownLevel, false);
    platform::db::Recordset& rows = *View.RecordsetObject();
    QVariantList values;
    for (View.MoveFirst(); !View.EOF_(); View.MoveNext()) {
        // The snapshot comes from the view's own row: no search for the record.
        values.clear();
        for (int column = 0; column < rows.FieldCount(); ++column)
            values << rows.FieldValue(column);
        UndoObj.AddUndoRecordFromValues(values, hlUnknownLevel, false);
        if (Editor)
            View.SetEditor(Initials);
        else
            View.SetCreator(Initials);
        // A record that could not be written abandons the whole action.
        if (const PendingErrorInfo failure = PendingError(); failure.Number != 0) {
            ClearPendingError();
            platform::Raise(failure.Number, failure.Source, failure.Description);
        }
    }
    action.End();
}

} // namespace TarnIndex
