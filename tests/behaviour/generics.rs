//! Types with parameters, bounds, defaults and `where` clauses.

use std::fmt::Display;
use std::marker::PhantomData;
use std::str::FromStr;

use zilt_derive::{Args, Parser, Subcommand};

use crate::support::parse;

#[derive(Args, Debug, PartialEq)]
struct Limit<T>
where
    T: FromStr + Clone + 'static,
    <T as FromStr>::Err: Display,
{
    #[arg(long)]
    limit: T,
}

#[derive(Subcommand, Debug, PartialEq)]
enum Task<A: zilt::Args> {
    Run(A),
}

#[test]
fn parameters_can_be_values_arguments_and_subcommands() {
    #[derive(Parser)]
    struct Cli<S: zilt::Subcommand> {
        #[command(subcommand)]
        task: S,
    }
    let cli = parse::<Cli<Task<Limit<f32>>>>("run --limit 0.5");
    assert_eq!(cli.task, Task::Run(Limit { limit: 0.5 }));
}

#[test]
fn lifetimes_constants_and_defaults_are_carried_over() {
    #[derive(Parser)]
    struct Cli<'text, T: ?Sized + 'text = str, const WIDTH: usize = { 1 + 1 }> {
        #[arg(long, num_args = WIDTH)]
        point: Vec<u8>,
        #[arg(skip)]
        borrowed: PhantomData<&'text T>,
    }
    assert_eq!(parse::<Cli>("--point 1 2").point, [1, 2]);
    assert_eq!(parse::<Cli<[u8], 3>>("--point 1 2 3").point, [1, 2, 3]);
}
