/*
 * Checks the code that the `args` derive generates by comparing token text, and the errors that it
 * reports by message and underlined source. Both sides of a comparison are reduced to tokens with
 * single spaces between them, so the layout of the raw strings has no meaning. The first test
 * compares a whole expansion, while the table tests look for telling pieces of one. Two further
 * tests pick out the generated tokens that carry the span of a given source token.
 */
#include "checks.h"
#include "expected_code.h"

namespace zilt_derive {
namespace {

/// A field, and pieces of code that a struct with that field gets.
struct FieldCase {
    // Placed between the braces of `struct S { }`, so it may carry attributes or hold several
    // fields.
    std::string field;
    // A piece may also close groups that it did not open, because it is split into tokens and
    // never parsed.
    std::vector<const char*> pieces;
};

// Each field is expanded once and its pieces are searched for independently, so neither their
// order nor how often they occur is checked.
void expect_pieces(std::initializer_list<FieldCase> cases) {
    for (const auto& [field, pieces] : cases) {
        const std::string output = expand(args, "struct S { " + field + " }");
        for (const char* piece : pieces)
            EXPECT_TRUE(holds(output, piece)) << field;
    }
}

// The one struct covers several rules at once. The default `= u8` disappears from the impl
// generics, while the bound and the `where` clause stay. `r#type` keeps its prefix as a field but
// loses it in the id, the flag and the value name. The skipped `b` appears only where the struct
// is built, so the group counts one member.
TEST(Args, AStructGetsTwoImplementations) {
    // The two registration functions differ in a single suffix. The version for updates passes
    // `.required(false)`, which comes after the methods from the attribute.
    const auto augment = [](const std::string& not_required) {
        // The outer braces are the function's body and the inner ones a block inside it. The
        // heading is set before the group and the arguments are added, and `about` after them.
        return R"({{
            let __zilt_app = __zilt_app.next_help_heading(H).group(
                zilt::ArgGroup::new("S").multiple(true).required(R).args({
                    let members: [zilt::Id; 1usize] = [zilt::Id::from("type")];
                    members
                }));
            let __zilt_app = __zilt_app.arg({
                #[allow(deprecated)]
                let arg = zilt::Arg::new("type").value_name("TYPE")
                    .value_parser(zilt::value_parser!(T)).action(zilt::ArgAction::Set);
                let arg = arg.long("type");
                let arg = arg)" +
               not_required + R"(;
                arg
            });
            __zilt_app.about(A)
        }})";
    };
    EXPECT_EQ(expand(args, R"(
        #[command(about = A, next_help_heading = H)] #[group(required = R)]
        struct S<T: B = u8> where T: C { #[arg(long)] r#type: Option<T>, #[arg(skip)] b: u8 })"),
              spaced(expected::lints + "impl<T: B> zilt::FromArgMatches for S<T> where T: C {" +
                     expected::from_arg_matches + R"(
        fn from_arg_matches_mut(__zilt_arg_matches: &mut zilt::ArgMatches)
            -> ::std::result::Result<Self, zilt::Error> {
            #![allow(deprecated)]
            let v = S { r#type: __zilt_arg_matches.remove_one::<T>("type"), b: Default::default() };
            ::std::result::Result::Ok(v)
        })" + expected::update_from_arg_matches +
                     R"(
        fn update_from_arg_matches_mut(&mut self, __zilt_arg_matches: &mut zilt::ArgMatches)
            -> ::std::result::Result<(), zilt::Error> {
            #![allow(deprecated)]
            if __zilt_arg_matches.contains_id("type") {
                #[allow(non_snake_case)]
                let r#type = &mut self.r#type;
                *r#type = __zilt_arg_matches.remove_one::<T>("type")
            }
            ::std::result::Result::Ok(())
        }})" + expected::lints +
                     R"(
        impl<T: B> zilt::Args for S<T> where T: C {
            fn group_id() -> Option<zilt::Id> { Some(zilt::Id::from("S")) }
            fn augment_args<'b>(__zilt_app: zilt::Command) -> zilt::Command)" +
                     augment("") +
                     "fn augment_args_for_update<'b>(__zilt_app: zilt::Command) -> zilt::Command" +
                     augment(".required(false)") + "}"));
}

