// The C interface between the Rust bridge and the C++ core. `abi.rs` is its Rust side, and the two
// files change together.
//
// The bridge numbers the trees of the input from 1 in source order, a group before its contents.
// Those numbers are the handles by which the output refers to the user's tokens and spans.
#pragma once

#include <cstddef>
#include <cstdint>

namespace zilt_derive::bridge {

enum class Derive : std::uint8_t { ValueEnum, Parser, Subcommand, Args };

template <class T>
struct Slice {
    const T* data;
    std::size_t size;
};

enum class InputKind : std::uint8_t {
    Ident,
    Literal,
    Punct,
    JointPunct,
    OpenParenthesis,
    OpenBracket,
    OpenBrace,
    OpenInvisible,
    Close,
};

/// The token's text is the next `text_size` bytes of the input's text.
struct InputToken {
    InputKind kind;
    std::uint32_t text_size;
};

enum class WordKind : std::uint8_t { Ident, String, Char, Integer, Usize };

/// A generated identifier or the value of a generated literal, listed once however often it occurs.
struct Word {
    Slice<char> text;
    WordKind kind;
};

enum class TreeKind : std::uint16_t {
    /// The tree of the input that `handle` names, as it came.
    Input,
    /// The operand is the index of a word.
    Word,
    /// The operand is the character.
    Punct,
    JointPunct,
    /// The operand is the index of the stream inside the group, which is an earlier one.
    Parenthesis,
    Bracket,
    Brace,
};

/// One token tree of the output, with the span that `handle` names.
struct Tree {
    TreeKind kind;
    /// Nonzero on the last group that holds its stream.
    std::uint16_t is_last_use;
    std::uint32_t operand;
    std::uint32_t handle;
};

/// The output as a list of streams, each a run of `trees`. The last stream is the whole.
struct Output {
    Slice<Word> words;
    Slice<Tree> trees;
    Slice<std::uint32_t> stream_sizes;
    /// Keeps the slices alive until it is released. Null if the expansion failed.
    void* owner;
    /// The message of the exception that failed the expansion, terminated by a zero.
    char failure[256];
};

extern "C" {

/// Runs one derive. The output may borrow from `text`, which must outlive it.
Output zilt_expand(Derive derive, Slice<InputToken> tokens, Slice<char> text) noexcept;

void zilt_release(void* owner) noexcept;
}

} // namespace zilt_derive::bridge
