//! Defaults written as values of the field's own type.

use std::ffi::OsString;
use std::path::PathBuf;
use std::sync::atomic::{AtomicU8, Ordering};

use zilt_derive::{Parser, ValueEnum};

use crate::support::parse;

#[test]
fn displayed_defaults_apply_until_the_user_gives_a_value() {
    #[derive(Parser)]
    struct Cli {
        #[arg(short, default_value_t = 2 * 4)]
        jobs: u8,
        #[arg(short, default_value_t)]
        offset: i32,
        #[arg(short, default_values_t = [80, 443])]
        ports: Vec<u16>,
    }
    for (line, expected) in [
        ("", (8, 0, vec![80, 443])),
        ("-j 1 -o -2 -p 3", (1, -2, vec![3])),
    ] {
        let cli = parse::<Cli>(line);
        assert_eq!((cli.jobs, cli.offset, cli.ports), expected, "{line}");
    }
}

#[test]
fn os_defaults_need_no_display() {
    #[derive(Parser)]
    struct Cli {
        #[arg(short, default_value_os_t = PathBuf::from("out").with_extension("log"))]
        log: PathBuf,
        #[arg(short, default_value_os_t)]
        suffix: OsString,
        #[arg(short, default_values_os_t = ["src", "tests"].map(PathBuf::from))]
        roots: Vec<PathBuf>,
    }
    let cli = parse::<Cli>("");
    assert_eq!(cli.log.as_os_str(), "out.log");
    assert_eq!(cli.suffix, "");
    assert_eq!(cli.roots, ["src", "tests"].map(PathBuf::from));
}

#[test]
fn all_four_name_a_value_enum_by_its_possible_value() {
    #[derive(ValueEnum, Clone, Debug, Default, PartialEq)]
    enum Speed {
        #[default]
        VerySlow,
        #[value(name = "max")]
        Fastest,
    }
    use Speed::{Fastest, VerySlow};

    #[derive(Parser)]
    struct Cli {
        #[arg(long, value_enum, default_value_t)]
        one: Speed,
        #[arg(long, default_value_os_t = Fastest, value_enum)]
        one_os: Speed,
        #[arg(long, value_enum, default_values_t = [Fastest, VerySlow])]
        many: Vec<Speed>,
        #[arg(long, value_enum, default_values_os_t = &[VerySlow])]
        many_os: Vec<Speed>,
    }
    let cli = parse::<Cli>("");
    assert_eq!((cli.one, cli.one_os), (VerySlow, Fastest));
    assert_eq!(cli.many, [Fastest, VerySlow]);
    assert_eq!(cli.many_os, [VerySlow]);
}

#[test]
fn a_default_is_computed_once() {
    static NEXT: AtomicU8 = AtomicU8::new(1);

    #[derive(Parser)]
    struct Cli {
        #[arg(default_value_t = NEXT.fetch_add(1, Ordering::Relaxed))]
        ticket: u8,
    }
    assert_eq!([parse::<Cli>("").ticket, parse::<Cli>("").ticket], [1, 1]);
}
