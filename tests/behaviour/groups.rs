//! The group that the arguments of a struct or variant form.

use zilt::error::ErrorKind;
use zilt::{Args as _, Id};
use zilt_derive::{Args, Parser, Subcommand};

use crate::support::{parse, refusal};

#[derive(Args)]
#[group(id = "format", required = true, multiple = false)]
struct Format {
    #[arg(long)]
    json: bool,
    #[arg(long, id = "plain")]
    text: bool,
}

#[derive(Args)]
#[group(skip)]
struct Ungrouped {}

#[test]
fn group_entries_constrain_the_fields_of_their_struct_alone() {
    #[derive(Parser)]
    struct Cli {
        #[command(flatten)]
        format: Format,
        #[arg(long)]
        outsider: bool,
    }
    assert!(parse::<Cli>("--text --outsider").format.text);
    assert_eq!(refusal::<Cli>("--json --text"), ErrorKind::ArgumentConflict);
    assert_eq!(
        refusal::<Cli>("--outsider"),
        ErrorKind::MissingRequiredArgument
    );
}

#[test]
fn a_variant_with_named_fields_has_a_group_too() {
    #[derive(Parser, Debug, PartialEq)]
    enum Cli {
        #[command(flatten)]
        Edit(Edit),
    }
    #[derive(Subcommand, Debug, PartialEq)]
    enum Edit {
        #[group(required = true)]
        Resize {
            #[arg(long)]
            width: Option<u8>,
            #[arg(long)]
            height: Option<u8>,
        },
    }
    let (width, height) = (Some(3), Some(4));
    assert_eq!(
        parse::<Cli>("resize --width 3 --height 4"),
        Cli::Edit(Edit::Resize { width, height })
    );
    assert_eq!(refusal::<Cli>("resize"), ErrorKind::MissingRequiredArgument);
}

#[test]
fn a_group_is_named_after_its_struct_unless_renamed_or_skipped() {
    #[derive(Args)]
    struct NetworkOptions;

    assert_eq!(NetworkOptions::group_id(), Some(Id::from("NetworkOptions")));
    assert_eq!(Format::group_id(), Some(Id::from("format")));
    assert_eq!(Ungrouped::group_id(), None);
}

#[test]
#[should_panic(expected = "cannot `#[flatten]` an `Option<Args>` with `#[group(skip)]`")]
fn a_struct_without_a_group_cannot_be_optional() {
    #[derive(Parser)]
    struct Cli {
        #[command(flatten)]
        ungrouped: Option<Ungrouped>,
    }
    parse::<Cli>("");
}
