#include "tests/support/WordProcessor.h"

#include <QFile>
#include <QHash>
#include <QProcess>
#include <QStandardPaths>
#include <QStringList>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <optional>
#include <vector>

namespace tests {

namespace {

// Character formatting as a flat ODT file gives it; what a style leaves unset is inherited.
struct Format {
    std::optional<bool> bold, italic, underline, strike, smallCaps;
    std::optional<int> position; // > 0 raised, < 0 lowered
    std::optional<QString> color;

    void Override(const Format& by) {
        const auto take = [](auto& mine, const auto& theirs) {
            if (theirs) mine = theirs;
        };
        take(bold, by.bold);
        take(italic, by.italic);
        take(underline, by.underline);
        take(strike, by.strike);
        take(smallCaps, by.smallCaps);
        take(position, by.position);
        take(color, by.color);
    }

    QString Describe() const {
        QStringList a;
        if (bold.value_or(false)) a << "b";
        if (italic.value_or(false)) a << "i";
        if (underline.value_or(false)) a << "u";
        if (strike.value_or(false)) a << "k";
        if (smallCaps.value_or(false)) a << "c";
        if (position.value_or(0) > 0) a << "sup";
        if (position.value_or(0) < 0) a << "sub";
        if (color && !color->isEmpty() && *color != u"000000") a << "col=" + *color;
        return a.join(u',');
    }
};

Format FormatOf(const QXmlStreamAttributes& p) {
    Format f;
    const auto has = [&p](const char* name) { return p.hasAttribute(QLatin1StringView(name)); };
    const auto value = [&p](const char* name) {
        return p.value(QLatin1StringView(name)).toString();
    };
    if (has("fo:font-weight")) {
        const QString w = value("fo:font-weight");
        f.bold = w == u"bold" || w.toInt() >= 600;
    }
    if (has("fo:font-style")) f.italic = value("fo:font-style") != u"normal";
    if (has("style:text-underline-style"))
        f.underline = value("style:text-underline-style") != u"none";
    if (has("style:text-line-through-style"))
        f.strike = value("style:text-line-through-style") != u"none";
    if (has("fo:font-variant")) f.smallCaps = value("fo:font-variant") == u"small-caps";
    if (has("style:text-position")) {
        const QString first = value("style:text-position").section(u' ', 0, 0);
        f.position = first == u"super" ? 1 : first == u"sub" ? -1 : first.chopped(1).toInt();
    }
    if (value("style:use-window-font-color") == u"true")
        f.color = QString();
    else if (has("fo:color"))
        f.color = value("fo:color").mid(1).toLower();
    return f;
}

// Reads the automatic styles and the body of a flat ODT text document.
ReadBack ReadFlatOdt(const QByteArray& xml) {
    ReadBack result;
    QHash<QString, Format> styles;
    QString styleName;
    std::vector<Format> open; // the formats of the open paragraph and spans
    QString runText;
    QString runFormat;
    QStringList runs;
    QStringList paragraphs;
    const auto flushRun = [&] {
        if (runText.isEmpty()) return;
        runs << (runFormat.isEmpty() ? runText : runText + "{" + runFormat + "}");
        runText.clear();
    };
    const auto add = [&](const QString& text) {
        const QString format = open.empty() ? QString() : open.back().Describe();
        if (format != runFormat) flushRun();
        runFormat = format;
        runText += text;
        result.text += text;
    };
    bool inBody = false;
    QXmlStreamReader reader(xml);
    while (!reader.atEnd()) {
        reader.readNext();
        const QStringView name = reader.qualifiedName();
        if (reader.isStartElement()) {
            const QXmlStreamAttributes attributes = reader.attributes();
            if (name == u"style:style") {
                styleName = attributes.value(QLatin1StringView("style:name")).toString();
            } else if (name == u"style:text-properties" && !styleName.isEmpty()) {
                styles[styleName] = FormatOf(attributes);
            } else if (name == u"office:text") {
                inBody = true;
            } else if (inBody && (name == u"text:p" || name == u"text:h" || name == u"text:span")) {
                Format f = open.empty() ? Format() : open.back();
                f.Override(styles.value(
                    attributes.value(QLatin1StringView("text:style-name")).toString()));
                open.push_back(f);
            } else if (inBody && name == u"text:s") {
                const int count = attributes.value(QLatin1StringView("text:c")).toInt();
                add(QString(count > 0 ? count : 1, u' '));
            } else if (inBody && name == u"text:tab") {
                add(QStringLiteral("\t"));
            } else if (inBody && name == u"text:line-break") {
                add(QStringLiteral("\n"));
            }
        } else if (reader.isEndElement()) {
            if (name == u"style:style") {
                styleName.clear();
            } else if (name == u"office:text") {
                inBody = false;
            } else if (inBody && (name == u"text:p" || name == u"text:h" || name == u"text:span")) {
                open.pop_back();
                if (name != u"text:span") {
                    flushRun();
                    paragraphs << runs.join(u'|');
                    runs.clear();
                    result.text += u'\n';
                }
            }
        } else if (reader.isCharacters() && inBody && !open.empty()) {
            add(reader.text().toString());
        }
    }
    if (reader.hasError()) result.problem = reader.errorString();
    while (!paragraphs.isEmpty() && paragraphs.back().isEmpty())
        paragraphs.removeLast();
    result.runs = paragraphs.join(QStringLiteral("¶"));
    while (result.text.endsWith(u'\n'))
        result.text.chop(1);
    return result;
}

} // namespace

QString WordProcessorProgram() {
    return QStandardPaths::findExecutable(QStringLiteral("soffice"));
}

bool ExternalChecksMaySkip() {
    return qEnvironmentVariable("TARN_SKIP_EXTERNAL_CHECKS") == u"1";
}

ReadBack ReadWithWordProcessor(const QString& program, const QByteArray& rtf) {
    return ReadAllWithWordProcessor(program, {rtf}).front();
}

std::vector<ReadBack> ReadAllWithWordProcessor(const QString& program,
                                               const QList<QByteArray>& rtfs) {
    const auto failedAll = [&rtfs](const QString& problem) {
        ReadBack failed;
        failed.problem = problem;
        return std::vector<ReadBack>(size_t(rtfs.size()), failed);
    };
    QTemporaryDir dir;
    if (!dir.isValid()) return failedAll(QStringLiteral("no temporary folder"));
    QStringList arguments = {QStringLiteral("-env:UserInstallation=file://") +
                                 dir.filePath(QStringLiteral("profile")),
                             QStringLiteral("--headless"),
                             QStringLiteral("--convert-to"),
                             QStringLiteral("fodt"),
                             QStringLiteral("--outdir"),
                             dir.path()};
    for (qsizetype i = 0; i < rtfs.size(); ++i) {
        QFile file(dir.filePath(QStringLiteral("sample%1.rtf").arg(i)));
        if (!file.open(QIODevice::WriteOnly) || file.write(rtfs[i]) != rtfs[i].size())
            return failedAll(QStringLiteral("the RTF file cannot be written"));
        arguments << file.fileName();
    }
    QProcess process;
    process.setWorkingDirectory(dir.path());
    process.start(program, arguments);
    if (!process.waitForFinished(180000))
        return failedAll(QStringLiteral("the word processor did not finish"));
    const QString errors = QString::fromLocal8Bit(process.readAllStandardError());
    std::vector<ReadBack> results;
    for (qsizetype i = 0; i < rtfs.size(); ++i) {
        QFile converted(dir.filePath(QStringLiteral("sample%1.fodt").arg(i)));
        if (!converted.open(QIODevice::ReadOnly)) {
            ReadBack failed;
            failed.problem = QStringLiteral("no converted file: ") + errors;
            results.push_back(failed);
            continue;
        }
        const QByteArray odt = converted.readAll();
        results.push_back(ReadFlatOdt(odt));
        results.back().odt = odt;
    }
    return results;
}

} // namespace tests
