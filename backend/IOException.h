#pragma once

#include "driver/MessageException.h"

// A file the back end needs cannot be read, or its output cannot be
// written.
class IOException : public MessageException {
public:
  using MessageException::MessageException;
};
