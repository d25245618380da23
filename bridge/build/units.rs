//! Merges the sources of each folder into one translation unit.
//!
//! Most of the time that a small C++ file takes goes into the standard headers, so a few large
//! units compile several times faster than many small ones, and still keep all cores busy.

use std::ffi::OsStr;
use std::fs;
use std::path::{Path, PathBuf};

use crate::Result;

struct Unit {
    source: String,
    weight: u64,
}

/// Writes the units into `out_dir` and returns their paths, the slowest to compile first.
pub fn write_all(root: &Path, out_dir: &Path) -> Result<Vec<PathBuf>> {
    let mut units = Vec::new();
    for folder in ["bridge", "src"] {
        println!("cargo:rerun-if-changed={folder}");
        collect(&root.join(folder), &mut units)?;
    }
    units.sort_by_key(|unit| u64::MAX - unit.weight);

    let mut paths = Vec::new();
    for (index, unit) in units.iter().enumerate() {
        let path = out_dir.join(format!("unit_{index}.cpp"));
        fs::write(&path, &unit.source)?;
        paths.push(path);
    }
    Ok(paths)
}

fn collect(folder: &Path, units: &mut Vec<Unit>) -> Result<()> {
    let mut paths = Vec::new();
    for entry in fs::read_dir(folder)? {
        paths.push(entry?.path());
    }
    paths.sort();

    let mut unit = Unit {
        source: String::new(),
        weight: 0,
    };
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
