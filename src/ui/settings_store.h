#pragma once
// The per-user settings store on QSettings: organization "Varnex",
// application "Quorvit", in $XDG_CONFIG_HOME/Varnex/Quorvit.conf.
//
// A settings path that exists but is not a regular file (a FIFO, a device, a
// folder) is never opened, so that no read or write can block on it: reading
// then finds no value and writing fails.

#include "core/page_host.h"

namespace qv::ui {

class QtSettingsStore : public SettingsStore {
public:
    std::optional<std::vector<uint8_t>> readBinary(const std::string& section, const std::string& name) override;
    // True only when the value was written to the file and reads back the same.
    bool writeBinary(const std::string& section, const std::string& name, const std::vector<uint8_t>& data) override;
};

}  // namespace qv::ui
