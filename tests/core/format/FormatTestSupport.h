#pragma once

#include "core/format/iStartStopCodes.h"
#include "platform/runtime/Error.h"
#include "platform/runtime/Numbers.h"

#include <QLocale>
#include <QString>
#include <QStringList>
#include <functional>
#include <ostream>
#include <utility>
#include <vector>

// Readable failure messages for Qt texts.
inline void PrintTo(const QString& text, std::ostream* os) {
    *os << '"' << text.toStdString() << '"';
}

inline void PrintTo(const QStringList& list, std::ostream* os) {
    *os << '{';
    for (qsizetype i = 0; i < list.size(); ++i) {
        if (i > 0) *os << ", ";
        PrintTo(list[i], os);
    }
    *os << '}';
}

namespace tests {

// Sets the user's locale for one test and restores the previous one after it.
class LocaleGuard {
public:
    explicit LocaleGuard(const QLocale& locale) { platform::SetUserLocale(locale); }
    ~LocaleGuard() { platform::SetUserLocale(m_saved); }
    LocaleGuard(const LocaleGuard&) = delete;
    LocaleGuard& operator=(const LocaleGuard&) = delete;

private:
    QLocale m_saved = platform::UserLocale();
};

// The error number a call reports, 0 when it succeeds.
inline int ErrorOf(const std::function<void()>& call) {
    try {
        call();
    } catch (const platform::Error& e) {
        return e.Number();
    }
    return 0;
}

// The single codes of a code set by name, NewLine and UserCodes left out.
inline std::vector<std::pair<QString, QString*>> SingleCodes(Galley::iStartStopCodes& c) {
    return {{"DocOn", &c.DocOn},
            {"DocOff", &c.DocOff},
            {"BoldOn", &c.BoldOn},
            {"BoldOff", &c.BoldOff},
            {"ItalicOn", &c.ItalicOn},
            {"ItalicOff", &c.ItalicOff},
            {"UnderlineOn", &c.UnderlineOn},
            {"UnderlineOff", &c.UnderlineOff},
            {"SuperscriptOn", &c.SuperscriptOn},
            {"SuperscriptOff", &c.SuperscriptOff},
            {"SubscriptOn", &c.SubscriptOn},
            {"SubscriptOff", &c.SubscriptOff},
            {"StrikeOutOn", &c.StrikeOutOn},
            {"StrikeOutOff", &c.StrikeOutOff},
            {"SepStart", &c.SepStart},
            {"SepStop", &c.SepStop},
            {"Dash", &c.Dash},
            {"FileExt", &c.FileExt}};
}

} // namespace tests
