//! Types declared by `macro_rules!`. Their fragments reach a derive in invisible groups, and their
//! identifiers keep the hygiene of the place where they were written.

use zilt::error::ErrorKind;
use zilt_derive::{Args, Parser, Subcommand, ValueEnum};

use crate::support::{assert_contains, parse, refusal, reply, updated};

pub const DEFAULT_PORT: u16 = 8080;
pub type Port = u16;

#[test]
fn visibilities_types_and_whole_attributes_are_seen_through() {
    macro_rules! declare {
        ($(#[$outer:meta])* $vis:vis struct $name:ident {
            $($(#[$attribute:meta])* $field_vis:vis $field:ident: $type:ty,)*
        }) => {
            #[derive(Parser)]
            $(#[$outer])*
            $vis struct $name {
                $($(#[$attribute])* $field_vis $field: $type,)*
            }
        };
    }
    declare! {
        /// From the caller.
        struct Cli {
            /// Say more.
            #[arg(short)]
            pub(crate) verbose: bool,
            #[arg(short, default_value_t = 2)]
            jobs: u8,
            #[arg(short)]
            pub depth: Option<Option<u8>>,
            files: Vec<u8>,
        }
    }
    let cli = updated::<Cli>("-v 1 2", "-d");
    assert_eq!(
        (cli.verbose, cli.jobs, cli.depth, cli.files),
        (true, 2, Some(None), vec![1, 2])
    );
    assert_contains(&reply::<Cli>("-h"), "From the caller\n");
    assert_contains(&reply::<Cli>("-h"), "Say more\n");
}

#[test]
fn a_type_fragment_may_be_one_layer_of_a_shape() {
    macro_rules! declare {
        ($inner:ty) => {
            #[derive(Parser)]
            struct Cli {
                values: Option<$inner>,
            }
        };
    }
    declare!(Vec<u8>);
    assert_eq!(parse::<Cli>("1 2").values, Some(vec![1, 2]));
}

#[test]
fn expressions_and_literals_are_values() {
    macro_rules! declare {
        ($doc:expr, $style:expr, $letter:literal, $negative:literal, $sum:expr) => {
            #[doc = $doc]
            #[derive(Parser)]
            #[command(rename_all = $style)]
            struct Cli {
                #[arg(short = $letter, default_value_t = $negative)]
                offset: i8,
                #[arg(long, default_value_t = $sum)]
                max_size: u8,
            }
        };
    }
    declare!("Measure.", "snake", 'x', -1, 1 + 2);
    for (line, expected) in [("", (-1, 3)), ("-x 4 --max_size 5", (4, 5))] {
        let Cli { offset, max_size } = parse(line);
        assert_eq!((offset, max_size), expected, "{line}");
    }
    assert_contains(&reply::<Cli>("-h"), "Measure\n");
}

#[test]
fn a_fragment_within_a_value_keeps_its_bounds() {
    macro_rules! declare {
        ($sum:expr, $negative:literal, $test:expr, $type:ty) => {
            #[derive(Parser)]
            struct Cli {
                #[arg(long, default_value_t = $sum * 2 + $negative.abs())]
                size: i32,
                #[arg(skip = !$test)]
                negated: bool,
                #[arg(skip = if $test { 1 } else { 2 })]
                chosen: i32,
                #[arg(skip = $type::MIN + 1 as $type << 2)]
                shifted: u8,
            }
        };
    }
    declare!(1 + 2, -5i32, true && false, u8);
    let cli = parse::<Cli>("");
    assert_eq!(
        (cli.size, cli.negated, cli.chosen, cli.shifted),
        (11, true, 2, 4)
    );
}

#[test]
fn a_meta_fragment_may_be_a_single_entry() {
    macro_rules! declare {
        ($($entry:meta),*) => {
            #[derive(Parser)]
            struct Cli {
                #[arg($($entry),*)]
                pair: Vec<u8>,
            }
        };
    }
    declare!(long, short = 'x', num_args(2));
    assert_eq!(parse::<Cli>("--pair 1 2 -x 3 4").pair, [1, 2, 3, 4]);
    assert_eq!(refusal::<Cli>("--pair 1"), ErrorKind::WrongValueCount);
}

#[test]
fn lifetimes_and_crate_paths_keep_their_meaning() {
    macro_rules! declare {
        ($lifetime:lifetime) => {
            #[derive(Parser)]
            struct Cli<$lifetime> {
                #[arg(default_value_t = $crate::macro_rules::DEFAULT_PORT)]
                port: $crate::macro_rules::Port,
                #[arg(skip = "local")]
                host: &$lifetime str,
            }
        };
    }
    declare!('host);
    let Cli { host, port } = parse("");
    assert_eq!((host, port), ("local", 8080));
}

#[test]
fn every_kind_of_variant_can_mix_the_macros_tokens_with_the_callers() {
    macro_rules! declare {
        ($vis:vis $name:ident, $variant:ident, $field:ident: $value:ty, $args:ty, $words:ty) => {
            #[derive(ValueEnum, Clone, Debug, PartialEq)]
            $vis enum Mode {
                $variant,
            }
            #[derive(Args, Debug, PartialEq)]
            $vis struct Options {
                $field: Option<$value>,
            }
            #[derive(Subcommand, Debug, PartialEq)]
            $vis enum Inner {
                $variant($args),
            }
            #[derive(Parser, Debug, PartialEq)]
            $vis enum $name {
                Named {
                    #[command(flatten)]
                    $field: Option<$args>,
                },
                #[command(subcommand)]
                Nested(Inner),
                #[command(flatten)]
                $variant(Inner),
                #[command(external_subcommand)]
                External($words),
            }
        };
    }
    declare!(pub(crate) Cli, Fast, mode: Mode, Options, Vec<String>);
    let fast = || Options {
        mode: Some(Mode::Fast),
    };
    for (line, expected) in [
        ("named fast", Cli::Named { mode: Some(fast()) }),
        ("nested fast fast", Cli::Nested(Inner::Fast(fast()))),
        ("fast fast", Cli::Fast(Inner::Fast(fast()))),
        ("other", Cli::External(vec!["other".into()])),
    ] {
        assert_eq!(updated::<Cli>("named", line), expected);
    }
}
