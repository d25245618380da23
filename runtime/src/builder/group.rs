use crate::Id;

/// A named set of arguments, which is present when the user supplies one of them.
#[derive(Clone, Debug)]
pub struct ArgGroup {
    pub(crate) id: Id,
    pub(crate) members: Vec<Id>,
    pub(crate) allows_multiple: bool,
    pub(crate) is_required: bool,
}

impl ArgGroup {
    /// An optional group of which at most one member may be given.
    pub fn new(id: impl Into<Id>) -> Self {
        Self {
            id: id.into(),
            members: Vec::new(),
            allows_multiple: false,
            is_required: false,
        }
    }

    /// Adds members by their ids.
    pub fn args(mut self, ids: impl IntoIterator<Item = impl Into<Id>>) -> Self {
        self.members.extend(ids.into_iter().map(Into::into));
        self
    }

    /// Sets whether several members may be given together.
    pub fn multiple(mut self, yes: bool) -> Self {
        self.allows_multiple = yes;
        self
    }

    /// Sets whether a member must be given. An update is exempt, since the value that it changes
    /// has met the requirement already.
    pub fn required(mut self, yes: bool) -> Self {
        self.is_required = yes;
        self
    }
}
