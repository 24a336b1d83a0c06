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
#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <new>
#include <string>
#include <vector>

#include "batchio.h"

namespace {

constexpr std::int32_t DIM = 50010;       // in-queue flags; every vertex number is below it
constexpr std::int64_t INF = 1061109567;  // what is written for a vertex no path reaches
// |D[v]| <= (n - 1) * 2^31 < 2^47 on a simple path, so 64 bits hold every sum; this is no sum
constexpr std::int64_t UNREACHED = INT64_MAX;

// An arc as read, before the arcs are sorted by tail. Vertex numbers are below DIM, so 16 bits
// hold them: the graph takes 8 bytes an arc while it is read, 14 while it is sorted and 6 after.
struct InputArc {
  std::uint16_t tail, head;
  std::int32_t cost;
};
static_assert(DIM <= 1 << 16);

// The shortest-path tree is kept as its preorder, a circular list through vertex 0: a vertex's
// subtree is the run after it of vertices deeper than it. Vertex 0 and every vertex out of the
// tree have cnt -1, which ends every such run.
struct Link {
  std::int32_t after, before;
};

std::int32_t n, m;              // vertices 1..n, arcs
// The arcs, those of each tail together and in input order: the arcs of x are the indices from
// G[x] up to, not including, G[x + 1] into heads and costs.
std::vector<std::int32_t> G;
std::vector<std::uint16_t> heads;
std::vector<std::int32_t> costs;
std::vector<std::int64_t> D;    // distances from vertex 1, UNREACHED until reached
std::vector<std::int32_t> cnt;  // arcs on the tree path that gave a vertex its distance, or -1
std::vector<Link> tree;         // each vertex's neighbours in the tree's preorder

// ---- reading ----

std::int32_t readVertex(const char* what, std::int32_t index) {
  std::int32_t v = ReadInt({what, index});
  if (v < 1 || v > n)
    FailAtToken("vertex " + std::to_string(v) + " is outside 1.." + std::to_string(n));
  return v;
}

// Room for the arcs the file can hold: an arc takes at least 6 bytes ("1 1 0 "), so a huge m
// in a small file sets little aside. Input of unknown size grows as it comes.
std::size_t arcsWorthReserving() {
  std::error_code unknown;
  std::uintmax_t size = std::filesystem::file_size("bellmanford.in", unknown);
  return std::min<std::uintmax_t>(m, unknown ? 1 << 16 : size / 6 + 1);
}

// Reads the graph into G, heads and costs, the arcs of each tail together and in input order.
void ReadGraph() {
  n = ReadInt({"the vertex count"});
  if (n < 1 || n >= DIM)
    FailAtToken("the vertex count is " + std::to_string(n) + "; it must be 1.." +
                std::to_string(DIM - 1));
  m = ReadInt({"the arc count"});
  if (m < 0) FailAtToken("the arc count is " + std::to_string(m) + "; it may not be negative");

  std::vector<InputArc> input;
  input.reserve(arcsWorthReserving());
  for (std::int32_t i = 1; i <= m; ++i) {
    auto tail = static_cast<std::uint16_t>(readVertex("the tail of arc", i));
    auto head = static_cast<std::uint16_t>(readVertex("the head of arc", i));
    input.push_back({tail, head, ReadInt({"the cost of arc", i})});
  }

  // A stable counting sort by tail: G[x] is where the arcs of x start.
  G.assign(n + 2, 0);
  for (const InputArc& arc : input) ++G[arc.tail + 1];
  for (std::int32_t x = 1; x <= n + 1; ++x) G[x] += G[x - 1];
  std::vector<std::int32_t> next(G.begin(), G.end() - 1);
  heads.resize(input.size());
  costs.resize(input.size());
  for (const InputArc& arc : input) {
    std::int32_t i = next[arc.tail]++;
    heads[i] = arc.head;
    costs[i] = arc.cost;
  }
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
    if (size > 0) {
      __builtin_prefetch(heads.data() + G[Q[front]]);
      __builtin_prefetch(costs.data() + G[Q[front]]);
    }
    if (cnt[x] < 0) continue;
    // dist[x] stays put during the scan: only a self-loop could lower it, and that is the verdict
    const std::int64_t dx = dist[x];
    const std::int32_t last = G[x + 1];
    for (std::int32_t i = G[x]; i != last; ++i) {
      const std::int32_t y = heads[i], c = costs[i];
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

void Verdict() {
  WriteOutput("Ciclu negativ!");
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
  WriteOutput(text);
}

}  // namespace

int main() {
  OpenFiles("shortpath", "bellmanford.in", "bellmanford.out");
  try {
    ReadGraph();
    BellmanFord(1, D);
    WriteDistances();
  } catch (const std::bad_alloc&) {
    Fail("not enough memory for the graph in bellmanford.in");
  }
}
