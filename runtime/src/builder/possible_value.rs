use super::OptionalText;
use crate::ValueEnum;

/// The name by which the user selects one value of a [`ValueEnum`].
#[derive(Clone, Debug)]
pub struct PossibleValue {
    name: String,
    pub(crate) help: Option<String>,
}

impl PossibleValue {
    /// A value called `name`.
    pub fn new(name: impl Into<String>) -> Self {
        Self {
            name: name.into(),
            help: None,
        }
    }

    /// Sets the description that `--help` shows beside the name.
    pub fn help(mut self, text: impl Into<OptionalText>) -> Self {
        self.help = text.into().0;
        self
    }

    /// The name as the user writes it.
    pub fn get_name(&self) -> &str {
        &self.name
    }

    pub(crate) fn is_called(&self, name: &str, ignore_case: bool) -> bool {
        self.name == name || (ignore_case && self.name.to_lowercase() == name.to_lowercase())
    }

    pub(crate) fn all_of<T: ValueEnum>() -> Vec<Self> {
        T::value_variants()
            .iter()
            .filter_map(T::to_possible_value)
            .collect()
    }

    pub(crate) fn join_names(values: &[Self]) -> String {
        values
            .iter()
            .map(Self::get_name)
            .collect::<Vec<_>>()
            .join(", ")
    }
}
