// How the time that the core takes grows with the size of a definition.
#include "lib.h"
#include "support/printer.h"
#include "support/source.h"

#include <benchmark/benchmark.h>

#include <string>

namespace zilt_derive {
namespace {

/// A definition with one repeated element, in which `$` stands for the element's number.
struct Workload {
    EntryFunction* derive;
    const char* head;
    const char* element;
    const char* tail;
};

// Only the first `$` of an element is replaced, and an element must hold one, because `find` gives
// `npos` otherwise and `replace` then throws. A count of 2 on `variants` yields
// `Variant0(Arguments)` and `Variant1(Arguments)`, each under its own help line.
std::string definition(const Workload& workload, std::int64_t count) {
    std::string text = workload.head;
    for (std::int64_t number = 0; number < count; ++number) {
        std::string element = workload.element;
        text += element.replace(element.find('$'), 1, std::to_string(number));
    }
    return text + workload.tail;
}

/// Guards against timing an early error instead of an expansion.
bool is_refused(const Workload& workload) {
    const support::Source source(definition(workload, 2));
    // A refusal comes back as ordinary output that holds a `compile_error`, so a workload must not
    // use that word itself.
    return support::print(workload.derive(source.tokens())).find("compile_error") !=
           std::string::npos;
}

void expand(benchmark::State& state, const Workload& workload) {
    // `SkipWithError` does not return from here. It leaves the loop below with no iterations to
    // run.
    if (is_refused(workload))
        state.SkipWithError("the definition is refused");
    const support::Source source(definition(workload, state.range()));
    for ([[maybe_unused]] const auto iteration : state)
        benchmark::DoNotOptimize(workload.derive(source.tokens()));
    // Counting elements rather than expansions makes the sizes comparable: items per second stay
    // level while the time is linear and fall when it grows faster. 50 iterations at 1,000
    // elements count as 50,000 items.
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * state.range());
}

constexpr Workload fields = {parser, "struct S {", "/// Help.\n #[arg(long)] field_$: String,",
                             "}"};
constexpr Workload variants = {parser, "enum E {", "/// Help.\n Variant$(Arguments),", "}"};
constexpr Workload entries = {parser, "struct S { #[arg(", "default_value_t = $, long,",
                              ")] f: u32 }"};
// All the lines document the one variant `A`. The bare `///` after each line separates paragraphs.
constexpr Workload doc_lines = {value_enum, "enum E {", "/// Line $ of the text.\n///\n", "A }"};

BENCHMARK_CAPTURE(expand, fields, fields)->RangeMultiplier(10)->Range(100, 10'000);
BENCHMARK_CAPTURE(expand, variants, variants)->RangeMultiplier(10)->Range(100, 10'000);
BENCHMARK_CAPTURE(expand, entries, entries)->RangeMultiplier(10)->Range(100, 10'000);
BENCHMARK_CAPTURE(expand, doc_lines, doc_lines)->RangeMultiplier(10)->Range(100, 10'000);

} // namespace
} // namespace zilt_derive
