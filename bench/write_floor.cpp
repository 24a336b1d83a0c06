// The output floor: copies the file named first to the file named second in one read and one
// write, the least any program that writes those bytes must do.
#include <fstream>
#include <iostream>
#include <sstream>

int main(int argc, char** argv) {
  if (argc != 3) return 2;
  std::ifstream in(argv[1], std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  std::ofstream out(argv[2], std::ios::binary);
  out << bytes.str();
  return out.flush() ? 0 : 1;
}
