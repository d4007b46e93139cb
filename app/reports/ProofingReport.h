#pragma once

#include <QString>
#include <QtGlobal>
#include <vector>

namespace TarnTextbox {
class TarnIndexColors;
class TarnIndexFonts;
} // namespace TarnTextbox

namespace TarnIndex {

class RtfDoc;
class TNP7Recordset;

// One paragraph of the proofing report; Record 0 marks a page heading or an empty line.
struct ProofEntry {
    QString Text;
    qint32 Record = 0;
    QString LabelName;
    qint16 Label = 0; // 0 none
};

// The proofing report without its dialog: the records of a view collected in view order or in
// page groups, and written as paragraphs of an RtfDoc.
class ProofingReport {
public:
    // "Enhanced Color Printing": colours in place of the text markers.
    bool ColorPrinting = false;
    // Each paragraph begins with the record number.
    bool PrintNumbers = false;

    // The document's page setup, header, footer, fonts and colours.
    static void SetUpDocument(RtfDoc& Doc, bool PageOrder,
                              const TarnTextbox::TarnIndexColors& Colors,
                              const TarnTextbox::TarnIndexFonts& Fonts);

    // How a walk ended: cancelled by the Escape flag, or stopped by an error (number 0: none).
    struct WalkEnd {
        bool Cancelled = false;
        int ErrorNumber = 0;
        QString ErrorDescription;
    };
    // Walks the view from its first record, with progress, letting window events run once per
    // record; stops when the Escape flag is raised. An error stops the walk (an invalid property
    // value does not); the entries collected before it are kept.
    WalkEnd Collect(TNP7Recordset& View, bool PageOrder,
                    const TarnTextbox::TarnIndexColors& Colors);
    const std::vector<ProofEntry>& Entries() const { return m_entries; }

    // Writes the collected entries, one paragraph each, in style 0.
    void RTFProofingData(RtfDoc& Doc, bool PageOrder) const;

    // The whole report into the file: the document set up and opened (a "Notice" and false when
    // the file cannot be made), the view collected, the entries written unless the walk was
    // cancelled, an error of the walk reported, the document closed.
    bool Generate(const QString& Path, TNP7Recordset& View,
                  const TarnTextbox::TarnIndexColors& Colors,
                  const TarnTextbox::TarnIndexFonts& Fonts);

    // A record's text for a monochrome report: ignored, hidden and note text between the
    // markers "{I:", "{H:", "{N:" and "}"; runs of the other colours lose their codes.
    static QString MonochromeText(const QString& Text);

private:
    void Add(const QString& Text, qint32 Record, qint16 Label, const QString& LabelName);
    std::vector<ProofEntry> m_entries;
};

} // namespace TarnIndex
