//! Enums as subcommands: every kind of variant, and the fields that hold such an enum.

use std::ffi::OsString;

use zilt::error::ErrorKind;
use zilt::Subcommand as _;
use zilt_derive::{Args, Parser, Subcommand};

use crate::support::{parse, refusal, updated};

#[derive(Parser, Debug, PartialEq)]
enum Store {
    ListAll,
    #[command(name = "rm")]
    Remove {
        key: u8,
    },
    Get(Lookup),
    #[command(subcommand)]
    Index(Index),
    #[command(flatten)]
    Maintenance(Maintenance),
    #[command(skip)]
    #[expect(dead_code, reason = "no command line builds it")]
    Internal,
}

#[derive(Args, Debug, PartialEq)]
struct Lookup {
    key: u8,
}

#[derive(Subcommand, Debug, PartialEq)]
enum Index {
    Build,
    Drop,
}

#[derive(Subcommand, Debug, PartialEq)]
enum Maintenance {
    Compact,
}

#[derive(Subcommand, Debug, PartialEq)]
enum CatchAll {
    #[command(external_subcommand)]
    Words(Vec<String>),
}

#[test]
fn each_kind_of_variant_is_selected_by_its_words() {
    for (line, expected) in [
        ("list-all", Store::ListAll),
        ("rm 1", Store::Remove { key: 1 }),
        ("get 2", Store::Get(Lookup { key: 2 })),
        ("index drop", Store::Index(Index::Drop)),
        ("compact", Store::Maintenance(Maintenance::Compact)),
    ] {
        assert_eq!(parse::<Store>(line), expected);
    }
}

#[test]
fn renamed_flattened_and_skipped_variants_do_not_answer_to_their_own_names() {
    for name in ["remove", "maintenance", "internal"] {
        assert_eq!(refusal::<Store>(name), ErrorKind::InvalidSubcommand);
        assert!(!Store::has_subcommand(name), "{name}");
    }
    assert!(!Store::has_subcommand("build"));
    assert!(Store::has_subcommand("compact"));
}

#[test]
fn a_subcommand_is_required_at_every_level() {
    #[derive(Parser)]
    struct Cli {
        #[arg(short)]
        quiet: bool,
        #[command(subcommand)]
        index: Index,
    }
    let cli = parse::<Cli>("-q build");
    assert_eq!((cli.quiet, cli.index), (true, Index::Build));
    assert_eq!(refusal::<Cli>("-q"), ErrorKind::MissingSubcommand);
    assert_eq!(refusal::<Cli>(""), ErrorKind::NoArguments);
    assert_eq!(refusal::<Store>(""), ErrorKind::NoArguments);
    assert_eq!(refusal::<Store>("index"), ErrorKind::NoArguments);
}

#[test]
fn an_optional_subcommand_may_be_left_out() {
    #[derive(Parser)]
    struct Cli {
        #[command(subcommand)]
        index: Option<Index>,
    }
    assert_eq!(parse::<Cli>("").index, None);
    assert_eq!(parse::<Cli>("drop").index, Some(Index::Drop));
}

#[test]
fn an_external_subcommand_takes_any_other_name_and_all_words_after_it() {
    #[derive(Parser, Debug, PartialEq)]
    enum Cli {
        #[command(external_subcommand)]
        Plugin(Vec<String>),
        Known,
    }
    let plugin = |words: &[&str]| Cli::Plugin(words.iter().map(|&word| word.into()).collect());
    assert_eq!(parse::<Cli>("known"), Cli::Known);
    assert_eq!(parse::<Cli>("lint"), plugin(&["lint"]));
    assert_eq!(
        parse::<Cli>("lint --help known"),
        plugin(&["lint", "--help", "known"])
    );
}

#[test]
fn an_external_subcommand_can_hold_os_strings_in_an_optional_field() {
    #[derive(Subcommand)]
    enum Plugin {
        #[command(external_subcommand)]
        Any(Vec<OsString>),
    }
    #[derive(Parser)]
    struct Cli {
        #[command(subcommand)]
        plugin: Option<Plugin>,
    }
    let Plugin::Any(words) = parse::<Cli>("lint -x").plugin.unwrap();
    assert_eq!(words, ["lint", "-x"]);
}

#[test]
fn a_flattened_catch_all_leaves_the_named_subcommands_alone() {
    #[derive(Subcommand, Debug, PartialEq)]
    enum Inner {
        Test,
        #[command(flatten)]
        Rest(CatchAll),
    }
    #[derive(Parser, Debug, PartialEq)]
    enum Cli {
        Build,
        #[command(flatten)]
        Maintenance(Maintenance),
        #[command(flatten)]
        Inner(Inner),
    }
    let external = |line: &str| {
        let words = line.split(' ').map(String::from).collect();
        Cli::Inner(Inner::Rest(CatchAll::Words(words)))
    };
    for (line, expected) in [
        ("build", Cli::Build),
        ("compact", Cli::Maintenance(Maintenance::Compact)),
        ("test", Cli::Inner(Inner::Test)),
        ("lint", external("lint")),
        ("-- build x", external("build x")),
        ("-- test", external("test")),
    ] {
        assert_eq!(parse::<Cli>(line), expected);
        assert_eq!(updated::<Cli>("other", line), expected);
    }
}

#[test]
fn a_flattened_catch_all_refuses_the_subcommands_of_a_later_flattened_variant() {
    #[derive(Parser, Debug, PartialEq)]
    enum Cli {
        #[command(flatten)]
        Rest(CatchAll),
        #[command(flatten)]
        Maintenance(Maintenance),
    }
    assert_eq!(refusal::<Cli>("compact"), ErrorKind::InvalidSubcommand);
}
