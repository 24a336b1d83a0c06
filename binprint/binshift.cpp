// binshift: reads a value v and a shift count s from standard input and writes three lines to
// standard output: v in binary, v shifted left by s in binary, and 1 shifted left by s in decimal,
// the last with no line end. Shifts are 32-bit and use only the low five bits of s.
#include <algorithm>
#include <cerrno>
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
std::string ahead;  // bytes read while looking for a byte-order mark, not yet taken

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
  if (!ahead.empty()) {
    int ch = static_cast<unsigned char>(ahead.front());
    ahead.erase(0, 1);
    ++column;
    return ch;
  }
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

// Skips a UTF-8 byte-order mark at the very start, which some editors write; it takes no column.
void SkipByteOrderMark() {
  const std::string mark = "\xEF\xBB\xBF";
  int ch;
  while (ahead.size() < mark.size() && ahead == mark.substr(0, ahead.size()) &&
         (ch = std::getchar()) != EOF)
    ahead += static_cast<char>(ch);
  if (std::ferror(stdin)) fail(std::string("cannot read standard input: ") + std::strerror(errno));
  if (ahead == mark) ahead.clear();
}

// Reads one whitespace-delimited token and the byte that ends it, so nothing past it is read.
// The token is taken in as it comes: its value saturates, and only the part a message shows is
// kept, so a token of any length takes little memory.
std::int32_t readInt() {
  long atLine, atColumn;
  int ch;
  do {
    atLine = line;
    atColumn = column;
    ch = next();
  } while (isSpace(ch));
  if (ch == EOF) fail(at(atLine, atColumn) + "expected two integers, found the end of the input");

  std::string shown;  // the first bytes, unprintable ones escaped
  bool cut = false, negative = false, digits = false, numeric = true;
  std::int64_t magnitude = 0;  // saturates above 2^31, so it never leaves 64 bits
  for (bool first = true; ch != EOF && !isSpace(ch); ch = next(), first = false) {
    if (first && (ch == '+' || ch == '-')) {
      negative = ch == '-';
    } else if (ch >= '0' && ch <= '9') {
      digits = true;
      magnitude = std::min<std::int64_t>(magnitude * 10 + (ch - '0'), std::int64_t{1} << 32);
    } else {
      numeric = false;
    }
    if (shown.size() >= 24) {
      cut = true;
    } else if (ch >= ' ' && ch < 127) {
      shown += static_cast<char>(ch);
    } else {
      char hex[8];
      std::snprintf(hex, sizeof hex, "\\x%02x", ch);
      shown += hex;
    }
  }
  if (cut) shown += "...";

  if (!numeric || !digits)
    fail(at(atLine, atColumn) + "expected an integer, found \"" + shown + "\"");
  std::int64_t value = negative ? -magnitude : magnitude;
  if (value < INT32_MIN || value > INT32_MAX)
    fail(at(atLine, atColumn) + shown + " is out of range -2147483648..2147483647");
  return static_cast<std::int32_t>(value);
}

void flushOutput() {
  if (!std::cout.flush() || std::fflush(stdout) != 0)
    fail(std::string("cannot write standard output: ") + std::strerror(errno));
}

}  // namespace

int main() {
  SkipByteOrderMark();
  v = readInt();
  s = readInt();
  const std::uint32_t count = static_cast<std::uint32_t>(s) & 31u;
  B2(v);
  std::cout << '\n';
  B2(static_cast<std::int32_t>(static_cast<std::uint32_t>(v) << count));
  std::cout << '\n' << static_cast<std::int32_t>(1u << count);
  flushOutput();
}
