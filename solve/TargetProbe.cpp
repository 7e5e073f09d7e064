#include "solve/TargetProbe.h"

#include "solve/Descriptor.h"
#include "solve/ProcessGroup.h"
#include "solve/TranslatorAlone.h"

#include <chrono>
#include <system_error>

#include <unistd.h>

namespace Solve {

namespace {

constexpr char kProbe[] = "(benchmark probe :logic FiniteSetWithCard :formula true)\n";
constexpr auto kLongestWait = std::chrono::seconds(10);

// A pipe whose read end holds the probe: it is far shorter than a pipe holds, so the write
// never waits for a reader. Not open when the probe cannot be written.
Descriptor probeInput() {
  Pipe pipe = makePipe();
  ssize_t written = ::write(pipe.write.get(), kProbe, sizeof kProbe - 1);
  if (written != static_cast<ssize_t>(sizeof kProbe - 1))
    return Descriptor();
  return std::move(pipe.read);
}

} // namespace

bool translatorHasTarget(const std::string &tarnwickPath, const std::string &target,
                         SignalWatch &watch) {
  try {
    Descriptor input = probeInput();
    if (!input.isOpen())
      return false;
    ProcessGroup translator({{"tarnwick", {tarnwickPath, "--target", target}, false}}, input.get(),
                            ResourceLimits());
    input.reset();
    if (!awaitTranslator(translator, std::chrono::steady_clock::now() + kLongestWait, watch))
      return false;
    const StageEnd &end = translator.end(0);
    return end.ended && !end.bySignal && end.code == 0 && !translator.output.text().empty();
  } catch (const std::system_error &) {
    return false;
  }
}

} // namespace Solve
