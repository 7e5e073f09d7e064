#pragma once

#include <string>

// The templates live in resources/smt-backend/ beside the program: the
// program path is cut at its last '/' or '\'. A bare program name (found on
// the search path) has no folder of its own, so the folder of the running
// executable, executablePath, is used instead.
std::string resourcesDirectoryFor(const std::string &programPath,
                                  const std::string &executablePath);

// Where an installed program finds them: PREFIX/bin/tarnwick reads
// PREFIX/bin/../share/tarnwick/, the program's folder taken as above.
std::string installedResourcesDirectoryFor(const std::string &programPath,
                                           const std::string &executablePath);

// The folder that the driver uses: the first that exists of the one beside
// the program path, the installed one for the program path, and the same two
// for the executable itself (a link to an installed program, or a program
// started through a folder that holds no templates). When none exists, the
// one beside the program path: the template set reports it missing when a
// template is first needed.
std::string locateResourcesDirectory(const std::string &programPath,
                                     const std::string &executablePath);

// The path of the running executable, or empty if the system will not say.
std::string runningExecutablePath();
