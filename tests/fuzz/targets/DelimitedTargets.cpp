// Readers of delimited text: the field-mapping dialog's detection and the import of its lines,
// and the conversion of the inline codes of earlier versions.
#include "tests/fuzz/FuzzTargets.h"

#include "app/files/ImportExport_Text.h"
#include "platform/runtime/Error.h"
#include "tests/app/files/RecordingRun.h"

namespace fuzz {

// The first byte chooses the settings: bit 0 quoted, bits 1 to 3 the delimiter (or, from 5 on,
// the one the dialog detects), bit 4 a line of field names; the rest is the file.
void DelimitedText(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return;
    const QByteArrayView bytes(reinterpret_cast<const char*>(data) + 1, qsizetype(size - 1));
    const QStringList lines = TarnIndex::ImportExport_Text::ReadLines(bytes);
    bool detectedQuoted = false;
    const QString detected = TarnIndex::ImportExport_Text::DetectDelimiter(lines, detectedQuoted);

    static const char* const delimiters[] = {",", "\t", ";", "\",\"", ""};
    const int choice = (data[0] >> 1) & 7;
    TarnIndex::DelimitedImportSettings settings;
    settings.Quoted = choice < 5 ? (data[0] & 1) != 0 : detectedQuoted;
    settings.Delimiter = choice < 5 ? QString::fromLatin1(delimiters[choice]) : detected;
    settings.HasFieldNames = (data[0] & 0x10) != 0;
    const int fields =
        TarnIndex::ImportExport_Text::CountFields(lines, settings.Delimiter, settings.Quoted);
    (void)TarnIndex::ImportExport_Text::SampleLine(lines, settings.Delimiter, settings.Quoted,
                                                   fields);
    for (int i = 0; i < 7; ++i)
        settings.FieldListIndex[size_t(i)] = i + 1;
    settings.PageListIndex = 8;
    settings.VolumeListIndex = (data[0] & 0x20) ? 9 : fields;

    tests::RecordingRun run;
    tests::RecordingContext records;
    records.context.AddRecord = [](const QString& Entry, const QString& Page) {
        for (const QString& text : {Entry, Page})
            if (text.contains(u'\r') || text.contains(u'\n')) qFatal("a record holds a line end");
        if (Page.contains(u'\t')) qFatal("a locator holds a TAB");
        if (Entry.count(u'\t') > 7) qFatal("an entry holds more than seven levels");
        return 1;
    };
    TarnIndex::ImportExport_Text reader;
    qint16 levels = 0;
    try {
        reader.ImportBytes(run, records.context, bytes, settings, levels);
    } catch (const platform::Error&) {
    }
    if (run.progressValue > run.progressMax) qFatal("the gauge ran past its maximum");
}

void EarlierCodes(const std::uint8_t* data, std::size_t size) {
    const QString text = InputText(data, size);
    (void)TarnIndex::ImportExport_Text::ConvertV4toV7(text);
    (void)TarnIndex::ImportExport_Text::ConvertV5toV7(text);
    (void)TarnIndex::ImportExport_Text::ConvertV6toV7(text);
    TarnIndex::ImportExport_Text::EarlierCodes codes;
    for (const QString& line : text.split(u'\n'))
        codes.Detect(line);
    codes.Finish();
    (void)codes.Convert(text);
}

} // namespace fuzz
