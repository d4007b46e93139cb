#include "app/config/SortCharacterClasses.h"

#include "core/format/iSortingInfo.h"
#include "platform/runtime/Strings.h"

namespace TarnIndex {

namespace Initializers {

void BuildSortCharacterClasses(qint32 SortMethod, QString& IgnoredChars, QString& SpaceChars,
                               QString& SymbolChars, QString& FullStopChars) {
    const QString quotes = QStringLiteral("'\"\u2018\u2019\u201C\u201D\u201A\u2019\u201E\u201C");
    const QString dashes = platform::Chr(150) + platform::Chr(151);
    const QString symbols = QStringLiteral("_~@#$%^|=*+-<>{}[]().!?;:`/\\");
    switch (SortMethod) {
    case Galley::smASCII:
        IgnoredChars.clear();
        SpaceChars.clear();
        SymbolChars.clear();
        FullStopChars.clear();
        return;
    case Galley::smLetterByLetter_CMS:
        IgnoredChars = QStringLiteral(" -/\\'") + QStringLiteral(".!?,;:`()") + dashes + quotes;
        SpaceChars.clear();
        FullStopChars = QStringLiteral(" (_,");
        break;
    case Galley::smLetterByLetter_ISO:
        IgnoredChars = QStringLiteral("_ ~@#$%^|=*+<>{}[]().!?;:`") + quotes;
        SpaceChars = QStringLiteral("-/\\,") + dashes;
        FullStopChars.clear();
        break;
    case Galley::smWordByWord_CMS:
        IgnoredChars = QStringLiteral("-/\\'.!?,;:`()") + dashes + quotes;
        SpaceChars.clear();
        FullStopChars = QStringLiteral(" (_,_ ");
        break;
    case Galley::smWordByWord_ISO:
        IgnoredChars = QStringLiteral("_~@#$%^|=*+<>{}[]().!?,;:`") + quotes;
        SpaceChars = QStringLiteral("-/\\") + dashes;
        FullStopChars.clear();
        break;
    default:
        return;
    }
    SymbolChars = symbols;
}

} // namespace Initializers

void ChangeSortMethodSettings(Galley::iSortingInfo& sorting, qint32 SortMethod,
                              const QString& IgnoredChars, const QString& SpaceChars,
                              const QString& SymbolChars, const QString& FullStopChars) {
    sorting.SetSortMethod(static_cast<Galley::stSortMethods>(SortMethod));
    QString ignored, space, symbol, fullStop;
    Initializers::BuildSortCharacterClasses(SortMethod, ignored, space, symbol, fullStop);
    sorting.SetIgnoredChars(ignored);
    sorting.SetSpaceChars(space);
    sorting.SetSymbolChars(symbol);
    sorting.SetFullStopChars(fullStop);
    if (!IgnoredChars.isEmpty()) sorting.SetIgnoredChars(IgnoredChars);
    if (!SpaceChars.isEmpty()) sorting.SetSpaceChars(SpaceChars);
    if (!FullStopChars.isEmpty()) sorting.SetFullStopChars(FullStopChars);
    if (!SymbolChars.isEmpty()) sorting.SetSymbolChars(SymbolChars);
}

} // namespace TarnIndex
