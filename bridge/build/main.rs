//! Compiles the C++ core into a static library, for Cargo to link into the macro.

mod toolchain;
mod units;

use std::path::{Path, PathBuf};
use std::{env, fs, process, thread};

use toolchain::Toolchain;

type Result<T> = std::result::Result<T, Box<dyn std::error::Error + Send + Sync>>;

fn main() {
    if let Err(error) = build() {
        eprintln!("error: {error}");
        process::exit(1);
    }
}

fn build() -> Result<()> {
    let root = directory("CARGO_MANIFEST_DIR")?;
    let out_dir = directory("OUT_DIR")?;
    let toolchain = Toolchain::from_env(root.join("src"));

    let jobs = env::var("NUM_JOBS")?.parse()?;
    let units = units::write_all(&root, &out_dir, jobs)?;
    if let Err(error) = compile_all(&toolchain, &units) {
        // Asked only now, so that a build that works does not pay for the question.
        toolchain.check_support(&out_dir)?;
        return Err(error);
    }

    let library = out_dir.join("libzilt_core.a");
    if library.exists() {
        fs::remove_file(&library)?; // The archiver would keep the objects of earlier builds.
    }
    let objects: Vec<_> = units.iter().map(|unit| object_of(unit)).collect();
    toolchain.archive(&objects, &library)?;

    println!("cargo:rustc-link-search=native={}", out_dir.display());
    println!("cargo:rustc-link-lib=static=zilt_core");
    println!("cargo:rustc-link-lib={}", toolchain.standard_library());
    Ok(())
}

fn directory(variable: &str) -> Result<PathBuf> {
    let path = env::var_os(variable).ok_or(format!("Cargo did not set `{variable}`"))?;
    Ok(path.into())
}

fn object_of(unit: &Path) -> PathBuf {
    unit.with_extension("o")
}

/// Compiles all `units` at once.
fn compile_all(toolchain: &Toolchain, units: &[PathBuf]) -> Result<()> {
    thread::scope(|scope| {
        let workers: Vec<_> = units
            .iter()
            .map(|unit| scope.spawn(|| toolchain.compile(unit, &object_of(unit))))
            .collect();
        workers
            .into_iter()
            .try_for_each(|worker| worker.join().expect("no worker panics"))
    })
}
