// The build environment: the only input of an expansion besides its tokens.
#pragma once

#include <optional>
#include <string>

namespace zilt_derive::utils::environment {

/// The value of the variable `name`; none if it is unset or not valid Unicode.
std::optional<std::string> read_variable(const char* name);

} // namespace zilt_derive::utils::environment
