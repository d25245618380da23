// Pieces of Rust that the output of several derives holds.
#pragma once

#include <string>

namespace zilt_derive::expected {

// Goes directly before an `impl`, to which the attributes then apply. The trailing commas are
// tokens and so count in a comparison.
inline const std::string lints = R"(
    #[allow(dead_code, unreachable_code, unused_variables, unused_braces, unused_qualifications,)]
    #[allow(clippy::style, clippy::complexity, clippy::pedantic, clippy::restriction, clippy::perf,
            clippy::deprecated, clippy::nursery, clippy::cargo, clippy::suspicious_else_formatting,
            clippy::almost_swapped, clippy::redundant_locals,)]
    #[automatically_derived])";

// Works on a clone because the `_mut` method takes values out of the matches that it is given.
inline const std::string from_arg_matches = R"(
    fn from_arg_matches(__zilt_arg_matches: &zilt::ArgMatches)
        -> ::std::result::Result<Self, zilt::Error> {
        Self::from_arg_matches_mut(&mut __zilt_arg_matches.clone())
    })";

// Clones for the same reason, so the caller's matches stay intact during an update.
inline const std::string update_from_arg_matches = R"(
    fn update_from_arg_matches(&mut self, __zilt_arg_matches: &zilt::ArgMatches)
        -> ::std::result::Result<(), zilt::Error> {
        self.update_from_arg_matches_mut(&mut __zilt_arg_matches.clone())
    })";

} // namespace zilt_derive::expected
