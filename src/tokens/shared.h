// An immutable value that stays at one address for as long as any copy of its handle lives.
//
// This does the work of `std::shared_ptr<const T>`, whose header alone would nearly double the time
// that every user spends compiling the library's headers. The count is not atomic: nothing outlives
// an expansion or leaves its thread.
#pragma once

#include <cstddef>
#include <utility>

namespace zilt_derive {

template <class T>
class Shared {
public:
    explicit Shared(T value) : block_(new Block{std::move(value), 1}) {}
    Shared(const Shared& other) noexcept : block_(other.block_) { ++block_->owners; }
    Shared(Shared&& other) noexcept : block_(std::exchange(other.block_, nullptr)) {}

    Shared& operator=(Shared other) noexcept {
        std::swap(block_, other.block_);
        return *this;
    }

    ~Shared() {
        if (block_ != nullptr && --block_->owners == 0)
            delete block_;
    }

    const T& get() const { return block_->value; }

private:
    struct Block {
        T value;
        std::size_t owners;
    };

    Block* block_;
};

} // namespace zilt_derive
