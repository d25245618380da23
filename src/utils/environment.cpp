#include "utils/environment.h"

#include "text/utf8.h"

#include <cstdlib>

namespace zilt_derive::utils::environment {

std::optional<std::string> read_variable(const char* name) {
    const char* value = std::getenv(name);
    if (value == nullptr || !text::is_valid_utf8(value))
        return std::nullopt;
    return value;
}

} // namespace zilt_derive::utils::environment
