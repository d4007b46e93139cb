#pragma once

#include <QString>

namespace TarnIndex::RegistrySubs {

// Text with each "%NAME%" replaced by the environment variable NAME; a reference to a variable
// that is not set stays as written.
QString ExpandEnvironmentText(const QString& Text);

} // namespace TarnIndex::RegistrySubs
