#pragma once

namespace Bench {

/// Runs the app's own figures, each in a fresh process, and prints them with what they should be; false when a
/// run failed.
bool PrintAppFigures();

/// Runs the child part named by the command line, if it names one; returns its exit code, or -1.
int RunChildPart(int argc, char** argv);

}  // namespace Bench
