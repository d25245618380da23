//! Enums as the closed set of an argument's values.

use zilt::error::ErrorKind;
use zilt_derive::{Parser, ValueEnum};

use crate::support::{assert_contains, parse, refusal, reply};

#[derive(ValueEnum, Clone, Debug, PartialEq)]
#[value(rename_all = "snake")]
#[repr(u8)]
enum Level {
    /// Errors only.
    ///
    /// A value has no long help, so this is not shown.
    VeryQuiet = 1 << 2,
    #[value(name = "Std", help = "The usual")]
    Normal,
    #[value(rename_all = "upper")]
    AllOfIt,
    #[value(skip)]
    Custom(u8),
}

#[derive(Parser)]
struct Cli {
    levels: Vec<Level>,
}

#[test]
fn variants_are_selected_by_their_cased_or_given_names() {
    assert_eq!(
        parse::<Cli>("very_quiet Std ALLOFIT").levels,
        [Level::VeryQuiet, Level::Normal, Level::AllOfIt]
    );
    for name in ["very-quiet", "normal", "custom"] {
        assert_eq!(refusal::<Cli>(name), ErrorKind::InvalidValue, "{name}");
    }
}

#[test]
fn a_skipped_variant_has_no_possible_value() {
    assert!(zilt::ValueEnum::to_possible_value(&Level::Custom(1)).is_none());
}

#[test]
fn help_lists_the_values_with_their_first_paragraphs() {
    let expected = "\
  LEVELS...  (one of: very_quiet, Std, ALLOFIT)
               very_quiet: Errors only
               Std: The usual

Options:";
    assert_contains(&reply::<Cli>("--help"), expected);
}
