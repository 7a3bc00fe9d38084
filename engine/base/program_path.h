// Where the running program lies, so that it can find what is installed or
// built beside it (resources, helper programs) wherever the tree was put.
// Any thread.
#pragma once

#include <string>

namespace lk {

// The folder of the running executable with a trailing "/"; empty when the
// system does not say (no /proc).
std::string programFolder();

}  // namespace lk