// Many pieces run on into the neighbouring call, which also proves that nothing stands in between:
// `.value_name("F").value_parser` for the `Option<Vec<T>>` field would not match if a `num_args`
// call were inserted.
TEST(Args, TheShapeDecidesHowAnArgumentIsRegisteredAndRead) {
    // An id given as the expression `I` needs `format!` in its message, since `concat!` takes only
    // literals. `default_values` leaves the argument required, but `default_value_os` and
    // `default_value_t` turn the condition to `false`. A `from_global` field is read but not
    // registered, so its group has `0usize` members. The value of `skip` is put in parentheses, as
    // `.into()` would otherwise apply to the `2` of `1 + 2` alone.
    expect_pieces({
        {"f: ()", {R"(.value_name("F").action(zilt::ArgAction::Set);)", "S { f: () }"}},
        {"f: Option<Option<T>>",
         {R"(.value_name("F").num_args(0..=1).value_parser)",
          R"(f: if __zilt_arg_matches.contains_id("f") {
              Some(__zilt_arg_matches.remove_one::<T>("f")) } else { None })"}},
        {"f: Vec<T>",
         {R"(.value_name("F").num_args(1..).value_parser)",
          R"(f: __zilt_arg_matches.remove_many::<T>("f").map(|v| v.collect::<Vec<_>>())
              .unwrap_or_else(Vec::new) })"}},
        {"#[arg(short('f'))] f: Option<Vec<T>>",
         {R"(.value_name("F").value_parser)",
          R"(f: if __zilt_arg_matches.contains_id("f") {
              Some(__zilt_arg_matches.remove_many::<T>("f").map(|v| v.collect::<Vec<_>>())
                  .unwrap_or_else(Vec::new)) } else { None })"}},
        {"#[arg(default_values = D)] f: T",
         {".required(true && zilt::ArgAction::Set.takes_values()).value_parser",
          R"(f: __zilt_arg_matches.remove_one::<T>("f").ok_or_else(|| zilt::Error::raw(
              zilt::error::ErrorKind::MissingRequiredArgument,
              concat!("the following required argument was not provided: ", "f")))? })"}},
        {"#[arg(id = I, action = A, default_value_os = D)] f: T",
         {"zilt::Arg::new(I).value_name(I).required(false && A.takes_values())",
          R"(format!("the following required argument was not provided: {}", I)))"}},
        {"#[arg(default_value_t)] f: T", {".required(false &&"}},
        {"#[arg(from_global)] f: Option<T>",
         {R"(f: __zilt_arg_matches.remove_one::<T>("f"))",
          "[zilt::Id; 0usize] = []; members })); __zilt_app }"}},
        {"#[arg(skip = 1 + 2)] f: T", {"f: (1 + 2).into()"}},
    });
}

