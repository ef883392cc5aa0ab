#pragma once
// The per-user settings store on QSettings: organization "Varnex",
// application "Quorvit", in $XDG_CONFIG_HOME/Varnex/Quorvit.conf.
//
// A settings path that exists but is not a regular file (a FIFO, a device, a
// folder) is never opened, so that no read or write can block on it: reading
// then finds no value and writing fails. A file above kLargestSettingsFile is
// taken for damaged: nothing is read from it, and the next write replaces it
// with a clean file. A damaged line or a byte-order mark elsewhere in the
// file spoils only what it holds.

#include <QMap>
#include <QString>
#include <optional>

#include "core/page_host.h"

namespace qv::ui {

inline constexpr qint64 kLargestSettingsFile = 1024 * 1024;

// The texts of one group (one tab's state), by key.
using SettingsGroup = QMap<QString, QString>;

class QtSettingsStore : public SettingsStore {
public:
    std::optional<std::vector<uint8_t>> readBinary(const std::string& section, const std::string& name) override;
    // True only when the value is in the file afterwards, as written.
    bool writeBinary(const std::string& section, const std::string& name, const std::vector<uint8_t>& data) override;
    bool holds(const std::string& section, const std::string& name) override;

    // The texts of a group; values that are not plain texts are left out. Nothing
    // when the file cannot be read (the group is then at its defaults).
    std::optional<SettingsGroup> readGroup(const QString& group);
    // Replaces every group named in groups by its texts, in one write. True when
    // the file holds them afterwards.
    bool writeGroups(const QMap<QString, SettingsGroup>& groups);
    // Takes a group out of the file (nothing when it is not there).
    void removeGroup(const QString& group);
};

}  // namespace qv::ui
