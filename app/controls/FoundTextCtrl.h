#pragma once

#include "app/controls/CodedTextPanel.h"

namespace TarnIndex {

// The find-and-replace panel: the text of the current hit above, its replacement below (hatched
// in find mode).
class FoundTextCtrl : public CodedTextPanel {
    Q_OBJECT
public:
    explicit FoundTextCtrl(QWidget* parent = nullptr);

    void Clear();
    bool CloseIsVisible() const { return m_closeIsVisible; }
    bool FindMode() const { return m_findMode; }
    void SetFindMode(bool value) { m_findMode = value; }
    void SetFoundLabel(const QString& value);
    QString FoundText() const { return m_foundText; }
    void SetFoundText(const QString& value);
    QString ReplaceText() const { return m_replaceText; }
    void SetReplaceText(const QString& value);
    int QueryCtrlHeight(int Width) override;
    bool ShowCloseButton() const { return m_showCloseButton; }
    void SetShowCloseButton(bool value);

    QLabel* lblFind() const { return m_lblFind; }
    QLabel* lblReplace() const { return m_lblReplace; }
    QWidget* picFind() const { return m_picFind; }
    QWidget* picReplace() const { return m_picReplace; }

protected:
    void PaintArea(QWidget* area, QPainter& painter) override;
    void Relayout() override;

private:
    QLabel* m_lblFind;
    QLabel* m_lblReplace;
    QWidget* m_picFind;
    QWidget* m_picReplace;
    QString m_foundText;
    QString m_replaceText;
    bool m_findMode = true;
    bool m_showCloseButton = false;
    bool m_closeIsVisible = false;
    PanelRect m_rFindLabel, m_rReplaceLabel, m_rFind, m_rReplace;
};

} // namespace TarnIndex