// The piece that sets the subcommand requirement to true and then to false can match only the
// registration for updates, where the second pair of calls withdraws the first. An optional
// subcommand gets neither pair, which leaves the plain rebinding `let __zilt_app = __zilt_app;`.
TEST(Args, SubcommandAndFlattenedFieldsDelegateToTheirType) {
    // Beside a flattened field, `a: u8` is not listed as a member of the group, and the length is
    // spelled `0` instead of `0usize`; the two differ as tokens. An optional flattened field
    // counts as present if the matches contain its type's group id. Its update changes an existing
    // value in place and builds one otherwise.
    expect_pieces({
        {"#[command(subcommand)] f: T",
         {"f: { <T as zilt::FromArgMatches>::from_arg_matches_mut(__zilt_arg_matches)? }",
          R"({ #[allow(non_snake_case)] let f = &mut self.f;
               <T as zilt::FromArgMatches>::update_from_arg_matches_mut(f, __zilt_arg_matches)?; })",
          R"(let __zilt_app = <T as zilt::Subcommand>::augment_subcommands(__zilt_app);
             let __zilt_app = __zilt_app.subcommand_required(true).arg_required_else_help(true)
                 .subcommand_required(false).arg_required_else_help(false);)"}},
        {"#[command(subcommand)] f: Option<T>",
         {R"(f: { if __zilt_arg_matches.subcommand_name()
                  .map(<T as zilt::Subcommand>::has_subcommand).unwrap_or(false) {
              Some(<T as zilt::FromArgMatches>::from_arg_matches_mut(__zilt_arg_matches)?)
          } else { None } })",
          "augment_subcommands(__zilt_app); let __zilt_app = __zilt_app;"}},
        {"a: u8, #[command(flatten, next_display_order = O, next_help_heading = H)] f: T",
         {"f: <T as zilt::FromArgMatches>::from_arg_matches_mut(__zilt_arg_matches)? }",
          "{ let members: [zilt::Id; 0] = []; members }",
          R"(}); let __zilt_app = __zilt_app.next_help_heading(H).next_display_order(O);
             let __zilt_app = <T as zilt::Args>::augment_args(__zilt_app);)",
          "<T as zilt::Args>::augment_args_for_update(__zilt_app);"}},
        {"#[command(flatten)] f: Option<T>",
         {R"(f: { let group_id = <T as zilt::Args>::group_id()
                  .expect("asserted during `Arg` creation");
              if __zilt_arg_matches.contains_id(group_id.as_str()) {
                  Some(<T as zilt::FromArgMatches>::from_arg_matches_mut(__zilt_arg_matches)?)
              } else { None } })",
          R"(let f = &mut self.f; if let Some(f) = f.as_mut() {
              <T as zilt::FromArgMatches>::update_from_arg_matches_mut(f, __zilt_arg_matches)?;
          } else {
              *f = Some(<T as zilt::FromArgMatches>::from_arg_matches_mut(__zilt_arg_matches)?);
          } })",
          R"(<T as zilt::Args>::group_id()
              .expect("cannot `#[flatten]` an `Option<Args>` with `#[group(skip)]`");
          let __zilt_app = __zilt_app;)"}},
    });
}

TEST(Args, ASkippedGroupLeavesNoTrace) {
    const std::string output = expand(args, "#[group(skip, id = G)] struct S;");
    EXPECT_TRUE(holds(output, "fn group_id() -> Option<zilt::Id> { None }"));
    // With no group, no fields and no command settings, the body only rebinds the command and
    // returns it.
    EXPECT_TRUE(holds(output, "{{ let __zilt_app = __zilt_app; __zilt_app }}"));
    // One comparison settles two questions: an `id` beside `skip` has no effect, and a unit struct
    // expands like one with empty braces.
    EXPECT_EQ(output, expand(args, "#[group(skip)] struct S {}"));
}

// In the expectations below, gaps are where tokens with other spans stand.

TEST(Args, AnArgumentsCodeLiesAtItsFieldAndItsType) {
    // `pub` is the field's first token, so code that lies at the field is found there, and code
    // that lies at its type is found at `Vec`.
    const Source source("struct S { pub f: Vec<u8> }");
    const TokenStream output = args(source.tokens());

    // The share of one registration that lies at the field. The id, the parser's type and the
    // implicit methods are missing from it because they carry other spans.
    const std::string start = R"(let = .arg({ #[allow(deprecated)] let arg = zilt::Arg::new()
        value_parser zilt::value_parser!() action zilt::ArgAction::Append;
        let arg = arg; let arg = arg)";
    // In output order: the `:` of the struct literal, the check and assignment of the update, then
    // the registration and its variant for updates.
    EXPECT_EQ(generated_at(source, "pub", output),
              spaced(": if .contains_id() { * = }" + start + "; arg });" + start +
                     ".required(false); arg });"));

    const std::string read =
        ".remove_many::<>().map(|v| v.collect::<Vec<_>>()).unwrap_or_else(Vec::new)";
    const std::string implicit = ".value_name().num_args(1..)";
    // Reading occurs twice, for building the struct and for updating it, and so do the implicit
    // methods, once in each registration function.
    EXPECT_EQ(generated_at(source, "Vec", output), spaced(read + read + implicit + implicit));
}

