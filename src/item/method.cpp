#include "item/method.h"

#include "tokens/quote.h"
#include "utils/environment.h"
#include "utils/error.h"

namespace zilt_derive::item {
namespace {

/// Cargo separates authors with `:`, which may also occur inside the `<...>` of an address.
std::string process_author_str(std::string_view author) {
    std::string listed;
    std::size_t depth = 0;
    for (const char c : author) {
        if (c == '<')
            ++depth;
        else if (c == '>' && depth > 0)
            --depth;
        if (c == ':' && depth == 0)
            listed += ", ";
        else
            listed += c;
    }
    return listed;
}

} // namespace

Result<std::optional<Method>> Method::from_env(const Ident& ident, const char* env_var) {
    const std::optional<std::string> value = utils::environment::read_variable(env_var);
    if (!value)
        return utils::error::format_error(ident,
                                          "cannot derive `{}` from Cargo.toml\n\n"
                                          "= note: `{}` environment variable is not set\n\n"
                                          "= help: use `{} = \"...\"` to set {} manually\n\n",
                                          ident.text(), env_var, ident.text(), ident.text());
    if (value->empty())
        return std::optional<Method>();
    const Literal text =
        Literal::string(ident == "author" ? process_author_str(*value) : *value, ident.span());
    return std::optional(Method(ident, TokenStream::of(text)));
}

void Method::to_tokens(TokenStream& out) const {
    quote(".#name(#args)", {{"name", name_}, {"args", args_}}).to_tokens(out);
}

} // namespace zilt_derive::item
