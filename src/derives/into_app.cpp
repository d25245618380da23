#include "derives/into_app.h"

#include "derives/impls.h"
#include "tokens/quote.h"

namespace zilt_derive::derives::into_app {

TokenStream gen_for_struct(const Item& item, const Ident& name, const GenericsNode& generics) {
    const char* source = R"rs(
        #lints
        #header {
            fn command<'b>() -> zilt::Command {
                let __zilt_app = zilt::Command::new(#command_name);
                <Self as zilt::Args>::augment_args(__zilt_app)
            }
            fn command_for_update<'b>() -> zilt::Command {
                let __zilt_app = zilt::Command::new(#command_name);
                <Self as zilt::Args>::augment_args_for_update(__zilt_app)
            }
        }
    )rs";
    return quote(source, {{"lints", lint_allowances()},
                          {"header", impl_header("CommandFactory", name, generics)},
                          {"command_name", item.cased_name()}});
}

TokenStream gen_for_enum(const Item& item, const Ident& name, const GenericsNode& generics) {
    const char* source = R"rs(
        #lints
        #header {
            fn command<'b>() -> zilt::Command {
                let __zilt_app = zilt::Command::new(#command_name) #required;
                <Self as zilt::Subcommand>::augment_subcommands(__zilt_app)
            }
            fn command_for_update<'b>() -> zilt::Command {
                let __zilt_app = zilt::Command::new(#command_name);
                <Self as zilt::Subcommand>::augment_subcommands_for_update(__zilt_app) #not_required
            }
        }
    )rs";
    return quote(source, {{"lints", lint_allowances()},
                          {"header", impl_header("CommandFactory", name, generics)},
                          {"command_name", item.cased_name()},
                          {"required", require_subcommand()},
                          {"not_required", waive_subcommand()}});
}

} // namespace zilt_derive::derives::into_app
