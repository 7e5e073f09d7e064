#pragma once

#include <string>

// The system's text for an error number (errno), as strerror gives it, but safe to ask from
// several threads at once.
std::string systemErrorText(int code);
