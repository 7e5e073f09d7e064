#include "solve/BenchmarkRun.h"
#include "driver/SystemErrorText.h"

#include "solve/SolverRun.h"

#include <cerrno>
#include <chrono>
#include <memory>
#include <system_error>

#include <poll.h>

namespace Solve {

namespace {

using Clock = std::chrono::steady_clock;

double secondsBetween(Clock::time_point from, Clock::time_point to) {
  return std::chrono::duration<double>(to - from).count();
}

// Milliseconds for poll() until the deadline, rounded up so that the wait never ends early.
int millisecondsUntil(Clock::time_point deadline) {
  auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count();
  if (left <= 0)
    return 0;
  return left > 60000 ? 60000 : static_cast<int>(left);
}

} // namespace

bool runSolvers(const std::vector<PlannedRun> &planned, const RunSettings &settings,
                SignalWatch &watch, std::vector<SolverReport> &reports,
                std::vector<KeptModel> *models) {
  Clock::time_point start = Clock::now();
  Clock::time_point deadline = start + std::chrono::duration_cast<Clock::duration>(
                                           std::chrono::duration<double>(settings.timeoutSeconds));
  reports.assign(planned.size(), SolverReport());
  if (models)
    models->assign(planned.size(), KeptModel());
  std::vector<std::unique_ptr<SolverRun>> runs(planned.size());
  int arrivals = 0;

  // Records the outcomes decided since the last look; returns true when one is sat or unsat.
  auto collect = [&]() {
    bool definitive = false;
    for (std::size_t i = 0; i < runs.size(); ++i) {
      SolverReport &report = reports[i];
      if (report.outcome != Outcome::Running || !runs[i] || runs[i]->running())
        continue;
      report.outcome = runs[i]->outcome;
      report.note = runs[i]->note;
      report.seconds = secondsBetween(start, Clock::now());
      report.arrival = arrivals;
      if (models)
        (*models)[i] = KeptModel{runs[i]->modelOutput, runs[i]->modelComplete};
      definitive = definitive || isDefinitive(report.outcome);
    }
    ++arrivals;
    return definitive;
  };
  auto endAll = [&](Outcome imposed) {
    for (auto &run : runs)
      if (run)
        run->end(imposed);
    collect();
  };

  for (std::size_t i = 0; i < planned.size(); ++i) {
    reports[i].solver = planned[i].solver;
    try {
      runs[i] = std::make_unique<SolverRun>(planned[i].solver, planned[i].stages, settings.limits,
                                            planned[i].keepsModel);
    } catch (const std::system_error &error) {
      reports[i].outcome = Outcome::Error;
      reports[i].note = planned[i].solver + ": cannot start: " + error.code().message();
    }
  }

  std::vector<pollfd> fds;
  std::vector<PipeReader *> readers;
  for (;;) {
    for (auto &run : runs)
      if (run)
        run->update();
    if (collect() && !settings.waitForAll) {
      endAll(Outcome::Stopped);
      return true;
    }
    bool anyRunning = false;
    for (auto &run : runs)
      anyRunning = anyRunning || (run && run->running());
    if (!anyRunning)
      return true;
    if (watch.interruption() != 0) {
      endAll(Outcome::Stopped);
      return false;
    }
    if (Clock::now() >= deadline) {
      endAll(Outcome::Timeout);
      return true;
    }

    fds.clear();
    readers.clear();
    fds.push_back({watch.fd(), POLLIN, 0});
    for (auto &run : runs)
      if (run)
        run->watch(fds, readers);
    if (::poll(fds.data(), fds.size(), millisecondsUntil(deadline)) < 0 && errno != EINTR) {
      // Unwatched, the solvers would run on until the CPU-time limit.
      std::string reason =
          std::string("tarnwick-solve: cannot watch the solvers: poll: ") + systemErrorText(errno);
      for (auto &run : runs)
        if (run)
          run->end(Outcome::Error, reason);
      collect();
      return true;
    }
    watch.clear();
    for (std::size_t i = 1; i < fds.size(); ++i)
      if (fds[i].revents != 0)
        readers[i - 1]->drain();
  }
}

} // namespace Solve
