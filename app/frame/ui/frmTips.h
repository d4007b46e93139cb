#pragma once

#include <QDialog>
#include <QWidget>
#include <memory>

class QCheckBox;
class QPushButton;

namespace TarnTextbox {
class TarnText;
}

namespace TarnIndex {

class ProgramConfigV7;
struct ProgramSettings;

// The tip panel: a sunken grey frame on the tooltip colour with the icon, the heading
// "Did you know that..." and the tip as formatted text, wrapped inside the panel.
class TipPanel : public QWidget {
    Q_OBJECT
public:
    explicit TipPanel(QWidget* parent = nullptr);
    ~TipPanel() override;
    const QString& Text() const { return m_text; }
    void SetText(const QString& text);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::unique_ptr<TarnTextbox::TarnText> m_renderer;
    QString m_text;
};

// "Tip of the Day": the numbered tips of "Tips.ini" in the shared data folder, one at a time,
// starting after the one shown last; steps forwards and backwards round the list. Closing
// stores the tip shown and whether tips show at start-up in the settings.
class frmTips : public QDialog {
    Q_OBJECT
public:
    // Reads the tips file from `folder` (the shared data folder when empty). A file that cannot
    // be read is reported in an "Error" box and the dialog closes as soon as it shows.
    explicit frmTips(ProgramSettings& settings, const QString& folder = {},
                     QWidget* parent = nullptr);
    ~frmTips() override;

    bool Loaded() const { return m_loaded; }
    qint16 CurrentTip() const { return m_current; }
    qint16 TipCount() const { return m_count; }
    const QString& TipText() const { return m_text; }

    TipPanel* lblTip() const { return m_lblTip; }
    QCheckBox* chkShowAgain() const { return m_chkShowAgain; }
    QPushButton* cmdPrevious() const { return m_cmdPrevious; }
    QPushButton* cmdNext() const { return m_cmdNext; }
    QPushButton* cmdClose() const { return m_cmdClose; }

    void cmdNext_Click();
    void cmdPrevious_Click();

protected:
    void showEvent(QShowEvent* event) override;
    void done(int result) override;

private:
    // Form_Activate, once: picks the tip after the last one shown.
    void FirstActivation();
    void ShowCurrentTip();
    QString ReadTip(const QString& key, const QString& Default);

    ProgramSettings& m_settings;
    std::unique_ptr<ProgramConfigV7> m_tipsFile;
    bool m_loaded = false;
    bool m_activated = false;
    bool m_stored = false;
    qint16 m_current = 0;
    qint16 m_count = 0;
    QString m_text;
    TipPanel* m_lblTip;
    QCheckBox* m_chkShowAgain;
    QPushButton* m_cmdPrevious;
    QPushButton* m_cmdNext;
    QPushButton* m_cmdClose;
};

} // namespace TarnIndex
