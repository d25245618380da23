// Values that remember which part of the user's source decided them.
#pragma once

#include "tokens/span.h"

namespace zilt_derive::utils::spanned {

template <class T>
class Sp {
public:
    Sp(const T& val, Span span) : val_(val), span_(span) {}

    const T& get() const { return val_; }
    const T* operator->() const { return &val_; }
    Span span() const { return span_; }

    /// Compares the value alone.
    template <class U>
    bool operator==(const U& other) const {
        return val_ == other;
    }

private:
    T val_;
    Span span_;
};

} // namespace zilt_derive::utils::spanned
