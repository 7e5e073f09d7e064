#include "solve/Solve.h"

int main(int argc, char **argv) {
  return runSolve(argc, argv);
}
