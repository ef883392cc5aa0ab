#include "ui/settings_store.h"

#include <QByteArray>
#include <QFile>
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

enum class FileState { Missing, Readable, Damaged, Unusable };

// Only the file's status is asked, which does not block even on a FIFO.
FileState fileState(const QString& path) {
    const QFileInfo info(path);
    if (!info.exists()) return FileState::Missing;
    if (!info.isFile()) return FileState::Unusable;
    if (info.size() > kLargestSettingsFile) return FileState::Damaged;
    return FileState::Readable;
}

// Before writing: a damaged file is dropped, so that the write makes a clean
// one. False when nothing may be written at the path.
bool prepareForWriting(const QString& path) {
    switch (fileState(path)) {
    case FileState::Missing:
    case FileState::Readable:
        return true;
    case FileState::Damaged:
        return QFile::remove(path);
    case FileState::Unusable:
        return false;
    }
    return false;
}

// QSettings reports a format error for the whole file when one line of it is
// damaged (or when it starts with a byte-order mark), though every good line
// reads; so a value is judged by itself, not by the file's status.
std::optional<QByteArray> storedBytes(const QString& path, const QString& key) {
    QSettings settings(path, QSettings::IniFormat);
    const QVariant value = settings.value(key);
    if (settings.status() == QSettings::AccessError) return std::nullopt;
    if (!value.isValid() || value.typeId() != QMetaType::QByteArray) return std::nullopt;
    return value.toByteArray();
}

}  // namespace

std::optional<std::vector<uint8_t>> QtSettingsStore::readBinary(const std::string& section, const std::string& name) {
    const QString path = settingsPath();
    if (fileState(path) != FileState::Readable) return std::nullopt;
    const std::optional<QByteArray> bytes = storedBytes(path, key(section, name));
    if (!bytes) return std::nullopt;
    return std::vector<uint8_t>(bytes->begin(), bytes->end());
}

bool QtSettingsStore::holds(const std::string& section, const std::string& name) {
    const QString path = settingsPath();
    switch (fileState(path)) {
    case FileState::Missing:
        return false;
    case FileState::Damaged:
    case FileState::Unusable:
        return true;
    case FileState::Readable:
        break;
    }
    QSettings settings(path, QSettings::IniFormat);
    return settings.contains(key(section, name)) || settings.status() == QSettings::AccessError;
}

bool QtSettingsStore::writeBinary(const std::string& section, const std::string& name,
                                  const std::vector<uint8_t>& data) {
    const QString path = settingsPath();
    if (!prepareForWriting(path)) return false;
    const QByteArray bytes(reinterpret_cast<const char*>(data.data()), static_cast<qsizetype>(data.size()));
    {
        QSettings settings(path, QSettings::IniFormat);
        settings.setValue(key(section, name), bytes);
        settings.sync();
    }
    // The status after sync carries any format error of the file as it was
    // read, and QSettings may report success without having written anything
    // (a folder it could not create): what counts is the file as it is now.
    if (fileState(path) != FileState::Readable) return false;
    return storedBytes(path, key(section, name)) == bytes;
}

std::optional<SettingsGroup> QtSettingsStore::readGroup(const QString& group) {
    const QString path = settingsPath();
    if (fileState(path) != FileState::Readable) return std::nullopt;
    QSettings settings(path, QSettings::IniFormat);
    if (settings.status() == QSettings::AccessError) return std::nullopt;
    SettingsGroup texts;
    settings.beginGroup(group);
    for (const QString& name : settings.childKeys()) {
        const QVariant value = settings.value(name);
        if (value.typeId() == QMetaType::QString) texts.insert(name, value.toString());
    }
    return texts;
}

bool QtSettingsStore::writeGroups(const QMap<QString, SettingsGroup>& groups) {
    if (groups.isEmpty()) return true;
    const QString path = settingsPath();
    if (!prepareForWriting(path)) return false;
    {
        QSettings settings(path, QSettings::IniFormat);
        for (auto group = groups.begin(); group != groups.end(); ++group) {
            settings.remove(group.key());
            settings.beginGroup(group.key());
            for (auto it = group->begin(); it != group->end(); ++it) settings.setValue(it.key(), it.value());
            settings.endGroup();
        }
        settings.sync();
    }
    if (fileState(path) != FileState::Readable) return false;
    for (auto group = groups.begin(); group != groups.end(); ++group)
        if (readGroup(group.key()) != group.value()) return false;
    return true;
}

void QtSettingsStore::removeGroup(const QString& group) {
    const QString path = settingsPath();
    if (fileState(path) != FileState::Readable) return;
    QSettings settings(path, QSettings::IniFormat);
    if (!settings.childGroups().contains(group)) return;
    settings.remove(group);
    settings.sync();
}

}  // namespace qv::ui
