// rookcount: counts the ways to put k non-attacking rooks on the allowed cells of an n x m board.
//
// Reads "n m k p" and p forbidden cells "x y" (row, column, from 1) from ture.in. Writes to
// ture.out the whole counting table c, one line per row index 0..n, each entry followed by a
// space, and then the answer on a line of its own. The board is turned first if it is wider than
// tall, so that the column sets range over the shorter side (at most 8 columns, 255 rows).
// Cells off the board as read are ignored. On bad input nothing is written and the status is 1.
#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <utility>

#include "batchio.h"

namespace {

constexpr int Nmax = 256;   // table dimension: c needs rows 0..n with n <= 255, and 2^m <= 256 sets
constexpr int DIGITS = 20;  // the decimal digits of the largest count, 2^64 - 1 at most

using Count = std::uint64_t;  // every count fits: the largest is 255 * 254 * ... * 248 < 2^64

std::uint8_t A[Nmax][Nmax];  // A[r][l] = 1: cell (row r, column l) is forbidden
std::uint8_t B[Nmax][Nmax];  // the board turned, when it is wider than tall
Count c[Nmax][Nmax];         // c[i][S]: placements on rows 0..i-1 using exactly the columns in S
std::int32_t n, m, k;        // rows, columns and rooks; after turning, n >= m

// The whole of ture.out: Nmax lines of Nmax entries, each with its separator, then the answer.
char out[Nmax * (Nmax * (DIGITS + 1) + 1) + DIGITS + 1];
std::size_t outSize = 0;  // the bytes of out written so far

// ---- reading ----

std::int32_t readCount(const char* what) {
  return ReadInt({what}, 0, INT32_MAX);
}

// Reads the board; a forbidden cell off the board as read is read and then ignored.
void ReadBoard() {
  n = readCount("the row count");
  m = readCount("the column count");
  if (std::max(n, m) > 255 || std::min(n, m) > 8)
    FailAtToken("the board is " + std::to_string(n) + " x " + std::to_string(m) +
                "; the shorter side may be at most 8 and the longer at most 255");
  k = ReadInt({"the number of rooks"});
  std::int32_t p = readCount("the number of forbidden cells");
  for (std::int32_t i = 1; i <= p; ++i) {
    std::int32_t x = ReadInt({"the row of forbidden cell", i});
    std::int32_t y = ReadInt({"the column of forbidden cell", i});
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
  char* end = std::to_chars(out + outSize, out + sizeof out, value).ptr;
  *end++ = after;
  outSize = end - out;
}

void Debug() {
  for (int i = 0; i <= n; ++i) {
    for (int S = 0; S < 1 << m; ++S) put(c[i][S], ' ');
    out[outSize++] = '\n';
  }
}

}  // namespace

int main() {
  OpenFiles("rookcount", "ture.in", "ture.out");
  ReadBoard();
  Orient();
  Dinamica();
  Debug();
  put(Total(), '\n');
  WriteOutput(std::string_view(out, outSize));
}
