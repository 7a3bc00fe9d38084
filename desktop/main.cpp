// lukira: the desktop entry point.
#include "desktop/desktop_program.h"

int main(int argc, char** argv) { return lk::desktop::runProgram(argc, argv); }
