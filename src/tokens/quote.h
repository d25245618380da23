// Quasi-quoting: token streams written as templates of Rust source.
//
//     quote(field.span(), "#name: f(#(#arguments),*)", {{"name", name}, {"arguments", list}})
//
// The template's own tokens carry the given span, or that of the call site. `#name` is a hole: it
// stands for the tokens of the value of that name, which keep their own spans. `#(...)*` repeats
// its body for each element of the lists that the body names, and `#(...),*` or `#(...)else*` puts
// that one token between the repetitions.
//
// Tokens borrow their text from the template, so a template is always a string literal. A faulty
// template, such as one with a hole that has no value, is a broken invariant.
#pragma once

#include "tokens/token_stream.h"

#include <cstddef>
#include <initializer_list>
#include <string_view>
#include <vector>

namespace zilt_derive {

/// A name in a template and the value or list of values that it stands for, which is borrowed.
class Hole {
public:
    template <TokenRender T>
    Hole(const char* name, const T& value) : Hole(name, &value, 1, false) {}

    template <TokenRender T>
    Hole(const char* name, const std::vector<T>& list)
        : Hole(name, list.data(), list.size(), true) {}

    std::string_view name() const { return name_; }
    bool is_list() const { return is_list_; }
    std::size_t count() const { return count_; }

    void render(std::size_t index, TokenStream& out) const { render_(values_, index, out); }

private:
    using Render = void(const void* values, std::size_t index, TokenStream& out);

    template <class T>
    static void render_as(const void* values, std::size_t index, TokenStream& out) {
        static_cast<const T*>(values)[index].to_tokens(out);
    }

    template <class T>
    Hole(const char* name, const T* values, std::size_t count, bool is_list)
        : name_(name), values_(values), count_(count), render_(render_as<T>), is_list_(is_list) {}

    const char* name_;
    const void* values_;
    std::size_t count_;
    Render* render_;
    bool is_list_;
};

using Holes = std::initializer_list<Hole>;

TokenStream quote(Span span, const char* source, Holes holes = {});
TokenStream quote(const char* source, Holes holes = {});

} // namespace zilt_derive
