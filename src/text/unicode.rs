//! The Unicode data of Rust's standard library, as C functions for `unicode.cpp`.
//!
//! Cargo compiles this file into the bridge; CMake compiles it alone into a static library.

use std::{ptr, slice};

#[no_mangle]
extern "C" fn zilt_is_alphanumeric(value: u32) -> bool {
    matches!(char::from_u32(value), Some(c) if c.is_alphanumeric())
}

#[no_mangle]
extern "C" fn zilt_is_lowercase(value: u32) -> bool {
    matches!(char::from_u32(value), Some(c) if c.is_lowercase())
}

#[no_mangle]
extern "C" fn zilt_is_uppercase(value: u32) -> bool {
    matches!(char::from_u32(value), Some(c) if c.is_uppercase())
}

#[no_mangle]
extern "C" fn zilt_is_whitespace(value: u32) -> bool {
    matches!(char::from_u32(value), Some(c) if c.is_whitespace())
}

/// See [`map_case`].
#[no_mangle]
unsafe extern "C" fn zilt_to_lowercase(
    text: *const u8,
    size: usize,
    out: *mut u8,
    capacity: usize,
) -> usize {
    map_case(str::to_lowercase, text, size, out, capacity)
}

/// See [`map_case`].
#[no_mangle]
unsafe extern "C" fn zilt_to_uppercase(
    text: *const u8,
    size: usize,
    out: *mut u8,
    capacity: usize,
) -> usize {
    map_case(str::to_uppercase, text, size, out, capacity)
}

/// Returns the size of the mapped text, and writes that text to `out` if it fits.
///
/// # Safety
///
/// `text` must point to `size` readable bytes, and `out` to `capacity` writable ones.
unsafe fn map_case(
    mapping: fn(&str) -> String,
    text: *const u8,
    size: usize,
    out: *mut u8,
    capacity: usize,
) -> usize {
    let mapped = mapping(&String::from_utf8_lossy(slice::from_raw_parts(text, size)));
    if mapped.len() <= capacity {
        ptr::copy_nonoverlapping(mapped.as_ptr(), out, mapped.len());
    }
    mapped.len()
}
