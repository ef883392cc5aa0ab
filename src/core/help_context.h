#pragma once
// Help contexts follow the framework's numbering: a dialog's context is
// 0x20000 plus its resource number (131201 for the calculator's dialog 129).

namespace qv {

constexpr int helpContextOf(int dialogResource) { return 0x20000 + dialogResource; }

}  // namespace qv
