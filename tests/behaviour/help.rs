//! The help that doc comments, headings and the package's manifest give.

use zilt_derive::{Args, Parser, Subcommand};

use crate::support::{assert_contains, reply};

/// Copy files between
/// two machines.
///
///
/// Nothing is ever
///   overwritten.
#[derive(Parser)]
#[command(name = "copy")]
struct Documented {
    /// Where to read.
    ///
    /// A "quoted" path\name.
    source: String,
    /// Keep trying...
    #[arg(short)]
    retry: bool,
    /// Replaced by the entry.
    #[arg(short, help = "Say less")]
    quiet: bool,
}

#[test]
fn short_help_shows_first_paragraphs_without_their_full_stop() {
    let expected = "\
Copy files between two machines

Usage: copy [options] SOURCE

Arguments:
  SOURCE  Where to read

Options:
  -r          Keep trying...
  -q          Say less
  -h, --help  Show this help";
    assert_eq!(reply::<Documented>("-h"), expected);
}

#[test]
fn long_help_shows_every_paragraph() {
    let help = reply::<Documented>("--help");
    assert_contains(
        &help,
        "Copy files between two machines.\n\nNothing is ever overwritten.\n\nUsage",
    );
    assert_contains(
        &help,
        "Where to read.\n\n          A \"quoted\" path\\name.\n",
    );
}

#[test]
fn a_verbatim_comment_keeps_its_lines_and_its_full_stop() {
    /// Steps:
    ///   read,
    ///   write.
    #[derive(Parser)]
    #[command(verbatim_doc_comment)]
    struct Cli;

    assert_contains(&reply::<Cli>("-h"), "Steps:\n  read,\n  write.\n\nUsage");
}

#[test]
fn a_variant_is_described_by_its_own_comment_or_else_by_that_of_its_struct() {
    /// From the struct.
    #[derive(Args)]
    struct Shared;

    #[derive(Parser)]
    enum Cli {
        /// From the variant.
        Own(Shared),
        Borrowed(Shared),
    }
    assert_contains(
        &reply::<Cli>("-h"),
        "  own       From the variant\n  borrowed  From the struct\n",
    );
}

#[test]
fn headings_and_display_order_arrange_what_is_flattened() {
    #[derive(Args)]
    struct Network {
        #[arg(short)]
        proxy: bool,
    }
    #[derive(Subcommand)]
    enum Early {
        First,
    }
    #[derive(Subcommand)]
    #[command(next_display_order = 10)]
    enum Task {
        Last,
        #[command(flatten, next_display_order = 1)]
        Early(Early),
    }
    #[derive(Parser)]
    struct Cli {
        #[command(subcommand)]
        task: Task,
        #[command(flatten, next_help_heading = "Network")]
        network: Network,
    }
    assert_contains(
        &reply::<Cli>("-h"),
        "Commands:\n  first\n  last\n\nNetwork:\n  -p\n",
    );
}

#[test]
fn bare_entries_and_the_name_come_from_the_manifest() {
    #[derive(Parser)]
    #[command(about, author, version, rename_all = "kebab")]
    struct Cli;

    let help = reply::<Cli>("-h");
    assert_contains(
        &help,
        concat!(env!("CARGO_PKG_DESCRIPTION"), "\n\nUsage: zilt_derive "),
    );
    assert_contains(&help, "Written by The zilt_derive developers");
    assert_eq!(
        reply::<Cli>("-V"),
        concat!("zilt_derive ", env!("CARGO_PKG_VERSION"))
    );
}
