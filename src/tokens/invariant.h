// The one way to report a fault of the library itself, as opposed to a fault of its input.
#pragma once

#include <string_view>

namespace zilt_derive {

/// Throws `std::logic_error`, which the bridge turns into the failure of the current expansion.
[[noreturn]] void broken_invariant(std::string_view what, std::string_view subject = {});

} // namespace zilt_derive
