#pragma once
// The per-user settings store on QSettings: organization "Varnex",
// application "Quorvit" (under $XDG_CONFIG_HOME/Varnex/Quorvit.conf).

#include "core/page_host.h"

namespace qv::ui {

class QtSettingsStore : public SettingsStore {
public:
    std::optional<std::vector<uint8_t>> readBinary(const std::string& section, const std::string& name) override;
    bool writeBinary(const std::string& section, const std::string& name, const std::vector<uint8_t>& data) override;
};

}  // namespace qv::ui
