// shortpath: shortest distances from vertex 1 in a directed graph with signed arc costs.
//
// Reads "n m" and m arcs "x y c" from bellmanford.in. Writes to bellmanford.out the distance
// of every vertex 2..n, each followed by one space and no line end, with 1061109567 for a vertex
// that no path from vertex 1 reaches; or, when a negative cycle is reachable from vertex 1,
// "Ciclu negativ!" alone. On bad input nothing is written and the status is 1.
//
// The relaxation is FIFO Bellman-Ford that keeps its shortest-path tree and takes it apart as
// labels fall (Tarjan's subtree disassembly): when y is lowered, the labels below it in the tree
// are stale, so those vertices leave the tree and are not scanned until lowered again; and if the
// tail of the lowering arc is among them, the arc closes a negative cycle, and the verdict is given
// at once. Every label is then the cost of a simple tree path, so the run always ends.
#include <algorithm>
#include <bitset>
#include <cerrno>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <new>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr std::int32_t DIM = 50010;       // in-queue flags; every vertex number is below it
constexpr std::int64_t INF = 1061109567;  // what is written for a vertex no path reaches
// |D[v]| <= (n - 1) * 2^31 < 2^47 on a simple path, so 64 bits hold every sum; this is no sum
constexpr std::int64_t UNREACHED = INT64_MAX;

struct Arc {
  std::int32_t head, cost;
};

// Opened first thing in main, the input before the output: the output file is created or
// emptied before any input is read, whatever the input holds. (Opening them from static
// constructors would also do, but a fork server started before main would share them.)
std::ifstream fin;
std::ofstream fout;

// The shortest-path tree is kept as its preorder, a circular list through vertex 0: a vertex's
// subtree is the run after it of vertices deeper than it. Vertex 0 and every vertex out of the
// tree have cnt -1, which ends every such run.
struct Link {
  std::int32_t after, before;
};

std::int32_t n, m;              // vertices 1..n, arcs
std::vector<Arc> arcs;          // all arcs, those of each tail together and in input order
std::vector<std::int32_t> G;    // the arcs of x are arcs[G[x]] up to, not including, arcs[G[x + 1]]
std::vector<std::int64_t> D;    // distances from vertex 1, UNREACHED until reached
std::vector<std::int32_t> cnt;  // arcs on the tree path that gave a vertex its distance, or -1
std::vector<Link> tree;         // each vertex's neighbours in the tree's preorder

std::string in;       // the whole of bellmanford.in
std::size_t at = 0;   // the next unread byte of in
std::size_t tokenAt;  // where the last integer read starts, for messages about its value

// ---- reading ----

// The one way out on bad input or failed output: a single line on standard error, status 1.
[[noreturn]] void fail(const std::string& what) {
  std::cerr << "shortpath: " << what << '\n';
  std::exit(EXIT_FAILURE);
}

[[noreturn]] void failAt(std::size_t pos, const std::string& what) {
  std::string_view head = std::string_view(in).substr(0, pos);
  auto line = std::count(head.begin(), head.end(), '\n') + 1;
  auto column = pos - (head.rfind('\n') + 1) + 1;  // npos + 1 wraps to 0 on the first line
  fail("bellmanford.in:" + std::to_string(line) + ":" + std::to_string(column) + ": " + what);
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
  fin.open("bellmanford.in");
  int finError = errno;
  fout.open("bellmanford.out");
  if (!fin.is_open()) fail(std::string("cannot open bellmanford.in: ") + std::strerror(finError));
  if (!fout.is_open()) fail(std::string("cannot create bellmanford.out: ") + std::strerror(errno));
  std::error_code unknown;  // the size only saves copying, so a file without one reads all the same
  std::uintmax_t size = std::filesystem::file_size("bellmanford.in", unknown);
  if (!unknown) in.reserve(size);
  char chunk[1 << 16];
  while (fin.read(chunk, sizeof chunk) || fin.gcount() > 0) in.append(chunk, fin.gcount());
  if (fin.bad()) fail(std::string("cannot read bellmanford.in: ") + std::strerror(errno));
  // A UTF-8 byte-order mark, which some editors write first, is no part of the numbers.
  if (in.compare(0, 3, "\xEF\xBB\xBF") == 0) in.erase(0, 3);
}

// What a message calls the value being read: "the vertex count", "the head of arc 3".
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

std::int32_t readVertex(const char* what, std::int32_t index) {
  std::int32_t v = readInt(what, index);
  if (v < 1 || v > n)
    failAt(tokenAt, "vertex " + std::to_string(v) + " is outside 1.." + std::to_string(n));
  return v;
}

