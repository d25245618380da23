use std::fmt;
use std::ops::{Range, RangeFrom, RangeInclusive};

/// How many values an argument takes each time it appears: `2`, `0..=1`, `1..4` or `1..`.
#[derive(Clone, Copy, Debug)]
pub struct ValueCount {
    pub(crate) min: usize,
    /// Inclusive; `usize::MAX` stands for no limit.
    pub(crate) max: usize,
}

impl From<usize> for ValueCount {
    fn from(count: usize) -> Self {
        (count..=count).into()
    }
}

impl From<RangeInclusive<usize>> for ValueCount {
    fn from(range: RangeInclusive<usize>) -> Self {
        let (min, max) = range.into_inner();
        Self { min, max }
    }
}

impl From<Range<usize>> for ValueCount {
    fn from(range: Range<usize>) -> Self {
        (range.start..=range.end.saturating_sub(1)).into()
    }
}

impl From<RangeFrom<usize>> for ValueCount {
    fn from(range: RangeFrom<usize>) -> Self {
        (range.start..=usize::MAX).into()
    }
}

impl fmt::Display for ValueCount {
    fn fmt(&self, f: &mut fmt::Formatter<'_>) -> fmt::Result {
        match (self.min, self.max) {
            (1, 1 | usize::MAX) => f.write_str("a value"),
            (min, usize::MAX) => write!(f, "at least {min} values"),
            (min, max) if min == max => write!(f, "{min} values"),
            (min, max) => write!(f, "{min} to {max} values"),
        }
    }
}
