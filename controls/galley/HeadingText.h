#pragma once

#include "controls/galley/GalleyTypes.h"

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>
#include <optional>
#include <utility>
#include <vector>

namespace Galley {

struct GalleyState;
class OutputCodes;

// The texts of headings and cross-references: capitalisation and character codes by heading
// style, the user's heading codes, alphabet section labels, and the wording and placement of
// "see" and "see also" references.
class HeadingText {
public:
    HeadingText(GalleyState& state, const OutputCodes& codes) : m_s(state), m_codes(codes) {}

    QString ApplyHeadingCapitalization(const QString& Text, int Level) const;
    QString ApplyHeadingStyleCodes(const QString& Text, int Level) const;
    // The start and stop codes of a heading level around the text.
    QString ApplyUserCoding(const QString& Temp, int Level) const;
    // The start and stop codes of a heading level as ApplyUserCoding puts them around a text,
    // and the text between such codes.
    std::pair<QString, QString> UserCoding(int Level) const;
    static QString ApplyCoding(const QString& Text, const std::pair<QString, QString>& Coding);
    // The alphabet section of a main heading, "" when no group matches.
    QString AlphaSectionLabel(const QString& Text) const;

    // The codes of a cross-reference settings' word Format around the text.
    QString XrefFormatCodes(const QString& Text, bool IsSub, bool IsSeeAlso) const;
    QString FormatXrefWord(const QString& Text, bool IsSub, bool IsSeeAlso) const;
    // Characters at the start of a target taken by ignored cross-reference words and general
    // identifiers with the spaces after them.
    int XrefLeadLength(const QString& Text, bool& General) const;

    QString FormatCrossRefTarget(const QString& Target, int Level, bool IsSeeAlso, bool& IsFirst,
                                 bool& Formatted) const;
    QString FormatCrossRefWord(const QString& Word, int Level, bool IsSeeAlso,
                               bool TargetsFormatted) const;
    void AppendRunInCrossRefs(QString& Text, const QString& Locators, int Level,
                              const QString& SeeTargets, const QString& SeeAlsoTargets,
                              bool SeeFormatted, bool SeeAlsoFormatted) const;
    QString AppendOrphanCrossRef(const QString& Heading, const QString& Locators, int Level,
                                 const QString& SeeAlsoTargets) const;
    QString CrossRefLineText(int Level, const QString& SeeTargets, const QString& SeeAlsoTargets,
                             bool SeeFormatted, bool SeeAlsoFormatted) const;
    QString BottomSeeAlsoText(int Level, const QString& SeeTargets, const QString& SeeAlsoTargets,
                              bool SeeAlsoFormatted) const;

    // HTML: the targets of every cross-reference of the index, and its entry lines (from 1).
    // Headings that are targets get an anchor, and a link is made only to an anchor that exists.
    void SetHtmlTargets(const QStringList& Targets, const std::vector<EntryLine>& Entries);
    QString HtmlTargetAnchor(const QString& Text);
    QString HtmlTargetLink(const QString& Text, const QString& Target) const;
    // The anchor name of a target: its plain text, in lower case, with every character that is
    // not a letter or digit as "_".
    static QString AnchorName(const QString& Target);
    // The text a heading and a cross-reference target are matched by: without codes, in lower
    // case.
    static QString TargetKey(const QString& Text);

private:
    QString SectionOf(const QString& Text) const;
    // The inline codes of an XrefFormats value around a text, in the order of a word or a target.
    static QString FormatCodes(const QString& Text, int Format, bool Target);
    QString ApplyTargetCaps(const QString& Text, int Caps) const;
    // The TargetKey of a heading that may be a target; none when the start of its text can
    // begin no target's key.
    std::optional<QString> HeadingTargetKey(const QString& Text) const;

    GalleyState& m_s;
    const OutputCodes& m_codes;
    // The first target of each plain text, by its plain text in lower case.
    QHash<QString, QString> m_htmlTargets;
    // The leads (KeyLead) of the targets' keys that have one.
    QSet<quint64> m_targetLeads;
    QSet<QString> m_anchored;
    QSet<QString> m_anchorsWritten;
    // The section labels of the last two main headings asked for: a section's headings follow
    // one another, and the preview asks for a heading's and the one before it in turn.
    mutable QString m_labelText[2];
    mutable QString m_label[2];
    mutable int m_labelNext = 0;
    // The ignored cross-reference words and the general identifiers, each as last split.
    struct XrefWordList {
        QString list;
        QStringList words;
    };
    mutable XrefWordList m_xrefWords[2];
};

} // namespace Galley
