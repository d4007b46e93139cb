#pragma once

#include <QString>
#include <QtGlobal>

// Text routines shared by the formatting model, the locator parser, the sorter and the pane.
namespace Galley::CommonCode {

// The coded text of the first `Count` plain characters of coded `Text`, with the codes that
// belong to them; "" when no character is kept.
QString StyledLeft(const QString& Text, int Count);

// The coded text of the last `Count` plain characters of coded `Text`. Count is at most the
// plain length of Text.
QString StyledRight(const QString& Text, int Count);

// `Text` with `Length` characters from `Start` (1-based) replaced by `InsertText`. Start below 1
// or a stretch past the end is errInvalidProcedureCall.
QString Stuff(const QString& Text, int Start, int Length, const QString& InsertText);

// Field `Index` (1-based) of `Text` split at every `Delimiter`, or "" past the last field.
// Index below 1 is errSubscriptOutOfRange.
QString GetDelimitedField(const QString& Text, int Index, const QString& Delimiter);

} // namespace Galley::CommonCode
