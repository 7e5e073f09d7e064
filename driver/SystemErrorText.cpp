#include "driver/SystemErrorText.h"

#include <string.h>

namespace {

// strerror_r comes in two forms: the XSI one returns a status and fills the buffer, the GNU
// one returns the text, which may or may not be the buffer.
[[maybe_unused]] const char *textOf(int status, const char *buffer) {
  return status == 0 ? buffer : "Unknown error";
}
[[maybe_unused]] const char *textOf(const char *text, const char *) {
  return text;
}

} // namespace

std::string systemErrorText(int code) {
  char buffer[256] = "";
  return textOf(strerror_r(code, buffer, sizeof buffer), buffer);
}
