//! Generated code suits a crate of any edition.

use crate::support::Program;

/// The update of a tuple variant binds with `ref mut` under a reference, which edition 2024 refuses
/// in code of its own. It compiles only as long as those tokens have the edition of the derive.
const SOURCE: &str = r#"
#![warn(rust_2018_idioms, unused)]
use zilt::Parser as _;

#[derive(Debug, Parser)]
enum Cli {
    Tuple(Options),
    #[command(subcommand)]
    Nested(Inner),
    #[command(flatten)]
    Flattened(Inner),
    #[command(external_subcommand)]
    External(#[allow(dead_code)] Vec<String>),
}

macro_rules! declare {
    ($options:ty) => { #[derive(Debug, Subcommand)] enum Inner { Run($options) } };
}
declare!(Options);

#[derive(Debug, Args)]
struct Options {
    #[arg(long, value_enum, default_values_t = [Mode::Fast])]
    mode: Vec<Mode>,
    #[arg(long, default_value_t)]
    jobs: u8,
}

#[derive(Clone, Debug, ValueEnum)]
enum Mode { Fast }

fn main() {
    let mut cli = Cli::parse_from(&["program", "nested", "run"]);
    cli.update_from(&["program", "nested", "run", "--jobs", "2"]);
    print!("{:?}", cli);
}
"#;

#[test]
fn all_derives_compile_without_a_warning_and_work() {
    for edition in ["2018", "2021", "2024"] {
        let output = Program::new(SOURCE).edition(edition).run();
        assert_eq!(output, "Nested(Run(Options { mode: [Fast], jobs: 2 }))");
    }
}
