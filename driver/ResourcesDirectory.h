#pragma once

#include <string>

// The folder of the axiom templates, ending in '/'. Set once by the driver
// before anything reads it.
extern std::string resourcesDirectory;

// The templates live in resources/smt-backend/ beside the program: the
// program path is cut at its last '/' or '\'. A bare program name (found on
// the search path) has no folder of its own, so the folder of the running
// executable, executablePath, is used instead.
std::string resourcesDirectoryFor(const std::string &programPath,
                                  const std::string &executablePath);

// The path of the running executable, or empty if the system will not say.
std::string runningExecutablePath();
