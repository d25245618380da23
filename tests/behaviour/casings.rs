//! How identifiers become the names that a user types.

use zilt_derive::{Args, Parser};

use crate::support::{assert_contains, parse, reply};

#[test]
fn every_style_has_its_own_spelling() {
    macro_rules! assert_spelling {
        ($style:literal, $line:literal) => {{
            #[derive(Parser)]
            #[command(rename_all = $style)]
            enum Cli {
                HTTPServer {
                    #[arg(long)]
                    max_depth2: u8,
                },
            }
            let Cli::HTTPServer { max_depth2 } = parse($line);
            assert_eq!(max_depth2, 7, $style);
        }};
    }
    assert_spelling!("kebab-case", "http-server --max-depth2 7");
    assert_spelling!("snake_case", "http_server --max_depth2 7");
    assert_spelling!("SCREAMING_SNAKE_CASE", "HTTP_SERVER --MAX_DEPTH2 7");
    assert_spelling!("camelCase", "httpServer --maxDepth2 7");
    assert_spelling!("PascalCase", "HttpServer --MaxDepth2 7");
    assert_spelling!("lower", "httpserver --maxdepth2 7");
    assert_spelling!("UPPER", "HTTPSERVER --MAXDEPTH2 7");
    assert_spelling!("verbatim", "HTTPServer --max_depth2 7");
}

#[test]
fn a_bare_name_sees_only_the_entries_before_it() {
    #[derive(Parser)]
    struct Cli {
        #[arg(rename_all = "snake", long)]
        style_first: bool,
        #[arg(long, rename_all = "snake")]
        style_last: bool,
        #[arg(id = "Given_Id", short, long)]
        id_first: bool,
        #[arg(long, id = "unseen")]
        id_last: bool,
    }
    let cli = parse::<Cli>("--style_first --style-last --Given_Id --id-last");
    assert!(cli.style_first && cli.style_last && cli.id_first && cli.id_last);
    assert!(parse::<Cli>("-G").id_first);
}

#[test]
fn a_style_does_not_reach_into_a_flattened_struct() {
    #[derive(Args)]
    struct Inner {
        #[arg(long)]
        dry_run: bool,
    }
    #[derive(Parser)]
    #[command(rename_all = "pascal")]
    struct Cli {
        #[arg(short)]
        force: bool,
        #[command(flatten)]
        inner: Inner,
    }
    let cli = parse::<Cli>("-F --dry-run");
    assert!(cli.force && cli.inner.dry_run);
}

#[test]
fn environment_variables_have_a_style_of_their_own() {
    #[derive(Parser)]
    #[command(rename_all = "camel")]
    struct Cli {
        // Cargo sets this variable for the tests that it runs.
        #[arg(long, env)]
        cargo_pkg_name: String,
        #[arg(long, rename_all_env = "snake", env)]
        proxy_host: Option<String>,
    }
    assert_eq!(parse::<Cli>("").cargo_pkg_name, "zilt_derive");
    assert_contains(&reply::<Cli>("-h"), "--proxyHost PROXY_HOST");
    assert_contains(&reply::<Cli>("-h"), "(env: proxy_host)");
}
