#include "driver/Driver.h"

int main(int argc, char **argv) {
  return runDriver(argc, argv);
}
