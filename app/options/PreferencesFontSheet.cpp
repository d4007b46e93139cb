#include "app/options/PreferencesFontSheet.h"

#include "app/config/Folders.h"
#include "app/config/PreferenceStore.h"
#include "app/frame/ui/MainWindowServices.h"
#include "app/frame/ui/ViewPositioning.h"
#include "app/options/FontLists.h"
#include "app/options/PreferencesCopy.h"
#include "controls/galley/widgets/SkipFailure.h"
#include "core/text/TarnIndexFonts.h"
#include "core/text/TarnText.h"
#include "platform/runtime/Numbers.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPainter>

namespace TarnIndex {

namespace {

const QString kSample = QStringLiteral(" ABC Indexing... 123");

// The sample of the picked font at the picked size.
class FontSample : public QWidget {
public:
    FontSample(const QComboBox& Font, const QComboBox& Size, QWidget* parent)
        : QWidget(parent), m_font(Font), m_size(Size) {}

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(rect(), palette().color(QPalette::Base));
        if (m_font.currentIndex() < 0) return;
        QFont font(m_font.currentText());
        const qint16 points = platform::SaturateInt(platform::LeadingNumber(m_size.currentText()));
        if (points > 0) font.setPointSize(points);
        painter.setFont(font);
        painter.setPen(palette().color(QPalette::Text));
        painter.drawText(rect(), Qt::AlignLeft | Qt::AlignTop, kSample);
    }

private:
    const QComboBox& m_font;
    const QComboBox& m_size;
};

} // namespace

PreferencesFontSheet::PreferencesFontSheet(PreferencesCopy& copy, QWidget* parent)
    : QWidget(parent), m_copy(copy) {
    setObjectName(QStringLiteral("picTabSheets1"));
    auto* grid = new QGridLayout(this);
    auto* heading = new QLabel(QStringLiteral("Program Font"), this);
    QFont bold = heading->font();
    bold.setBold(true);
    heading->setFont(bold);
    grid->addWidget(heading, 0, 0, 1, 2);
    cboFont = new QComboBox(this);
    cboFont->setObjectName(QStringLiteral("cboFont"));
    cboFont->setMinimumWidth(220);
    cboFontSize = new QComboBox(this);
    cboFontSize->setObjectName(QStringLiteral("cboFontSize"));
    int row = 1;
    for (auto [caption, list] :
         {std::pair{"&Font:", cboFont}, std::pair{"Font &Size:", cboFontSize}}) {
        auto* label = new QLabel(QString::fromLatin1(caption), this);
        label->setBuddy(list);
        grid->addWidget(label, row, 0);
        grid->addWidget(list, row++, 1, Qt::AlignLeft);
    }
    chkUseProgramFont = new QCheckBox(
        QStringLiteral("&Use this font and font size instead of the index settings"), this);
    chkUseProgramFont->setObjectName(QStringLiteral("chkUseProgramFont"));
    grid->addWidget(chkUseProgramFont, row++, 0, 1, 2);
    grid->addWidget(new QLabel(QStringLiteral("Preview:"), this), row++, 0, 1, 2);
    picPreview = new FontSample(*cboFont, *cboFontSize, this);
    picPreview->setObjectName(QStringLiteral("picPreview"));
    picPreview->setMinimumSize(360, 60);
    grid->addWidget(picPreview, row++, 0, 1, 2);
    grid->setRowStretch(row, 1);
    setFocusProxy(cboFont);

    connect(cboFont, &QComboBox::currentIndexChanged, this, [this] { cboFont_Click(); });
    connect(cboFontSize, &QComboBox::currentIndexChanged, this, [this] { cboFontSize_Click(); });
    connect(chkUseProgramFont, &QCheckBox::toggled, this,
            [this](bool on) { m_copy.Settings.UseProgramFont = on; });
}

PreferencesFontSheet::~PreferencesFontSheet() = default;

void PreferencesFontSheet::FillFontLists() {
    const QSignalBlocker fonts(cboFont);
    const QSignalBlocker sizes(cboFontSize);
    cboFont->clear();
    cboFont->addItems(SortedScreenFonts());
    cboFontSize->clear();
    for (const char* size : {"8", "9", "10", "11", "12", "13", "14", "16", "18"})
        cboFontSize->addItem(QString::fromLatin1(size));
}

void PreferencesFontSheet::Get_ProgramFontPrefs() {
    const TarnTextbox::TarnIndexFonts& fonts = Application::ProgramFonts();
    m_copy.FontName = fonts.DefaultFont();
    m_copy.FontSize = platform::SingleToText(fonts.FontSize());
    m_copy.Settings.UseProgramFont = ProgramPreferences().UseProgramFont;
}

// Showing the sheet picks the font and the size, as a click on them does.
void PreferencesFontSheet::Load_ProgramFontSettings() {
    const QString name = m_copy.FontName;
    const QString size = m_copy.FontSize;
    {
        const QSignalBlocker fonts(cboFont);
        const QSignalBlocker sizes(cboFontSize);
        SelectFontKeepingName(*cboFont, name, 0);
        SelectKeepingText(
            *cboFontSize, size,
            [](const QString& item, const QString& text) {
                return platform::LeadingNumber(item) < platform::LeadingNumber(text);
            },
            0);
    }
    if (cboFont->currentIndex() >= 0) cboFont_Click();
    if (cboFontSize->currentIndex() >= 0) cboFontSize_Click();
    chkUseProgramFont->setChecked(m_copy.Settings.UseProgramFont);
}

void PreferencesFontSheet::cboFont_Click() {
    m_copy.FontName = cboFont->currentText();
    picPreview->update();
    m_copy.FontChanged = true;
}

void PreferencesFontSheet::cboFontSize_Click() {
    m_copy.FontSize = cboFontSize->currentText();
    picPreview->update();
    m_copy.FontChanged = true;
}

void PreferencesFontSheet::Save_ProgramFontSettings() {
    TarnTextbox::TarnIndexFonts& fonts = Application::ProgramFonts();
    fonts.SetDefaultFont(m_copy.FontName);
    double size = 0;
    if (platform::TryTextToNumber(m_copy.FontSize, size) && platform::FitsInSingle(size))
        fonts.SetFontSize(float(size));
    ProgramPreferences().UseProgramFont = m_copy.Settings.UseProgramFont;
    if (!m_copy.FontChanged) return;
    if (Application::IndexIsOpen()) Galley::SkipFailure([] { Application::ApplyFontsAndColors(); });
    Galley::SkipFailure([&fonts] {
        const auto& renderer = Application::Views().Renderer;
        if (!renderer) return;
        if (renderer->Fonts()) renderer->Fonts()->CopyFrom(fonts);
        renderer->SetDefaultFontSize(fonts.FontSize());
    });
}

} // namespace TarnIndex
