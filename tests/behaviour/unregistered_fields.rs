//! Fields that define no argument of their own: `skip` and `from_global`.

use zilt::error::ErrorKind;
use zilt_derive::{Parser, Subcommand};

use crate::support::{parse, refusal};

#[test]
fn a_skipped_field_gets_its_default_or_the_converted_value() {
    #[derive(Parser)]
    struct Cli {
        #[arg(skip)]
        cache: Vec<u8>,
        #[arg(skip = "guest")]
        user: String,
        #[arg(skip = 2u8 + 3)]
        limit: u64,
    }
    let cli = parse::<Cli>("");
    assert_eq!((cli.cache, &*cli.user, cli.limit), (vec![], "guest", 5));
    assert_eq!(refusal::<Cli>("1"), ErrorKind::UnknownArgument);
}

#[test]
fn a_subcommand_reads_a_global_argument_wherever_it_is_written() {
    #[derive(Parser)]
    struct Cli {
        #[arg(long, global = true)]
        jobs: Option<u8>,
        #[command(subcommand)]
        task: Task,
    }
    #[derive(Subcommand)]
    enum Task {
        Build {
            #[arg(from_global)]
            jobs: Option<u8>,
        },
    }
    for (line, expected) in [
        ("build", None),
        ("--jobs 4 build", Some(4)),
        ("build --jobs 4", Some(4)),
    ] {
        let cli = parse::<Cli>(line);
        let Task::Build { jobs } = cli.task;
        assert_eq!((cli.jobs, jobs), (expected, expected), "{line}");
    }
}
