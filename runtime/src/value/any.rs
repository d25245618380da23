use std::any::{type_name, Any};
use std::fmt;

/// A parsed value with its type erased.
///
/// It carries its own way to be cloned, so that reading it needs no `Clone` bound and an
/// unsuitable field type is reported once, by `value_parser!`.
pub(crate) struct AnyValue(Box<dyn Erased>);

trait Erased {
    fn duplicate(&self) -> AnyValue;
    fn into_any(self: Box<Self>) -> Box<dyn Any>;
    fn type_name(&self) -> &'static str;
}

impl<T: Clone + 'static> Erased for T {
    fn duplicate(&self) -> AnyValue {
        AnyValue::new(self.clone())
    }

    fn into_any(self: Box<Self>) -> Box<dyn Any> {
        self
    }

    fn type_name(&self) -> &'static str {
        type_name::<T>()
    }
}

impl AnyValue {
    pub(crate) fn new<T: Clone + 'static>(value: T) -> Self {
        Self(Box::new(value))
    }

    /// The value, or the name of its actual type if that is not `T`.
    pub(crate) fn downcast<T: 'static>(self) -> Result<T, &'static str> {
        let actual = self.0.type_name();
        let value = self.0.into_any().downcast().map_err(|_| actual)?;
        Ok(*value)
    }
}

impl Clone for AnyValue {
    fn clone(&self) -> Self {
        self.0.duplicate()
    }
}

impl fmt::Debug for AnyValue {
    fn fmt(&self, f: &mut fmt::Formatter<'_>) -> fmt::Result {
        write!(f, "<{}>", self.0.type_name())
    }
}
