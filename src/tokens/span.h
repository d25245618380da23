// Places in the user's source.
#pragma once

#include <cstdint>

namespace zilt_derive {

/// Names one token tree of the input, in a table that the bridge keeps for one expansion.
using Handle = std::uint32_t;

/// The handle that names the macro invocation; those of the input count up from it.
inline constexpr Handle call_site_handle = 0;

/// A region from one input token to another. Stable Rust cannot join spans, so both ends are kept:
/// an error underlines the whole region, and a generated token takes the place of its first token.
struct Span {
    Handle first = call_site_handle;
    Handle last = call_site_handle;

    static constexpr Span call_site() { return {}; }
    static constexpr Span of(Handle handle) { return {handle, handle}; }
};

} // namespace zilt_derive
