// binseven: writes the binary digits of seven (111, no line end) to standard output.
#include "B2.h"
#include "batchio.h"

int main() {
  OpenFiles("binseven", nullptr, nullptr);
  WriteOutput(Collected([] { B2(7); }));
}
