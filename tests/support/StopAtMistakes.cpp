// Linked into every test program: a programming mistake stops the test in a
// release build too, so the tests that expect it pass in every build.
#include "base/ProgrammingError.h"

namespace {
[[maybe_unused]] const bool stopAtMistakes = (programmingMistakesStop() = true);
} // namespace
