#pragma once

#include <optional>
#include <string>

namespace tessivarne {

// What the runner's command line asks for.
struct RunOptions {
    std::optional<std::string> force;
    std::optional<std::string> mass;
    std::optional<std::string> length;
    std::optional<std::string> localeName;
    std::optional<long long> ticks;  // the run stops after this many; nullopt: at its end
    long long every = 1;             // every Nth tick is printed, and the last one
    bool displays = false;           // the displays' six columns as well
    std::optional<int> places;       // of the displays; nullopt: as the window starts
};

// Reads the command line (argv as main() gets it) into options. Returns the
// exit status when the program is done with it: after writing the help or
// the version, or after telling of a bad option. Of two faults it tells the
// first on the command line, and --help or --version answers only when no
// fault comes before it.
std::optional<int> readRunOptions(int argc, char** argv, RunOptions& options);

// What each exit status of the runner means (see its --help).
inline constexpr int exitWriteFailed = 1;  // the output could not be written
inline constexpr int exitBadInput = 2;     // input that cannot be run, or a bad option

// Tells on stderr, in one line, why the input cannot be run; returns
// exitBadInput.
int refuse(const std::string& message);

// Everything written so far reaches stdout, or one line on stderr says why
// not: returns 0 or exitWriteFailed.
int finishWriting();

}  // namespace tessivarne
