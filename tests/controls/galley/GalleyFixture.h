#pragma once

#include "controls/galley/GalleyEngine.h"
#include "controls/galley/MemoryIndexHost.h"

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

#include <memory>
#include <ostream>

// Test failures show texts as text.
inline void PrintTo(const QString& text, std::ostream* os) {
    *os << '"' << text.toStdString() << '"';
}
inline std::ostream& operator<<(std::ostream& os, const QString& text) {
    return os << text.toStdString();
}

namespace tests {

// The layout of the fixture index: every heading on a line of its own, or subheadings run in
// after their main heading.
enum class FixtureStyle { Indented, RunIn };

// An engine over an in-memory host, both set up with the fixture index's settings.
struct GalleySetup {
    Galley::MemoryIndexHost host;
    Galley::GalleyEngine engine{&host};
    Galley::iIndexInfo index;
    Galley::iSortingInfo sorting;
    Galley::iLocatorInfo locators;
    Galley::iDocumentInfo document;

    // Hands the four settings objects to the engine in the host's order and sorts the records.
    void Apply(Galley::OutputFormats format);
    // Generates into a temporary folder and returns the file's bytes; Status must stay empty.
    QByteArray Generate(QString* status = nullptr);

    QTemporaryDir dir;
};

// Hands the settings to the engine in the host's order (the document takes the format's preset).
void ApplySettings(Galley::GalleyEngine& engine, const Galley::iIndexInfo& index,
                   const Galley::iSortingInfo& sorting, const Galley::iLocatorInfo& locators,
                   Galley::iDocumentInfo& document, Galley::OutputFormats format);
// The same, then orders the host's records by the engine's sort keys.
void ApplySettings(Galley::GalleyEngine& engine, Galley::MemoryIndexHost& host,
                   const Galley::iIndexInfo& index, const Galley::iSortingInfo& sorting,
                   const Galley::iLocatorInfo& locators, Galley::iDocumentInfo& document,
                   Galley::OutputFormats format);

// The records of tests/data/galley/fixture.txt, with the settings of the golden files.
std::unique_ptr<GalleySetup> MakeFixture(FixtureStyle style);
// The records of the fixture file alone, over default settings.
void AddFixtureRecords(Galley::MemoryIndexHost& host);

// A preview picture Height pixels high with Lines text lines, its column 300 pixels wide.
void SetPicture(Galley::GalleyEngine& Engine, qint32 Height, qint32 Lines);

// The file extension of an output format's golden file.
QString GoldenExtension(Galley::OutputFormats format);

} // namespace tests
