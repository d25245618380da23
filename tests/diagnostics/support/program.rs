//! One source text on its way through `rustc`.

use std::env::{self, consts::EXE_SUFFIX};
use std::ffi::OsStr;
use std::fs;
use std::path::{Path, PathBuf};
use std::process::{self, Command};
use std::sync::atomic::{AtomicUsize, Ordering};

use super::diagnostic::Diagnostic;
use super::libraries::EXTERN_OPTIONS;

const PACKAGE_VARIABLES: [&str; 4] = [
    "CARGO_PKG_AUTHORS",
    "CARGO_PKG_DESCRIPTION",
    "CARGO_PKG_NAME",
    "CARGO_PKG_VERSION",
];

/// Goes after the source, so that the compiler's offsets are offsets into the source.
const IMPORTS: &str = "\n#[allow(unused_imports)] use zilt_derive::*;";

/// A crate with the derives in scope. No package variable is set unless a test sets it.
pub struct Program {
    source: String,
    edition: &'static str,
    rustc: Command,
    directory: ScratchDirectory,
}

impl Program {
    /// Drops the marks that [`Diagnostic::error`] reads.
    pub fn new(source: &str) -> Self {
        let mut rustc = Command::new(env::var_os("RUSTC").unwrap_or("rustc".into()));
        for variable in PACKAGE_VARIABLES {
            rustc.env_remove(variable);
        }
        Self {
            source: source.replace(['«', '»'], ""),
            edition: "2021",
            rustc,
            directory: ScratchDirectory::new(),
        }
    }

    pub fn edition(mut self, edition: &'static str) -> Self {
        self.edition = edition;
        self
    }

    /// Sets a variable for the compiler; the compiled program does not get it.
    pub fn env(mut self, variable: &str, value: impl AsRef<OsStr>) -> Self {
        self.rustc.env(variable, value);
        self
    }

    /// The errors and warnings of the source as a library.
    pub fn check(mut self) -> Vec<Diagnostic> {
        self.compile(&["--crate-type=lib", "--emit=metadata"])
    }

    /// What the source prints as a program. It must compile without a warning and succeed.
    pub fn run(mut self) -> String {
        assert_eq!(self.compile(&[]), [], "in edition {}", self.edition);
        let executable = self.directory.0.join(format!("program{EXE_SUFFIX}"));
        let output = Command::new(executable)
            .output()
            .expect("the program starts");
        assert!(
            output.status.success(),
            "{}",
            String::from_utf8_lossy(&output.stderr)
        );
        String::from_utf8(output.stdout).expect("the program prints text")
    }

    fn compile(&mut self, options: &[&str]) -> Vec<Diagnostic> {
        let file = self.directory.0.join("program.rs");
        fs::write(&file, format!("{}{IMPORTS}", self.source)).expect("the source can be written");
        self.rustc
            .args(["--error-format=json", "--edition", self.edition])
            .args(options)
            .args(&*EXTERN_OPTIONS)
            .arg("--out-dir")
            .args([&self.directory.0, &file]);
        let output = self.rustc.output().expect("rustc starts");
        let report = String::from_utf8_lossy(&output.stderr);
        let has_ended_normally = matches!(output.status.code(), Some(0 | 1));
        assert!(
            has_ended_normally,
            "rustc crashed ({}):\n{report}",
            output.status
        );
        Diagnostic::parse_all(&report, &file)
    }
}

struct ScratchDirectory(PathBuf);

impl ScratchDirectory {
    fn new() -> Self {
        static COUNT: AtomicUsize = AtomicUsize::new(0);
        let number = COUNT.fetch_add(1, Ordering::Relaxed);
        let name = format!("program-{}-{number}", process::id());
        let path = Path::new(env!("CARGO_TARGET_TMPDIR")).join(name);
        fs::create_dir_all(&path).expect("a scratch directory can be made");
        Self(path)
    }
}

impl Drop for ScratchDirectory {
    fn drop(&mut self) {
        // A directory left behind is no reason to fail a test.
        let _ = fs::remove_dir_all(&self.0);
    }
}
