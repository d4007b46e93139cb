#pragma once

#include <QString>
#include <QVariant>
#include <QVariantMap>

namespace platform {

// The host form's store of a control's persisted properties: a value equal to its default is
// not written, and a missing key reads as the default.
class PropertyBag {
public:
    QVariant ReadProperty(const QString& name, const QVariant& defaultValue) const;
    void WriteProperty(const QString& name, const QVariant& value, const QVariant& defaultValue);

    bool Contains(const QString& name) const { return m_values.contains(name); }
    const QVariantMap& Values() const { return m_values; }
    void SetValues(const QVariantMap& values) { m_values = values; }

private:
    QVariantMap m_values;
};

} // namespace platform
