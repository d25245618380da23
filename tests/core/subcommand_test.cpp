/*
 * Checks the two implementations generated for a subcommand enum: `FromArgMatches`, which builds
 * or updates a value from parsed arguments, and `Subcommand`, which declares the commands and
 * recognises their names. The first test compares a whole output, the second looks for telling
 * fragments per sort of variant. The remaining ones check which source span the generated code
 * carries, so that compile errors land at their cause, and which error is reported when a
 * definition has several.
 */
#include "checks.h"
#include "expected_code.h"

namespace zilt_derive {
namespace {

TEST(Subcommand, AnEnumGetsTwoImplementations) {
    // The plain and the update form differ in the function called for the type inside `Tuple`, so
    // the suffix is the one thing to vary. `Skipped` gets no command. The enum's heading is set
    // before the commands are added, its `about` after them.
    const auto augment = [](const std::string& suffix) {
        return R"({
            ; let __zilt_app = __zilt_app.next_help_heading(H);
            let __zilt_app = __zilt_app.subcommand({
                let __zilt_subcommand = zilt::Command::new("unit_one");
                let __zilt_subcommand = __zilt_subcommand.next_display_order(O);
                let __zilt_subcommand = __zilt_subcommand;
                __zilt_subcommand.about("Help").long_about(None)
            });
            let __zilt_app = __zilt_app.subcommand({
                let __zilt_subcommand = zilt::Command::new(N);
                let __zilt_subcommand = __zilt_subcommand;
                let __zilt_subcommand = { <T as zilt::Args>::augment_args)" +
               suffix + R"((__zilt_subcommand) };
                __zilt_subcommand
            });
            ; __zilt_app.about(A)
        })";
    };
    // Stands inside the matched arms because the update first just peeks with `subcommand_name`:
    // the fallback arm must pass untouched matches to `from_arg_matches_mut`, which removes the
    // subcommand itself. The `unwrap` holds since a name was found before.
    const std::string take_subcommand = R"(
        let (_, mut __zilt_arg_sub_matches) = __zilt_arg_matches.remove_subcommand().unwrap();
        let __zilt_arg_matches = &mut __zilt_arg_sub_matches;)";
    // The subcommand is removed up front and its own matches shadow the outer ones, so the payload
    // of `Tuple` is read from inside the subcommand. An unknown name and an absent subcommand end
    // in different error kinds.
    const std::string construct = R"(
        fn from_arg_matches_mut(__zilt_arg_matches: &mut zilt::ArgMatches)
            -> ::std::result::Result<Self, zilt::Error> {
            #![allow(deprecated)]
            if let Some((__zilt_name, mut __zilt_arg_sub_matches)) =
                __zilt_arg_matches.remove_subcommand() {
                let __zilt_arg_matches = &mut __zilt_arg_sub_matches;
                if __zilt_name == "unit_one" && !__zilt_arg_matches.contains_id("") {
                    return ::std::result::Result::Ok(Self::UnitOne)
                }
                if __zilt_name == N && !__zilt_arg_matches.contains_id("") {
                    return ::std::result::Result::Ok(Self::Tuple(
                        <T as zilt::FromArgMatches>::from_arg_matches_mut(__zilt_arg_matches)?))
                }
                ::std::result::Result::Err(zilt::Error::raw(
                    zilt::error::ErrorKind::InvalidSubcommand,
                    format!("the subcommand '{}' wasn't recognized", __zilt_name)))
            } else {
                ::std::result::Result::Err(zilt::Error::raw(
                    zilt::error::ErrorKind::MissingSubcommand,
                    "a subcommand is required but one was not provided"))
            }
        })";
    // An arm applies when the current variant and the given name agree, and the value is then
    // updated in place. With `UnitOne` held and the name `N` given, neither arm fits and `s`
    // replaces the whole value.
    const std::string update = R"(
        fn update_from_arg_matches_mut<'b>(&mut self, __zilt_arg_matches: &mut zilt::ArgMatches,)
            -> ::std::result::Result<(), zilt::Error> {
            #![allow(deprecated)]
            if let Some(__zilt_name) = __zilt_arg_matches.subcommand_name() { match self {
                Self::UnitOne if "unit_one" == __zilt_name => {)" +
                               take_subcommand + R"({} },
                Self::Tuple(ref mut __zilt_arg) if N == __zilt_name => {)" +
                               take_subcommand + R"(
                    zilt::FromArgMatches::update_from_arg_matches_mut(
                        __zilt_arg, __zilt_arg_matches)?
                }
                s => {
                    *s = <Self as zilt::FromArgMatches>::from_arg_matches_mut(__zilt_arg_matches)?;
                }
            } }
            ::std::result::Result::Ok(())
        })";
    // An enum that flattens this one asks here before it hands over the matches, so the names must
    // be the same as those compared when building a value.
    const std::string recognize = R"(
        fn has_subcommand(__zilt_name: &str) -> bool {
            if "unit_one" == __zilt_name { return true }
            if N == __zilt_name { return true }
            false
        })";
    const std::string signature = "<'b>(__zilt_app: zilt::Command) -> zilt::Command";
    // `Skipped` has two unnamed fields, a shape that is otherwise refused for a variant; `skip`
    // exempts it, and it appears nowhere in the output.
    const char* definition = R"(
        #[command(about = A, next_help_heading = H, rename_all = "snake")]
        enum E<T> {
            /// Help.
            #[command(next_display_order = O)] UnitOne,
            #[command(skip)] Skipped(u8, u8),
            #[command(name = N)] Tuple(T),
        })";
    EXPECT_EQ(expand(subcommand, definition),
              spaced(expected::lints + "impl<T> zilt::FromArgMatches for E<T> {" +
                     expected::from_arg_matches + construct + expected::update_from_arg_matches +
                     update + "}" + expected::lints + "impl<T> zilt::Subcommand for E<T> {" +
                     "fn augment_subcommands" + signature + augment("") +
                     "fn augment_subcommands_for_update" + signature + augment("_for_update") +
                     recognize + "}"));
}

