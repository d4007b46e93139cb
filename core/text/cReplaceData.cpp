#include "core/text/cReplaceData.h"

#include "core/text/RecordFields.h"

#include <QStringList>

namespace TarnTextbox {

namespace {

const QString kReplaceDataRecordTag = QStringLiteral("<Repl:Data>");
constexpr int kRecordFields = 11;

} // namespace

void cReplaceData::Initialize() {
    *this = cReplaceData();
}

QString cReplaceData::All() const {
    return QStringList{BoolText(DontChangeStyle), BoolText(DontChangeFont),
                       BoolText(DontChangeColor), BoolText(Bold),
                       BoolText(Italic),          BoolText(Underline),
                       BoolText(StrikeOut),       BoolText(Superscript),
                       BoolText(Subscript),       QString::number(FontID),
                       QString::number(ColorID)}
        .join(kReplaceDataRecordTag);
}

void cReplaceData::SetAll(const QString& value) {
    const QStringList fields = RecordFields(value, kReplaceDataRecordTag, kRecordFields);
    bool* const flags[] = {&DontChangeStyle, &DontChangeFont, &DontChangeColor, &Bold,     &Italic,
                           &Underline,       &StrikeOut,      &Superscript,     &Subscript};
    for (int i = 0; i < 9; ++i)
        ReadBool(fields[i], *flags[i]);
    ReadInt(fields[9], FontID, -32768, 32767);
    ReadInt(fields[10], ColorID, -32768, 32767);
}

} // namespace TarnTextbox
