#pragma once

#include "driver/TargetWriter.h"

#include <memory>
#include <span>
#include <string>
#include <string_view>

// One output language: the value of --target that chooses it, how its
// writer is made, and its line in the list of targets.
struct TargetSpec {
  std::string_view name;
  std::unique_ptr<TargetWriter> (*makeWriter)(const WriterSettings &settings);
  std::string_view summary;
};

// Every target, the default first. A target is added with a row in
// TargetTable.cpp or, for one that lives outside the program (a test's),
// with registerTarget before the command line is read.
std::span<const TargetSpec> targets();
void registerTarget(const TargetSpec &target);

// The target of that name; null when there is none.
const TargetSpec *findTarget(std::string_view name);
const TargetSpec &defaultTarget();

// The names joined by '|', as --help shows the values of --target.
std::string targetNames();
// One line per target: its name, then its summary in one column.
std::string targetList();
