//! Why a command line did not yield a value.

use std::fmt;
use std::io::{self, Write};
use std::process;

/// The category of an [`Error`].
#[derive(Clone, Copy, Debug, PartialEq, Eq)]
pub enum ErrorKind {
    /// An option that the command does not have, or one positional value too many.
    UnknownArgument,
    /// A value that the argument's value parser refused.
    InvalidValue,
    /// Too few values for an argument, or a value for a flag.
    WrongValueCount,
    /// An argument given twice, or two members of a group that allows one.
    ArgumentConflict,
    /// A required argument or group is absent.
    MissingRequiredArgument,
    /// A word that names no subcommand stands where one belongs.
    InvalidSubcommand,
    /// A required subcommand is absent.
    MissingSubcommand,
    /// A command that needs arguments got none; the message includes its help.
    NoArguments,
    /// Not a mistake: the user asked for help, and the message is the help text.
    HelpRequested,
    /// Not a mistake: the user asked for the version, and the message is the version text.
    VersionRequested,
}

/// A wrong command line, or a request for help or for the version.
///
/// Its [`Display`](fmt::Display) form is the whole text for the user.
#[derive(Clone, Debug)]
pub struct Error {
    kind: ErrorKind,
    message: String,
}

impl Error {
    /// An error that consists of `message` alone, without a usage line.
    pub fn raw(kind: ErrorKind, message: impl fmt::Display) -> Self {
        let message = message.to_string();
        Self { kind, message }
    }

    /// What went wrong.
    pub fn kind(&self) -> ErrorKind {
        self.kind
    }

    /// Prints the text and ends the process: to standard output with status 0 for help and
    /// version, to standard error with status 2 for a mistake. If help or version cannot be
    /// written the status is 1, unless the reader has gone, as in `tool --help | head -1`.
    pub fn exit(&self) -> ! {
        // A failure of standard error has nowhere to be reported; `eprintln!` would panic over it.
        if self.is_mistake() {
            let _ = writeln!(io::stderr(), "{self}");
            process::exit(2)
        }
        match writeln!(io::stdout(), "{self}").and_then(|()| io::stdout().flush()) {
            Err(cause) if cause.kind() != io::ErrorKind::BrokenPipe => {
                let _ = writeln!(io::stderr(), "error: cannot write the output: {cause}");
                process::exit(1)
            }
            _ => process::exit(0),
        }
    }

    fn is_mistake(&self) -> bool {
        !matches!(
            self.kind,
            ErrorKind::HelpRequested | ErrorKind::VersionRequested
        )
    }
}

impl fmt::Display for Error {
    fn fmt(&self, f: &mut fmt::Formatter<'_>) -> fmt::Result {
        if self.is_mistake() {
            f.write_str("error: ")?;
        }
        f.write_str(&self.message)
    }
}

impl std::error::Error for Error {}
