#include "platform/StandardOutput.h"

#include "platform/Interruptions.h"

#include <QCoreApplication>

#include <array>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace tessivarne {

namespace {

// The lines held until they are written together: many lines a write, so
// that a run of millions of lines costs few system calls.
std::array<char, std::size_t(1) << 16> heldLines;
std::size_t heldSize = 0;

// The error of the first write to stdout that failed; 0 while all succeed.
int writeError = 0;

// Set once an interruption has left lines out: none after them is written,
// so that what is written stays the first lines given.
bool linesLeftOut = false;

bool toRegularFile()
{
    static const bool regular = [] {
        struct stat status = {};
        return fstat(STDOUT_FILENO, &status) == 0 && S_ISREG(status.st_mode);
    }();
    return regular;
}

bool atLineStart(const char* data, std::size_t at)
{
    return at == 0 || data[at - 1] == '\n';
}

// Where the line that `at` lies in ends: `at` itself at the start of a line.
std::size_t endOfLine(const char* data, std::size_t at, std::size_t size)
{
    if (atLineStart(data, at))
        return at;
    const void* newline = std::memchr(data + at, '\n', size - at);
    return newline ? std::size_t(static_cast<const char*>(newline) - data) + 1 : size;
}

// After a write that failed with `done` bytes of data written: the part of a
// line that they left at the end of a file is taken back, so that the file
// ends with a whole line. data starts a line.
void takeBackCutLine(const char* data, std::size_t done)
{
    std::size_t cut = 0;
    while (cut < done && data[done - 1 - cut] != '\n')
        ++cut;
    if (cut == 0 || !toRegularFile())
        return;
    const off_t end = lseek(STDOUT_FILENO, 0, SEEK_CUR);
    const off_t whole = end - off_t(cut);
    // Back to where the file ends now, for what stderr writes there if it is
    // the same file (2>&1).
    if (whole >= 0 && ftruncate(STDOUT_FILENO, whole) == 0)
        lseek(STDOUT_FILENO, whole, SEEK_SET);
}

// Writes data, whole lines, to stdout as far as it takes them.
void writeLines(const char* data, std::size_t size)
{
    // Past the file size limit (ulimit -f), a write is to fail with EFBIG
    // and be told as any other failure, rather than end the program by
    // SIGXFSZ with a line cut.
    static bool sizeLimitIsAnError = false;
    if (!sizeLimitIsAnError) {
        std::signal(SIGXFSZ, SIG_IGN);
        sizeLimitIsAnError = true;
    }
    // A write to a file is quick: signals wait for it, so that even one that
    // ends the program at once leaves whole lines.
    std::optional<HeldInterruptions> waiting;
    if (toRegularFile())
        waiting.emplace();
    std::size_t done = 0;
    while (done < size) {
        const ssize_t written = write(STDOUT_FILENO, data + done, size - done);
        if (written > 0) {
            done += std::size_t(written);
        } else if (written < 0 && errno == EINTR) {
            // Nothing was written; the output waited (a pipe, a terminal).
        } else {
            writeError = written < 0 ? errno : EIO;
            takeBackCutLine(data, done);
            return;
        }
        // Interrupted while the output waited: the line begun is finished,
        // and the lines after it are left out.
        if (interruption() != 0 && done < size) {
            linesLeftOut = true;
            size = endOfLine(data, done, size);
        }
    }
}

void writeHeld()
{
    if (heldSize > 0 && writeError == 0 && !linesLeftOut)
        writeLines(heldLines.data(), heldSize);
    heldSize = 0;
}

}  // namespace

void writeOutput(const char* data, std::size_t size)
{
    if (writeError != 0 || linesLeftOut)
        return;
    if (heldSize + size > heldLines.size())
        writeHeld();
    if (size > heldLines.size()) {
        writeLines(data, size);
        return;
    }
    std::memcpy(heldLines.data() + heldSize, data, size);
    heldSize += size;
}

bool outputFailed()
{
    return writeError != 0;
}

bool finishOutput(const char* program)
{
    writeHeld();
    if (writeError == 0)
        return true;
    //: %1 is the system's words for what failed, such as "No space left on device"
    const QString sentence = QCoreApplication::translate("StandardOutput", "cannot write the output: %1");
    std::fprintf(stderr, "%s: %s\n", program,
                 qPrintable(sentence.arg(QString::fromLocal8Bit(std::strerror(writeError)))));
    return false;
}

void holdClosedStandardStreams()
{
    for (int stream : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
        if (fcntl(stream, F_GETFD) != -1 || errno != EBADF)
            continue;
        // open() takes the lowest free number, which is this one: those
        // below it are open, or were opened by this loop.
        const int held = open("/dev/null", O_RDONLY | O_CLOEXEC);
        if (held != -1 && held != stream)
            close(held);
    }
}

}  // namespace tessivarne
