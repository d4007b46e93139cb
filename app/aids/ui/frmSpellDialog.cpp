#include "app/aids/ui/frmSpellDialog.h"

#include "app/frame/ui/HelpDisplay.h"
#include "platform/system/ModalDialogs.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace TarnIndex {

frmSpellDialog::frmSpellDialog(QWidget* parent)
    : QDialog(parent), m_context(new QLabel(this)), m_changeTo(new QLineEdit(this)),
      m_suggestions(new QListWidget(this)) {
    setObjectName(QStringLiteral("frmSpellDialog"));
    setWindowTitle(QStringLiteral("Spell Check"));
    m_context->setObjectName(QStringLiteral("lblContext"));
    m_context->setTextFormat(Qt::RichText);
    m_context->setWordWrap(true);
    m_changeTo->setObjectName(QStringLiteral("txtChangeTo"));
    m_suggestions->setObjectName(QStringLiteral("lstSuggestions"));
    connect(m_suggestions, &QListWidget::currentTextChanged, m_changeTo, &QLineEdit::setText);
    connect(m_suggestions, &QListWidget::itemDoubleClicked, this,
            [this] { answer(SpellAnswer::Change); });

    auto* layout = new QGridLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Not in dictionary:"), this), 0, 0);
    layout->addWidget(m_context, 1, 0);
    layout->addWidget(new QLabel(QStringLiteral("Change to:"), this), 2, 0);
    layout->addWidget(m_changeTo, 3, 0);
    layout->addWidget(new QLabel(QStringLiteral("Suggestions:"), this), 4, 0);
    layout->addWidget(m_suggestions, 5, 0, 6, 1);
    const std::pair<const char*, SpellAnswer::Kind> buttons[] = {
        {"&Change", SpellAnswer::Change}, {"Change A&ll", SpellAnswer::ChangeAll},
        {"&Ignore", SpellAnswer::Ignore}, {"I&gnore All", SpellAnswer::IgnoreAll},
        {"&Add", SpellAnswer::Add},       {"Cancel", SpellAnswer::Cancel},
    };
    int row = 1;
    for (const auto& [caption, kind] : buttons) {
        auto* button = new QPushButton(QString::fromLatin1(caption), this);
        button->setAutoDefault(false);
        if (kind == SpellAnswer::Change) button->setDefault(true);
        connect(button, &QPushButton::clicked, this, [this, kind = kind] { answer(kind); });
        layout->addWidget(button, row++, 1);
    }
}

void frmSpellDialog::answer(SpellAnswer::Kind kind) {
    m_answer = {kind, m_changeTo->text()};
    if (kind == SpellAnswer::Cancel)
        reject();
    else
        accept();
}

SpellAnswer frmSpellDialog::Ask(const QString& Text, int Start, int Length,
                                const QStringList& Suggestions) {
    // The word in bold within its text, TABs between heading levels shown as " | ".
    const auto show = [](const QString& part) {
        return part.toHtmlEscaped().replace(u'\t', QStringLiteral(" | "));
    };
    m_context->setText(show(Text.left(Start)) + QStringLiteral("<b>") +
                       show(Text.mid(Start, Length)) + QStringLiteral("</b>") +
                       show(Text.mid(Start + Length)));
    m_suggestions->clear();
    m_suggestions->addItems(Suggestions);
    m_changeTo->setText(Suggestions.value(0, Text.mid(Start, Length)));
    m_answer = {SpellAnswer::Cancel, {}};
    if (platform::ShowModal(*this) != QDialog::Accepted) return {SpellAnswer::Cancel, {}};
    return m_answer;
}

void frmSpellDialog::keyPressEvent(QKeyEvent* event) {
    if (Help::HandleHelpKey(this, event)) return;
    QDialog::keyPressEvent(event);
}

} // namespace TarnIndex
