#pragma once

#include <string>

namespace Solve {

// Whether path names a regular file that may be executed.
bool isExecutableFile(const std::string &path);

// A program as a shell finds it: a name with a '/' is taken as it is, any other is looked up
// in the folders of PATH. Empty when there is no such program.
std::string findProgram(const std::string &name);

// A program that comes with this one: in the folder of the running executable first, so that
// a build or an install uses its own copy, else on PATH. Empty when there is none.
std::string findCompanionProgram(const std::string &name);

} // namespace Solve
