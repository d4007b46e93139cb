#include "tests/fuzz/FuzzTargets.h"

#include "platform/system/Prompts.h"

#include <QGuiApplication>
#include <QStringDecoder>
#include <QTemporaryDir>
#include <cstdlib>
#include <memory>

namespace fuzz {

namespace {

// Every prompt is answered with the box's default button, silently.
class DefaultAnswers : public platform::PromptHandler {
public:
    int MessageBox(const platform::MessageRequest& request) override {
        return platform::DefaultButton(request.buttons);
    }
    std::optional<QString> InputBox(const platform::InputRequest&) override { return std::nullopt; }
};

} // namespace

const std::vector<Target>& Targets() {
    static const std::vector<Target> targets = {
        {"rtf_reader", RtfReader},
        {"coded_text", CodedText},
        {"jet_sql", JetSql},
        {"jet_file", JetFile},
        {"jet_pages", JetPages},
        {"config_v7", ConfigV7},
        {"config_v6", ConfigV6},
        {"settings_records", SettingsRecords},
        {"list_import", ListImport},
        {"addin_descriptor", AddinDescriptor},
        {"own_text", OwnText},
        // Delimited text and the inline codes of earlier versions.
        {"delimited_text", DelimitedText},
        {"earlier_codes", EarlierCodes},
        // CINDEX and MACREX backups.
        {"cindex_backup", CindexBackup},
        {"macrex_backup", MacrexBackup},
        // XML records and the UTF-8 line reader.
        {"xml_records", XmlRecords},
    };
    return targets;
}

const Target* FindTarget(const QString& name) {
    for (const Target& target : Targets())
        if (name == QLatin1String(target.name)) return &target;
    return nullptr;
}

void Setup(int* argc, char*** argv) {
    static std::unique_ptr<QTemporaryDir> home;
    if (!home) {
        home = std::make_unique<QTemporaryDir>();
        qputenv("TARN_HOME", home->path().toUtf8());
    }
    if (!QCoreApplication::instance()) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        // Kept to the end of the process: libFuzzer leaves through exit(), after which the
        // application could no longer be torn down safely.
        new QGuiApplication(*argc, *argv);
    }
    platform::SetPromptHandler(std::make_shared<DefaultAnswers>());
}

QString InputText(const std::uint8_t* data, std::size_t size) {
    const QByteArrayView bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(bytes);
    if (utf8.hasError()) text = QString::fromLatin1(bytes);
    return text;
}

} // namespace fuzz
