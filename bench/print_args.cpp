// Prints what `#[derive(Args)]` makes of the definition on standard input.
#include "lib.h"
#include "support/printer.h"
#include "support/source.h"

#include <iostream>
#include <iterator>

int main() {
    using namespace zilt_derive;
    const support::Source source(std::string(std::istreambuf_iterator<char>(std::cin), {}));
    std::cout << support::print(args(source.tokens())) << '\n';
}
