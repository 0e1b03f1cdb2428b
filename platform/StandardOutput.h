#pragma once

#include <cstddef>

namespace tessivarne {

// A command-line program's output on stdout, with every failure to write it
// told. The error of the first write that fails is kept; finishing the
// output flushes it and, if any of it did not reach stdout, says so on
// stderr in one line with that error.

// Writes to stdout.
void writeOutput(const char* data, std::size_t size);

// True once a write has failed: nothing more that is written can be shown.
bool outputFailed();

// Flushes stdout. True when everything written reached it; otherwise writes
// "PROGRAM: cannot write the output: REASON" on stderr and returns false.
bool finishOutput(const char* program);

}  // namespace tessivarne
