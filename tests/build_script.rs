//! Builds the package the way that users' environments make it build.

use std::path::Path;
use std::process::{Command, Output};

/// Compiles the example, which loads the macros, in a target directory of that name.
///
/// With one job the whole core is one translation unit, in which a clash of names shows.
fn check_example(directory: &str, variables: &[(&str, &str)]) -> Output {
    Command::new(env!("CARGO"))
        .current_dir(env!("CARGO_MANIFEST_DIR"))
        .args([
            "check",
            "--offline",
            "-j1",
            "--example=tally",
            "--target-dir",
        ])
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
    for advice in [
        "needs a C++20 compiler",
        "`absent++`",
        "Install g++",
        "`HOST_CXX`",
    ] {
        assert!(complaint.contains(advice), "{complaint}");
    }
}

#[test]
fn tools_and_flags_meant_for_other_code_do_no_harm() {
    let variables = [
        ("CXX", "other-machine-g++"),
        ("AR", "other-machine-ar"),
        ("CXXFLAGS", "-fsanitize=address --coverage -march=armv8-a"),
        (
            "HOST_CXXFLAGS",
            "-O0 -std=c++17 -fPIE -fno-exceptions -flto",
        ),
    ];
    let output = check_example("foreign-flags", &variables);
    let complaint = String::from_utf8_lossy(&output.stderr);
    assert!(output.status.success(), "{complaint}");
}
