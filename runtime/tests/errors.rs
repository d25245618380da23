//! Wrong command lines, wrong definitions and how the process ends.

mod common;

use std::panic::{self, AssertUnwindSafe};
use std::{env, process};

use common::{flag, option, parse, tool};
use zilt::error::ErrorKind::*;
use zilt::{Arg, ArgAction, ArgGroup, Command};

#[test]
fn wrong_command_lines_are_explained() {
    #[rustfmt::skip]
    let cases = [
        ("--nope", UnknownArgument, "unknown option '--nope'"),
        ("-vx", UnknownArgument, "unknown option '-x'"),
        ("copy --name a", UnknownArgument, "unknown option '--name'"),
        ("copy --version", UnknownArgument, "unknown option '--version'"),
        ("remote show --json x", UnknownArgument, "'x' is one argument too many"),
        ("--name", WrongValueCount, "'--name' needs a value"),
        ("--name -v", WrongValueCount, "'--name' needs a value"),
        ("--size 1", WrongValueCount, "'--size' needs 2 to 3 values"),
        ("-v=1", WrongValueCount, "'--verbose' takes no value"),
        ("--jobs x", InvalidValue, "cannot use 'x' for '--jobs': invalid digit found in string"),
        ("--mode x", InvalidValue, "cannot use 'x' for '--mode': expected one of: fast, safe"),
        ("-n a -n b", ArgumentConflict, "'--name' may be given only once"),
        ("-v copy -v", ArgumentConflict, "'--verbose' may be given only once"),
        ("remote show --json --text", ArgumentConflict, "only one of '--json', '--text' may be given"),
        ("remote show", MissingRequiredArgument, "missing one of '--json', '--text'"),
        ("copy", MissingRequiredArgument, "missing 'SOURCE', 'TARGET'"),
        ("copy a", MissingRequiredArgument, "missing 'TARGET'"),
        ("move", InvalidSubcommand, "unknown command 'move'; expected one of: copy, remote"),
        ("remote -v", MissingSubcommand, "missing a command; expected one of: show"),
        ("remote", NoArguments, "'tool remote' needs arguments"),
    ];
    for (line, kind, message) in cases {
        let error = parse(&tool(), line).unwrap_err();
        let text = error.to_string();
        assert_eq!(error.kind(), kind, "{line}");
        assert!(
            text.starts_with(&format!("error: {message}\n\nUsage: tool ")),
            "{text}"
        );
    }
}

#[test]
fn an_invalid_value_names_its_origin() {
    fn refuse(_: &str) -> Result<u8, &'static str> {
        Err("no")
    }
    env::set_var("ZILT_TEST_LEVEL", "e");
    let level = || option("level").value_parser(refuse);
    for (arg, message) in [
        (
            level().env("ZILT_TEST_LEVEL"),
            "'e' for '--level' (from $ZILT_TEST_LEVEL): no",
        ),
        (
            level().default_value("d"),
            "'d' for '--level' (its default): no",
        ),
    ] {
        let text = parse(&Command::new("tool").arg(arg), "")
            .unwrap_err()
            .to_string();
        assert!(text.contains(message), "{text}");
    }
}

#[test]
fn wrong_definitions_panic_whatever_the_command_line() {
    let sub = || Command::new("sub");
    #[rustfmt::skip]
    let cases = [
        (sub().arg(option("a")).arg(Arg::new("a")), "the id `a` is defined twice"),
        (sub().arg(option("a").short('v')), "`-v` is defined twice"),
        (sub().subcommand(sub()).subcommand(sub()), "the subcommand `sub` is defined twice"),
        (sub().arg(Arg::new("a").action(ArgAction::SetTrue)), "`a` takes no value"),
        (sub().arg(Arg::new("a").global(true)), "`a` is global"),
        (sub().arg(Arg::new("a").long("--a")), "`a` has a `long` that starts with `-`"),
        (sub().arg(flag("a").num_args(1)), "`a` is a flag"),
        (sub().group(ArgGroup::new("g").args(["a"])), "the unknown argument `a`"),
        (sub().group(ArgGroup::new("g").required(true)), "`g` has no members"),
    ];
    for (subcommand, message) in cases {
        let command = tool().subcommand(subcommand);
        let payload = panic::catch_unwind(AssertUnwindSafe(|| parse(&command, ""))).unwrap_err();
        let text = payload.downcast_ref::<String>().unwrap();
        assert!(
            text.contains("`tool sub`") && text.contains(message),
            "{text}"
        );
    }
}

#[test]
#[should_panic(expected = "`size` is read as one value, but holds 2")]
fn reading_one_of_several_values_panics() {
    let mut matches = parse(&tool(), "--size 3 4").unwrap();
    matches.remove_one::<String>("size");
}

/// Runs itself in a child process, since `exit` does not return.
#[test]
fn exit_picks_the_stream_and_the_status() {
    const LINE: &str = "ZILT_TEST_EXIT_LINE";
    if let Ok(line) = env::var(LINE) {
        parse(&tool(), &line).unwrap_err().exit();
    }
    for (line, status, text) in [
        ("-h", 0, "Usage:"),
        ("-V", 0, "tool 1.2\n"),
        ("-x", 2, "error:"),
    ] {
        let output = process::Command::new(env::current_exe().unwrap())
            .args(["--exact", "exit_picks_the_stream_and_the_status"])
            .env(LINE, line)
            .output()
            .unwrap();
        let stream = if status == 0 {
            output.stdout
        } else {
            output.stderr
        };
        assert_eq!(output.status.code(), Some(status), "{line}");
        assert!(String::from_utf8_lossy(&stream).contains(text), "{line}");
    }
}

/// The harness of the child process needs a working standard output. So the broken one arrives as
/// its standard input, and is moved into place only once the test has started.
#[test]
#[cfg(target_os = "linux")]
fn only_a_closed_pipe_loses_the_help_in_silence() {
    const IS_CHILD: &str = "ZILT_TEST_BROKEN_OUTPUT";
    extern "C" {
        fn dup2(from: i32, to: i32) -> i32;
    }
    if env::var_os(IS_CHILD).is_some() {
        // SAFETY: both descriptors are open, and stay so.
        assert_eq!(unsafe { dup2(0, 1) }, 1);
        parse(&tool(), "--help").unwrap_err().exit();
    }
    let full_disk = std::fs::File::create("/dev/full").unwrap();
    let (_, closed_pipe) = std::io::pipe().unwrap();
    for (sink, status) in [
        (process::Stdio::from(full_disk), 1),
        (closed_pipe.into(), 0),
    ] {
        let output = process::Command::new(env::current_exe().unwrap())
            .args(["--exact", "only_a_closed_pipe_loses_the_help_in_silence"])
            .env(IS_CHILD, "1")
            .stdin(sink)
            .output()
            .unwrap();
        assert_eq!(output.status.code(), Some(status));
        assert_eq!(output.stderr.is_empty(), status == 0);
    }
}
