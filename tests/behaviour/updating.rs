//! Changing an existing value with a later command line.

use zilt::error::ErrorKind;
use zilt::Parser as _;
use zilt_derive::{Args, Parser, Subcommand};

use crate::support::{parse, updated, words};

#[derive(Args, Debug, PartialEq)]
struct Size {
    #[arg(long)]
    width: u8,
    #[arg(long, default_value_t = 1)]
    height: u8,
}

#[derive(Parser, Debug, PartialEq)]
enum Edit {
    Move {
        #[arg(short)]
        x: u8,
        #[arg(short)]
        y: u8,
    },
    Resize(Size),
    #[command(subcommand)]
    Layer(Layer),
    #[command(flatten)]
    Flattened(Layer),
    #[command(external_subcommand)]
    Plugin(Vec<String>),
}

#[derive(Subcommand, Debug, PartialEq)]
enum Layer {
    Add(Size),
    Merge,
}

#[derive(Parser, Debug, PartialEq)]
struct Settings {
    #[arg(long)]
    name: String,
    #[arg(long)]
    tag: Vec<String>,
    #[arg(long)]
    force: bool,
    #[command(flatten)]
    size: Size,
    #[arg(skip)]
    uses: u8,
}

/// Asserts that each first line, updated by the second, gives the same value as the third.
#[track_caller]
fn assert_updates<T: zilt::Parser + PartialEq + std::fmt::Debug>(cases: &[[&str; 3]]) {
    for [first, second, combined] in cases {
        assert_eq!(
            updated::<T>(first, second),
            parse(combined),
            "`{first}`, then `{second}`"
        );
    }
}

#[test]
fn a_struct_changes_only_in_what_the_line_mentions() {
    let first = "--name a --tag x --force --width 2 --height 3";
    assert_updates::<Settings>(&[
        [first, "", first],
        [
            first,
            "--name b --width 9",
            "--name b --tag x --force --width 9 --height 3",
        ],
        [
            first,
            "--tag y",
            "--name a --tag y --force --width 2 --height 3",
        ],
    ]);
}

#[test]
fn a_skipped_field_survives() {
    let mut settings = parse::<Settings>("--name a --width 2");
    settings.uses = 7;
    settings.try_update_from(words("--name b")).unwrap();
    assert_eq!((&*settings.name, settings.uses), ("b", 7));
}

#[test]
fn the_same_subcommand_is_changed_in_place() {
    assert_updates::<Edit>(&[
        ["move -x 1 -y 2", "", "move -x 1 -y 2"],
        ["move -x 1 -y 2", "move -y 9", "move -x 1 -y 9"],
        [
            "resize --width 2",
            "resize --height 9",
            "resize --width 2 --height 9",
        ],
        [
            "layer add --width 2",
            "layer add --height 9",
            "layer add --width 2 --height 9",
        ],
        ["layer merge", "layer", "layer merge"],
        [
            "add --width 2",
            "add --height 9",
            "add --width 2 --height 9",
        ],
    ]);
}

#[test]
fn another_subcommand_is_built_anew() {
    assert_updates::<Edit>(&[
        [
            "move -x 1 -y 2",
            "resize --width 3",
            "resize --width 3 --height 1",
        ],
        ["layer add --width 2", "layer merge", "layer merge"],
        ["layer merge", "merge", "merge"],
        ["lint a b", "lint c", "lint c"],
    ]);
}

#[test]
fn an_incomplete_replacement_is_refused_and_leaves_the_value() {
    let mut edit = Edit::Move { x: 1, y: 2 };
    let error = edit.try_update_from(words("resize")).unwrap_err();
    assert_eq!(error.kind(), ErrorKind::MissingRequiredArgument);
    assert_eq!(
        error.to_string(),
        "error: the following required argument was not provided: width"
    );
    assert_eq!(edit, Edit::Move { x: 1, y: 2 });
}

#[test]
fn an_optional_subcommand_is_filled_in_kept_or_replaced() {
    #[derive(Parser, Debug, PartialEq)]
    struct Cli {
        #[arg(short)]
        quiet: bool,
        #[command(subcommand)]
        layer: Option<Layer>,
    }
    assert_updates::<Cli>(&[
        ["-q", "merge", "-q merge"],
        ["merge", "-q", "-q merge"],
        ["merge", "add --width 2", "add --width 2"],
    ]);
}
