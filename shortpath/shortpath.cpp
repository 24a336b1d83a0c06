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
//
// FIFO order can extend long shortest paths by one arc a round. So a graph without negative
// arcs is settled by Dijkstra's method, and any other by its strongly connected components, in
// topological order: arcs between components are relaxed once, a component without negative
// arcs is settled by Dijkstra's method, and FIFO relaxation is left only for components with
// negative arcs, the one step that may take O(n m). Where negative arcs are common, FIFO
// relaxation is tried on the whole graph first, for 3.5 scans of each arc (see BellmanFord).
#include <algorithm>
#include <bitset>
#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <new>
#include <span>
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

std::int32_t n, m;  // vertices 1..n, arcs
// The arcs, those of each tail together and in input order: the arcs of x are the indices from
// G[x] up to, not including, G[x + 1] into heads and costs.
std::vector<std::int32_t> G;
std::vector<std::uint16_t> heads;
std::vector<std::int32_t> costs;
std::vector<std::int64_t> D;    // distances from vertex 1, UNREACHED until reached
std::vector<std::int32_t> cnt;  // arcs on the tree path that gave a vertex its distance, or -1
std::vector<Link> tree;         // each vertex's neighbours in the tree's preorder

// The strongly connected components of the vertices that vertex 1 reaches, numbered sinks first.
std::vector<std::int32_t> comp;   // each vertex's component, or -1 if vertex 1 does not reach it
std::vector<std::int32_t> order;  // the vertices of component c are order[compStart[c]] up to,
std::vector<std::int32_t> compStart;  // not including, order[compStart[c + 1]]
std::vector<bool> hasNegative;        // whether an arc inside each component costs below 0
std::vector<bool> leaves;             // whether an arc leaves each vertex's component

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

// Finds the strongly connected components of the vertices that source reaches (Tarjan's
// method, with an explicit stack). They come out sinks first, so the last is source's, and every
// arc between two of them runs from a later one to an earlier one. Also notes, for each
// component, whether an arc inside it is negative, and for each vertex whether an arc leaves
// its component.
void Components(std::int32_t source) {
  constexpr std::int32_t FINISHED = INT32_MAX;  // low of a vertex whose component is complete
  // low[v]: 0 before v is entered; then the least entry number v's search has reached; then
  // FINISHED. It is the one array looked up per arc, so it is all that is kept per vertex.
  std::vector<std::int32_t> low(n + 1, 0);
  std::vector<bool> negative(n + 1, false);  // an arc from the vertex inside its component is < 0
  struct Frame {
    std::int32_t v, number, next;  // the vertex, its entry number, and the next arc to look at
  };
  std::vector<Frame> path;
  std::vector<std::int32_t> open;  // entered, and not yet in a complete component
  std::int32_t numbered = 0;
  comp.assign(n + 1, -1);
  leaves.assign(n + 1, false);
  auto enter = [&](std::int32_t v) {
    path.push_back({v, ++numbered, G[v]});
    low[v] = numbered;
    open.push_back(v);
  };
  enter(source);
  while (!path.empty()) {
    auto& [v, number, next] = path.back();
    // An arc into a complete component leaves v's; any other stays inside it, since its head
    // still reaches v through the open path.
    std::int32_t i = next, last = G[v + 1], least = low[v];
    bool below = false;
    for (std::int32_t w; i != last && low[w = heads[i]] != 0; ++i) {
      if (low[w] == FINISHED) {
        leaves[v] = true;
      } else {
        least = std::min(least, low[w]);
        below = below || costs[i] < 0;
      }
    }
    low[v] = least;
    if (below) negative[v] = true;
    if (i != last) {  // heads[i] is new: enter it, and come back to arc i when it is done
      next = i;
      enter(heads[i]);
      continue;
    }
    const std::int32_t done = v;
    const bool first = low[v] == number;  // v is the first vertex of its component entered
    path.pop_back();
    if (first) {
      auto c = static_cast<std::int32_t>(compStart.size());
      compStart.push_back(static_cast<std::int32_t>(order.size()));
      bool anyNegative = false;
      std::int32_t u;
      do {
        u = open.back();
        open.pop_back();
        low[u] = FINISHED;
        comp[u] = c;
        order.push_back(u);
        anyNegative = anyNegative || negative[u];
      } while (u != done);
      hasNegative.push_back(anyNegative);
    }
  }
  compStart.push_back(static_cast<std::int32_t>(order.size()));
}

// Lowers dist[y] through the arcs that leave component c's vertices, once their distances are
// final: arcs between components are relaxed once each.
void Leave(std::int32_t c, std::vector<std::int64_t>& dist) {
  for (std::int32_t k = compStart[c]; k != compStart[c + 1]; ++k) {
    std::int32_t x = order[k];
    if (!leaves[x]) continue;
    for (std::int32_t i = G[x]; i != G[x + 1]; ++i) {
      std::int32_t y = heads[i];
      if (comp[y] != c) dist[y] = std::min(dist[y], dist[x] + costs[i]);
    }
  }
}

// ---- a component without negative arcs: Dijkstra's method, each vertex scanned once ----

// The labelled, unscanned vertices of the component, a 4-ary heap on their labels: shallower
// than a binary one, with a node's children side by side. Each entry keeps its vertex's label,
// so that sifting compares entries in place, not through dist.
struct HeapEntry {
  std::int64_t label;
  std::int32_t v;
};
std::vector<HeapEntry> heap;
std::vector<std::int32_t> slot;  // each vertex's place in heap, or -1

void heapPut(std::int32_t i, HeapEntry entry) {
  heap[i] = entry;
  slot[entry.v] = i;
}

