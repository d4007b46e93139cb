#pragma once

#include <QStringView>

namespace Galley {

// The one order of sort keys and page keys, in code and in the index database alike: letter case
// is ignored and accented letters sort with their base letters (ß as "ss", æ as "ae", œ as "oe",
// þ as "th"), as a US-English order does; the other characters keep their code order, so the
// spaces, tokens and zero-padded values of a key decide as they were built to. Keys that differ
// only in accents are ordered by them, so keys compare equal only when they differ at most in
// letter case. Negative, 0 or positive as a sorts before, equals or after b.
int CompareKeys(QStringView a, QStringView b);

// The base letter a character sorts with in CompareKeys, in lower case: the first of its letters
// for one that sorts as a pair ("Č" gives "c", "Ł" gives "l", "þ" gives "t"); any other character
// folded to lower case.
QChar BaseLetter(QChar c);

} // namespace Galley
