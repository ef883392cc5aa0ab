#include "ui/settings_store.h"

#include <QByteArray>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

namespace qv::ui {

namespace {

QString key(const std::string& section, const std::string& name) {
    return QString::fromStdString(section) + "/" + QString::fromStdString(name);
}

// The file is named explicitly, so that the path checked below is the only
// one QSettings opens (no organization-wide or system fallback files).
QString settingsPath() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/Varnex/Quorvit.conf");
}

// Missing (it is created on writing) or a regular file. Only the file's status
// is asked, which does not block even on a FIFO.
bool isUsable(const QString& path) {
    const QFileInfo info(path);
    return !info.exists() || info.isFile();
}

std::optional<QByteArray> storedBytes(const QString& path, const QString& key) {
    QSettings settings(path, QSettings::IniFormat);
    const QVariant value = settings.value(key);
    if (settings.status() != QSettings::NoError) return std::nullopt;
    if (!value.isValid() || value.typeId() != QMetaType::QByteArray) return std::nullopt;
    return value.toByteArray();
}

}  // namespace

std::optional<std::vector<uint8_t>> QtSettingsStore::readBinary(const std::string& section, const std::string& name) {
    const QString path = settingsPath();
    if (!isUsable(path)) return std::nullopt;
    const std::optional<QByteArray> bytes = storedBytes(path, key(section, name));
    if (!bytes) return std::nullopt;
    return std::vector<uint8_t>(bytes->begin(), bytes->end());
}

bool QtSettingsStore::writeBinary(const std::string& section, const std::string& name,
                                  const std::vector<uint8_t>& data) {
    const QString path = settingsPath();
    if (!isUsable(path)) return false;
    const QByteArray bytes(reinterpret_cast<const char*>(data.data()), static_cast<qsizetype>(data.size()));
    {
        QSettings settings(path, QSettings::IniFormat);
        settings.setValue(key(section, name), bytes);
        settings.sync();
        if (settings.status() != QSettings::NoError) return false;
    }
    // QSettings may report success without having written anything (a folder
    // it could not create, say): the value must be in the file now.
    if (!QFileInfo(path).isFile()) return false;
    return storedBytes(path, key(section, name)) == bytes;
}

}  // namespace qv::ui
