#include "ui/settings_store.h"

#include <QByteArray>
#include <QSettings>

namespace qv::ui {

namespace {
QString key(const std::string& section, const std::string& name) {
    return QString::fromStdString(section) + "/" + QString::fromStdString(name);
}
}  // namespace

std::optional<std::vector<uint8_t>> QtSettingsStore::readBinary(const std::string& section, const std::string& name) {
    QSettings settings("Varnex", "Quorvit");
    QVariant value = settings.value(key(section, name));
    if (!value.isValid() || value.typeId() != QMetaType::QByteArray) return std::nullopt;
    QByteArray bytes = value.toByteArray();
    return std::vector<uint8_t>(bytes.begin(), bytes.end());
}

bool QtSettingsStore::writeBinary(const std::string& section, const std::string& name,
                                  const std::vector<uint8_t>& data) {
    QSettings settings("Varnex", "Quorvit");
    settings.setValue(key(section, name),
                      QByteArray(reinterpret_cast<const char*>(data.data()), static_cast<qsizetype>(data.size())));
    settings.sync();
    return settings.status() == QSettings::NoError;
}

}  // namespace qv::ui
