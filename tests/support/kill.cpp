#include "support/kill.h"

#include <csignal>
#include <cstdlib>
#include <stdexcept>

#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

namespace ostrel {
namespace {

int writes_left = 0;

ssize_t deadly_write(int file, const void* bytes, size_t count, off_t offset) {
    if (--writes_left > 0) {
        return pwrite(file, bytes, count, offset);
    }
    [[maybe_unused]] const ssize_t torn = pwrite(file, bytes, count / 2, offset);
    return raise(SIGKILL);
}

[[noreturn]] void run_child(int number, const std::function<void()>& work) noexcept {
    writes_left = number;
    sqlite3_vfs* const vfs = sqlite3_vfs_find(nullptr);
    for (const char* const name : {"pwrite", "pwrite64"}) {
        vfs->xSetSystemCall(vfs, name, reinterpret_cast<sqlite3_syscall_ptr>(deadly_write));
    }
    work();
    std::_Exit(0);
}

} // namespace

bool kill_at_write(int number, const std::function<void()>& work) {
    const pid_t child = fork();
    if (child == 0) {
        run_child(number, work);
    }
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child) {
        throw std::runtime_error("cannot run a child process");
    }
    const bool killed = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    if (!killed && status != 0) {
        throw std::runtime_error("the work failed in the child process");
    }
    return killed;
}

} // namespace ostrel
