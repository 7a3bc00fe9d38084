// Key codes the engine delivers to key listeners. The back key (the same
// code the desktop host sends for Escape) is the only one the game reacts to.
#pragma once

namespace lk::input {

inline constexpr int kKeyBack = 6;

}  // namespace lk::input
