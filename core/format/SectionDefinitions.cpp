#include "core/format/SectionDefinitions.h"

#include "core/format/SettingsRecord.h"
#include "platform/runtime/Error.h"
#include "platform/runtime/Strings.h"

#include <QStringList>

namespace Galley {

namespace {

const QString kGroupSeparator = QStringLiteral("\t");
const QString kSectionDefinitionsFieldSeparator = QStringLiteral("::");

// The four fields of one piece. The flags never hold ":", so they are the texts after the last
// two separators, found from the end; Section is the text before the first separator and
// Members everything between. A piece of fewer than four fields is taken field by field, the
// missing ones empty.
QStringList GroupFields(const QString& piece) {
    QStringList fields = RecordFields(piece, kSectionDefinitionsFieldSeparator, 4);
    if (platform::Split(piece, kSectionDefinitionsFieldSeparator).size() < 4) return fields;
    const int last = platform::InStrRev(piece, kSectionDefinitionsFieldSeparator);
    const QString head = platform::Left(piece, last - 1);
    const int flags = platform::InStrRev(head, kSectionDefinitionsFieldSeparator);
    if (flags == 0) return fields;
    const QString names = platform::Left(head, flags - 1);
    const int first = platform::InStr(names, kSectionDefinitionsFieldSeparator);
    if (first == 0) return fields;
    return {platform::Left(names, first - 1), platform::Mid(names, first + 2),
            platform::Mid(head, flags + 2), platform::Mid(piece, last + 2)};
}

} // namespace

QString JoinSectionDefs(const std::vector<glSectionGroups>& Sections, int Offset) {
    QStringList groups;
    for (qsizetype i = qMax(Offset, 0); i < qsizetype(Sections.size()); ++i) {
        const glSectionGroups& g = Sections[i];
        groups.append(
            QStringList{g.Section, g.Members, BoolText(g.Suppress), BoolText(g.Protected)}.join(
                kSectionDefinitionsFieldSeparator));
    }
    return groups.join(kGroupSeparator);
}

void SplitSectionDefs(const QString& Defs, std::vector<glSectionGroups>& DefsA, int Offset) {
    DefsA.assign(1, glSectionGroups());
    const QStringList pieces = platform::Split(Defs, kGroupSeparator);
    for (qsizetype i = 1; i <= pieces.size(); ++i) {
        const QString& piece = pieces[i - 1];
        if (piece.isEmpty()) break;
        const qsizetype position = i + Offset - 1;
        if (position < 0) platform::Raise(platform::errSubscriptOutOfRange);
        if (qsizetype(DefsA.size()) <= position) DefsA.resize(position + 1);
        const QStringList fields = GroupFields(piece);
        glSectionGroups& group = DefsA[position];
        group.Section = fields[0];
        group.Members = fields[1];
        group.Suppress = TextToBoolean(fields[2]);
        group.Protected = TextToBoolean(fields[3]);
    }
}

} // namespace Galley