TEST(Subcommand, EachSortOfVariantHasItsOwnCode) {
    // A flattened type takes the subcommand from the same matches, so it is tried before the enum
    // removes it. With the plain variant `C` present, a clone is inspected first to see whether
    // the name is `c`; without plain variants that test is absent. An external variant takes what
    // the named ones leave: for `foo a b` it collects `foo`, `a` and `b`, and `has_subcommand` is
    // true for any name. A skipped field is filled by `Default` when built and left alone in an
    // update.
    const std::pair<std::string, std::vector<const char*>> cases[] = {
        {R"(#[command(rename_all = "upper")] Va { #[arg(long)] a_b: (), #[arg(skip)] c: u8 })",
         {"Ok(Self::Va { a_b: (), c: Default::default() })",
          R"(Self::Va { a_b, c, } if "VA" == __zilt_name)",
          R"({ if __zilt_arg_matches.contains_id("a_b") { *a_b = () } })",
          R"(zilt::Command::new("VA"); {
              let __zilt_subcommand = __zilt_subcommand.group(zilt::ArgGroup::new("Va"))",
          R"(let arg = arg.long("AB"); let arg = arg.required(false); arg }); __zilt_subcommand })"}},
        {"/// Help\n #[command(subcommand, next_help_heading = H)] V(T)",
         {R"(__zilt_app.subcommand({ ;
              let __zilt_subcommand = zilt::Command::new("v");
              let __zilt_subcommand =
                  __zilt_subcommand.subcommand_required(true).arg_required_else_help(true);
              let __zilt_subcommand = __zilt_subcommand.next_help_heading(H);
              let __zilt_subcommand =
                  { <T as zilt::Subcommand>::augment_subcommands_for_update(__zilt_subcommand) };
              __zilt_subcommand.about("Help").long_about(None)
                  .subcommand_required(false).arg_required_else_help(false) });)",
          R"(::augment_subcommands(__zilt_subcommand) };
              __zilt_subcommand.about("Help").long_about(None) });)"}},
        {"#[command(flatten)] A(X), C, #[command(flatten, next_display_order = O)] B(Y)",
         {R"(#![allow(deprecated)] if __zilt_arg_matches.clone().remove_subcommand()
              .is_some_and(|(__zilt_name, __zilt_arg_sub_matches)| {
                  if __zilt_name == "c" { return __zilt_arg_sub_matches.contains_id("") }
                  true
              }) { if __zilt_arg_matches.subcommand_name())",
          R"(return ::std::result::Result::Ok(Self::A(__zilt_res)); }
          else if __zilt_arg_matches.subcommand_name()
              .map(|__zilt_name| <Y as zilt::Subcommand>::has_subcommand(__zilt_name))
              .unwrap_or_default() {
              let __zilt_res = <Y as zilt::FromArgMatches>::from_arg_matches_mut(__zilt_arg_matches)?;
              return ::std::result::Result::Ok(Self::B(__zilt_res));
          } } if let)",
          R"(} } else if <Y as zilt::Subcommand>::has_subcommand(__zilt_name) {
              if let Self::B(child) = s {
                  <Y as zilt::FromArgMatches>::update_from_arg_matches_mut(
                      child, __zilt_arg_matches)?;
                  return ::std::result::Result::Ok(());
              } } } *s =)",
          R"(let __zilt_app = __zilt_app.next_display_order(O);
          let __zilt_app = <Y as zilt::Subcommand>::augment_subcommands_for_update(__zilt_app);)",
          R"({ if "c" == __zilt_name { return true }
          if <X as zilt::Subcommand>::has_subcommand(__zilt_name) { return true; }
          else if <Y as zilt::Subcommand>::has_subcommand(__zilt_name) { return true; } false })"}},
        {"#[command(flatten)] A(X)",
         {"#![allow(deprecated)] if __zilt_arg_matches.subcommand_name()", "s => { if <X"}},
        {"#[command(external_subcommand)] X(Vec<OsString>), C",
         {R"(Ok(Self::C) } if __zilt_arg_matches.contains_id("") {
              ::std::result::Result::Ok(Self::X(
              ::std::iter::once(::std::ffi::OsString::from(__zilt_name))
                  .chain(__zilt_arg_matches.remove_many::<::std::ffi::OsString>("").unwrap()
                      .map(::std::ffi::OsString::from))
                  .collect::<::std::vec::Vec<_>>()))
          } else { ::std::result::Result::Err()",
          "__zilt_app.external_subcommand_value_parser(zilt::value_parser!(OsString));",
          "-> bool { true }"}},
    };
    for (const auto& [variants, pieces] : cases) {
        const std::string output = expand(subcommand, "enum E { " + variants + " }");
        // A piece may start or end in the middle of a block, which pins what stands next to the
        // code in question without spelling out the full output.
        for (const char* piece : pieces)
            EXPECT_TRUE(holds(output, piece)) << variants;
    }
}

