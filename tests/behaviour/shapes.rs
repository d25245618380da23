//! How a field's type decides the number of values that its argument takes.

use zilt::error::ErrorKind;
use zilt::ArgAction;
use zilt_derive::Parser;

use crate::support::{parse, refusal};

#[test]
fn a_plain_type_is_required_and_a_bool_is_a_flag() {
    #[derive(Parser)]
    struct Cli {
        port: u16,
        #[arg(short)]
        quiet: bool,
    }
    let parsed = |line| {
        let Cli { port, quiet } = parse(line);
        (port, quiet)
    };
    assert_eq!(parsed("80"), (80, false));
    assert_eq!(parsed("-q 80"), (80, true));
    assert_eq!(refusal::<Cli>("-q"), ErrorKind::MissingRequiredArgument);
    assert_eq!(refusal::<Cli>("65536"), ErrorKind::InvalidValue);
}

#[test]
fn an_option_may_be_left_out_and_a_nested_one_may_also_lack_its_value() {
    #[derive(Parser)]
    struct Cli {
        #[arg(long)]
        cache: Option<bool>,
        #[arg(long)]
        depth: Option<Option<u8>>,
    }
    for (line, expected) in [
        ("", (None, None)),
        ("--cache false --depth", (Some(false), Some(None))),
        ("--depth 3", (None, Some(Some(3)))),
    ] {
        let Cli { cache, depth } = parse(line);
        assert_eq!((cache, depth), expected, "{line}");
    }
    assert_eq!(refusal::<Cli>("--cache"), ErrorKind::WrongValueCount);
}

#[test]
fn a_vector_collects_repeated_options_or_all_positional_words() {
    #[derive(Parser)]
    struct Cli {
        #[arg(short)]
        named: Vec<u8>,
        positional: Vec<u8>,
    }
    for (line, expected) in [
        ("", (vec![], vec![])),
        ("-n 1 2 -n 3 4", (vec![1, 3], vec![2, 4])),
    ] {
        let Cli { named, positional } = parse(line);
        assert_eq!((named, positional), expected, "{line}");
    }
}

#[test]
fn an_optional_vector_tells_absent_from_empty() {
    #[derive(Parser)]
    struct Cli {
        #[arg(long, num_args = 0..)]
        only: Option<Vec<u8>>,
    }
    assert_eq!(parse::<Cli>("").only, None);
    assert_eq!(parse::<Cli>("--only").only, Some(vec![]));
    assert_eq!(
        parse::<Cli>("--only 1 2 --only 3").only,
        Some(vec![1, 2, 3])
    );
}

#[test]
fn a_unit_field_accepts_an_argument_and_keeps_nothing() {
    #[derive(Parser)]
    struct Cli {
        #[arg(long)]
        obsolete: (),
        rest: Vec<String>,
    }
    assert_eq!(parse::<Cli>("kept").rest, ["kept"]);
    assert_eq!(parse::<Cli>("--obsolete dropped kept").rest, ["kept"]);
}

#[test]
fn a_vector_under_another_name_is_one_value() {
    type Route = Vec<String>;

    fn route(text: &str) -> Result<Route, String> {
        Ok(text.split('/').map(str::to_owned).collect())
    }

    #[derive(Parser)]
    struct Cli {
        #[arg(value_parser = route)]
        main: Route,
        #[arg(value_parser = route)]
        others: Vec<Vec<String>>,
    }
    let cli = parse::<Cli>("a/b c/d e");
    assert_eq!(cli.main, ["a", "b"]);
    assert_eq!(cli.others, [vec!["c", "d"], vec!["e"]]);
    assert_eq!(refusal::<Cli>(""), ErrorKind::MissingRequiredArgument);
}

#[test]
fn an_explicit_action_and_value_parser_replace_those_of_the_type() {
    #[derive(Parser)]
    struct Cli {
        #[arg(long, action = ArgAction::Set)]
        colour: bool,
        #[arg(long, value_parser = |text: &str| u32::from_str_radix(text, 16))]
        mask: Option<u32>,
    }
    let cli = parse::<Cli>("--colour false --mask ff");
    assert_eq!((cli.colour, cli.mask), (false, Some(255)));
    assert_eq!(refusal::<Cli>(""), ErrorKind::MissingRequiredArgument);
}

#[cfg(unix)]
#[test]
fn a_path_keeps_bytes_that_are_not_unicode() {
    use std::ffi::OsStr;
    use std::os::unix::ffi::OsStrExt;
    use std::path::PathBuf;
    use zilt::Parser as _;

    #[derive(Parser)]
    struct Cli {
        file: PathBuf,
    }
    let word = OsStr::from_bytes(b"caf\xe9");
    let cli = Cli::try_parse_from([OsStr::new("program"), word]).unwrap();
    assert_eq!(cli.file, word);
}
