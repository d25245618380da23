//! Counts what is in text files.
//!
//! ```text
//! cargo run --example tally -- top -n 3 --ignore-case examples/rhyme.txt
//! cargo run --example tally -- count --unit words Cargo.toml README.md
//! cargo run --example tally -- --help
//! ```

use std::cmp::Reverse;
use std::collections::BTreeMap;
use std::fs;
use std::io::{self, Write};
use std::path::PathBuf;
use std::process::ExitCode;

use zilt::Parser as _;
use zilt_derive::{Args, Parser, Subcommand, ValueEnum};

/// Count what is in text files.
#[derive(Parser)]
#[command(name = "tally", version)]
struct Cli {
    /// Separate the columns with a tab, for other programs to read.
    #[arg(long, global = true)]
    tabs: bool,

    #[command(subcommand)]
    report: Report,
}

#[derive(Subcommand)]
enum Report {
    /// Show the size of each file.
    Count {
        /// What to count.
        #[arg(short, long, value_enum, default_value_t = Unit::Lines)]
        unit: Unit,

        #[command(flatten)]
        input: Input,
    },

    /// Show the most frequent words.
    ///
    /// A word is a run of letters, digits and underscores. Words that are
    /// equally frequent are listed alphabetically.
    Top {
        /// How many words to show.
        #[arg(short = 'n', long, default_value_t = 10)]
        limit: usize,

        /// Take `Word` and `word` for the same word.
        #[arg(short, long)]
        ignore_case: bool,

        #[command(flatten)]
        input: Input,
    },
}

#[derive(Args)]
struct Input {
    /// The files to read; standard input if there are none.
    files: Vec<PathBuf>,
}

#[derive(Clone, Copy, ValueEnum)]
enum Unit {
    Lines,
    /// Runs of letters, digits and underscores.
    Words,
    /// Unicode characters, line breaks included.
    Chars,
}

struct Document {
    name: String,
    text: String,
}

/// A number and what it counts.
type Row = (usize, String);

fn main() -> ExitCode {
    match run(&Cli::parse(), &mut io::stdout()) {
        Err(error) if error.kind() != io::ErrorKind::BrokenPipe => {
            eprintln!("error: {error}");
            ExitCode::FAILURE
        }
        _ => ExitCode::SUCCESS,
    }
}

fn run(cli: &Cli, out: &mut impl Write) -> io::Result<()> {
    for (count, label) in cli.report.rows()? {
        if cli.tabs {
            writeln!(out, "{count}\t{label}")?;
        } else {
            writeln!(out, "{count:>7}  {label}")?;
        }
    }
    Ok(())
}

impl Report {
    fn rows(&self) -> io::Result<Vec<Row>> {
        Ok(match self {
            Self::Count { unit, input } => sizes(input.read()?, *unit),
            Self::Top {
                limit,
                ignore_case,
                input,
            } => most_frequent(&input.read()?, *limit, *ignore_case),
        })
    }
}

impl Input {
    fn read(&self) -> io::Result<Vec<Document>> {
        if self.files.is_empty() {
            let text = io::read_to_string(io::stdin());
            return Ok(vec![Document::new("standard input", text)?]);
        }
        self.files
            .iter()
            .map(|path| Document::new(&path.to_string_lossy(), fs::read_to_string(path)))
            .collect()
    }
}

impl Document {
    /// Adds the name to an error, which would not otherwise say what it is about.
    fn new(name: &str, text: io::Result<String>) -> io::Result<Self> {
        let text = text.map_err(|error| io::Error::other(format!("{name}: {error}")))?;
        let name = name.to_owned();
        Ok(Self { name, text })
    }

    fn words(&self) -> impl Iterator<Item = &str> {
        self.text
            .split(|c: char| !c.is_alphanumeric() && c != '_')
            .filter(|word| !word.is_empty())
    }

    fn size(&self, unit: Unit) -> usize {
        match unit {
            Unit::Lines => self.text.lines().count(),
            Unit::Words => self.words().count(),
            Unit::Chars => self.text.chars().count(),
        }
    }
}

fn sizes(documents: Vec<Document>, unit: Unit) -> Vec<Row> {
    let mut rows: Vec<_> = documents
        .into_iter()
        .map(|document| (document.size(unit), document.name))
        .collect();
    if rows.len() > 1 {
        let total = rows.iter().map(|(size, _)| size).sum();
        rows.push((total, "total".to_owned()));
    }
    rows
}

fn most_frequent(documents: &[Document], limit: usize, ignore_case: bool) -> Vec<Row> {
    let normalise = if ignore_case {
        str::to_lowercase
    } else {
        str::to_owned
    };
    let mut counts = BTreeMap::new();
    for word in documents.iter().flat_map(Document::words) {
        *counts.entry(normalise(word)).or_insert(0) += 1;
    }
    let mut rows: Vec<_> = counts.into_iter().map(|(word, n)| (n, word)).collect();
    rows.sort_by_key(|&(count, _)| Reverse(count));
    rows.truncate(limit);
    rows
}

#[cfg(test)]
mod tests {
    use super::*;

    fn output(line: &str) -> io::Result<String> {
        let cli = Cli::try_parse_from(line.split(' ')).unwrap();
        let mut out = Vec::new();
        run(&cli, &mut out)?;
        Ok(String::from_utf8(out).unwrap())
    }

    #[test]
    fn counts_each_file_and_the_total() {
        let output = output("tally count -u words examples/rhyme.txt examples/rhyme.txt --tabs");
        assert_eq!(
            output.unwrap(),
            "35\texamples/rhyme.txt\n35\texamples/rhyme.txt\n70\ttotal\n"
        );
    }

    #[test]
    fn ranks_words_by_frequency_and_then_by_name() {
        let output = output("tally top -n 3 --ignore-case examples/rhyme.txt");
        assert_eq!(
            output.unwrap(),
            "      6  that\n      6  the\n      3  built\n"
        );
    }

    #[test]
    fn names_the_file_that_cannot_be_read() {
        let error = output("tally count absent.txt").unwrap_err();
        assert!(error.to_string().starts_with("absent.txt: "), "{error}");
    }
}
