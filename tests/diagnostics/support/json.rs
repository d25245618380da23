//! Enough of a JSON reader for the output of `cargo` and `rustc`. It panics on anything else.

use std::collections::HashMap;
use std::iter::Peekable;
use std::ops::Index;
use std::str::Chars;

#[derive(Debug)]
pub enum Json {
    /// A number, `true`, `false` or `null`, as written.
    Atom(String),
    Text(String),
    List(Vec<Json>),
    Object(HashMap<String, Json>),
}

impl Json {
    /// The objects of a stream that has one on each line.
    pub fn parse_lines(text: &str) -> Vec<Self> {
        let parse = |line: &str| {
            assert!(line.starts_with('{'), "not JSON:\n{text}");
            Reader(line.chars().peekable()).value()
        };
        text.lines().map(parse).collect()
    }

    /// The contents of a string, or the spelling of an atom.
    pub fn text(&self) -> &str {
        match self {
            Self::Atom(text) | Self::Text(text) => text,
            _ => panic!("not a text: {self:?}"),
        }
    }

    pub fn items(&self) -> &[Self] {
        match self {
            Self::List(items) => items,
            _ => panic!("not a list: {self:?}"),
        }
    }
}

impl Index<&str> for Json {
    type Output = Self;

    fn index(&self, key: &str) -> &Self {
        match self {
            Self::Object(members) if members.contains_key(key) => &members[key],
            _ => panic!("no `{key}` in {self:?}"),
        }
    }
}

/// Both tools write no white space between tokens.
struct Reader<'a>(Peekable<Chars<'a>>);

impl Reader<'_> {
    fn value(&mut self) -> Json {
        match self.next() {
            '"' => Json::Text(self.rest_of_text()),
            '[' => Json::List(self.sequence(']', Self::value)),
            '{' => Json::Object(self.sequence('}', Self::member).into_iter().collect()),
            first => Json::Atom(self.rest_of_atom(first)),
        }
    }

    fn member(&mut self) -> (String, Json) {
        assert_eq!(self.next(), '"');
        let key = self.rest_of_text();
        assert_eq!(self.next(), ':');
        (key, self.value())
    }

    fn sequence<T>(&mut self, close: char, read_item: fn(&mut Self) -> T) -> Vec<T> {
        let mut items = Vec::new();
        while self.0.next_if_eq(&close).is_none() {
            items.push(read_item(self));
            self.0.next_if_eq(&',');
        }
        items
    }

    fn rest_of_atom(&mut self, first: char) -> String {
        let mut atom = String::from(first);
        while let Some(c) = self.0.next_if(|c| !matches!(c, ',' | ']' | '}')) {
            atom.push(c);
        }
        atom
    }

    fn rest_of_text(&mut self) -> String {
        let mut text = String::new();
        loop {
            match self.next() {
                '"' => return text,
                '\\' => text.push(self.rest_of_escape()),
                c => text.push(c),
            }
        }
    }

    fn rest_of_escape(&mut self) -> char {
        match self.next() {
            'b' => '\x08',
            'f' => '\x0c',
            'n' => '\n',
            'r' => '\r',
            't' => '\t',
            'u' => {
                let digits: String = self.0.by_ref().take(4).collect();
                let code = u32::from_str_radix(&digits, 16).expect("four hexadecimal digits");
                char::from_u32(code).expect("only control characters are escaped")
            }
            c => c,
        }
    }

    fn next(&mut self) -> char {
        self.0.next().expect("the line holds a whole value")
    }
}
