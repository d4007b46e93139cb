#pragma once

#include "app/commands/CommandServices.h"

#include <QString>
#include <QStringList>
#include <QtGlobal>

namespace TarnIndex {

// The kinds of locator field that ParseCrossReference tells apart.
enum CrossReferenceKinds : qint16 {
    xrNone = 0,
    xrSee = 1,
    xrSeeAlso = 2,
    xrSeeUnder = 3,     // see, with ignored words before the target
    xrSeeAlsoUnder = 4, // see also, with ignored words before the target
    xrGeneral = 5,      // a general cross-reference: no target to check
};

// The answers of the cross-reference check.
enum VerifyAnswers : qint16 {
    vaAdd = 0,
    vaIgnore = 1,
    vaFix = 2,
    vaNone = 3,
};

// The target that a locator field names and its kind; for a "see under" reference the
// record's own levels (Entry) are appended to the target.
QString ParseCrossReference(const QString& Text, qint16& Kind, const QString& Entry);
// Whether the word is one of the index's ignored or general cross-reference words.
bool IsIgnoredXrefWord(const QString& Word);
bool IsGeneralXrefIdentifier(const QString& Word);
// Checks that the target of a typed cross-reference exists in the view and asks what to do
// when it does not. Targets receives the target's levels.
qint16 VerifyCrossReference(const QString& PageText, QStringList& Targets, const QString& Entry);
// The records of the view whose heading path begins with Path (taken literally), in sort-key
// order; false, and RecNos untouched, when there are none. Entries receives their paths.
bool FindTargetRecords(const QString& Path, RecordList& RecNos, QStringList* Entries = nullptr);
// Every apostrophe doubled.
QString EscapeQuotes(const QString& Text);

} // namespace TarnIndex
