#pragma once

namespace lk::desktop {

// The whole desktop program with its command line (`argv[0]` is the program's
// name): the game, or with --demo the engine demo, run in the host until it
// ends. Returns the exit status: 0, 1 for a failure it names on stderr, 2 for
// a command line it cannot read. The lukira executable is this and nothing
// else; the JNI tests' hosted library runs it on a Java thread.
int runProgram(int argc, char** argv);

}  // namespace lk::desktop
