// The stored calculator record: any block either is refused or decodes to a
// record that encodes to 508 bytes and decodes back to itself.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "calc/full_data.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::vector<uint8_t> block(data, data + size);
    const std::optional<qv::calc::FullData> decoded = qv::calc::decodeFullData(block);
    if (!decoded) return 0;
    const std::vector<uint8_t> encoded = qv::calc::encodeFullData(*decoded);
    if (encoded.size() != qv::calc::FullData::kSize) std::abort();
    const std::optional<qv::calc::FullData> again = qv::calc::decodeFullData(encoded);
    if (!again || *again != *decoded) std::abort();
    return 0;
}
