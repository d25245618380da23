//! Help, usage and version text.

mod built_in;
mod rows;
mod table;
mod usage;

use crate::scope::Scope;

pub(crate) use built_in::answer;
pub(crate) use usage::usage;

/// Which of the two help texts is wanted.
#[derive(Clone, Copy, PartialEq)]
pub(crate) enum Detail {
    Short,
    Long,
}

impl Detail {
    /// The text of this detail, or else the other one.
    fn choose(self, short: &Option<String>, long: &Option<String>) -> Option<String> {
        match self {
            Self::Short => short.as_ref().or(long.as_ref()).cloned(),
            Self::Long => long.as_ref().or(short.as_ref()).cloned(),
        }
    }
}

pub(crate) fn render(scope: &Scope, detail: Detail) -> String {
    let command = scope.command;
    let mut paragraphs = Vec::from_iter(detail.choose(&command.about, &command.long_about));
    paragraphs.push(usage(scope));
    paragraphs.extend(table::sections(&rows::all(scope, detail)));
    paragraphs.extend(
        command
            .author
            .as_ref()
            .map(|author| format!("Written by {author}")),
    );
    paragraphs.join("\n\n")
}