// Reads the graph into G and arcs, the arcs of each tail together and in input order.
void ReadGraph() {
  n = readInt("the vertex count");
  if (n < 1 || n >= DIM)
    failAt(tokenAt, "the vertex count is " + std::to_string(n) + "; it must be 1.." +
                        std::to_string(DIM - 1));
  m = readInt("the arc count");
  if (m < 0) failAt(tokenAt, "the arc count is " + std::to_string(m) + "; it may not be negative");

  // An arc takes at least 6 bytes ("1 1 0 "), so the file bounds what is worth reserving.
  std::vector<std::int32_t> tail;
  tail.reserve(std::min<std::size_t>(m, in.size() / 6 + 1));
  arcs.reserve(tail.capacity());
  for (std::int32_t i = 1; i <= m; ++i) {
    tail.push_back(readVertex("the tail of arc", i));
    std::int32_t head = readVertex("the head of arc", i);
    arcs.push_back({head, readInt("the cost of arc", i)});
  }
  std::string().swap(in);  // a move from an empty string would keep the buffer

  // A stable counting sort by tail: G[x] is where the arcs of x start.
  G.assign(n + 2, 0);
  for (std::int32_t x : tail) ++G[x + 1];
  for (std::int32_t x = 1; x <= n + 1; ++x) G[x] += G[x - 1];
  std::vector<Arc> sorted(arcs.size());
  std::vector<std::int32_t> next(G.begin(), G.end() - 1);
  for (std::size_t i = 0; i < arcs.size(); ++i) sorted[next[tail[i]]++] = arcs[i];
  arcs.swap(sorted);
}

// ---- computing ----

void Verdict();  // writes "Ciclu negativ!" and ends the run; see the writing part below

void linkAfter(std::int32_t x, std::int32_t y) {
  std::int32_t next = tree[x].after;
  tree[y] = {next, x};
  tree[next].before = y;
  tree[x].after = y;
}

// Takes y's subtree out of the tree, and y with it; gives the verdict if x is in that subtree.
void Disassemble(std::int32_t y, std::int32_t x) {
  std::int32_t depth = cnt[y], z = tree[y].after;
  for (; cnt[z] > depth; z = tree[z].after) {
    if (z == x) Verdict();
    cnt[z] = -1;
  }
  std::int32_t prev = tree[y].before;
  tree[prev].after = z;
  tree[z].before = prev;
}

// Fills dist with the distances from source, or gives the verdict and does not return. A vertex
// is scanned only while in the tree: out of it, its label is stale and it will be lowered again.
void BellmanFord(std::int32_t source, std::vector<std::int64_t>& dist) {
  std::bitset<DIM> inQueue;
  std::vector<std::int32_t> Q(n + 1);  // a ring: inQueue keeps every vertex in it at most once
  std::size_t front = 0, back = 0, size = 0;
  auto push = [&](std::int32_t v) {
    Q[back] = v;
    back = back + 1 == Q.size() ? 0 : back + 1;
    ++size;
    inQueue[v] = true;
  };
  auto pop = [&] {
    std::int32_t v = Q[front];
    front = front + 1 == Q.size() ? 0 : front + 1;
    --size;
    inQueue[v] = false;
    return v;
  };

  dist.assign(n + 1, UNREACHED);
  tree.assign(n + 1, {0, 0});
  cnt.assign(n + 1, -1);
  dist[source] = 0;
  cnt[source] = 0;
  linkAfter(0, source);
  push(source);
  while (size > 0) {
    std::int32_t x = pop();
    // the next vertex's arcs are far off in memory: start fetching them while x is scanned
    if (size > 0) __builtin_prefetch(arcs.data() + G[Q[front]]);
    if (cnt[x] < 0) continue;
    // dist[x] stays put during the scan: only a self-loop could lower it, and that is the verdict
    const std::int64_t dx = dist[x];
    const Arc* last = arcs.data() + G[x + 1];
    for (const Arc* arc = arcs.data() + G[x]; arc != last; ++arc) {
      auto [y, c] = *arc;
      if (dist[y] <= dx + c) continue;
      if (y == x) Verdict();
      if (cnt[y] >= 0) Disassemble(y, x);
      dist[y] = dx + c;
      cnt[y] = cnt[x] + 1;
      linkAfter(x, y);
      if (!inQueue[y]) push(y);
    }
  }
}

// ---- writing ----

void Write(std::string_view text) {
  fout.write(text.data(), static_cast<std::streamsize>(text.size()));
  fout.close();
  if (!fout) fail(std::string("cannot write bellmanford.out: ") + std::strerror(errno));
}

void Verdict() {
  Write("Ciclu negativ!");
  std::exit(EXIT_SUCCESS);
}

void WriteDistances() {
  std::string text;
  text.reserve(static_cast<std::size_t>(n) * 21);
  char digits[24];
  for (std::int32_t v = 2; v <= n; ++v) {
    char* end = std::to_chars(digits, digits + sizeof digits, D[v] == UNREACHED ? INF : D[v]).ptr;
    *end++ = ' ';
    text.append(digits, end);
  }
  Write(text);
}

}  // namespace

int main() {
  try {
    ReadFile();
    ReadGraph();
    BellmanFord(1, D);
    WriteDistances();
  } catch (const std::bad_alloc&) {
    fail("not enough memory for the graph in bellmanford.in");
  }
}
