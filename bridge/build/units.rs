//! Merges the sources into at most one translation unit for each job that Cargo allows.
//!
//! Most of the time that a small C++ file takes goes into the standard headers, so a few large
//! units compile several times faster than many small ones, and still keep all cores busy.

use std::cmp::Reverse;
use std::ffi::OsStr;
use std::fs;
use std::num::NonZeroUsize;
use std::path::{Path, PathBuf};

use crate::Result;

#[derive(Default)]
struct Unit {
    source: String,
    weight: u64,
}

/// Writes the units into `out_dir` and returns their paths.
pub fn write_all(root: &Path, out_dir: &Path, jobs: NonZeroUsize) -> Result<Vec<PathBuf>> {
    let mut folders = Vec::new();
    for folder in ["bridge", "src"] {
        println!("cargo:rerun-if-changed={folder}");
        collect(&root.join(folder), &mut folders)?;
    }

    let mut paths = Vec::new();
    for (index, unit) in pack(folders, jobs).iter().enumerate() {
        let path = out_dir.join(format!("unit_{index}.cpp"));
        fs::write(&path, &unit.source)?;
        paths.push(path);
    }
    Ok(paths)
}

/// Keeps the `jobs` heaviest units, and adds each of the others to whichever is lightest by then.
fn pack(mut units: Vec<Unit>, jobs: NonZeroUsize) -> Vec<Unit> {
    units.sort_by_key(|unit| Reverse(unit.weight));
    for surplus in units.split_off(jobs.get().min(units.len())) {
        let lightest = units.iter_mut().min_by_key(|unit| unit.weight);
        let lightest = lightest.expect("there is at least one job");
        lightest.source += &surplus.source;
        lightest.weight += surplus.weight;
    }
    units
}

/// Makes one unit of each folder, whose sources mostly include the same headers.
fn collect(folder: &Path, units: &mut Vec<Unit>) -> Result<()> {
    let mut paths = Vec::new();
    for entry in fs::read_dir(folder)? {
        paths.push(entry?.path());
    }
    paths.sort();

    let mut unit = Unit::default();
    for path in paths {
        if path.is_dir() {
            collect(&path, units)?;
        } else if path.extension() == Some(OsStr::new("cpp")) {
            unit.source += &format!("#include \"{}\"\n", path.display());
            unit.weight += path.metadata()?.len();
        }
    }
    if unit.weight > 0 {
        units.push(unit);
    }
    Ok(())
}
