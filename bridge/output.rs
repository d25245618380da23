//! The core's output, made into the compiler's token trees.
//!
//! Cargo compiles this unoptimised, and it runs once for every generated token: it is where an
//! expansion spends most of its time. So it stays free of layers that an optimiser would remove.

use std::mem;

use proc_macro::{Delimiter, Group, Ident, Literal, Punct, Spacing, Span, TokenStream, TokenTree};

use crate::abi::{Expansion, Tree, TreeKind, Word, WordKind};
use crate::input::Input;

pub fn build(expansion: &Expansion, input: &Input) -> TokenStream {
    let words: Vec<_> = expansion.words().iter().map(make_word).collect();
    let mut streams = vec![TokenStream::new(); expansion.stream_sizes().len()];
    let mut builder = Builder {
        input: &input.trees,
        spans: &input.spans,
        words: &words,
        streams: &mut streams,
    };
    let mut rest = expansion.trees();
    for (index, &size) in expansion.stream_sizes().iter().enumerate() {
        let (trees, later) = rest.split_at(size as usize);
        builder.streams[index] = trees.iter().map(|tree| builder.make_tree(tree)).collect();
        rest = later;
    }
    streams.pop().expect("the last stream is the output")
}

fn make_word(word: &Word) -> TokenTree {
    const MALFORMED: &str = "the core writes well-formed values";
    let text = word.text();
    match word.kind {
        WordKind::Ident => Ident::new(text, Span::call_site()).into(),
        WordKind::String => Literal::string(text).into(),
        WordKind::Char => Literal::character(text.parse().expect(MALFORMED)).into(),
        WordKind::Integer => Literal::usize_unsuffixed(text.parse().expect(MALFORMED)).into(),
        WordKind::Usize => Literal::usize_suffixed(text.parse().expect(MALFORMED)).into(),
    }
}

struct Builder<'a> {
    input: &'a [TokenTree],
    spans: &'a [Span],
    words: &'a [TokenTree],
    streams: &'a mut [TokenStream],
}

impl Builder<'_> {
    fn make_tree(&mut self, tree: &Tree) -> TokenTree {
        let mut made = match tree.kind {
            TreeKind::Input => return self.input[tree.handle as usize - 1].clone(),
            TreeKind::Word => self.words[tree.operand as usize].clone(),
            TreeKind::Punct => make_punct(tree, Spacing::Alone),
            TreeKind::JointPunct => make_punct(tree, Spacing::Joint),
            TreeKind::Parenthesis => self.make_group(tree, Delimiter::Parenthesis),
            TreeKind::Bracket => self.make_group(tree, Delimiter::Bracket),
            TreeKind::Brace => self.make_group(tree, Delimiter::Brace),
        };
        made.set_span(self.spans[tree.handle as usize]);
        made
    }

    /// Cloning a stream and dropping it are each a call into the compiler, which a move is not.
    fn make_group(&mut self, tree: &Tree, delimiter: Delimiter) -> TokenTree {
        let stream = &mut self.streams[tree.operand as usize];
        let contents = if tree.is_last_use != 0 {
            mem::take(stream)
        } else {
            stream.clone()
        };
        TokenTree::Group(Group::new(delimiter, contents))
    }
}

fn make_punct(tree: &Tree, spacing: Spacing) -> TokenTree {
    TokenTree::Punct(Punct::new(tree.operand as u8 as char, spacing))
}
