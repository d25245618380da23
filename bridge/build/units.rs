//! Merges the sources into at most one translation unit for each job that Cargo allows.
//!
//! Most of the time that a small C++ file takes goes into the standard headers, so a few large
//! units compile several times faster than many small ones, and still keep all cores busy.

use std::ffi::OsStr;
use std::fs;
use std::path::{Path, PathBuf};

use crate::Result;

/// Further units would do little but compile the same headers again.
const MAX_UNITS: usize = 10;

/// Writes the units into `out_dir` and returns their paths.
pub fn write_all(root: &Path, out_dir: &Path, jobs: usize) -> Result<Vec<PathBuf>> {
    let mut sources = Vec::new();
    for folder in ["bridge", "src"] {
        println!("cargo:rerun-if-changed={folder}");
        collect(&root.join(folder), &mut sources)?;
    }

    let mut paths = Vec::new();
    for unit in pack(&sources, jobs.min(MAX_UNITS)) {
        let path = out_dir.join(format!("unit_{}.cpp", paths.len()));
        fs::write(&path, unit)?;
        paths.push(path);
    }
    Ok(paths)
}

/// Cuts `sources` into `count` runs of about equal length. Neighbours stay together, since they
/// include the same headers and instantiate the same templates.
fn pack(sources: &[PathBuf], count: usize) -> Vec<String> {
    let mut units = vec![String::new(); count];
    for (index, source) in sources.iter().enumerate() {
        units[index * count / sources.len()] += &format!("#include \"{}\"\n", source.display());
    }
    units
}

fn collect(folder: &Path, sources: &mut Vec<PathBuf>) -> Result<()> {
    let mut paths = Vec::new();
    for entry in fs::read_dir(folder)? {
        paths.push(entry?.path());
    }
    paths.sort();

    for path in paths {
        if path.is_dir() {
            collect(&path, sources)?;
        } else if path.extension() == Some(OsStr::new("cpp")) {
            sources.push(path);
        }
    }
    Ok(())
}
