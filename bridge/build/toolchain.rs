//! The C++ compiler and the archiver of the machine that runs the build.

use std::path::{Path, PathBuf};
use std::process::Command;
use std::{env, fs};

use crate::Result;

/// These come before the user's flags, which may override them.
const DEFAULT_FLAGS: [&str; 2] = ["-O2", "-fvisibility=hidden"];

/// These come after, since the library does not compile or load without them.
const REQUIRED_FLAGS: [&str; 4] = ["-std=c++20", "-fPIC", "-fexceptions", "-fno-lto"];

/// Needs both a compiler and a standard library that know C++20.
const PROBE: &str = "#include <span>\nenum class E { A };\nvoid f() { using enum E; }\n";

pub struct Toolchain {
    /// A program and its first arguments, as in `HOST_CXX="ccache g++"`.
    compiler: Vec<String>,
    archiver: Vec<String>,
    user_flags: Vec<String>,
    include_dir: PathBuf,
}

impl Toolchain {
    /// Only the `HOST_` variables count. `CXX`, `CXXFLAGS` and `AR` describe the user's program,
    /// which may be instrumented or meant for another machine; a macro runs inside the compiler.
    pub fn from_env(include_dir: PathBuf) -> Self {
        Self {
            compiler: setting("HOST_CXX", "c++"),
            archiver: setting("HOST_AR", "ar"),
            user_flags: setting("HOST_CXXFLAGS", ""),
            include_dir,
        }
    }

    pub fn compile(&self, source: &Path, object: &Path) -> Result<()> {
        let mut command = command(&self.compiler);
        command.args(DEFAULT_FLAGS).arg("-I").arg(&self.include_dir);
        command.args(&self.user_flags).args(REQUIRED_FLAGS);
        run(command.arg("-c").arg(source).arg("-o").arg(object))
    }

    pub fn archive(&self, objects: &[PathBuf], library: &Path) -> Result<()> {
        run(command(&self.archiver)
            .arg("crs")
            .arg(library)
            .args(objects))
    }

    /// Fails with advice on what to install if the compiler is missing or too old.
    pub fn check_support(&self, out_dir: &Path) -> Result<()> {
        let probe = out_dir.join("probe.cpp");
        fs::write(&probe, PROBE)?;
        self.compile(&probe, &probe.with_extension("o"))
            .map_err(|cause| {
                let compiler = self.compiler.join(" ");
                format!(
                    "zilt_derive needs a C++20 compiler, and `{compiler}` did not work as one.\n\
                 Install g++ 12 or clang 14, or a later version (on Debian or Ubuntu: \
                 `apt install g++`),\nor name yours in the environment variable `HOST_CXX`.\n\n{cause}"
                )
                .into()
            })
    }

    /// The library that the compiled code needs at link time.
    pub fn standard_library(&self) -> &'static str {
        let mut arguments = self.compiler.iter().chain(&self.user_flags);
        let is_default = cfg!(any(target_vendor = "apple", target_os = "freebsd"));
        if is_default || arguments.any(|argument| argument == "-stdlib=libc++") {
            "c++"
        } else {
            "stdc++"
        }
    }
}

/// The words of `variable` if it is set and not blank, else those of `default`.
fn setting(variable: &str, default: &str) -> Vec<String> {
    println!("cargo:rerun-if-env-changed={variable}");
    let chosen = env::var(variable)
        .ok()
        .filter(|value| !value.trim().is_empty());
    let value = chosen.as_deref().unwrap_or(default);
    if Path::new(value).is_file() {
        return vec![value.to_owned()]; // The path of a program may hold spaces.
    }
    value.split_whitespace().map(String::from).collect()
}

fn command(words: &[String]) -> Command {
    let mut command = Command::new(&words[0]);
    command.args(&words[1..]);
    command
}

fn run(command: &mut Command) -> Result<()> {
    let program = command.get_program().to_string_lossy().into_owned();
    let output = command
        .output()
        .map_err(|error| format!("cannot run `{program}`: {error}"))?;
    if output.status.success() {
        return Ok(());
    }
    let complaint = String::from_utf8_lossy(&output.stderr);
    Err(format!("`{program}` failed ({}):\n{complaint}", output.status).into())
}
