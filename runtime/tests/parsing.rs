//! Command lines that are accepted, and the values that they yield.

mod common;

use std::env;

use common::{flag, option, parse, tool, Mode};
use zilt::{value_parser, Arg, ArgGroup, ArgMatches, Command, ValueEnum};

fn strings(matches: &mut ArgMatches, id: &str) -> Option<String> {
    Some(
        matches
            .remove_many::<String>(id)?
            .collect::<Vec<_>>()
            .join(" "),
    )
}

#[test]
fn options_take_their_values() {
    for (line, id, expected) in [
        ("", "name", None),
        ("--name a", "name", Some("a")),
        ("--name=a=b", "name", Some("a=b")),
        ("--name=", "name", Some("")),
        ("--name=--x", "name", Some("--x")),
        ("-n a", "name", Some("a")),
        ("-n=a", "name", Some("a")),
        ("-vnévé", "name", Some("évé")),
        ("-n -", "name", Some("-")),
        ("-n -1.5", "name", Some("-1.5")),
        ("-n copy", "name", Some("copy")),
        ("-t a -v --tag b", "tag", Some("a b")),
        ("--color -v", "color", Some("")),
        ("--color red", "color", Some("red")),
        ("--color copy a b", "color", Some("")),
        ("--size 1 2 3", "size", Some("1 2 3")),
        ("--size=1 2", "size", Some("1 2")),
    ] {
        let mut matches = parse(&tool(), line).unwrap();
        assert_eq!(matches.contains_id(id), expected.is_some(), "{line}");
        assert_eq!(strings(&mut matches, id).as_deref(), expected, "{line}");
    }
}

#[test]
fn values_are_typed() {
    for (line, verbose, jobs, mode) in [
        ("", false, 1, None),
        ("-v --jobs -4 --mode safe", true, -4, Some(Mode::Safe)),
    ] {
        let mut matches = parse(&tool(), line).unwrap();
        assert_eq!(matches.remove_one("verbose"), Some(verbose));
        assert_eq!(matches.remove_one("jobs"), Some(jobs));
        assert_eq!(matches.remove_one("mode"), mode);
    }
    assert_eq!(Mode::from_str("FAST", true), Ok(Mode::Fast));
    assert!(Mode::from_str("FAST", false).is_err());
}

#[test]
fn positionals_leave_enough_for_required_ones() {
    for (line, source, target) in [
        ("copy a b", "a", "b"),
        ("copy a -v b c", "a b", "c"),
        ("copy a -- -v --", "a -v", "--"),
    ] {
        let (_, mut copy) = parse(&tool(), line).unwrap().remove_subcommand().unwrap();
        assert_eq!(strings(&mut copy, "source").unwrap(), source, "{line}");
        assert_eq!(strings(&mut copy, "target").unwrap(), target, "{line}");
    }
}

#[test]
fn every_level_sees_a_global_wherever_it_is_written() {
    let mut level = parse(&tool(), "-t a remote -t b show --json -vt c").ok();
    let mut depth = 0;
    while let Some(mut matches) = level {
        assert_eq!(strings(&mut matches, "tag").unwrap(), "a b c");
        assert_eq!(matches.remove_one("verbose"), Some(true));
        level = matches.remove_subcommand().map(|(_, matches)| matches);
        depth += 1;
    }
    assert_eq!(depth, 3);
}

#[test]
fn external_subcommands_keep_their_words() {
    let command = tool().external_subcommand_value_parser(value_parser!(String));
    for (line, name, words) in [
        ("other", "other", Some("")),
        ("-v other -v --help -- x", "other", Some("-v --help -- x")),
        ("-- copy a", "copy", Some("a")),
        ("copy a b", "copy", None),
    ] {
        let (found, mut matches) = parse(&command, line).unwrap().remove_subcommand().unwrap();
        assert_eq!(found, name);
        assert_eq!(matches.contains_id(""), words.is_some(), "{line}");
        assert_eq!(strings(&mut matches, "").as_deref(), words, "{line}");
    }
}

#[test]
fn the_environment_ranks_between_the_command_line_and_the_default() {
    let command = Command::new("tool")
        .group(ArgGroup::new("all").multiple(true).args(["host", "dry"]))
        .arg(
            option("host")
                .env("ZILT_TEST_HOST")
                .default_value("old")
                .default_value("default"),
        )
        .arg(flag("dry").env("ZILT_TEST_DRY"));
    for (host_variable, dry_variable, line, host, dry, has_group) in [
        ("", "", "", "default", false, false),
        ("", "0", "", "default", false, false),
        ("", "1", "", "default", true, true),
        ("env", "false", "", "env", false, true),
        ("env", "0", "--host line --dry", "line", true, true),
    ] {
        env::set_var("ZILT_TEST_HOST", host_variable);
        env::set_var("ZILT_TEST_DRY", dry_variable);
        let mut matches = parse(&command, line).unwrap();
        assert_eq!(strings(&mut matches, "host").unwrap(), host);
        assert_eq!(matches.remove_one("dry"), Some(dry));
        assert_eq!(matches.contains_id("all"), has_group);
    }
}

#[test]
fn an_argument_may_take_a_built_in_name() {
    let command = Command::new("tool").arg(Arg::new("host").short('h'));
    assert_eq!(
        strings(&mut parse(&command, "-h a").unwrap(), "host").unwrap(),
        "a"
    );
    let help = parse(&command, "--help").unwrap_err().to_string();
    assert!(
        help.ends_with("\n  -h HOST\n      --help  Show this help"),
        "{help}"
    );
}

#[cfg(unix)]
#[test]
fn only_os_strings_and_paths_accept_invalid_utf8() {
    use std::ffi::{OsStr, OsString};
    use std::os::unix::ffi::OsStrExt;
    use std::path::PathBuf;

    let command = Command::new("tool")
        .arg(
            option("path")
                .short('p')
                .value_parser(value_parser!(PathBuf)),
        )
        .arg(option("text"))
        .arg(Arg::new("raw").value_parser(value_parser!(OsString)));
    let invalid = OsStr::from_bytes(b"a\xff");
    let parse =
        |word| command.try_parse_from([OsStr::new("tool"), OsStr::from_bytes(word), invalid]);

    for word in [b"--path=a\xff".as_slice(), b"-pa\xff"] {
        let mut matches = parse(word).unwrap();
        assert_eq!(matches.remove_one("path"), Some(PathBuf::from(invalid)));
        assert_eq!(matches.remove_one("raw"), Some(invalid.to_owned()));
    }
    for (word, message) in [
        (b"--text".as_slice(), "not valid UTF-8"),
        (b"--\xff\xff=", "unknown option"),
        (b"-\xff", "unknown option"),
    ] {
        assert!(parse(word).unwrap_err().to_string().contains(message));
    }
}
