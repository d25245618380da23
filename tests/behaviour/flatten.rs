//! Fields that bring in the arguments of another struct.

use zilt::error::ErrorKind;
use zilt_derive::{Args, Parser};

use crate::support::{parse, refusal};

#[derive(Args, Debug, PartialEq)]
struct Retry {
    #[arg(long, default_value_t = 1)]
    attempts: u8,
    #[arg(long)]
    wait: bool,
}

#[derive(Args)]
struct Connection {
    host: String,
    #[command(flatten)]
    retry: Retry,
}

#[test]
fn flattened_arguments_take_the_place_of_their_field_at_any_depth() {
    #[derive(Parser)]
    struct Cli {
        before: u8,
        #[command(flatten)]
        connection: Connection,
        after: u8,
    }
    let cli = parse::<Cli>("1 --attempts 5 moon 2");
    assert_eq!((cli.before, cli.after), (1, 2));
    assert_eq!(cli.connection.host, "moon");
    assert_eq!(cli.connection.retry.attempts, 5);
}

#[test]
fn an_optional_struct_is_present_when_the_user_gives_one_of_its_arguments() {
    #[derive(Parser)]
    struct Cli {
        #[command(flatten)]
        retry: Option<Retry>,
    }
    let expected = Retry {
        attempts: 1,
        wait: true,
    };
    assert_eq!(parse::<Cli>("").retry, None);
    assert_eq!(parse::<Cli>("--wait").retry, Some(expected));
}

#[test]
fn an_optional_struct_needs_its_required_fields_only_when_they_say_so() {
    #[derive(Args)]
    struct Login {
        #[arg(long, required = false)]
        user: String,
        #[arg(long)]
        remember: bool,
    }
    #[derive(Parser)]
    struct Cli {
        #[command(flatten)]
        login: Option<Login>,
    }
    assert!(parse::<Cli>("").login.is_none());
    assert_eq!(parse::<Cli>("--user ada").login.unwrap().user, "ada");
    assert_eq!(
        refusal::<Cli>("--remember"),
        ErrorKind::MissingRequiredArgument
    );
}

/// A known limit: such a struct has a group without members, which is never present.
#[test]
fn an_optional_struct_that_itself_flattens_is_always_absent() {
    #[derive(Parser)]
    struct Cli {
        #[command(flatten)]
        connection: Option<Connection>,
    }
    assert!(parse::<Cli>("moon --wait").connection.is_none());
}
