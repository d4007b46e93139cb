#include "platform/system/DialogPrompts.h"

#include "platform/draw/Conversions.h"

#include <QApplication>
#include <QColorDialog>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

namespace platform {

namespace {

QMessageBox::StandardButton standardButton(int result) {
    switch (result) {
    case vbOK:
        return QMessageBox::Ok;
    case vbCancel:
        return QMessageBox::Cancel;
    case vbAbort:
        return QMessageBox::Abort;
    case vbRetry:
        return QMessageBox::Retry;
    case vbIgnore:
        return QMessageBox::Ignore;
    case vbYes:
        return QMessageBox::Yes;
    default:
        return QMessageBox::No;
    }
}

// "Description:*.a;*.b" entries separated by TAB, as the dialog's "Description (*.a *.b)".
QStringList nameFilters(const QString& list) {
    QStringList filters;
    for (const QString& entry : list.split(u'\t', Qt::SkipEmptyParts)) {
        const qsizetype colon = entry.indexOf(u':');
        const QString description = colon < 0 ? entry : entry.left(colon);
        QString patterns = colon < 0 ? entry : entry.mid(colon + 1);
        patterns.replace(u';', u' ');
        filters << QStringLiteral("%1 (%2)").arg(description, patterns.trimmed());
    }
    return filters;
}

bool haveGui() {
    return qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr;
}

} // namespace

int DialogPrompts::MessageBox(const MessageRequest& r) {
    if (!haveGui()) return ConsolePrompts::MessageBox(r);
    QMessageBox box;
    box.setWindowTitle(r.title);
    box.setText(r.prompt);
    switch (r.buttons & 0x70) {
    case vbCritical:
        box.setIcon(QMessageBox::Critical);
        break;
    case vbQuestion:
        box.setIcon(QMessageBox::Question);
        break;
    case vbExclamation:
        box.setIcon(QMessageBox::Warning);
        break;
    case vbInformation:
        box.setIcon(QMessageBox::Information);
        break;
    default:
        break;
    }
    QMessageBox::StandardButtons set;
    for (int b : ButtonsOf(r.buttons))
        set |= standardButton(b);
    box.setStandardButtons(set);
    box.setDefaultButton(standardButton(DefaultButton(r.buttons)));
    const int clicked = box.exec();
    for (int b : ButtonsOf(r.buttons))
        if (clicked == standardButton(b)) return b;
    return ButtonsOf(r.buttons).contains(vbCancel) ? vbCancel : DefaultButton(r.buttons);
}

std::optional<QString> DialogPrompts::InputBox(const InputRequest& r) {
    if (!haveGui()) return std::nullopt;
    bool ok = false;
    QString text =
        QInputDialog::getText(nullptr, r.title, r.prompt, QLineEdit::Normal, r.defaultText, &ok);
    if (!ok) return std::nullopt;
    return text;
}

void DialogPrompts::Beep() {
    if (haveGui()) QApplication::beep();
}

std::optional<QString> DialogPrompts::OpenFile(const FileRequest& r) {
    return ChooseFile(r, QFileDialog::AcceptOpen);
}

std::optional<QString> DialogPrompts::SaveFile(const FileRequest& r) {
    return ChooseFile(r, QFileDialog::AcceptSave);
}

std::optional<quint32> DialogPrompts::ChooseColor(const ColorRequest& r) {
    if (!haveGui()) return std::nullopt;
    QColorDialog dialog(ToQColor(r.color));
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return FromQColor(dialog.selectedColor());
}

std::optional<PrinterChoice> DialogPrompts::ChoosePrinter(const PrinterRequest& r) {
    if (!haveGui()) return std::nullopt;
    const QPrinterInfo start =
        r.printer.isEmpty() ? QPrinterInfo::defaultPrinter() : QPrinterInfo::printerInfo(r.printer);
    QPrinter printer(start);
    if (!r.outputFile.isEmpty()) printer.setOutputFileName(r.outputFile);
    QPrintDialog dialog(&printer);
    dialog.setWindowTitle(QStringLiteral("Print Setup"));
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    // "Print to File (PDF)" leaves the printer's name empty and names the file instead.
    if (printer.outputFormat() == QPrinter::PdfFormat)
        return PrinterChoice{QString(), printer.outputFileName()};
    return PrinterChoice{printer.printerName(), QString()};
}

std::optional<QString> DialogPrompts::ChooseFile(const FileRequest& r, int acceptMode) {
    if (!haveGui()) return std::nullopt;
    QFileDialog dialog(nullptr, r.title, r.startFolder);
    const auto mode = QFileDialog::AcceptMode(acceptMode);
    dialog.setAcceptMode(mode);
    if (mode == QFileDialog::AcceptSave)
        dialog.setFileMode(QFileDialog::AnyFile);
    else
        dialog.setFileMode(r.flags & fdAllowMultiSelect ? QFileDialog::ExistingFiles
                                                        : QFileDialog::ExistingFile);
    const QStringList filters = nameFilters(r.filters);
    if (!filters.isEmpty()) {
        dialog.setNameFilters(filters);
        dialog.selectNameFilter(filters.value(r.selectedFilter - 1, filters.first()));
    }
    QString suffix = r.defaultExtension;
    if (suffix.startsWith(u'.')) suffix.remove(0, 1);
    if (!suffix.isEmpty()) dialog.setDefaultSuffix(suffix);
    if (!r.fileName.isEmpty()) dialog.selectFile(r.fileName);
    if (!r.buttonCaption.isEmpty()) dialog.setLabelText(QFileDialog::Accept, r.buttonCaption);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    const QStringList files = dialog.selectedFiles();
    if (files.isEmpty()) return std::nullopt;
    if (!(r.flags & fdAllowMultiSelect) || mode == QFileDialog::AcceptSave) return files.first();
    QStringList names;
    for (const QString& file : files)
        names << QFileInfo(file).fileName();
    return QString::number(files.size()) + u'\t' + QFileInfo(files.first()).absolutePath() + u'\t' +
           names.join(QStringLiteral("; "));
}

} // namespace platform
