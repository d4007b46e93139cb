#pragma once

#include "app/commands/CommandServices.h"

#include <QString>
#include <QtGlobal>

namespace TarnIndex {

// True for the attribute codes the Format commands apply: plain, bold to small capitals, the
// ignored, hidden and note colours and the six case conversions.
bool IsFormatAttribute(qint32 Attr);

// True when Code is one of the formatting codes at the start of Text.
bool StartsWithAttr(const QString& Text, const QString& Code);

// The record numbers of the "Grid" view in view order; the view's current record stays.
RecordList GridViewRecords();

// Applies Attr over the whole text of field FieldNo (2 the main heading to 12 the locator) of
// each listed record that is found, in one undo step "Toggle text attribute" holding one
// snapshot per record. A list with no record found still makes the (empty) step.
void ToggleAttributeInRecords(const RecordList& Records, qint32 Attr, qint32 FieldNo);

} // namespace TarnIndex
