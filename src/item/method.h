// Calls of builder methods, which is what most entries and all doc comments become.
#pragma once

#include "tokens/result.h"
#include "tokens/token_tree.h"

#include <optional>

namespace zilt_derive::item {

class Method {
public:
    Method(const Ident& name, TokenStream args) : name_(name), args_(std::move(args)) {}

    /// The method `ident` with the value of a variable of the build environment as its argument;
    /// none if that value is empty.
    static Result<std::optional<Method>> from_env(const Ident& ident, const char* env_var);

    const Ident& name() const { return name_; }
    const TokenStream& args() const { return args_; }

    /// `.name(args)`
    void to_tokens(TokenStream& out) const;

private:
    Ident name_;
    TokenStream args_;
};

} // namespace zilt_derive::item