// In the expectations, gaps are where tokens with other spans stand.
TEST(Subcommand, CodeThatCanFailToCompileLiesAtItsCause) {
    // The variants cover the spans worth telling apart. The comma in the snippet `subcommand,`
    // keeps it from also matching inside `external_subcommand`.
    const Source source(R"(enum E {
        A(Plain),
        #[command(subcommand,)] B,
        #[command(flatten)] C(Flat),
        #[command(external_subcommand)] D(Vec<String>),
    })");
    // If `Plain` lacks `zilt::Args`, the error falls on the type name, as the trait call carries
    // its span in both augment functions. The element type of the external variant likewise marks
    // the code that converts to it. An empty expectation means that no generated token lies at
    // that snippet.
    const std::pair<const char*, const char*> cases[] = {
        {"Plain",
         "{ < as zilt::Args>::augment_args() } { < as zilt::Args>::augment_args_for_update() }"},
        {"subcommand,", ".subcommand_required(false).arg_required_else_help(false)"},
        {"flatten", ""},
        {"Flat", ""},
        {"external_subcommand", R"(let = .external_subcommand_value_parser(zilt::value_parser!());
                                   let = .external_subcommand_value_parser(zilt::value_parser!());)"},
        {"String", R"(::std::result::Result::Ok(Self::(::std::iter::once(::from())
            .chain(.remove_many::<>("").unwrap().map(::from)).collect::<::std::vec::Vec<_>>())))"},
    };
    const TokenStream output = subcommand(source.tokens());
    for (const auto& [snippet, generated] : cases)
        EXPECT_EQ(generated_at(source, snippet, output), spaced(generated)) << snippet;
}

