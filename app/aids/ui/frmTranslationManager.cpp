#include "app/aids/ui/frmTranslationManager.h"

#include "app/aids/AidObjects.h"
#include "app/aids/Translations.h"
#include "app/aids/ui/frmUnicode.h"
#include "app/data/Data_Generic.h"
#include "app/frame/PrintRoutines.h"
#include "controls/grid/Field.h"
#include "controls/grid/Ledger.h"
#include "platform/runtime/Error.h"
#include "platform/system/Prompts.h"

#include <QCoreApplication>
#include <QPushButton>

namespace TarnIndex {

namespace {

constexpr int kTranslationManagerTextField = 2;
constexpr int kTranslationField = 3;
constexpr int kEntryField = 4;
constexpr int kTranslationManagerPageField = 5;
constexpr int kRtfField = 6;
constexpr int kTranslationManagerKeyS = 83;

QString Flag(bool value) {
    return value ? QStringLiteral("True") : QStringLiteral("False");
}

} // namespace

frmTranslationManager::frmTranslationManager(QWidget* parent)
    : AidManager(
          {.FormName = QStringLiteral("frmTranslationManager"),
           .Caption = QStringLiteral("Translation Manager"),
           .Table = QStringLiteral("Translations"),
           .Order = QStringLiteral("ID"),
           .AidName = QStringLiteral("Translations"),
           .Extension = QStringLiteral("trn"),
           .Filter = QStringLiteral("Translations:*.trn"),
           .Fields = QStringLiteral("Text;Translation;In Entry Fields;In Page Field;Allow RTF"),
           .MergeKey = QStringLiteral("Text"),
           .ImportError = QStringLiteral("Errors occured during importing of the Translations. "
                                         "Please check the Translations for accuracy."),
           .ImportSuffix = QStringLiteral(" Translations were imported."),
           .ActiveGridNumber = 3,
           .FocusAfterExport = false},
          parent),
      cmdAddUnicode(new QPushButton(QStringLiteral("Add Unicode Character..."), this)) {
    cmdAddUnicode->setObjectName(QStringLiteral("cmdAddUnicode"));
    cmdAddUnicode->setAutoDefault(false);
    AddButton(cmdAddUnicode);
    connect(cmdAddUnicode, &QPushButton::clicked, this, [this] { cmdAddUnicode_Click(); });
}

frmTranslationManager::~frmTranslationManager() = default;

Data_Generic* frmTranslationManager::Data() {
    return m_translations ? &m_translations->DataSrc() : nullptr;
}

bool frmTranslationManager::OpenConnection() {
    m_translations = std::make_unique<Translations>();
    return m_translations->DataSrc().Open_DB(IndexPath());
}

void frmTranslationManager::Form_Unload() {
    if (m_translations) m_translations->CloseDataSource();
    m_translations.reset();
}

// Rows left without a trigger or a translation are deleted as the copy is taken.
void frmTranslationManager::TakeSnapshot() {
    m_snapshot.clear();
    ReopenRows();
    m_translations->Compress();
    ReopenRows();
    ForEachRow([&] {
        Data_Generic& data = *Data();
        m_snapshot.push_back({FieldText(data.Fields(1)), FieldText(data.Fields(2)),
                              data.Fields(3).toBool(), data.Fields(4).toBool(),
                              data.Fields(5).toBool()});
    });
}

void frmTranslationManager::RestoreSnapshot() {
    if (!m_translations) return;
    m_translations->DataSrc().Clear();
    for (const Entry& entry : m_snapshot)
        m_translations->AddNew(entry.Text, entry.Translation, entry.InEntryFields,
                               entry.InPageField, entry.AllowRTF);
}

void frmTranslationManager::cmdOK_Click() {
    Grid().CommitAll();
    accept();
}

void frmTranslationManager::cmdCancel_Click() {
    RevertAndClose();
}

void frmTranslationManager::cmdAddUnicode_Click() {
    AddUnicodeTranslation(ShowUnicodeGenerator(this));
}

void frmTranslationManager::AddUnicodeTranslation(const QString& Result) {
    const QStringList parts = Result.split(u'\t');
    if (parts.size() != 2 || !m_translations) return;
    try {
        m_translations->AddNew(parts[0], parts[1], true, true, true);
    } catch (const platform::Error&) {
        return;
    }
    // The new row is a change like any other: Cancel takes it back.
    SetChanged(true);
    cmdRefresh_Click();
}

bool frmTranslationManager::ReservedTrigger(const QString& Text) {
    static const QStringList reserved = [] {
        QStringList codes;
        for (const char* code : {"b1", "i1", "u1", "s1", "p1", "c1", "k1", "f1", "f2", "f3", "y1",
                                 "y2", "y3", "b0", "i0", "u0", "s0", "p0", "c0", "k0", "f0", "y0"})
            codes << u'/' + QString::fromLatin1(code) << QString::fromLatin1(code);
        return codes << QStringLiteral("0") << QStringLiteral("1") << QStringLiteral("2")
                     << QStringLiteral("3");
    }();
    return reserved.contains(Text);
}

void frmTranslationManager::BeforeRowChange(Ledger::Bookmark, bool& Cancel) {
    if (Grid().FieldCount() < kTranslationManagerPageField) return;
    if (Grid().ColValue(kEntryField).toBool() || Grid().ColValue(kTranslationManagerPageField).toBool()) return;
    platform::MsgBox(QStringLiteral("You cannot leave both 'In Entries' and 'In Page' unchecked. "
                                    "'In Entries' has been checked for you."));
    Grid().SetColValue(kEntryField, true);
    Cancel = true;
    Grid().SetFocusToGrid();
}

void frmTranslationManager::ExitCell(bool& Cancel, int FieldNo) {
    if (FieldNo == kTranslationManagerTextField && ReservedTrigger(Grid().CellValue().toString())) {
        Cancel = true;
        QCoreApplication::processEvents();
        platform::MsgBox(QStringLiteral("You have entered translation text that is reserved for "
                                        "use internally by Tarn Index. You must change your code "
                                        "to something else."),
                         platform::vbOKOnly, QStringLiteral("Illegal Translation Text"));
        return;
    }
    // An RTF translation is written into the output as it stands: unpaired braces would break
    // every file it goes into.
    if ((FieldNo == kTranslationField || FieldNo == kRtfField) &&
        Grid().FieldCount() >= kRtfField && Grid().ColValue(kRtfField).toBool() &&
        !Translations::BalancedBraces(Grid().ColValue(kTranslationField).toString())) {
        Cancel = true;
        platform::MsgBox(QStringLiteral("The braces of this RTF translation do not pair up. "
                                        "Correct the translation or clear 'Allow RTF'."),
                         platform::vbExclamation, QStringLiteral("Illegal Translation Text"));
    }
}

void frmTranslationManager::KeyDown(int& KeyCode, int& Shift) {
    if (Grid().CellField() == kTranslationField && HandleColourKeys(KeyCode, Shift)) return;
    AidManager::KeyDown(KeyCode, Shift);
}

bool frmTranslationManager::RowKeyApplies(int KeyCode) const {
    return KeyCode == kTranslationManagerKeyS || Grid().CellField() != kTranslationField;
}

QList<QPushButton*> frmTranslationManager::TabButtons() const {
    return AidManager::TabButtons() << cmdAddUnicode;
}

void frmTranslationManager::cmdPrint_Click() {
    Translations& table = App::TranslationsObj();
    Data_Generic& data = table.DataSrc();
    Print([&](PrintRoutines& printer) {
        printer.BeginPrintJob(TitleForIndex(QStringLiteral("Translation list for ")));
        printer.PrintPageHeader();
        data.MoveFirst();
        printer.PrintTranslationList(
            QStringLiteral("/b1/u1Text/u0/b0"), QStringLiteral("/b1/u1Translation/u0/b0"),
            QStringLiteral("/b1/u1Entries/u0/b0"), QStringLiteral("/b1/u1Pages/u0/b0"),
            QStringLiteral("/b1/u1RTF/u0/b0"));
        while (!data.TailOFile()) {
            printer.PrintTranslationList(table.Trigger(), table.Translation(),
                                         Flag(table.InEntryFields()), Flag(table.InPageField()),
                                         Flag(table.AllowRTF()));
            data.MoveNext();
        }
        printer.EndDoc();
    });
}

void frmTranslationManager::Grid_Setup() {
    if (Grid().FieldCount() < kRtfField) return;
    try {
        SetGridFontsAndColors();
        Grid().HideColumn(1);
        for (int field : {kEntryField, kTranslationManagerPageField, kRtfField})
            GridField(field).SetFieldType(1);
        const std::pair<int, const char*> widths[] = {{kTranslationManagerTextField, " WWWW "},
                                                      {kTranslationField, " WWWWWWWWWWWWWWW "},
                                                      {kEntryField, " In Entry Fields "},
                                                      {kTranslationManagerPageField, " In Page Field "},
                                                      {kRtfField, " Allow RTF "}};
        for (const auto& [field, sample] : widths)
            GridField(field).SetWidth(Grid().TextWidth(QString::fromLatin1(sample)));
        // Fitted before the columns share out the room left.
        Grid().FitHeadings();
        GridField(kTranslationField).SetAllowRTF(true);
        Grid().EqualizeColumns();
        GridField(kTranslationManagerTextField).SetAllowSizing(false);
        for (int field : {kTranslationField, kEntryField, kTranslationManagerPageField, kRtfField})
            GridField(field).SetAllowSizing(true);
        GridField(kTranslationManagerPageField).SetDefaultValue(true);
        GridField(kEntryField).SetDefaultValue(true);
        GridField(kRtfField).SetDefaultValue(false);
    } catch (const platform::Error&) {
    }
}

} // namespace TarnIndex
