// rookcount: counts the ways to put k non-attacking rooks on the allowed cells of an n x m board.
//
// Reads "n m k p" and p forbidden cells "x y" (row, column, from 1) from ture.in. Writes to
// ture.out the whole counting table c, one line per row index 0..n, each entry followed by a
// space, and then the answer on a line of its own. The board is turned first if it is wider than
// tall, so that the column sets range over the shorter side (at most 8 columns, 255 rows).
// Cells off the board as read are ignored. On bad input nothing is written and the status is 1.
#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iostream>
#include <new>
#include <string>
#include <string_view>
#include <utility>

namespace {

constexpr int Nmax = 256;  // table dimension: c needs rows 0..n with n <= 255, and 2^m <= 256 sets

using Count = std::uint64_t;  // every count fits: the largest is 255 * 254 * ... * 248 < 2^64

// Opened first thing in main, the input before the output: the output file is created or
// emptied before any input is read, whatever the input holds. (Opening them from static
// constructors would also do, but a fork server started before main would share them.)
std::ifstream fin;
std::ofstream fout;

std::uint8_t A[Nmax][Nmax];  // A[r][l] = 1: cell (row r, column l) is forbidden
std::uint8_t B[Nmax][Nmax];  // the board turned, when it is wider than tall
Count c[Nmax][Nmax];         // c[i][S]: placements on rows 0..i-1 using exactly the columns in S
std::int32_t n, m, k;        // rows, columns and rooks; after turning, n >= m

std::string in;       // the whole of ture.in
std::size_t at = 0;   // the next unread byte of in
std::size_t tokenAt;  // where the last integer read starts, for messages about its value
std::string out;      // the whole of ture.out, written once it is complete

// ---- reading ----

// The one way out on bad input or failed output: a single line on standard error, status 1.
[[noreturn]] void fail(const std::string& what) {
  std::cerr << "rookcount: " << what << '\n';
  std::exit(EXIT_FAILURE);
}

[[noreturn]] void failAt(std::size_t pos, const std::string& what) {
  std::string_view head = std::string_view(in).substr(0, pos);
  auto line = std::count(head.begin(), head.end(), '\n') + 1;
  auto column = pos - (head.rfind('\n') + 1) + 1;  // npos + 1 wraps to 0 on the first line
  fail("ture.in:" + std::to_string(line) + ":" + std::to_string(column) + ": " + what);
}

bool isSpace(char ch) {
  return ch == ' ' || (ch >= '\t' && ch <= '\r');
}

// A token as it appears in a message: cut short, with unprintable bytes escaped.
std::string shown(std::size_t pos) {
  std::size_t end = pos;
  while (end < in.size() && !isSpace(in[end])) ++end;
  std::string text;
  for (std::size_t i = pos; i < std::min(end, pos + 24); ++i) {
    unsigned char ch = in[i];
    if (ch >= ' ' && ch < 127) {
      text += static_cast<char>(ch);
    } else {
      char hex[8];
      std::snprintf(hex, sizeof hex, "\\x%02x", ch);
      text += hex;
    }
  }
  return end - pos > 24 ? text + "..." : text;
}

// Opens both files, creating or emptying the output before any input is read, and reads the
// input whole.
void ReadFile() {
  fin.open("ture.in");
  int finError = errno;
  fout.open("ture.out");
  if (!fin.is_open()) fail(std::string("cannot open ture.in: ") + std::strerror(finError));
  if (!fout.is_open()) fail(std::string("cannot create ture.out: ") + std::strerror(errno));
  char chunk[1 << 16];
  while (fin.read(chunk, sizeof chunk) || fin.gcount() > 0) in.append(chunk, fin.gcount());
  if (fin.bad()) fail(std::string("cannot read ture.in: ") + std::strerror(errno));
  // A UTF-8 byte-order mark, which some editors write first, is no part of the numbers.
  if (in.compare(0, 3, "\xEF\xBB\xBF") == 0) in.erase(0, 3);
}

// What a message calls the value being read: "the row count", "the row of forbidden cell 3".
std::string named(const char* what, std::int32_t index) {
  std::string name = what;
  if (index != 0) name.append(" ").append(std::to_string(index));
  return name;
}

// Says what is wrong with the token at tokenAt, which readInt could not take.
[[noreturn]] [[gnu::cold]] void badToken(const char* what, std::int32_t index) {
  std::int32_t value = 0;
  const char* first = in.data() + tokenAt;
  const char* last = in.data() + in.size();
  if (first == last)
    failAt(tokenAt, "expected " + named(what, index) + ", found the end of the file");
  if (*first == '+' && first + 1 < last && first[1] != '-') ++first;
  auto [end, error] = std::from_chars(first, last, value);
  if (error == std::errc::result_out_of_range && (end == last || isSpace(*end)))
    failAt(tokenAt, shown(tokenAt) + " is out of range -2147483648..2147483647");
  failAt(tokenAt,
         "expected " + named(what, index) + " (an integer), found \"" + shown(tokenAt) + "\"");
}

// The next whitespace-delimited token as a 32-bit integer; what and index name it in messages.
std::int32_t readInt(const char* what, std::int32_t index = 0) {
  const char* last = in.data() + in.size();
  const char* first = in.data() + at;
  while (first < last && isSpace(*first)) ++first;
  tokenAt = first - in.data();
  // from_chars takes a '-' but not a '+'; "+-5" must still fail, so only a "+" before a digit goes
  if (first < last && *first == '+' && first + 1 < last && first[1] != '-') ++first;
  std::int32_t value = 0;
  auto [end, error] = std::from_chars(first, last, value);
  if (error != std::errc() || (end != last && !isSpace(*end))) badToken(what, index);
  at = end - in.data();
  return value;
}

std::int32_t readCount(const char* what) {
  std::int32_t value = readInt(what);
  if (value < 0)
    failAt(tokenAt,
           std::string(what) + " is " + std::to_string(value) + "; it may not be negative");
  return value;
}

// Reads the board; a forbidden cell off the board as read is read and then ignored.
void ReadBoard() {
  n = readCount("the row count");
  m = readCount("the column count");
  if (std::max(n, m) > 255 || std::min(n, m) > 8)
    failAt(tokenAt, "the board is " + std::to_string(n) + " x " + std::to_string(m) +
                        "; the shorter side may be at most 8 and the longer at most 255");
  k = readInt("the number of rooks");
  std::int32_t p = readCount("the number of forbidden cells");
  for (std::int32_t i = 1; i <= p; ++i) {
    std::int32_t x = readInt("the row of forbidden cell", i);
    std::int32_t y = readInt("the column of forbidden cell", i);
    if (1 <= x && x <= n && 1 <= y && y <= m) A[x - 1][y - 1] = 1;
  }
}

// ---- computing ----

// Makes the rows the longer side: the column sets then range over at most 8 columns.
void Orient() {
  if (n >= m) return;
  for (int i = 0; i < n; ++i)
    for (int j = 0; j < m; ++j) B[j][i] = A[i][j];
  std::memcpy(A, B, sizeof A);
  std::swap(n, m);
}

// Fills c row by row: row i-1 holds no rook, or one rook on an allowed column not yet in S.
void Dinamica() {
  c[0][0] = 1;
  for (int i = 1; i <= n; ++i)
    for (int S = 0; S < 1 << m; ++S) {
      c[i][S] += c[i - 1][S];
      for (int l = 0; l < m; ++l)
        if (A[i - 1][l] != 1 && !(S >> l & 1)) c[i][S | 1 << l] += c[i - 1][S];
    }
}

int nbit(int a) {
  return a == 0 ? 0 : 1 + nbit(a & (a - 1));
}

Count Total() {
  Count total = 0;
  for (int S = 0; S < 1 << m; ++S)
    if (nbit(S) == k) total += c[n][S];
  return total;
}

// ---- writing ----

void put(Count value, char after) {
  char digits[24];
  char* end = std::to_chars(digits, digits + sizeof digits, value).ptr;
  *end++ = after;
  out.append(digits, end);
}

void Debug() {
  for (int i = 0; i <= n; ++i) {
    for (int S = 0; S < 1 << m; ++S) put(c[i][S], ' ');
    out += '\n';
  }
}

void WriteFile() {
  fout.write(out.data(), static_cast<std::streamsize>(out.size()));
  fout.close();
  if (!fout) fail(std::string("cannot write ture.out: ") + std::strerror(errno));
}

}  // namespace

int main() {
  try {
    ReadFile();
  } catch (const std::bad_alloc&) {
    fail("not enough memory to read ture.in");
  }
  ReadBoard();
  Orient();
  Dinamica();
  Debug();
  put(Total(), '\n');
  WriteFile();
}
