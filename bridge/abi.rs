//! The Rust side of `abi.h`, which documents these records. The two files change together.

use std::ffi::{c_char, c_void, CStr};
use std::marker::PhantomData;
use std::{slice, str};

#[repr(u8)]
pub enum Derive {
    ValueEnum,
    Parser,
    Subcommand,
    Args,
}

#[repr(u8)]
pub enum InputKind {
    Ident,
    Literal,
    Punct,
    JointPunct,
    OpenParenthesis,
    OpenBracket,
    OpenBrace,
    OpenInvisible,
    Close,
}

#[repr(C)]
pub struct InputToken {
    pub kind: InputKind,
    pub text_size: u32,
}

#[repr(u8)]
#[derive(Clone, Copy)]
#[allow(dead_code)] // Only the core makes these.
pub enum WordKind {
    Ident,
    String,
    Char,
    Integer,
    Usize,
}

#[repr(C)]
pub struct Word {
    text: Slice<u8>,
    pub kind: WordKind,
}

impl Word {
    pub fn text(&self) -> &str {
        str::from_utf8(self.text.get()).expect("the core writes UTF-8")
    }
}

#[repr(u16)]
#[derive(Clone, Copy)]
#[allow(dead_code)] // Only the core makes these.
pub enum TreeKind {
    Input,
    Word,
    Punct,
    JointPunct,
    Parenthesis,
    Bracket,
    Brace,
}

#[repr(C)]
pub struct Tree {
    pub kind: TreeKind,
    pub is_last_use: u16,
    pub operand: u32,
    pub handle: u32,
}

#[repr(C)]
struct Slice<T> {
    data: *const T,
    size: usize,
}

impl<T> Slice<T> {
    fn of(items: &[T]) -> Self {
        Self {
            data: items.as_ptr(),
            size: items.len(),
        }
    }

    fn get(&self) -> &[T] {
        if self.size == 0 {
            return &[]; // An empty C++ container may have no address.
        }
        // SAFETY: a slice is read only through the `Expansion` that keeps its items alive.
        unsafe { slice::from_raw_parts(self.data, self.size) }
    }
}

#[repr(C)]
struct Output {
    words: Slice<Word>,
    trees: Slice<Tree>,
    stream_sizes: Slice<u32>,
    owner: *mut c_void,
    failure: [c_char; 256],
}

extern "C" {
    fn zilt_expand(derive: Derive, tokens: Slice<InputToken>, text: Slice<u8>) -> Output;
    fn zilt_release(owner: *mut c_void);
}

/// The output of the core, which may borrow from the text of its input.
pub struct Expansion<'input> {
    output: Output,
    text: PhantomData<&'input str>,
}

impl<'input> Expansion<'input> {
    /// Fails, with the message of a C++ exception, only if the core has a bug or lacks memory.
    pub fn run(derive: Derive, tokens: &[InputToken], text: &'input str) -> Result<Self, String> {
        // SAFETY: both slices outlive the call, and the core checks them against each other.
        let output = unsafe { zilt_expand(derive, Slice::of(tokens), Slice::of(text.as_bytes())) };
        if output.owner.is_null() {
            // SAFETY: the core always terminates the message within its array.
            let message = unsafe { CStr::from_ptr(output.failure.as_ptr()) };
            return Err(message.to_string_lossy().into_owned());
        }
        Ok(Self {
            output,
            text: PhantomData,
        })
    }

    pub fn words(&self) -> &[Word] {
        self.output.words.get()
    }

    pub fn trees(&self) -> &[Tree] {
        self.output.trees.get()
    }

    pub fn stream_sizes(&self) -> &[u32] {
        self.output.stream_sizes.get()
    }
}

impl Drop for Expansion<'_> {
    fn drop(&mut self) {
        // SAFETY: the owner came from `zilt_expand`, and nothing borrowed from it is left.
        unsafe { zilt_release(self.output.owner) }
    }
}
