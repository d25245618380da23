//! The content and layout of the help text.

mod common;

use common::{flag, option, parse, tool, Mode};
use zilt::error::ErrorKind;
use zilt::{value_parser, Arg, Command};

fn help(command: &Command, line: &str) -> String {
    let error = parse(command, line).unwrap_err();
    assert_eq!(error.kind(), ErrorKind::HelpRequested);
    error.to_string()
}

#[test]
fn short_and_long_help_differ_in_detail() {
    let mode = option("mode")
        .value_parser(value_parser!(Mode))
        .default_value("safe")
        .env("MODE");
    let command = Command::new("pack")
        .about("Pack files")
        .long_about("Pack files.\n\nNothing is deleted.")
        .author("Ada")
        .version("1.0")
        .arg(
            Arg::new("file")
                .num_args(1..)
                .help("Inputs")
                .long_help("Dropped")
                .long_help(None),
        )
        .arg(
            option("out")
                .short('o')
                .value_name("PATH")
                .required(true)
                .help("Target")
                .long_help("Target.\n\nOverwritten."),
        )
        .arg(mode);
    let short = "\
Pack files

Usage: pack [options] --out PATH [FILE...]

Arguments:
  FILE...  Inputs

Options:
  -o, --out PATH   Target
      --mode MODE  (one of: fast, safe; default: safe; env: MODE)
  -h, --help       Show this help
  -V, --version    Show the version

Written by Ada";
    let long = "\
Pack files.

Nothing is deleted.

Usage: pack [options] --out PATH [FILE...]

Arguments:
  FILE...  Inputs

Options:
  -o, --out PATH   Target.

                   Overwritten.
      --mode MODE  (one of: fast, safe; default: safe; env: MODE)
                     fast: Skip the checks
  -h, --help       Show this help
  -V, --version    Show the version

Written by Ada";
    assert_eq!(help(&command, "-h"), short);
    assert_eq!(help(&command, "--help"), long);
}

#[test]
fn a_subcommand_shows_its_own_help_with_the_globals() {
    let expected = "\
Copy files

Usage: tool copy [options] SOURCE... TARGET

Arguments:
  SOURCE...
  TARGET

Options:
  -v, --verbose
  -t, --tag TAG
  -h, --help     Show this help";
    assert_eq!(help(&tool(), "--jobs invalid copy --help"), expected);
}

#[test]
fn headings_and_display_order_arrange_the_entries() {
    let command = Command::new("tool")
        .next_help_heading("Network")
        .next_display_order(10)
        .arg(flag("late"))
        .next_display_order(1)
        .arg(flag("early"))
        .subcommand(Command::new("run").about("Run it"))
        .next_help_heading("Plumbing")
        .subcommand(Command::new("gc"))
        .next_help_heading(None)
        .next_display_order(None)
        .arg(flag("beta"))
        .arg(flag("alpha"));
    let expected = "\
Usage: tool [options] [COMMAND]

Commands:
  run  Run it

Plumbing:
  gc

Network:
      --early
      --late

Options:
      --alpha
      --beta
  -h, --help   Show this help";
    assert_eq!(help(&command, "-h"), expected);
}
