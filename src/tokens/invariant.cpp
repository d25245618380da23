/*
 * Joins the message and any subject as `what: subject` and throws the result as an exception.
 */
#include "tokens/invariant.h"

#include <stdexcept>
#include <string>

namespace zilt_derive {

void broken_invariant(std::string_view what, std::string_view subject) {
    std::string message(what);
    if (!subject.empty())
        message.append(": ").append(subject);
    throw std::logic_error(message);
}

} // namespace zilt_derive
