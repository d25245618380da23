//! What the matches of an update report to the type that is being updated.

use zilt::{
    Arg, ArgAction, ArgGroup, ArgMatches, Command, CommandFactory, Error, FromArgMatches, Parser,
};

/// Keeps the matches that it was last given.
struct Recorder(ArgMatches);

impl Parser for Recorder {}

impl CommandFactory for Recorder {
    fn command() -> Command {
        Command::new("tool")
            .group(ArgGroup::new("group").required(true).args(["flag"]))
            .arg(Arg::new("flag").long("flag").action(ArgAction::SetTrue))
            .arg(
                Arg::new("default")
                    .long("default")
                    .default_value("fallback"),
            )
            .arg(Arg::new("env").long("env").env("PATH"))
    }

    fn command_for_update() -> Command {
        Self::command()
    }
}

impl FromArgMatches for Recorder {
    fn from_arg_matches(matches: &ArgMatches) -> Result<Self, Error> {
        Ok(Self(matches.clone()))
    }

    fn update_from_arg_matches(&mut self, matches: &ArgMatches) -> Result<(), Error> {
        self.0 = matches.clone();
        Ok(())
    }
}

#[test]
fn an_update_reports_only_the_command_line_but_keeps_fallbacks_readable() {
    let present = |recorder: &Recorder| {
        ["group", "flag", "default", "env"].map(|id| recorder.0.contains_id(id))
    };
    let mut recorder = Recorder::parse_from(["tool", "--flag"]);
    assert_eq!(present(&recorder), [true; 4]);

    recorder.update_from(["tool", "--default", "given"]);
    assert_eq!(present(&recorder), [false, false, true, false]);

    recorder.update_from(["tool"]);
    assert_eq!(present(&recorder), [false; 4]);
    assert_eq!(recorder.0.remove_one("flag"), Some(false));
    assert_eq!(
        recorder.0.remove_one("default"),
        Some("fallback".to_owned())
    );
}
