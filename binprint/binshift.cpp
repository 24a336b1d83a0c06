// binshift: reads a value v and a shift count s from standard input and writes three lines to
// standard output: v in binary, v shifted left by s in binary, and 1 shifted left by s in decimal,
// the last with no line end. Shifts are 32-bit and use only the low five bits of s.
#include <cerrno>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <string>

#include "B2.h"

namespace {

std::int32_t v, s;  // the value and the shift count
long line = 1;      // position of the next unread byte, for messages
long column = 1;

// The one way out on bad input or failed output: a single line on standard error, status 1.
[[noreturn]] void fail(const std::string& what) {
  std::cerr << "binshift: " << what << '\n';
  std::exit(EXIT_FAILURE);
}

// Where a token starts, as a message prefix.
std::string at(long atLine, long atColumn) {
  return "standard input:" + std::to_string(atLine) + ":" + std::to_string(atColumn) + ": ";
}

bool isSpace(int ch) {
  return ch == ' ' || ch == '\t' || ch == '\n' || ch == '\v' || ch == '\f' || ch == '\r';
}

int next() {
  int ch = std::getchar();
  if (ch == EOF && std::ferror(stdin))
    fail(std::string("cannot read standard input: ") + std::strerror(errno));
  if (ch == '\n') {
    ++line;
    column = 1;
  } else if (ch != EOF) {
    ++column;
  }
  return ch;
}

// A token as it appears in a message: cut short, with unprintable bytes escaped.
std::string shown(const std::string& token) {
  std::string out;
  for (unsigned char ch : token.substr(0, 24)) {
    if (ch >= ' ' && ch < 127) {
      out += static_cast<char>(ch);
    } else {
      char hex[8];
      std::snprintf(hex, sizeof hex, "\\x%02x", ch);
      out += hex;
    }
  }
  return token.size() > 24 ? out + "..." : out;
}

// Reads one whitespace-delimited token and the byte that ends it, so nothing past it is read.
std::int32_t readInt() {
  long atLine, atColumn;
  int ch;
  do {
    atLine = line;
    atColumn = column;
    ch = next();
  } while (isSpace(ch));
  if (ch == EOF) fail(at(atLine, atColumn) + "expected two integers, found the end of the input");
  std::string token;
  for (; ch != EOF && !isSpace(ch); ch = next()) token += static_cast<char>(ch);

  // from_chars takes a '-' but not a '+'; "+-5" must still fail, so only a "+" before a digit goes
  const char* first = token.data() + (token.size() > 1 && token[0] == '+' && token[1] != '-');
  const char* last = token.data() + token.size();
  std::int32_t value = 0;
  auto [end, error] = std::from_chars(first, last, value);
  if (error == std::errc::result_out_of_range && end == last)
    fail(at(atLine, atColumn) + shown(token) + " is out of range -2147483648..2147483647");
  if (error != std::errc() || end != last)
    fail(at(atLine, atColumn) + "expected an integer, found \"" + shown(token) + "\"");
  return value;
}

void flushOutput() {
  if (!std::cout.flush() || std::fflush(stdout) != 0)
    fail(std::string("cannot write standard output: ") + std::strerror(errno));
}

}  // namespace

int main() {
  v = readInt();
  s = readInt();
  const std::uint32_t count = static_cast<std::uint32_t>(s) & 31u;
  B2(v);
  std::cout << '\n';
  B2(static_cast<std::int32_t>(static_cast<std::uint32_t>(v) << count));
  std::cout << '\n' << static_cast<std::int32_t>(1u << count);
  flushOutput();
}
