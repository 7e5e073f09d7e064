#include "driver/NameTableSerial.h"

std::uint64_t newNameTableSerial() {
  static std::uint64_t tables = 0;
  return ++tables;
}
