//! Builds the package the way that users' environments make it build.

use std::path::Path;
use std::process::{Command, Output};

/// Compiles the example, which loads the macros, in a target directory of that name.
fn check_example(directory: &str, variables: &[(&str, &str)]) -> Output {
    Command::new(env!("CARGO"))
        .current_dir(env!("CARGO_MANIFEST_DIR"))
        .args(["check", "--offline", "--example=tally", "--target-dir"])
        .arg(Path::new(env!("CARGO_TARGET_TMPDIR")).join(directory))
        .envs(variables.iter().copied())
        .output()
        .expect("cargo starts")
}

#[test]
fn a_missing_compiler_is_named_along_with_what_to_install() {
    let output = check_example("no-compiler", &[("HOST_CXX", "absent++"), ("CXX", "c++")]);
    let complaint = String::from_utf8_lossy(&output.stderr);
    assert!(!output.status.success());
    for advice in ["needs a C++20 compiler", "`absent++`", "Install g++"] {
        assert!(complaint.contains(advice), "{complaint}");
    }
}

#[test]
fn flags_meant_for_other_code_do_no_harm() {
    let flags = "-O0 -std=c++17 -fPIE -fno-exceptions -flto";
    let output = check_example("foreign-flags", &[("CXXFLAGS", flags)]);
    let complaint = String::from_utf8_lossy(&output.stderr);
    assert!(output.status.success(), "{complaint}");
}
