// Errors as values: every step that can refuse its input returns a `Result` or a `Status`.
#pragma once

#include "tokens/syntax_error.h"

#include <optional>
#include <utility>

namespace zilt_derive {

/// Success, or one error.
class [[nodiscard]] Status {
public:
    Status() = default;
    Status(SyntaxError&& error) : error_(std::move(error)) {}

    explicit operator bool() const { return !error_; }
    SyntaxError&& error() && { return std::move(*error_); }

private:
    std::optional<SyntaxError> error_;
};

/// A value, or one error.
template <class T>
class [[nodiscard]] Result {
public:
    Result(const T& value) : ok_(true), value_(value) {}
    Result(T&& value) : ok_(true), value_(std::move(value)) {}
    Result(SyntaxError&& error) : ok_(false), error_(std::move(error)) {}

    // A result is examined where it arrives and never stored, so it need not move.
    Result(Result&&) = delete;

    ~Result() {
        if (ok_)
            value_.~T();
        else
            error_.~SyntaxError();
    }

    explicit operator bool() const { return ok_; }
    const T& value() const& { return value_; }
    T&& value() && { return std::move(value_); }
    const SyntaxError& error() const& { return error_; }
    SyntaxError&& error() && { return std::move(error_); }

private:
    bool ok_;
    union {
        T value_;
        SyntaxError error_;
    };
};

} // namespace zilt_derive

/// Returns the error of `expression`, a `Status` or a `Result`, from the enclosing function.
#define ZILT_TRY(expression)                                                                       \
    do {                                                                                           \
        if (auto zilt_outcome = (expression); !zilt_outcome)                                       \
            return std::move(zilt_outcome).error();                                                \
    } while (false)

/// Like `ZILT_TRY`, and on success moves the value into `target`, which may be a declaration.
#define ZILT_TRY_ASSIGN(target, expression)                                                        \
    ZILT_TRY_ASSIGN_VIA(ZILT_CONCAT(zilt_result_, __LINE__), target, expression)

// NOLINTBEGIN(bugprone-macro-parentheses): declarations cannot be parenthesised.
#define ZILT_TRY_ASSIGN_VIA(result, target, expression)                                            \
    auto result = (expression);                                                                    \
    if (!result)                                                                                   \
        return std::move(result).error();                                                          \
    target = std::move(result).value()
// NOLINTEND(bugprone-macro-parentheses)

#define ZILT_CONCAT(a, b) ZILT_CONCAT_EXPANDED(a, b)
#define ZILT_CONCAT_EXPANDED(a, b) a##b
