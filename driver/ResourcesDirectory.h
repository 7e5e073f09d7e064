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

// The folder that the driver uses: the one beside the program path, unless
// that folder does not exist and the one beside the executable itself does
// (a link to an installed program, or a program started through a folder
// that holds no templates). A missing folder is still reported by the
// template set when a template is first needed.
std::string locateResourcesDirectory(const std::string &programPath,
                                     const std::string &executablePath);

// The path of the running executable, or empty if the system will not say.
std::string runningExecutablePath();
