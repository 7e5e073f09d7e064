#include "solve/BoundedQuantifierProbe.h"

#include "cvc5backend/ScriptNotes.h"
#include "solve/TranslatorAlone.h"

#include <chrono>
#include <system_error>

namespace Solve {

bool statesBoundedQuantifiers(std::string_view scriptHead) {
  // Only the header's comments count: an unfinished line at the end of what was kept is no
  // line.
  for (std::size_t start = 0; start < scriptHead.size() && scriptHead[start] == ';';) {
    std::size_t end = scriptHead.find('\n', start);
    if (end == std::string_view::npos)
      return false;
    if (scriptHead.substr(start, end - start) == Cvc5Backend::kBoundedQuantifiersNote)
      return true;
    start = end + 1;
  }
  return false;
}

bool hasQuantifier(std::string_view script) {
  // Names of the script hold no parenthesis, and comments none before a binder's list.
  return script.find("(forall (") != std::string_view::npos ||
         script.find("(exists (") != std::string_view::npos;
}

ScriptQuantifiers probeScriptQuantifiers(const StageCommand &translation, double seconds,
                                         SignalWatch &watch) {
  using Clock = std::chrono::steady_clock;
  auto deadline = Clock::now() + std::chrono::duration_cast<Clock::duration>(
                                     std::chrono::duration<double>(seconds));
  try {
    ProcessGroup translator({translation}, -1, ResourceLimits());
    // The script is written at once when complete, so it is read to the end.
    if (!awaitTranslator(translator, deadline, watch))
      return ScriptQuantifiers::NoScript;
    const StageEnd &end = translator.end(0);
    if (!end.ended || end.bySignal || end.code != 0 || translator.output.isOpen())
      return ScriptQuantifiers::NoScript;
    const std::string &script = translator.output.text();
    if (statesBoundedQuantifiers(script))
      return ScriptQuantifiers::Bounded;
    // The header says whether the quantifiers are bounded; a binder may stand past what was
    // kept of a long script, so only a whole script tells that there is none.
    return hasQuantifier(script) || translator.output.wasCut() ? ScriptQuantifiers::NotBounded
                                                               : ScriptQuantifiers::None;
  } catch (const std::system_error &) {
    return ScriptQuantifiers::NoScript;
  }
}

} // namespace Solve
