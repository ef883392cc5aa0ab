// The calculator tab started from a stored block, as at start-up, then driven
// by the bytes after the record: each picks a key, check box or radio of the
// tab, pressed only while it is enabled, as in the window. A block that does
// not decode must give "Can't restore data" and the defaults.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "calc/calc_ids.h"
#include "calc/calc_model.h"
#include "calc/full_data.h"
#include "support/fake_page_host.h"

namespace {

using namespace qv::calc::calc_ids;

class BlockSettings : public qv::SettingsStore {
public:
    explicit BlockSettings(std::vector<uint8_t> block) : block_(std::move(block)) {}
    std::optional<std::vector<uint8_t>> readBinary(const std::string&, const std::string&) override { return block_; }
    bool writeBinary(const std::string&, const std::string&, const std::vector<uint8_t>& data) override {
        block_ = data;
        return true;
    }
    bool holds(const std::string&, const std::string&) override { return true; }

private:
    std::vector<uint8_t> block_;
};

const int kCommands[] = {
    kSaveState, kUndo,    kRedo,     kBkSpc,  kClearX, kClearAll, kHex,    kDec,   kOct,    kBin,   kRad,
    kGrad,      kXtoY,    kXswapY,   kXswapZ, kZtoX,   kZtoY,     kClearM, kM0Add, kM0Sub,  kMtoX,  kMswapX,
    kXtoM,      kXtoM0,   kM0toX,    kZreg,   kAutoClrX, kAutoZY, kHyp,    kInvFun, kAdd,   kSub,   kMul,
    kDiv,       kRecip,   kFact,     kSin,    kCos,    kTan,      kPow,    kCube,  kSquare, kLn,    kLog,
    kSign,      kPoint,   kExp,      kPi,     kDigit0, kDigit0 + 1, kDigit0 + 7, kDigit0 + 9, kDigit0 + 10, kDigitF,
};
constexpr size_t kCommandCount = sizeof kCommands / sizeof kCommands[0];
constexpr size_t kMaxCommands = 64;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::vector<uint8_t> block(data, data + size);
    const bool decodes = qv::calc::decodeFullData(block).has_value();
    qv::testing::FakePageHost host;
    BlockSettings settings(block);
    qv::calc::CalcModel model(host, settings);
    model.initDialog();
    const bool refused = !host.messages.empty() && host.messages.front() == qv::calc::calc_messages::kCantRestore;
    if (decodes == refused) std::abort();

    const size_t first = qv::calc::FullData::kSize;
    for (size_t at = first; at < size && at - first < kMaxCommands; ++at) {
        const uint8_t byte = data[at];
        if (byte >= 0xF0) {
            // A precision from the list (1 .. 16).
            model.form().setSelection(kPrecision, byte - 0xF0);
            model.selectionChanged(kPrecision);
            continue;
        }
        const int id = kCommands[byte % kCommandCount];
        if (model.form().enabled(id) && model.form().visible(id)) model.command(id);
    }
    model.killActive();
    return 0;
}
