use crate::{Arg, ArgGroup, Command};

/// A command in its place in the tree: with its full name and the global arguments from above.
pub(crate) struct Scope<'c> {
    pub(crate) command: &'c Command,
    /// The words that lead to the command, such as `tool remote add`.
    pub(crate) path: String,
    inherited: Vec<&'c Arg>,
}

impl<'c> Scope<'c> {
    pub(crate) fn root(command: &'c Command) -> Self {
        Self {
            command,
            path: command.name.clone(),
            inherited: Vec::new(),
        }
    }

    pub(crate) fn enter(&self, subcommand: &'c Command) -> Self {
        Self {
            command: subcommand,
            path: format!("{} {}", self.path, subcommand.name),
            inherited: self.globals().collect(),
        }
    }

    /// Every argument that may be written here, the command's own first.
    pub(crate) fn args(&self) -> impl Iterator<Item = &'c Arg> + '_ {
        self.command
            .args
            .iter()
            .chain(self.inherited.iter().copied())
    }

    /// The arguments that a subcommand inherits.
    pub(crate) fn globals(&self) -> impl Iterator<Item = &'c Arg> + '_ {
        self.args().filter(|arg| arg.is_global)
    }

    pub(crate) fn find_long(&self, name: &str) -> Option<&'c Arg> {
        self.args().find(|arg| arg.long.as_deref() == Some(name))
    }

    pub(crate) fn find_short(&self, letter: char) -> Option<&'c Arg> {
        self.args().find(|arg| arg.short == Some(letter))
    }

    pub(crate) fn members(&self, group: &ArgGroup) -> Vec<&'c Arg> {
        self.args()
            .filter(|arg| group.members.contains(&arg.id))
            .collect()
    }
}
