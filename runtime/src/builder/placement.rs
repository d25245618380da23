//! Where arguments and subcommands go in the help text.

/// The place of one entry.
#[derive(Clone, Debug, Default)]
pub(crate) struct Placement {
    /// `None` stands for the standard heading of the entry's kind.
    pub(crate) heading: Option<String>,
    /// `None` sorts by name, after the numbered entries.
    pub(crate) order: Option<usize>,
}

#[derive(Clone, Copy, Debug, PartialEq)]
pub(super) enum EntryKind {
    Argument,
    Subcommand,
}

/// Hands out placements as entries are added to a command.
#[derive(Clone, Debug)]
pub(super) struct Placer {
    heading: Option<String>,
    /// A heading serves only the kind of entry that first follows it. Otherwise a heading meant
    /// for some options would swallow the subcommands declared after them.
    heading_serves: Option<EntryKind>,
    next_order: Option<usize>,
}

impl Placer {
    pub(super) fn new() -> Self {
        Self {
            heading: None,
            heading_serves: None,
            next_order: Some(0),
        }
    }

    pub(super) fn set_heading(&mut self, heading: Option<String>) {
        self.heading = heading;
        self.heading_serves = None;
    }

    pub(super) fn set_order(&mut self, order: Option<usize>) {
        self.next_order = order;
    }

    pub(super) fn place(&mut self, kind: EntryKind) -> Placement {
        let is_served = *self.heading_serves.get_or_insert(kind) == kind;
        let heading = self.heading.clone().filter(|_| is_served);
        let order = self.next_order;
        self.next_order = order.map(|order| order.saturating_add(1));
        Placement { heading, order }
    }
}
