#pragma once

#include <QString>
#include <QWidget>
#include <QtGlobal>
#include <memory>
#include <vector>

namespace TarnTextbox {
class TarnText;
}

namespace TarnIndex {

// A panel that draws paragraphs of coded text word-wrapped inside a grey 3-D frame, each in its
// own font from its own top edge (pixels); text that does not fit is cut at the bottom.
class CodedTextBox : public QWidget {
    Q_OBJECT
public:
    struct Paragraph {
        QString Text;
        QString FontName;
        float FontSize = 8;
        int Top = 5;  // pixels
        int Left = 5; // pixels
    };

    explicit CodedTextBox(QWidget* parent = nullptr);
    ~CodedTextBox() override;

    void SetParagraphs(std::vector<Paragraph> paragraphs);
    const std::vector<Paragraph>& Paragraphs() const { return m_paragraphs; }
    // Sets colour Index of the panel's own colour table.
    void SetColor(int Index, quint32 Color);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::vector<Paragraph> m_paragraphs;
    std::shared_ptr<TarnTextbox::TarnText> m_renderer;
};

} // namespace TarnIndex
