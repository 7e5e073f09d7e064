#include "solve/ProcessGroup.h"

#include <cerrno>
#include <csignal>
#include <cstring>
#include <system_error>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace Solve {

namespace {

[[noreturn]] void throwSystemError(const char *what) {
  throw std::system_error(errno, std::generic_category(), what);
}

// Between SIGXCPU, which a program may catch to end in order, and SIGKILL.
constexpr std::uint64_t kCpuGraceSeconds = 5;

enum class Reader { Parent, Child };

// Both ends close on exec, so no child holds another pipeline's pipe open; the dup2 onto a
// child's standard streams clears that flag where it is wanted. A read end of the parent's
// does not block; one of a child's must, as its program expects.
void makePipe(int ends[2], Reader reader) {
  if (::pipe(ends) != 0)
    throwSystemError("pipe");
  for (int i = 0; i < 2; ++i)
    ::fcntl(ends[i], F_SETFD, FD_CLOEXEC);
  if (reader == Reader::Parent)
    ::fcntl(ends[0], F_SETFL, ::fcntl(ends[0], F_GETFL) | O_NONBLOCK);
}

void closeIfOpen(int &fd) {
  if (fd >= 0)
    ::close(fd);
  fd = -1;
}

// What the child does between fork and exec: only calls that are safe after a fork.
[[noreturn]] void becomeStage(pid_t group, int in, int out, int err, const ResourceLimits *limits,
                              const char *path, char *const *argv, const std::string &failure) {
  ::setpgid(0, group);
  // The parent's own handling of these signals is not the program's.
  struct sigaction standard;
  std::memset(&standard, 0, sizeof standard);
  standard.sa_handler = SIG_DFL;
  for (int signal : {SIGPIPE, SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGCHLD})
    ::sigaction(signal, &standard, nullptr);
  sigset_t none;
  sigemptyset(&none);
  ::sigprocmask(SIG_SETMASK, &none, nullptr);

  ::dup2(in, 0);
  ::dup2(out, 1);
  ::dup2(err, 2);
  // A crashing solver leaves no core file in the user's folder.
  struct rlimit noCore = {0, 0};
  ::setrlimit(RLIMIT_CORE, &noCore);
  if (limits && limits->addressSpaceBytes > 0) {
    struct rlimit space;
    space.rlim_cur = space.rlim_max = static_cast<rlim_t>(limits->addressSpaceBytes);
    ::setrlimit(RLIMIT_AS, &space);
  }
  if (limits && limits->cpuSeconds > 0) {
    struct rlimit cpu;
    cpu.rlim_cur = static_cast<rlim_t>(limits->cpuSeconds);
    cpu.rlim_max = static_cast<rlim_t>(limits->cpuSeconds + kCpuGraceSeconds);
    ::setrlimit(RLIMIT_CPU, &cpu);
  }
  ::execv(path, argv);
  ssize_t ignored = ::write(2, failure.data(), failure.size());
  (void)ignored;
  ::_exit(127);
}

} // namespace

ProcessGroup::ProcessGroup(const std::vector<StageCommand> &stages, int input,
                           const ResourceLimits &limits) {
  int empty = input < 0 ? ::open("/dev/null", O_RDONLY | O_CLOEXEC) : -1;
  try {
    start(stages, input < 0 ? empty : input, limits);
  } catch (...) {
    closeIfOpen(empty);
    stop();
    throw;
  }
  closeIfOpen(empty);
}

void ProcessGroup::start(const std::vector<StageCommand> &stages, int input,
                         const ResourceLimits &limits) {
  int previousRead = -1; // read end of the pipe into the next stage
  try {
    for (std::size_t i = 0; i < stages.size(); ++i) {
      const StageCommand &stage = stages[i];
      bool last = i + 1 == stages.size();
      int toNext[2] = {-1, -1};
      int toParent[2] = {-1, -1};
      makePipe(toParent, Reader::Parent);
      errors.emplace_back(toParent[0]);
      if (!last) {
        makePipe(toNext, Reader::Child);
      } else {
        int outputEnds[2];
        makePipe(outputEnds, Reader::Parent);
        output = PipeReader(outputEnds[0]);
        toNext[1] = outputEnds[1];
      }

      // Prepared before the fork: the child only executes.
      std::vector<char *> argv;
      for (const std::string &word : stage.argv)
        argv.push_back(const_cast<char *>(word.c_str()));
      argv.push_back(nullptr);
      std::string failure = "cannot run " + stage.argv[0] + "\n";

      pid_t pid = ::fork();
      if (pid < 0) {
        int saved = errno;
        closeIfOpen(toNext[0]);
        closeIfOpen(toNext[1]);
        closeIfOpen(toParent[1]);
        errno = saved;
        throwSystemError("fork");
      }
      if (pid == 0)
        becomeStage(group < 0 ? 0 : group, i == 0 ? input : previousRead, toNext[1], toParent[1],
                    stage.limited ? &limits : nullptr, argv[0], argv.data(), failure);
      // Set here as well, so that the group exists before the next stage joins it, whichever
      // of parent and child runs first.
      if (group < 0)
        group = pid;
      ::setpgid(pid, group);
      pids.push_back(pid);
      ends.emplace_back();
      reaped.push_back(false);

      closeIfOpen(previousRead);
      closeIfOpen(toNext[1]);
      closeIfOpen(toParent[1]);
      previousRead = toNext[0];
    }
  } catch (...) {
    closeIfOpen(previousRead);
    throw;
  }
}

bool ProcessGroup::allEnded() const {
  for (const StageEnd &end : ends)
    if (!end.ended)
      return false;
  return true;
}

bool ProcessGroup::checkEnds() {
  bool changed = false;
  for (std::size_t i = 0; i < pids.size(); ++i) {
    if (ends[i].ended)
      continue;
    siginfo_t info;
    std::memset(&info, 0, sizeof info);
    // The leader is left unreaped (WNOWAIT) until stop().
    int options = WEXITED | WNOHANG | (pids[i] == group ? WNOWAIT : 0);
    if (::waitid(P_PID, static_cast<id_t>(pids[i]), &info, options) != 0 || info.si_pid == 0)
      continue;
    if (pids[i] != group)
      reaped[i] = true;
    ends[i].ended = true;
    ends[i].bySignal = info.si_code != CLD_EXITED;
    ends[i].code = info.si_status;
    changed = true;
  }
  return changed;
}

void ProcessGroup::stop() {
  if (group > 0)
    ::kill(-group, SIGKILL);
  for (std::size_t i = 0; i < pids.size(); ++i) {
    if (reaped[i])
      continue;
    int status;
    while (::waitpid(pids[i], &status, 0) < 0 && errno == EINTR) {
    }
    reaped[i] = true;
  }
  group = -1;
  output.close();
  for (PipeReader &reader : errors)
    reader.close();
}

} // namespace Solve
