#pragma once

#include "driver/CountingPtr.h"
#include "resolver/Benchmark.h"
#include "resolver/TranslationObserver.h"

#include <cstddef>
#include <cstdio>
#include <string>

// What a run tells every writer it makes.
struct WriterSettings {
  // The folder of the axiom templates, for a writer that reads them.
  std::string resourcesDirectory;
};

// One output language of tarnwick, as the driver sees it. The writer is made
// before the translation, so that it says what it wants to hear of it.
class TargetWriter {
public:
  virtual ~TargetWriter() = default;

  // What looks at each expression as it is translated, for this writer's
  // use later; null when it needs nothing.
  virtual Resolver::TranslationObserver *translationObserver() = 0;
  // Writes the translated benchmark to target, which receives nothing when
  // it fails (it throws IOException, NameClashException or bad_alloc).
  // inputBytes is the size of the input when it is a regular file, else 0,
  // so that the writer can reserve room for its output.
  virtual void write(std::FILE *target, CountingPtr<Resolver::Benchmark> benchmark,
                     std::size_t inputBytes) = 0;
};
