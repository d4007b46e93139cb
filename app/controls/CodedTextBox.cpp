#include "app/controls/CodedTextBox.h"

#include "app/controls/Thin3DBorder.h"
#include "core/text/TarnIndexColors.h"
#include "core/text/TarnText.h"
#include "platform/draw/Conversions.h"
#include "platform/draw/PaintTarget.h"
#include "platform/draw/PainterSurface.h"
#include "platform/system/SystemColors.h"

#include <QPainter>

namespace TarnIndex {

namespace {

qint32 CodedTextBoxTwips(int pixels) {
    return qint32(pixels * platform::ScreenTwipsPerPixel);
}

} // namespace

CodedTextBox::CodedTextBox(QWidget* parent)
    : QWidget(parent), m_renderer(std::make_shared<TarnTextbox::TarnText>()) {
    m_renderer->SetWordWrap(true);
}

CodedTextBox::~CodedTextBox() = default;

void CodedTextBox::SetParagraphs(std::vector<Paragraph> paragraphs) {
    m_paragraphs = std::move(paragraphs);
    update();
}

void CodedTextBox::SetColor(int Index, quint32 Color) {
    m_renderer->Colors()->SetColor(Index, Color);
    update();
}

void CodedTextBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    platform::PainterTarget frame(painter);
    DrawGrey3DFrame(frame, CoordinateUnit::Pixels, false,
                    platform::ResolveColor(platform::vbButtonFace));
    platform::PainterSurface surface(&painter);
    m_renderer->SetCanvas(&surface);
    try {
        m_renderer->SetForeColor(0);
        for (const Paragraph& p : m_paragraphs) {
            m_renderer->SetDefaultFont(p.FontName);
            m_renderer->SetDefaultFontSize(p.FontSize);
            m_renderer->WriteParagraph(p.Text, CodedTextBoxTwips(p.Top), CodedTextBoxTwips(p.Left), CodedTextBoxTwips(height() - 5),
                                       CodedTextBoxTwips(width() - 6), 0, 0);
        }
    } catch (...) {
        // Text that cannot be drawn leaves the frame; no error leaves a paint.
    }
    m_renderer->SetCanvas(nullptr);
}

} // namespace TarnIndex
