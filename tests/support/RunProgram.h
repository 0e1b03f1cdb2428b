#pragma once

// Runs one of the programs as a user starts it, through QProcess, and keeps
// what it said and how it ended, for the tests of the programs' command lines.

#include <QProcess>
#include <QString>
#include <QStringList>

namespace tessivarne {

struct ProgramRun {
    int exitCode = -1;
    bool crashed = false;
    QString out, err;

    // The lines of stdout, each ended by a newline.
    QStringList lines() const { return out.endsWith('\n') ? out.chopped(1).split('\n') : QStringList{}; }
};

// The run, for a failure message: its exit and the start of each output.
inline QString describe(const ProgramRun& r)
{
    return QStringLiteral("exit %1%2\nstdout: %3\nstderr: %4")
        .arg(r.exitCode)
        .arg(r.crashed ? " (crashed)" : "")
        .arg(r.out.left(2000), r.err.left(2000));
}

// Starts program in process (set up by the caller: environment, where stdout
// goes) with nothing on its stdin, and waits for its end. A program still
// running after timeoutMs is killed and counts as crashed: a safeguard
// against one that hangs, not a speed requirement.
inline ProgramRun runProgram(QProcess& process, const QString& program, const QStringList& arguments,
                             int timeoutMs)
{
    process.start(program, arguments);
    ProgramRun r;
    if (!process.waitForStarted()) {
        r.err = QStringLiteral("the program did not start");
        return r;
    }
    process.closeWriteChannel();
    if (!process.waitForFinished(timeoutMs)) {
        process.kill();
        process.waitForFinished();
        r.crashed = true;
        r.err = QStringLiteral("the program did not finish");
        return r;
    }
    r.crashed = process.exitStatus() != QProcess::NormalExit;
    r.exitCode = process.exitCode();
    r.out = QString::fromUtf8(process.readAllStandardOutput());
    r.err = QString::fromUtf8(process.readAllStandardError());
    return r;
}

}  // namespace tessivarne
