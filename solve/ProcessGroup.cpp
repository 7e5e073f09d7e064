#include "solve/ProcessGroup.h"

#include "solve/Descriptor.h"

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

// A read end of the parent's does not block; one of a child's must, as its program expects.
void readWithoutWaiting(const Descriptor &end) {
  int flags = ::fcntl(end.get(), F_GETFL);
  if (flags < 0 || ::fcntl(end.get(), F_SETFL, flags | O_NONBLOCK) != 0)
    throwSystemError("fcntl");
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
  Descriptor empty;
  if (input < 0) {
    empty.reset(::open("/dev/null", O_RDONLY | O_CLOEXEC));
    if (!empty.isOpen())
      throwSystemError("/dev/null");
  }
  try {
    start(stages, input < 0 ? empty.get() : input, limits);
  } catch (...) {
    stop();
    throw;
  }
}

void ProcessGroup::start(const std::vector<StageCommand> &stages, int input,
                         const ResourceLimits &limits) {
  Descriptor previousRead; // read end of the pipe into the next stage
  for (std::size_t i = 0; i < stages.size(); ++i) {
    const StageCommand &stage = stages[i];
    Pipe toParent = makePipe();
    readWithoutWaiting(toParent.read);
    errors.emplace_back(toParent.read.release());
    Pipe toNext = makePipe();
    // The last stage writes to the parent.
    if (i + 1 == stages.size()) {
      readWithoutWaiting(toNext.read);
      output = PipeReader(toNext.read.release());
    }

    // Prepared before the fork: the child only executes.
    std::vector<char *> argv;
    for (const std::string &word : stage.argv)
      argv.push_back(const_cast<char *>(word.c_str()));
    argv.push_back(nullptr);
    std::string failure = "cannot run " + stage.argv[0] + "\n";

    pid_t pid = ::fork();
    if (pid < 0)
      throwSystemError("fork");
    if (pid == 0)
      becomeStage(group < 0 ? 0 : group, i == 0 ? input : previousRead.get(), toNext.write.get(),
                  toParent.write.get(), stage.limited ? &limits : nullptr, argv[0], argv.data(),
                  failure);
    // Set here as well, so that the group exists before the next stage joins it, whichever
    // of parent and child runs first.
    if (group < 0)
      group = pid;
    ::setpgid(pid, group);
    pids.push_back(pid);
    ends.emplace_back();
    reaped.push_back(false);
    // The write ends are the child's now; the parent keeps only what it reads.
    previousRead = std::move(toNext.read);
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
    StageEnd &end = ends[i];
    if (pids[i] == group) {
      // The leader is left unreaped (WNOWAIT) until stop(), so its usage stays unknown.
      siginfo_t info;
      std::memset(&info, 0, sizeof info);
      if (::waitid(P_PID, static_cast<id_t>(pids[i]), &info, WEXITED | WNOHANG | WNOWAIT) != 0 ||
          info.si_pid == 0)
        continue;
      end.bySignal = info.si_code != CLD_EXITED;
      end.code = info.si_status;
    } else {
      int status = 0;
      struct rusage usage;
      std::memset(&usage, 0, sizeof usage);
      if (::wait4(pids[i], &status, WNOHANG, &usage) != pids[i])
        continue;
      reaped[i] = true;
      end.bySignal = WIFSIGNALED(status);
      end.code = end.bySignal ? WTERMSIG(status) : WEXITSTATUS(status);
      end.peakResidentBytes = static_cast<std::uint64_t>(usage.ru_maxrss) * 1024;
    }
    end.ended = true;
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
