//! Identifiers that are raw, not ASCII, or also used by the generated code.

use zilt_derive::{Parser, ValueEnum};

use crate::support::{parse, updated};

#[test]
fn a_raw_identifier_loses_its_prefix() {
    #[derive(ValueEnum, Clone, Debug, PartialEq)]
    enum Kind {
        r#Struct,
    }
    #[derive(Parser)]
    enum Cli {
        r#Match {
            #[arg(short, long)]
            r#type: Kind,
        },
    }
    for line in ["match --type struct", "match -t struct"] {
        let Cli::Match { r#type } = parse(line);
        assert_eq!(r#type, Kind::Struct);
    }
}

#[test]
fn letters_beyond_ascii_are_split_and_cased_like_any_other() {
    #[derive(Parser)]
    enum Cli {
        ÜberÄnderung {
            #[arg(short)]
            éclat: u8,
            #[arg(rename_all = "upper", long)]
            größe: u8,
            #[arg(long)]
            名前: u8,
        },
    }
    let Cli::ÜberÄnderung {
        éclat, größe, 名前
    } = parse("über-änderung -é 1 --GRÖSSE 2 --名前 3");
    assert_eq!([éclat, größe, 名前], [1, 2, 3]);
}

#[test]
fn a_field_may_share_its_name_with_a_generated_local() {
    #[derive(Parser)]
    enum Cli {
        Set {
            #[arg(short)]
            arg: u8,
            #[arg(short, default_value_t = 2)]
            s: u8,
            #[arg(short)]
            v: Vec<u8>,
        },
    }
    let Cli::Set { arg, s, v } = updated("set -a 1", "set -v 3");
    assert_eq!((arg, s, v), (1, 2, vec![3]));
}