void siftUp(std::int32_t i) {
  HeapEntry entry = heap[i];
  for (; i > 0 && heap[(i - 1) / 4].label > entry.label; i = (i - 1) / 4)
    heapPut(i, heap[(i - 1) / 4]);
  heapPut(i, entry);
}

void siftDown(std::int32_t i) {
  HeapEntry entry = heap[i];
  auto size = static_cast<std::int32_t>(heap.size());
  for (std::int32_t child; (child = 4 * i + 1) < size; i = child) {
    for (std::int32_t k = child + 1; k < std::min(child + 4, size); ++k)
      if (heap[k].label < heap[child].label) child = k;
    if (heap[child].label >= entry.label) break;
    heapPut(i, heap[child]);
  }
  heapPut(i, entry);
}

// Gives y the label d, below its own: into the heap, or up it.
void lower(std::int32_t y, std::int64_t d, std::vector<std::int64_t>& dist) {
  dist[y] = d;
  if (slot[y] < 0) {
    slot[y] = static_cast<std::int32_t>(heap.size());
    heap.push_back({d, y});
  } else {
    heap[slot[y]].label = d;
  }
  siftUp(slot[y]);
}

// Settles component c (c -1, with comp all -1: the whole graph) from the labelled vertices
// among roots: with no arc below 0 in it, the least label in the heap is final, so each vertex
// is scanned once.
void Dijkstra(std::span<const std::int32_t> roots, std::int32_t c,
              std::vector<std::int64_t>& dist) {
  slot.resize(n + 1, -1);
  heap.clear();
  for (std::int32_t v : roots)
    if (dist[v] != UNREACHED) lower(v, dist[v], dist);
  while (!heap.empty()) {
    const auto [dx, x] = heap[0];
    slot[x] = -1;
    if (heap.size() > 1) heapPut(0, heap.back());
    heap.pop_back();
    if (!heap.empty()) siftDown(0);
    const std::int32_t last = G[x + 1];
    for (std::int32_t i = G[x]; i != last; ++i) {
      const std::int32_t y = heads[i];
      if (dist[y] > dx + costs[i] && comp[y] == c) lower(y, dx + costs[i], dist);
    }
  }
}

// ---- a component with negative arcs: FIFO relaxation with subtree disassembly ----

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

// Relaxes the arcs into component c (c -1, before components are found: every arc) until no
// label falls, from the labelled vertices among roots, which start the tree at depth 0; or
// until it has scanned budget arcs, and then returns false. Gives the verdict, and does not
// return, when an arc closes a negative cycle. A vertex is scanned only while in the tree: out
// of it, its label is stale and it will be lowered again.
bool Relax(std::span<const std::int32_t> roots, std::int32_t c, std::int64_t budget,
           std::vector<std::int64_t>& dist) {
  std::bitset<DIM> inQueue;
  std::vector<std::int32_t> Q(c < 0 ? n + 1 : roots.size() + 1);  // a ring: inQueue keeps
  std::size_t front = 0, back = 0, size = 0;                      // each vertex in it once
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

  tree[0] = {0, 0};
  for (std::int32_t v : roots)
    if (dist[v] != UNREACHED) {
      cnt[v] = 0;
      linkAfter(0, v);
      push(v);
    }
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
    if ((budget -= last - G[x]) < 0) return false;
    for (std::int32_t i = G[x]; i != last; ++i) {
      const std::int32_t y = heads[i], cost = costs[i];
      if (dist[y] <= dx + cost || comp[y] != c) continue;
      if (y == x) Verdict();
      if (cnt[y] >= 0) Disassemble(y, x);
      dist[y] = dx + cost;
      cnt[y] = cnt[x] + 1;
      linkAfter(x, y);
      if (!inQueue[y]) push(y);
    }
  }
  return true;
}

// Fills dist with the distances from source, or gives the verdict and does not return.
//
// Without a negative arc, Dijkstra's method settles the whole graph, each vertex scanned once.
// Otherwise the graph's strongly connected components are settled one at a time, sources first,
// so each starts from final labels on every arc that enters it. One vertex is settled by those
// alone (unless it has a negative self-loop: a negative cycle), a component without negative
// arcs by Dijkstra's method, and any other by FIFO relaxation, the only step that may take
// Bellman-Ford's O(n m).
//
// Finding the components costs about a scan of each arc, which is wasted where one large
// component holds negative arcs. So where more than one arc in 16 is negative, FIFO relaxation
// alone is tried first: it settles most such graphs in about three scans of each arc, and
// after 3.5 the run starts again by components. Where negative arcs are rarer, large components
// without one are likely, and the components come first.
void BellmanFord(std::int32_t source, std::vector<std::int64_t>& dist) {
  auto start = [&] {  // only source labelled, and no vertex in the tree
    dist.assign(n + 1, UNREACHED);
    dist[source] = 0;
    cnt.assign(n + 1, -1);
  };
  start();
  tree.assign(n + 1, {0, 0});
  comp.assign(n + 1, -1);
  const auto negatives = std::ranges::count_if(costs, [](std::int32_t cost) { return cost < 0; });
  if (negatives == 0) return Dijkstra({&source, 1}, -1, dist);
  if (negatives > m / 16) {
    if (Relax({&source, 1}, -1, 7 * std::int64_t{m} / 2, dist)) return;
    start();  // again: every label is then final before it is used
  }
  Components(source);
  for (auto c = static_cast<std::int32_t>(hasNegative.size()) - 1; c >= 0; --c) {
    std::span<const std::int32_t> members(order.data() + compStart[c],
                                          order.data() + compStart[c + 1]);
    if (!hasNegative[c]) {
      if (members.size() > 1) Dijkstra(members, c, dist);
    } else if (members.size() == 1) {
      Verdict();  // a negative arc inside a single vertex is a negative self-loop
    } else {
      Relax(members, c, INT64_MAX, dist);
    }
    Leave(c, dist);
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
