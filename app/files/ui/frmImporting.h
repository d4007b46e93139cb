#pragma once

#include "app/files/ImportExchange.h"
#include "app/files/ImportExport_Text.h"

#include <QDialog>
#include <QFile>
#include <QString>
#include <QtGlobal>
#include <memory>

class QLabel;
class QPushButton;

namespace TarnIndex {

class CodedTextBox;
class GaugeControl;
class IndexWindowHost;
class XMLReader;

// "Importing": runs one import into the open index when first shown. The reader of the import
// filter code reads the file as one undo step "Import Records" that is kept when the reader ends
// or is cancelled and abandoned whole when it fails, so nothing is half-imported. Problems go to
// the import error file in the per-user data folder; the window ends with a notice of the
// outcome and, when there were problems, a Show Errors button that opens that file.
class frmImporting : public QDialog, public ImportRun {
    Q_OBJECT
public:
    explicit frmImporting(IndexWindowHost& Host, QWidget* parent = nullptr);
    ~frmImporting() override;

    // The import settings, set before the window is shown.
    const QString& Path() const { return m_settings.Path; }
    void SetPath(const QString& value) { m_settings.Path = value; }
    const QString& ImportFilter() const { return m_importFilter; }
    void SetImportFilter(qint32 value) { m_importFilter = QString::number(value); }
    void SetDelimiter(const QString& value) { m_settings.Delimiter = value; }
    void SetQuoted(bool value) { m_settings.Quoted = value; }
    void SetHasFieldNames(bool value) { m_settings.HasFieldNames = value; }
    // Index 0 is the main heading, 1 to 6 the subheadings; any other is errSubscriptOutOfRange.
    void SetFieldListIndex(qint32 Index, qint32 value);
    void SetPageListIndex(qint32 value) { m_settings.PageListIndex = value; }
    void SetVolumeListIndex(qint32 value) { m_settings.VolumeListIndex = value; }
    void SetSubheadingLevels(qint16 value) { m_subheadingLevels = value; }

    // ImportRun: what the readers ask of the window.
    bool Canceled() override;
    void WriteError(qint32 LineNumber, const QString& Field, const QString& Message) override;
    void SetProgressMax(qint64 Max) override;
    void SetProgressValue(qint64 Value) override;
    void SetCaption(const QString& Caption) override;

    // The first activation: runs the import (later calls do nothing). Showing the window
    // calls it once the window is up.
    void Form_Activate();
    void InitImport();
    void TerminateImport();
    void ShowResultNotice();
    // After an XML import: the too-many-subheadings box, the index's subheading levels raised to
    // the deepest level read (at most 6), and the problem box with the problem log opened.
    void ShowXMLResults(const XMLReader& Reader);
    void cmdCancel_Click();
    void cmdShowErrors_Click();

    // The outcome as the window shows it.
    const QString& Notice() const { return m_notice; }
    bool Failed() const { return m_failed; }
    bool ErrorsFlagged() const { return m_errors; }

    // The notice for an outcome (the first condition that holds) and whether it offers Show
    // Errors.
    static QString ResultNotice(bool Canceled, bool Failed, bool Errors, bool TooManySubheadings,
                                bool* ShowErrors = nullptr);
    // The import error file: one path in the per-user data folder, written by every run and
    // opened by Show Errors.
    static QString ErrorFilePath();
    // One line of the import error file, without its line end.
    static QString ErrorLine(qint32 LineNumber, const QString& Field, const QString& Message);

    CodedTextBox* picNotice() const { return m_picNotice; }
    GaugeControl* Progress() const { return m_progress; }
    QPushButton* cmdShowErrors() const { return m_cmdShowErrors; }
    QPushButton* cmdCancel() const { return m_cmdCancel; }

protected:
    void showEvent(QShowEvent* event) override;
    void reject() override;

private:
    // Runs the reader of the import filter code over the context and takes its flags.
    void RunReader(ExchangeContext& Context);
    void PlaceShowErrors();
    void PaintNotice();

    IndexWindowHost& m_host;
    CodedTextBox* m_picNotice;
    QLabel* m_image1;
    GaugeControl* m_progress;
    QPushButton* m_cmdShowErrors;
    QPushButton* m_cmdCancel;

    DelimitedImportSettings m_settings;
    QString m_importFilter;
    qint16 m_subheadingLevels = 0;
    bool m_started = false;
    bool m_finished = false;
    bool m_canceled = false;
    bool m_failed = false;
    bool m_errors = false;
    bool m_tooManySubheadings = false;
    QFile m_errorFile;
    QString m_notice;
    std::unique_ptr<XMLReader> m_xmlReader;
};

} // namespace TarnIndex
