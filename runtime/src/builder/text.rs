/// A text or its absence, so that one builder method accepts both `"text"` and `None`.
#[derive(Clone, Debug)]
pub struct OptionalText(pub(super) Option<String>);

impl From<&str> for OptionalText {
    fn from(text: &str) -> Self {
        Self(Some(text.to_owned()))
    }
}

impl From<String> for OptionalText {
    fn from(text: String) -> Self {
        Self(Some(text))
    }
}

// A second conversion from an `Option` would make a bare `None` ambiguous.
impl From<Option<&str>> for OptionalText {
    fn from(text: Option<&str>) -> Self {
        Self(text.map(str::to_owned))
    }
}
