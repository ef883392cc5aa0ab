// The calculator's register texts in every radix: parsing never fails except
// with BIN's own message, and a HEX, OCT or BIN value written back reads back
// as the same value.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "calc/register_codec.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    const int precision = 1 + data[0] % 16;
    const std::string input(reinterpret_cast<const char*>(data + 1), size - 1);
    for (qv::calc::Radix radix : {qv::calc::Radix::Hex, qv::calc::Radix::Dec, qv::calc::Radix::Oct,
                                  qv::calc::Radix::Bin}) {
        std::string text = input;
        double value = 0;
        const std::string message = qv::calc::parseRegister(text, radix, &value);
        if (!message.empty()) {
            if (radix != qv::calc::Radix::Bin) std::abort();
            continue;
        }
        std::string written = qv::calc::formatRegister(value, radix, precision);
        if (radix == qv::calc::Radix::Dec) continue;
        double again = 0;
        if (!qv::calc::parseRegister(written, radix, &again).empty()) std::abort();
        if (qv::calc::formatRegister(again, radix, precision) != qv::calc::formatRegister(value, radix, precision))
            std::abort();
    }
    return 0;
}