TEST(Subcommand, TheFirstErrorOnTheWayIsReported) {
    const std::string external = "#[command(external_subcommand)] ";
    // The type is matched by spelling, so even `a::Vec<String>` is refused, with the whole type
    // underlined.
    const std::string wrong_element = "The type must be either `Vec<String>` or `Vec<OsString>` to "
                                      "be used with `external_subcommand`.";
    // Position alone does not decide. Attributes of variants are read before the enum's own kind
    // is judged, so `x` is reported ahead of the enum's `flatten`. A wrong shape under `flatten`
    // is found before one under `subcommand`, even when the latter stands first, as with `A {}`
    // and `B = 1`. External variants are checked in turn: `B { a: A }` fails for its shape before
    // `C` can count as the second. `call_site` stands for errors that underline no piece of the
    // definition.
    const Refusal cases[] = {
        {"#[arg] struct S;", "`#[derive(Subcommand)]` only supports enums", call_site},
        {"#[command(flatten)] enum E { #[command(x)] A }", "attribute `x` requires a value", "x"},
        {"#[command(flatten)] enum E { A() }", "`flatten` cannot be used with `command`",
         "flatten"},
        {"enum E { A(), " + external + "B(Vec<String>), " + external + "C }",
         "Only one variant can be marked with `external_subcommand`, this is the second",
         "external_subcommand"},
        {"enum E { " + external + "B { a: A }, " + external + "C }",
         "The enum variant marked with `external_subcommand` must be a single-typed tuple, and the "
         "type must be either `Vec<String>` or `Vec<OsString>`.",
         "#[command(external_subcommand)] B { a: A }"},
        {"enum E { " + external + "B(Vec<u8>) }", wrong_element, "Vec<u8>"},
        {"enum E { " + external + "B(a::Vec<String>) }", wrong_element, "a::Vec<String>"},
        {"enum E { #[command(flatten)] A, r#B(X, Y) }", "r#B: tuple enums are not supported",
         call_site},
        {"enum E { #[command(flatten)] A, B { #[arg(x)] f: u8 } }",
         "attribute `x` requires a value", "x"},
        {"enum E { #[command(subcommand)] A {}, /// Doc\n#[command(flatten)] B = 1, }",
         "`flatten` is usable only with single-typed tuple variants",
         "/// Doc\n#[command(flatten)] B = 1"},
        {"enum E { #[command(subcommand)] A {} }", "non single-typed tuple enums are not supported",
         "#[command(subcommand)] A {}"},
        {"enum E { A { #[command(subcommand)] a: A, #[command(subcommand)] b: B } }",
         "`#[command(subcommand)]` can only be used once per container",
         "#[command(subcommand)] b: B"},
    };
    for (const Refusal& refusal : cases)
        expect_refusal(subcommand, refusal);
}

} // namespace
} // namespace zilt_derive
