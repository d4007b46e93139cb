#pragma once

#include <QDialog>
#include <array>

class QComboBox;
class QLabel;
class QPushButton;

namespace TarnIndex {

class HelpButton;

// "Alternative Fonts": the fonts that the inline font codes 1 to 9 select. OK writes them into
// the program's font table, hands it to the views and copies it into the open index's settings.
class frmAlternateFonts : public QDialog {
    Q_OBJECT
public:
    explicit frmAlternateFonts(QWidget* parent = nullptr);

    static constexpr int FontCount = 9;
    // The lists of fonts 1 to 9 at 0 to 8.
    std::array<QComboBox*, FontCount> cboAltFont{};
    QWidget* picPreview;
    QPushButton* cmdOK;
    QPushButton* cmdCancel;
    HelpButton* HelpButton1;

    QString PreviewFont() const { return m_previewFont; }

    void cmdOK_Click();
    // A list clicked or entered: its font becomes the preview's.
    void cboAltFont_Click(int Index);

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QString m_previewFont = QStringLiteral("Arial");
    bool m_ready = false;
};

// Shows the dialog over Parent for the open index; True for OK.
bool ShowAlternateFonts(QWidget* Parent);

} // namespace TarnIndex
