#include "app/data/HeadingPaths.h"

#include "platform/runtime/Error.h"
#include "platform/runtime/Strings.h"

namespace TarnIndex {

namespace {

const QString kHeadingPathsTab = QStringLiteral("\t");

const QString& At(const QStringList& array, int index) {
    if (index < 0 || index >= array.size()) platform::Raise(platform::errSubscriptOutOfRange);
    return array.at(index);
}

void Resize(QStringList& array, int upperBound) {
    if (upperBound < -1) platform::Raise(platform::errSubscriptOutOfRange);
    while (array.size() > upperBound + 1)
        array.removeLast();
    while (array.size() < upperBound + 1)
        array.append(QString());
}

int UBound(const QStringList& array) {
    return int(array.size()) - 1;
}

} // namespace

int Levels(const QString& entry) {
    return int(entry.count(u'\t'));
}

QString LevelText(const QString& entry, int level) {
    if (entry.isEmpty()) return {};
    const QStringList pieces = platform::Split(entry, kHeadingPathsTab);
    if (level < 0) platform::Raise(platform::errSubscriptOutOfRange);
    return level <= UBound(pieces) ? pieces.at(level) : QString();
}

LevelArray SplitEntry(const QString& entry, qint32 sizeMode, int size, int subheadingLevels) {
    LevelArray levels = platform::Split(entry, kHeadingPathsTab);
    switch (sizeMode) {
    case smTenLevels:
        Resize(levels, 9);
        break;
    case smSubheadingLevels:
        Resize(levels, subheadingLevels);
        break;
    case smGivenSize:
        Resize(levels, size);
        break;
    case smDropTrailingEmpty:
        while (levels.size() > 1 && levels.last().isEmpty())
            levels.removeLast();
        break;
    default:
        break;
    }
    return levels;
}

QString JoinEntry(const LevelArray& levels) {
    return TrimEntry(levels.join(kHeadingPathsTab));
}

QString TrimEntry(const QString& entry) {
    qsizetype end = entry.size();
    while (end > 0 && entry.at(end - 1) == u'\t')
        --end;
    return entry.left(end) + kHeadingPathsTab;
}

QString TrimEntryToLevel(const QString& entry, int level) {
    if (entry.isEmpty()) return {};
    QStringList levels = platform::Split(entry, kHeadingPathsTab);
    Resize(levels, level);
    return levels.join(kHeadingPathsTab);
}

QString MakeEntry(const QString& Main, const QString& Sub1, const QString& Sub2,
                  const QString& Sub3, const QString& Sub4, const QString& Sub5,
                  const QString& Sub6, const QString& Sub7, const QString& Sub8,
                  const QString& Sub9) {
    return QStringList{Main, Sub1, Sub2, Sub3, Sub4, Sub5, Sub6, Sub7, Sub8, Sub9}.join(kHeadingPathsTab);
}

bool AllParentsMatch(const LevelArray& A, const LevelArray& B, int level) {
    if (level < 1) return false;
    for (int i = level - 1; i >= 0; --i)
        if (At(A, i) != At(B, i)) return false;
    return true;
}

bool AllChidrenMatch(const LevelArray& A, const LevelArray& B, int level) {
    if (UBound(A) != UBound(B)) return false;
    for (int i = level; i <= UBound(A); ++i)
        if (At(A, i) != At(B, i)) return false;
    return true;
}

bool EntriesMatch(const LevelArray& A, const LevelArray& B, int level) {
    if (level == -1) level = UBound(A);
    if (UBound(B) < level) return false;
    if (level < 0) return true;
    for (int i = 0; i <= level; ++i)
        if (At(A, i) != At(B, i)) return false;
    return true;
}

bool RecordsMatch(const QStringList& A, const QStringList& B, int lastIndex) {
    if (lastIndex == -1) lastIndex = UBound(A);
    for (int i = 0; i <= lastIndex; ++i)
        if (At(A, i) != At(B, i)) return false;
    return true;
}

bool SubheadingsAreEmpty(const LevelArray& A) {
    for (int i = 1; i <= UBound(A); ++i)
        if (!A.at(i).isEmpty()) return false;
    return true;
}

QString RemoveAllCodes(const QString& text) {
    // Every code begins with "/": most texts hold none.
    if (!text.contains(u'/')) return text;
    QString result = text;
    for (QChar letter : QStringLiteral("biupscfy")) {
        result.replace(QStringLiteral("/") + letter + u'1', QString());
        result.replace(QStringLiteral("/") + letter + u'0', QString());
    }
    for (QChar letter : {u'f', u'y'})
        for (int digit = 0; digit <= 9; ++digit)
            result.replace(QStringLiteral("/") + letter + QString::number(digit), QString());
    return result;
}

QString ProcessAttributes(const QString& text) {
    QString result = text;
    for (QChar letter : {u'b', u'i', u'u'}) {
        const QString on = QStringLiteral("/") + letter + u'1';
        const QString off = QStringLiteral("/") + letter + u'0';
        const qsizetype d = text.count(on) - text.count(off);
        if (d > 0)
            result += off.repeated(d);
        else if (d < 0)
            result = on.repeated(-d) + result;
    }
    return result;
}

QString RemovePipe(QString& text) {
    text.remove(u'|');
    return {};
}

QString SqlQuote(const QString& text) {
    QString quoted = text;
    return quoted.replace(u'\'', QStringLiteral("''"));
}

QString SqlLikeLiteral(const QString& text) {
    QString literal;
    literal.reserve(text.size() + 8);
    for (const QChar c : text) {
        if (c == u'[' || c == u'*' || c == u'?' || c == u'#') {
            literal += u'[';
            literal += c;
            literal += u']';
        } else if (c == u'\'') {
            literal += QStringLiteral("''");
        } else {
            literal += c;
        }
    }
    return literal;
}

bool IsFormattingCode(const QString& text) {
    if (text.size() < 2 || text.at(0) != u'/') return false;
    const QChar second = text.at(1);
    const QChar last = text.back();
    if (last == u'0' || last == u'1') return QStringLiteral("biupscfy").contains(second);
    if (last == u'2' || last == u'3') return second == u'f' || second == u'y';
    return false;
}

} // namespace TarnIndex