TEST(Args, TheCodeOfOtherFieldsLiesAtTheEntryThatSetTheirKind) {
    const Source source(
        "struct S { #[command(subcommand)] a: A, #[command(flatten)] b: B, #[arg(skip)] c: C }");
    const TokenStream output = args(source.tokens());
    const std::string build = "< as zilt::FromArgMatches>::from_arg_matches_mut()?";
    const std::string required = ".subcommand_required(true).arg_required_else_help(true)";

    // The first braces build the field and the empty ones are its update, whose contents carry
    // other spans. The requirement appears twice because both registration functions set it, and
    // only the second goes on to withdraw it.
    EXPECT_EQ(generated_at(source, "subcommand", output),
              spaced(": {" + build + "} {}" + required + required +
                     ".subcommand_required(false).arg_required_else_help(false)"));
    EXPECT_EQ(generated_at(source, "flatten", output), spaced(":" + build + R"({}
        let = ; let = < as zilt::Args>::augment_args();
        let = ; let = < as zilt::Args>::augment_args_for_update();)"));
    // The update call of the flattened field lies at its type, which is why the braces of the
    // update are empty in the expectation for `flatten`.
    EXPECT_EQ(generated_at(source, "B", output),
              spaced("< as zilt::FromArgMatches>::update_from_arg_matches_mut(,)?;"));
    EXPECT_EQ(generated_at(source, "skip", output), spaced(": Default::default()"));
}

// Several of the texts hold more than one fault, so the expected message also fixes the order of
// the checks.
TEST(Args, TheFirstErrorOnTheWayIsReported) {
    const std::string wrong_shape = "`#[derive(Args)]` only supports non-tuple structs";
    const std::string two_subcommands = "#[command(subcommand)] a: A, #[command(subcommand)] b: B";
    // The shape of the item comes first, before even a malformed `#[arg]`. The attributes of the
    // struct are then read before those of its fields, so `x` is reported and not `y`. A misplaced
    // `skip` on the struct is refused only after the field attributes have been read, but before
    // the flattened field is judged. An unsupported field type wins over a repeated subcommand,
    // even if it comes later in the struct.
    const Refusal cases[] = {
        {"#[arg] struct S();", wrong_shape, call_site},
        {"enum E {}", wrong_shape, call_site},
        {"union U { a: u8 }", wrong_shape, call_site},
        {"#[command(x)] struct S { #[arg(y)] a: A }", "attribute `x` requires a value", "x"},
        {"#[command(skip)] struct S { #[arg(y)] a: A }", "attribute `y` requires a value", "y"},
        {"#[command(skip)] struct S { #[command(flatten)] a: () }",
         "`skip` cannot be used with `command`", "skip"},
        {"struct S { #[command(subcommand)] a: Vec<A>, #[command(flatten)] b: () }",
         "Vec<T> types are not supported for subcommand", "Vec<A>"},
        {"struct S { " + two_subcommands + ", #[command(flatten)] c: Option<Option<C>> }",
         "Option<Option<T>> types are not supported for flatten", "Option<Option<C>>"},
        {"struct S { " + two_subcommands + ", }",
         "`#[command(subcommand)]` can only be used once per container",
         "#[command(subcommand)] b: B"},
    };
    for (const Refusal& refusal : cases)
        expect_refusal(args, refusal);
}

} // namespace
} // namespace zilt_derive
