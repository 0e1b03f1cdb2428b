#pragma once

#include <cstddef>

namespace tessivarne {

// A command-line program's output on stdout, written in whole lines, with
// every failure to write it told. Each text given ends a line; the output
// holds lines and writes them together, and a line reaches stdout whole or
// not at all: a write cut short (a full disk, the file size limit) takes back
// the part of a line it left in a file, and an interruption (see
// Interruptions.h) comes between two writes to a file, or, where a write
// waits for a reader, after the line it was writing. The error of the first
// write that fails is kept; finishing the output writes what is held and,
// if any of it did not reach stdout, says so on stderr in one line with that
// error.

// Writes lines to stdout: size bytes that end with a newline.
void writeOutput(const char* data, std::size_t size);

// True once a write has failed: nothing more that is written can be shown.
bool outputFailed();

// Writes what is held. True when everything written reached stdout;
// otherwise writes "PROGRAM: cannot write the output: REASON" on stderr and
// returns false.
bool finishOutput(const char* program);

// Keeps a standard stream that the program was started without (stdin,
// stdout or stderr closed) closed to the program's writes. The toolkit
// opens descriptors of its own as its application object starts (the event
// dispatcher's eventfd), and the lowest free number is taken: a closed
// stdout would become that descriptor, and the output would go into it.
// Each closed one gets /dev/null opened for reading in its place, on which
// a write fails with EBADF, as on a closed descriptor. Call before the
// application object is made.
void holdClosedStandardStreams();

}  // namespace tessivarne
