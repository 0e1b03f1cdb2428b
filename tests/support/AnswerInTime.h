#pragma once

// Asks a question that may never be answered (an endless loop) without
// hanging the test: the question is asked in a child process, which is
// stopped when it takes too long.

#include <QByteArray>

#include <functional>
#include <optional>

#include <cerrno>
#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

namespace tessivarne {

// What `ask` returns, asked in a copy of this process; nothing when it did
// not answer within `seconds` (or the copy could not be made, or died).
inline std::optional<QByteArray> answerWithin(unsigned seconds, const std::function<QByteArray()>& ask)
{
    int fds[2];
    if (pipe(fds) != 0)
        return std::nullopt;
    const pid_t child = fork();
    if (child < 0) {
        close(fds[0]);
        close(fds[1]);
        return std::nullopt;
    }
    if (child == 0) {
        close(fds[0]);
        // The alarm's default action ends the child.
        signal(SIGALRM, SIG_DFL);
        alarm(seconds);
        const QByteArray answer = ask();
        qsizetype written = 0;
        while (written < answer.size()) {
            const ssize_t n = write(fds[1], answer.constData() + written, size_t(answer.size() - written));
            if (n <= 0)
                _exit(1);
            written += n;
        }
        _exit(0);
    }
    close(fds[1]);
    QByteArray answer;
    char buffer[4096];
    for (;;) {
        const ssize_t n = read(fds[0], buffer, sizeof buffer);
        if (n > 0)
            answer.append(buffer, n);
        else if (n == 0 || errno != EINTR)
            break;
    }
    close(fds[0]);
    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) { }
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return std::nullopt;
    return answer;
}

}  // namespace tessivarne
