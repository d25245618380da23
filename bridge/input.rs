//! The compiler's token trees, flattened into the records that the core reads.

use std::fmt::{Display, Write};

use proc_macro::{Delimiter, Spacing, Span, TokenStream, TokenTree};

use crate::abi::{InputKind, InputToken};

pub struct Input {
    pub tokens: Vec<InputToken>,
    /// The texts of all tokens, one after another.
    pub text: String,
    /// Every tree in source order. The handle of the first is 1.
    pub trees: Vec<TokenTree>,
    /// The span that each handle names. Handle 0 is the call site.
    pub spans: Vec<Span>,
}

impl Input {
    /// Keeps its own stack of open groups, so no depth of nesting overflows the thread's.
    pub fn flatten(stream: TokenStream) -> Self {
        let mut input = Self {
            tokens: Vec::new(),
            text: String::new(),
            trees: Vec::new(),
            spans: vec![Span::call_site()],
        };
        let mut enclosing = Vec::new();
        let mut siblings = stream.into_iter();
        loop {
            if let Some(tree) = siblings.next() {
                if let TokenTree::Group(group) = &tree {
                    enclosing.push(siblings);
                    siblings = group.stream().into_iter();
                }
                input.push_tree(tree);
            } else if let Some(outer) = enclosing.pop() {
                siblings = outer;
                input.push_token(InputKind::Close, &"");
            } else {
                return input;
            }
        }
    }

    fn push_tree(&mut self, tree: TokenTree) {
        match &tree {
            TokenTree::Ident(ident) => self.push_token(InputKind::Ident, ident),
            TokenTree::Literal(literal) => self.push_token(InputKind::Literal, literal),
            TokenTree::Punct(punct) => self.push_token(punct_kind(punct.spacing()), punct),
            TokenTree::Group(group) => self.push_token(open_kind(group.delimiter()), &""),
        }
        self.spans.push(tree.span());
        self.trees.push(tree);
    }

    fn push_token(&mut self, kind: InputKind, text: &dyn Display) {
        let start = self.text.len();
        write!(self.text, "{text}").expect("a token can be displayed");
        let text_size = (self.text.len() - start) as u32; // No source file reaches 4 GiB.
        self.tokens.push(InputToken { kind, text_size });
    }
}

fn punct_kind(spacing: Spacing) -> InputKind {
    match spacing {
        Spacing::Alone => InputKind::Punct,
        Spacing::Joint => InputKind::JointPunct,
    }
}

fn open_kind(delimiter: Delimiter) -> InputKind {
    match delimiter {
        Delimiter::Parenthesis => InputKind::OpenParenthesis,
        Delimiter::Bracket => InputKind::OpenBracket,
        Delimiter::Brace => InputKind::OpenBrace,
        Delimiter::None => InputKind::OpenInvisible,
    }
}
