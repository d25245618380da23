/// What an argument does each time it appears on the command line.
#[derive(Clone, Copy, Debug, PartialEq, Eq)]
pub enum ArgAction {
    /// Stores its values; it may appear once.
    Set,
    /// Adds its values to those of earlier appearances.
    Append,
    /// Takes no value and reads `true` if it appears, `false` otherwise; it may appear once.
    SetTrue,
}

impl ArgAction {
    /// Whether an argument with this action reads values from the command line.
    pub fn takes_values(&self) -> bool {
        *self != Self::SetTrue
    }
}
