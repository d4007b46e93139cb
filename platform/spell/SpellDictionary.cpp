#include "platform/spell/SpellDictionary.h"

#include "platform/runtime/CodePage.h"
#include "platform/runtime/Error.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringDecoder>
#include <QStringEncoder>
#include <hunspell/hunspell.hxx>

namespace platform {

namespace {

const QString kSpellDictionarySource = QStringLiteral("SpellDictionary");

bool isWordLetter(QChar c) {
    return c.isLetter() || c.isMark();
}

bool isApostrophe(QChar c) {
    return c == u'\'' || c == u'\u2019';
}

// Hunspell names some encodings as "ISO8859-1"; Qt knows them with the dash.
QByteArray qtEncodingName(const std::string& name) {
    QByteArray qt = QByteArray::fromStdString(name);
    if (qt.startsWith("ISO8859")) qt.insert(3, '-');
    return qt;
}

} // namespace

std::vector<SpellWord> SpellWords(QStringView text) {
    std::vector<SpellWord> words;
    const qsizetype n = text.size();
    qsizetype i = 0;
    while (i < n) {
        if (!isWordLetter(text[i]) && !text[i].isDigit()) {
            ++i;
            continue;
        }
        const qsizetype start = i;
        bool hasDigit = false;
        while (i < n) {
            const QChar c = text[i];
            if (isWordLetter(c)) {
                ++i;
            } else if (c.isDigit()) {
                hasDigit = true;
                ++i;
            } else if (isApostrophe(c) && i + 1 < n &&
                       (isWordLetter(text[i + 1]) || text[i + 1].isDigit())) {
                ++i; // an inner apostrophe: a letter or digit on both sides
            } else {
                break;
            }
        }
        if (!hasDigit) words.push_back({int(start), int(i - start)});
    }
    return words;
}

SpellDictionary::SpellDictionary(const QString& DicPath) : m_path(DicPath) {
    const QFileInfo dic(DicPath);
    const QString aff = dic.path() + u'/' + dic.completeBaseName() + QStringLiteral(".aff");
    for (const QString& file : {DicPath, aff})
        if (!QFileInfo(file).isFile())
            Raise(errFileNotFound, kSpellDictionarySource,
                  QStringLiteral("The spelling dictionary \"%1\" cannot be found. Choose another "
                                 "main dictionary in the preferences.")
                      .arg(file));
    m_hunspell = std::make_unique<Hunspell>(QFile::encodeName(aff).constData(),
                                            QFile::encodeName(DicPath).constData());
    m_encoding = qtEncodingName(m_hunspell->get_dict_encoding());
}

SpellDictionary::~SpellDictionary() = default;

bool SpellDictionary::encode(const QString& word, std::string& out) const {
    QStringEncoder encoder(m_encoding.constData());
    if (!encoder.isValid()) encoder = QStringEncoder(QStringEncoder::Utf8);
    const QByteArray bytes = encoder.encode(word);
    if (encoder.hasError()) return false;
    out = bytes.toStdString();
    return true;
}

bool SpellDictionary::Check(const QString& Word) const {
    if (m_unencodable.contains(Word)) return true;
    std::string encoded;
    return encode(Word, encoded) && m_hunspell->spell(encoded);
}

QStringList SpellDictionary::Suggest(const QString& Word) const {
    std::string encoded;
    if (!encode(Word, encoded)) return {};
    QStringDecoder decoder(m_encoding.constData());
    if (!decoder.isValid()) decoder = QStringDecoder(QStringDecoder::Utf8);
    QStringList suggestions;
    for (const std::string& s : m_hunspell->suggest(encoded))
        suggestions << decoder.decode(QByteArrayView(s.data(), qsizetype(s.size())));
    return suggestions;
}

void SpellDictionary::add(const QString& word) {
    std::string encoded;
    if (encode(word, encoded))
        m_hunspell->add(encoded);
    else
        m_unencodable.insert(word);
}

void SpellDictionary::LoadUserDictionary(const QString& Path) {
    m_userPath = Path;
    m_userWords.clear();
    QFile file(Path);
    if (!file.open(QIODevice::ReadOnly)) return;
    for (const QString& line : SplitLines(DecodeTextFile(file.readAll()))) {
        const QString word = line.trimmed();
        if (word.isEmpty()) continue;
        m_userWords << word;
        add(word);
    }
}

void SpellDictionary::AddToUserDictionary(const QString& Word) {
    add(Word);
    if (m_userPath.isEmpty() || m_userWords.contains(Word)) return;
    QStringList words = m_userWords;
    words << Word;
    QSaveFile file(m_userPath);
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(EncodeTextFile(words.join(u'\n') + u'\n')) < 0 || !file.commit())
        Raise(errPathFileAccess, kSpellDictionarySource,
              QStringLiteral("The word could not be added to the user dictionary \"%1\".")
                  .arg(m_userPath));
    m_userWords = words;
}

} // namespace platform
