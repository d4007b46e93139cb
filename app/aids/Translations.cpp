#include "app/aids/Translations.h"

#include "app/aids/UnicodeTranslation.h"

#include "controls/galley/OutputCodes.h"
#include "core/text/StyleDecoder.h"
#include "platform/db/Connection.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/runtime/Strings.h"

namespace TarnIndex {

namespace {

const QString kTranslationsTable = QStringLiteral("Translations");
const QString kTranslationsSource = QStringLiteral("TranslationData");
const QString kTranslationsColumns =
    QStringLiteral("(ID counter CONSTRAINT [Primary] PRIMARY KEY, [Text] text(255), Translation "
                   "text(255), [In Entry Fields] bit, [In Page Field] bit, [Allow RTF] bit)");
const QString kTranslationsIndex = QStringLiteral("CREATE INDEX Sorted ON [Translations] ([Text])");
const QString kText = QStringLiteral("Text");
const QString kTranslation = QStringLiteral("Translation");

// An RTF fragment with its three special characters as the markers that the formatted-index
// engine turns back into RTF.
QString Marked(const QString& fragment) {
    return Galley::OutputCodes::RtfEscape(fragment, 0);
}

// The character of a Unicode translation for XML: the escape's code as the first run's whole
// text in the default colour, without the later runs; the text unchanged when the first run has
// no space.
QString UnicodeCharacter(const QString& translation) {
    TarnTextbox::StyleDecoder decoder;
    decoder.SetTarnText(translation, TarnTextbox::soBreakOnFormatBoundries);
    const auto& runs = decoder.Segments();
    if (runs->Count() < 1) return decoder.TarnText();
    const auto first = runs->Item(1);
    const QString rest = first->Text().mid(1);
    const qsizetype space = rest.indexOf(u' ');
    if (space < 0) return decoder.TarnText();
    const int code = rest.mid(2, space - 2).toInt();
    first->SetText(QString(QChar(char16_t(code < 0 ? code + 65536 : code))));
    first->Style()->SetIgnored(false);
    // The later runs (alternate character, sort-as text) go whole, codes and all.
    while (runs->Count() > 1)
        runs->Remove(runs->Count());
    return decoder.TarnText();
}

} // namespace

// A row as it is applied, with its replacements worked out once.
struct Translations::Row {
    QString Trigger;
    QString Stored;
    bool InEntryFields = false;
    bool InPageField = false;
    bool AllowRTF = false;
    QString Output;  // for output files
    QString Preview; // for the preview
    QString Xml;     // for XML; empty Trigger skips
    bool XmlSkipped = false;
};

Translations::Translations() : m_table(kTranslationsTable) {}

Translations::~Translations() = default;

bool Translations::Initialize(const QString& Path) {
    m_rowsValid = false;
    Data_Generic& data = DataSrc();
    AidSteps run;
    if (!m_table.OpenDatabase(run, Path)) return false;
    if (run.Step([&] {
            Checked([&] { data.OpenRecordsetAsTable(kTranslationsTable, QStringLiteral("Primary")); });
        }))
        return true;
    run.Forget();
    return run.Step([&] { CreateAndOpenTranslationTable(); });
}

void Translations::CreateAndOpenTranslationTable() {
    m_table.Create(kTranslationsColumns, kTranslationsIndex);
    Checked([&] { DataSrc().OpenRecordsetAsTable(kTranslationsTable, QStringLiteral("Primary")); });
}

void Translations::AddNew(const QString& Trigger, const QString& Translation, bool InEntryFields,
                          bool InPageField, bool AllowRTF) {
    if (Trigger.isEmpty()) return;
    if (!InEntryFields && !InPageField) InEntryFields = true;
    Data_Generic& data = DataSrc();
    try {
        Checked([&] { data.AppendBlank(); });
        Checked([&] { data.SetFields(kText, Trigger); });
        Checked([&] { data.SetFields(kTranslation, Translation); });
        Checked([&] { data.SetFields(QStringLiteral("In Entry Fields"), InEntryFields); });
        Checked([&] { data.SetFields(QStringLiteral("In Page Field"), InPageField); });
        Checked([&] { data.SetFields(QStringLiteral("Allow RTF"), AllowRTF); });
    } catch (const platform::Error&) {
        RaiseAidError(1007, kTranslationsSource, kComponentErrorBase);
    }
}

QString Translations::Trigger() {
    return FieldText(m_table.Field(kText));
}

void Translations::SetTrigger(const QString& value) {
    Checked([&] { DataSrc().SetFields(kText, value); });
}

bool Translations::FlagOf(const QString& field) {
    return m_table.Field(field).toBool();
}

QString Translations::Translation() {
    return ReadTranslation(FieldText(m_table.Field(kTranslation)), AllowRTF());
}

void Translations::SetTranslation(const QString& value) {
    Checked([&] { DataSrc().SetFields(kTranslation, value); });
}

bool Translations::AllowRTF() {
    return FlagOf(QStringLiteral("Allow RTF"));
}

bool Translations::InEntryFields() {
    return FlagOf(QStringLiteral("In Entry Fields"));
}

bool Translations::InPageField() {
    return FlagOf(QStringLiteral("In Page Field"));
}

QString Translations::DisplayChar() {
    return PreviewForm(FieldText(m_table.Field(kTranslation)));
}

QString Translations::ReadTranslation(const QString& Stored, bool AllowRTF) {
    if (!AllowRTF) return Stored;
    if (Stored.endsWith(QLatin1String("\\}"))) return Stored.left(Stored.size() - 2) + u'}';
    const qsizetype first = Stored.indexOf(u'{');
    const qsizetype last = Stored.lastIndexOf(u'{');
    if (Stored.size() > 22 && first >= 0 && first != last && Stored.endsWith(u'}'))
        return Stored.left(last);
    return Stored;
}

QString Translations::PreviewForm(const QString& Stored) {
    if (Stored.endsWith(QLatin1String("\\}"))) return Stored.left(Stored.size() - 2) + u'}';
    if (Stored.endsWith(u'}')) {
        const qsizetype last = Stored.lastIndexOf(u'{');
        if (last < 0) return Stored;
        return QStringLiteral("/y1") + Stored.mid(last + 1, Stored.size() - last - 2) +
               QStringLiteral("/y0");
    }
    return Stored;
}

bool Translations::BalancedBraces(const QString& Fragment) {
    int depth = 0;
    for (qsizetype i = 0; i < Fragment.size(); ++i) {
        const QChar c = Fragment[i];
        if (c == u'\\') {
            ++i; // an escaped character, braces included
        } else if (c == u'{') {
            ++depth;
        } else if (c == u'}' && --depth < 0) {
            return false;
        }
    }
    return depth == 0;
}

const std::vector<Translations::Row>& Translations::Rows() {
    const AidTable::Version version = m_table.CurrentVersion();
    if (m_rowsValid && version == m_rowsVersion) return m_rows;
    m_rows.clear();
    m_rowsValid = false;
    const auto db = m_table.HasData() ? DataSrc().DatabaseObj() : nullptr;
    if (!db || !db->Link().ResolveTable(kTranslationsTable)) return m_rows;
    auto query = db->Link().Prepare(
        QStringLiteral("SELECT \"Text\", \"Translation\", \"In Entry Fields\", \"In Page Field\", "
                       "\"Allow RTF\" FROM \"Translations\" ORDER BY \"ID\""));
    while (query.Step()) {
        Row row;
        row.Trigger = query.IsNull(0) ? QString() : query.Text(0).toString();
        row.Stored = query.IsNull(1) ? QString() : query.Text(1).toString();
        row.InEntryFields = query.Int64(2) != 0;
        row.InPageField = query.Int64(3) != 0;
        row.AllowRTF = query.Int64(4) != 0;
        const QString output = ReadTranslation(row.Stored, row.AllowRTF);
        const QString preview = PreviewForm(row.Stored);
        // An RTF fragment whose braces do not pair up would break the RTF around it: it is
        // applied as plain text.
        row.Output = row.AllowRTF && BalancedBraces(output) ? Marked(output) : output;
        row.Preview = row.AllowRTF && BalancedBraces(preview) ? Marked(preview) : preview;
        if (!row.AllowRTF)
            row.Xml = output;
        else if (!output.contains(QLatin1String("{\\u")))
            row.XmlSkipped = true;
        else
            row.Xml = UnicodeCharacter(output);
        m_rows.push_back(std::move(row));
    }
    m_rowsVersion = version;
    m_rowsValid = true;
    return m_rows;
}

QString Translations::HandleTranslations(const QString& Text, bool ForPreview, bool IsPageField,
                                         bool SkipRTF) {
    QString result = Text;
    for (const Row& row : Rows()) {
        if (!(IsPageField ? row.InPageField : row.InEntryFields)) continue;
        if (row.Trigger.isEmpty() || (row.AllowRTF && SkipRTF)) continue;
        if (!result.contains(row.Trigger)) continue;
        result.replace(row.Trigger, ForPreview ? row.Preview : row.Output);
    }
    return result;
}

QString Translations::HandleXMLTranslations(const QString& Text, bool IsPageField) {
    QString result = Text;
    for (const Row& row : Rows()) {
        if (!(IsPageField ? row.InPageField : row.InEntryFields)) continue;
        if (row.Trigger.isEmpty() || row.XmlSkipped) continue;
        if (!result.contains(row.Trigger)) continue;
        result.replace(row.Trigger, row.Xml);
    }
    return result;
}

void Translations::ConvertUnicodeCharToTranslation(QString& Text, int Position) {
    if (Position < 1 || Position > Text.size()) platform::Raise(platform::errInvalidProcedureCall);
    const char16_t character = Text[Position - 1].unicode();
    const QString code = UnicodeEscapeNumber(character);
    const QString escape = QStringLiteral("\\u") + code;
    for (const Row& row : Rows()) {
        // The whole code: "\u12" is no escape of the code 12 when a digit follows it.
        for (qsizetype at = row.Stored.indexOf(escape); at >= 0;
             at = row.Stored.indexOf(escape, at + 1)) {
            const qsizetype after = at + escape.size();
            if (after < row.Stored.size() && row.Stored[after].isDigit()) continue;
            Text.replace(Position - 1, 1, row.Trigger);
            return;
        }
    }
    const QString trigger = QStringLiteral("[u") + code + u']';
    AddNew(trigger,
           ComposeUnicodeTranslation(character, QStringLiteral("?"), QStringLiteral("?"),
                                     QStringLiteral("[?]")),
           true, true, true);
    Text.replace(Position - 1, 1, trigger);
}

void Translations::Compress() {
    m_table.DeleteIncompleteRows(kText, kTranslation);
}

} // namespace TarnIndex
