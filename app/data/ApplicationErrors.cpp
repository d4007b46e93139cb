#include "app/data/ApplicationErrors.h"

#include "platform/system/Prompts.h"

#include <array>
#include <utility>

namespace TarnIndex::Errors {

namespace {

const QString kCrLf = QStringLiteral("\r\n");

QString CodeText(qint16 code) {
    static const std::pair<qint16, const char*> texts[] = {
        {aeNoPrinter, "No printer is set up. To print into a PDF file instead, choose Print to "
                      "File (PDF) in Print Setup on the File menu."},
        {aeInvalidCharacterCode, "Invalid 3 digit character code encountered.\r\n\r\nCharacter "
                                 "codes must have three digits."},
        {aeAcronymsOpenIndex, "(Acronyms) Unable to open index database."},
        {aeAcronymsDuplicate, "(Acronyms) Requested edit would have resulted in a duplicate "
                              "Acronym."},
        {aeAcronymsChangeFailed, "(Acronyms) Change failed."},
        {aeAcronymsReadFailed, "(Acronyms) Read failed."},
        {aeAcronymsWriteFailed, "(Acronyms) Write failed."},
        {aeAcronymsAppendFailed, "(Acronyms) Append Failed."},
        {aeAcronymsBadBookmark, "(Acronyms) The bookmark was bad or no longer exists."},
        {aeAcronymsOpenTable, "(Acronyms) Could not open acronym table."},
        {aeAcronymsFieldCount, "(Acronyms) Could not determine field count."},
        {aeAcronymsFieldName, "(Acronyms) Could not determine field name."},
        {aeAcronymsFieldType, "(Acronyms) Could not determine field type."},
        {aeAcronymsSeekLastModified, "(Acronyms) Could not seek last modified record."},
        {aeAcronymsOpenDynaset, "(Acronyms) Could not open dynaset."},
        {aeCreateIndexFailed, "(FileManagement) Attempt to create a new index failed."},
        {aeCreateTableFailed, "(IndexData) Attempt to create a new table failed."},
        {aeAutoCompleteNotOpen, "(AutoComplete) AutoComplete Table has not been opened or is no "
                                "longer valid."},
        {aeAutoCompleteAddFailed, "(AutoComplete) Attempt to add AutoComplete entry failed."},
        {aeAutoCompleteUpdateFailed, "(AutoComplete) Attempt to update the AutoComplete list "
                                     "failed."},
        {aeAutoCompleteResortFailed, "(AutoComplete) Resorting of AutoComplete database failed."},
        {aeMergeFailed, "Attempt to merge data failed."},
        {aeRebuildQueryFailed, "Attempt to rebuild the database query failed."},
        {aeConfigSectionNotAdded, "(Configuration) A missing section could not be added."},
        {aeConfigKeyNotAdded, "(Configuration) A missing key could not be added, or the "
                              "configuration is not open for writing."},
        {aeConfigFileNotWritten, "(Configuration) The configuration file could not be "
                                 "written."},
        {aeConfigNotOpen, "(Configuration) The configuration is not open."},
    };
    for (const auto& [number, text] : texts)
        if (number == code) return QString::fromLatin1(text);
    return {};
}

} // namespace

QString ErrorText(qint16 Code) {
    const QString text = CodeText(Code);
    if (text.isEmpty())
        platform::MsgBox(QStringLiteral("An undetermined application error has occured. If this "
                                        "problem persists, please seek technical support."),
                         platform::vbOKOnly);
    return text;
}

void RaiseApplicationError(qint16 Code, const QString& Source) {
    platform::Raise(Code, Source, ErrorText(Code));
}

void ShowUnexpectedError(const platform::Error& ErrorObject, const QString& ModuleName,
                         const QString& ProcedureName, const QString& Description) {
    platform::Beep();
    QString text = QStringLiteral("The following unexpected error occured:") + kCrLf + kCrLf;
    if (ErrorObject.Number() != 0) {
        text += QStringLiteral("Error number: ") + QString::number(ErrorObject.Number()) + kCrLf;
        text += QStringLiteral("Source: ") + ErrorObject.Source() + kCrLf;
        text += QStringLiteral("Error Description: ") + ErrorObject.Description() + kCrLf + kCrLf;
    }
    text += QStringLiteral("Occurred in:") + kCrLf;
    text += QStringLiteral("   Module: ") + ModuleName + kCrLf;
    text += QStringLiteral("   Procedure: ") + ProcedureName;
    if (!Description.isEmpty())
        text += kCrLf + kCrLf + QStringLiteral("Description: ") + Description;
    platform::MsgBox(text, platform::vbExclamation | platform::vbOKOnly,
                     QStringLiteral("Unexpected Error"));
}

void ShowLevelNotice(const QString& Operation, qint32 Level, const QString& Message) {
    platform::Beep();
    QString text = Message;
    if (text.isEmpty()) {
        text = QStringLiteral("You cannot '") + Operation;
        if (Level == 0)
            text += QStringLiteral("' text in the main heading.");
        else if (Level == -1)
            text += QStringLiteral("' text in the Page Field.");
        else
            text += QStringLiteral("' text in the lowest heading level.");
    }
    platform::MsgBox(text, platform::vbInformation | platform::vbOKOnly, QStringLiteral("Notice"));
}

} // namespace TarnIndex::Errors
