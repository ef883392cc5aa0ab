#pragma once
#include "app/page_controls/expected_page.h"

namespace qv::testing {

// Not written down yet: the page test skips the tab.
inline const ExpectedPage kExpectedParLcr = {"", {}};

}  // namespace qv::testing
