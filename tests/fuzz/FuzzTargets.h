#pragma once

#include <QString>
#include <cstddef>
#include <cstdint>
#include <vector>

// Fuzz targets for every reader of outside input. Each takes arbitrary bytes, must never crash,
// hang or leak, and may raise only the program's own error type, which it catches. They run
// under libFuzzer (./fuzz.sh) and, replaying their seed corpora, in the test suite.
namespace fuzz {

using TargetFunction = void (*)(const std::uint8_t* data, std::size_t size);

struct Target {
    const char* name; // also the corpus folder under tests/data/fuzz/
    TargetFunction run;
};

const std::vector<Target>& Targets();
const Target* FindTarget(const QString& name);

// Program-wide state the targets share: a temporary home folder, prompts answered with their
// defaults, and an offscreen GUI application. Called once before the first input.
void Setup(int* argc, char*** argv);

// The input as text: UTF-8 where it is valid, otherwise Latin-1, so every byte reaches the
// reader.
QString InputText(const std::uint8_t* data, std::size_t size);

void RtfReader(const std::uint8_t* data, std::size_t size);
void CodedText(const std::uint8_t* data, std::size_t size);
void JetSql(const std::uint8_t* data, std::size_t size);
void JetFile(const std::uint8_t* data, std::size_t size);
void JetPages(const std::uint8_t* data, std::size_t size);
void ConfigV7(const std::uint8_t* data, std::size_t size);
void ConfigV6(const std::uint8_t* data, std::size_t size);
void SettingsRecords(const std::uint8_t* data, std::size_t size);
void ListImport(const std::uint8_t* data, std::size_t size);
void AddinDescriptor(const std::uint8_t* data, std::size_t size);

// The readers of exchange files.
void OwnText(const std::uint8_t* data, std::size_t size);

// Delimited text and the inline codes of earlier versions.
void DelimitedText(const std::uint8_t* data, std::size_t size);
void EarlierCodes(const std::uint8_t* data, std::size_t size);

// CINDEX and MACREX backups.
void CindexBackup(const std::uint8_t* data, std::size_t size);
void MacrexBackup(const std::uint8_t* data, std::size_t size);

// XML records and the UTF-8 line reader.
void XmlRecords(const std::uint8_t* data, std::size_t size);

} // namespace fuzz
