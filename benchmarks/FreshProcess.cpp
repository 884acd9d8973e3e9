/*
 * Forks a child that does the work and writes the answer's bytes into a pipe, from which the
 * parent fills its own copy.
 */
#include "FreshProcess.h"

#include "platform/object/Error.h"

#include <cstdio>
#include <sys/wait.h>
#include <unistd.h>

using platform::Error;

void askChildProcess(std::span<std::byte> answer, const std::function<void()>& work)
{
    int ends[2];
    if (pipe(ends) != 0)
        throw Error("Cannot make a pipe");

    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        work();
        _exit(write(ends[1], answer.data(), answer.size()) < 0);
    }
    // An open write end here would keep read waiting if the child died.
    close(ends[1]);
    const bool answered = read(ends[0], answer.data(), answer.size()) == std::ssize(answer);
    close(ends[0]);
    if (child < 0 || waitpid(child, nullptr, 0) != child || !answered)
        throw Error("The child process failed");
}
