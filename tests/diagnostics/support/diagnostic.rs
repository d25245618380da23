//! The compiler's errors and warnings, reduced to what a derive controls.

use std::ops::Range;
use std::path::Path;

use super::json::Json;
use super::Program;

#[derive(Debug, PartialEq)]
pub struct Diagnostic {
    level: String,
    message: String,
    /// The underlined bytes of the source; `None` if nothing in it is underlined.
    range: Option<Range<usize>>,
}

impl Diagnostic {
    /// The error expected of `marked`, a source in which `«` and `»` enclose the underlined text.
    pub fn error(marked: &str, message: &str) -> Self {
        let start = marked.find('«').expect("an opening mark");
        let end = marked.find('»').expect("a closing mark") - '«'.len_utf8();
        Self {
            level: "error".to_owned(),
            message: message.to_owned(),
            range: Some(start..end),
        }
    }

    pub(super) fn parse_all(report: &str, file: &Path) -> Vec<Self> {
        Json::parse_lines(report)
            .iter()
            .filter(|json| !is_summary(json))
            .map(|json| Self {
                level: json["level"].text().to_owned(),
                message: json["message"].text().to_owned(),
                range: primary_range(json, file),
            })
            .collect()
    }
}

/// Asserts that the compiler has exactly one thing to say about `marked`.
#[track_caller]
pub fn assert_sole_error(marked: &str, message: &str) {
    let diagnostics = Program::new(marked).check();
    assert_eq!(
        diagnostics,
        [Diagnostic::error(marked, message)],
        "for {marked:.400}"
    );
}

/// The closing lines, which count the errors and tell where to read more.
fn is_summary(json: &Json) -> bool {
    json["level"].text() == "failure-note" || json["message"].text().starts_with("aborting due to")
}

fn primary_range(json: &Json, file: &Path) -> Option<Range<usize>> {
    let span = json["spans"].items().iter().find(|span| {
        span["is_primary"].text() == "true" && Path::new(span["file_name"].text()) == file
    })?;
    let offset = |key| span[key].text().parse().expect("an offset is a number");
    Some(offset("byte_start")..offset("byte_end"))
}
