#include "platform/StandardOutput.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace tessivarne {

namespace {

// The error of the first write to stdout that failed; 0 while all succeed.
int writeError = 0;

void noteWriteError()
{
    if (writeError == 0)
        writeError = errno != 0 ? errno : EIO;
}

}  // namespace

void writeOutput(const char* data, std::size_t size)
{
    errno = 0;
    if (std::fwrite(data, 1, size, stdout) != size)
        noteWriteError();
}

bool outputFailed()
{
    return writeError != 0;
}

bool finishOutput(const char* program)
{
    errno = 0;
    if (std::fflush(stdout) != 0 || std::ferror(stdout))
        noteWriteError();
    if (writeError == 0)
        return true;
    std::fprintf(stderr, "%s: cannot write the output: %s\n", program, std::strerror(writeError));
    return false;
}

}  // namespace tessivarne
