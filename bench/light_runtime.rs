//! The runtime with a `value_parser!` that costs next to nothing. Expanding the real one would add
//! the same time to both derives, and flatter their ratio.

pub use runtime::*;

#[macro_export]
macro_rules! value_parser {
    ($type:ty) => {
        ()
    };
}
