//! The two libraries that every program is compiled against.

use std::path::Path;
use std::process::Command;
use std::sync::LazyLock;

use super::json::Json;

const NAMES: [&str; 2] = ["zilt", "zilt_derive"];

/// The `--extern` options that name the libraries, which are built on first use.
pub static EXTERN_OPTIONS: LazyLock<[String; 2]> = LazyLock::new(|| {
    let messages = build();
    NAMES.map(|name| format!("--extern={name}={}", file_of(name, &messages)))
});

/// A target directory may hold the libraries of any number of earlier builds, and only Cargo knows
/// which are current. So Cargo is asked, with a directory in which it disturbs no other build.
fn build() -> Vec<Json> {
    let output = Command::new(env!("CARGO"))
        .current_dir(env!("CARGO_MANIFEST_DIR"))
        .args([
            "build",
            "--offline",
            "--message-format=json-render-diagnostics",
        ])
        .args(NAMES.map(|name| format!("--package={name}")))
        .arg("--target-dir")
        .arg(Path::new(env!("CARGO_TARGET_TMPDIR")).join("libraries"))
        .output()
        .expect("cargo starts");
    assert!(
        output.status.success(),
        "{}",
        String::from_utf8_lossy(&output.stderr)
    );
    Json::parse_lines(&String::from_utf8_lossy(&output.stdout))
}

fn file_of<'a>(name: &str, messages: &'a [Json]) -> &'a str {
    let artifact = messages
        .iter()
        .filter(|message| message["reason"].text() == "compiler-artifact")
        .find(|artifact| artifact["target"]["name"].text() == name)
        .expect("cargo reports each library");
    artifact["filenames"].items()[0].text()
}
