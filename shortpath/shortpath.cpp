// shortpath: shortest distances from vertex 1 in a directed graph with signed arc costs.
//
// Reads "n m" and m arcs "x y c" from bellmanford.in. Writes to bellmanford.out the distance
// of every vertex 2..n, each followed by one space and no line end, with 1061109567 for a vertex
// that no path from vertex 1 reaches; or, when a negative cycle is reachable from vertex 1,
// "Ciclu negativ!" alone. On bad input nothing is written and the status is 1.
//
// Every method below is label-correcting from the same state: labels D that are each the cost of
// some path from vertex 1, and the set of active vertices, whose labels have fallen since they
// were last scanned. A method may stop part way and leave that state to the next, which goes on
// from it; nothing is ever started again.
//
// Where arcs may be negative, the methods keep their shortest-path tree and take it apart as
// labels fall (Tarjan's subtree disassembly): when y is lowered, the labels below it in the tree
// are stale, so those vertices leave the tree and are not scanned until lowered again; and if the
// tail of the lowering arc is among them, the arc closes a negative cycle, and the verdict is
// given at once. Every label is then the cost of a simple tree path, so the run always ends.
//
// Which method runs where (see BellmanFord): a graph without negative arcs is settled by
// Dijkstra's method. Any other by its strongly connected components in topological order, arcs
// between them relaxed once, a component without negative arcs by Dijkstra's method, and one with
// negative arcs by FIFO relaxation, which is fast where shortest paths have few arcs, until it
// sees labels falling a step a round; then by Goldberg and Radzik's passes, which follow the
// arcs' own order and so settle an acyclic stretch in one pass. Where negative arcs are common,
// FIFO relaxation is tried on the whole graph before the components are found. The worst case
// is Bellman-Ford's, O(n m), and only inside a component with negative arcs.
#include <algorithm>
#include <array>
#include <bitset>
#include <charconv>
#include <cstdint>
#include <cstdio>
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

// An arc. Vertex numbers are below DIM, so 16 bits hold them, and the graph takes 8 bytes an
// arc, as read and as sorted by tail in the same place.
struct Arc {
  std::uint16_t tail, head;
  std::int32_t cost;
};
static_assert(DIM <= 1 << 16);

// A part of the graph settled by one method: a strongly connected component, or before they are
// found, the whole graph, which is what comp holds for every vertex until then.
constexpr std::int32_t WHOLE_GRAPH = -1;
constexpr std::int32_t UNREACHED_BY_SOURCE = -2;  // comp of a vertex that vertex 1 cannot reach
constexpr std::int32_t OUT_OF_TREE = -2;          // depth of a vertex out of the shortest-path tree
// Arcs are sorted by tail in parts of at most RUNS tails, a part split into SPLIT while larger
constexpr std::int32_t RUNS = 4096, SPLIT = 16;

// The shortest-path tree is kept as its preorder, a circular list through vertex 0, the tree's
// root at depth -1: a vertex's subtree is the run after it of vertices deeper than it, which
// vertex 0 ends if nothing else does.
struct Link {
  std::int32_t after, before;
};

std::int32_t n, m;  // vertices 1..n, arcs
// The arcs, those of each tail together: the arcs of x are arcs[G[x]] up to, not including,
// arcs[G[x + 1]].
std::vector<std::int32_t> G;
std::vector<Arc> arcs;
std::vector<std::int64_t> D;  // distances from vertex 1, UNREACHED until reached
// Whether a vertex's label has fallen since it was last scanned, so that its arcs may lower
// others: what a method starts from, and what it leaves to the next when it gives up.
std::bitset<DIM> active;
std::vector<std::int32_t> depth;  // arcs on the tree path to each vertex, or OUT_OF_TREE
std::vector<Link> tree;           // each vertex's neighbours in the tree's preorder

// The strongly connected components of the vertices that vertex 1 reaches, numbered sinks first.
std::vector<std::int32_t> comp;       // each vertex's component, WHOLE_GRAPH before they are found
std::vector<std::int32_t> order;      // the vertices of component c are order[compStart[c]] up to,
std::vector<std::int32_t> compStart;  // not including, order[compStart[c + 1]]
std::vector<std::int32_t> lowest;     // the cost of each component's cheapest inner arc, or 0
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

// Sorts the arcs of the tails first up to first + tails (a power of two, cut at n) by tail,
// with G pointing at where each tail's arcs go and room for a copy of that many arcs: a part
// that fits the room and has at most RUNS tails is copied out and each arc put straight in its
// place; a larger one is first split in place into SPLIT parts by tail, each arc swapped
// straight to the next free place of its part (few parts, so their ends stay in cache).
void SortByTail(std::int32_t first, std::int32_t tails, std::int32_t room) {
  const std::int32_t last = std::min(first + tails, n + 1);
  if (G[last] - G[first] <= 1 || tails == 1) return;
  std::array<std::int32_t, RUNS> next;  // the first place of each tail, or part, not yet filled
  if (tails <= RUNS && G[last] - G[first] <= room) {
    std::vector<Arc> copy(arcs.begin() + G[first], arcs.begin() + G[last]);
    for (std::int32_t x = first; x < last; ++x) next[x - first] = G[x];
    for (const Arc& arc : copy) arcs[next[arc.tail - first]++] = arc;
    return;
  }
  const std::int32_t part = std::max(tails / SPLIT, 1), parts = (last - first + part - 1) / part;
  std::array<std::int32_t, SPLIT + 1> start;
  for (std::int32_t p = 0; p <= parts; ++p)
    next[p] = start[p] = G[std::min(first + p * part, last)];
  for (std::int32_t p = 0; p < parts; ++p) {
    while (next[p] != start[p + 1]) {
      Arc moving = arcs[next[p]];
      for (auto to = (moving.tail - first) / part; to != p; to = (moving.tail - first) / part)
        std::swap(moving, arcs[next[to]++]);
      arcs[next[p]++] = moving;
    }
  }
  for (std::int32_t p = 0; p < parts; ++p) SortByTail(first + p * part, part, room);
}

// Reads the graph into G and arcs, the arcs of each tail together.
void ReadGraph() {
  n = ReadInt({"the vertex count"});
  if (n < 1 || n >= DIM)
    FailAtToken("the vertex count is " + std::to_string(n) + "; it must be 1.." +
                std::to_string(DIM - 1));
  m = ReadInt({"the arc count"});
  if (m < 0) FailAtToken("the arc count is " + std::to_string(m) + "; it may not be negative");

  arcs.reserve(arcsWorthReserving());
  G.assign(n + 2, 0);
  for (std::int32_t i = 1; i <= m; ++i) {
    auto tail = static_cast<std::uint16_t>(readVertex("the tail of arc", i));
    auto head = static_cast<std::uint16_t>(readVertex("the head of arc", i));
    arcs.push_back({tail, head, ReadInt({"the cost of arc", i})});
    ++G[tail + 1];
  }
  for (std::int32_t x = 1; x <= n + 1; ++x) G[x] += G[x - 1];
  // Room for a copy of a quarter of the arcs: 2 bytes an arc beside the 8 they take
  SortByTail(0, 1 << 16, std::max(m / 4, RUNS * 16));
}

// ---- computing ----

void Verdict();  // writes "Ciclu negativ!" and ends the run; see the writing part below

// The route a run takes, written to standard error by the test build only, so that the tests
// can see which methods a graph went through: a method and the part it runs on (the whole graph,
// or a component of so many vertices), or an event.
#ifdef SHORTPATH_ROUTE
void Route(const char* method, std::int32_t c, std::size_t vertices) {
  if (c == WHOLE_GRAPH)
    std::fprintf(stderr, "%s: whole graph\n", method);
  else
    std::fprintf(stderr, "%s: component of %zu\n", method, vertices);
}
void Route(const char* event) {
  std::fprintf(stderr, "%s\n", event);
}
// Counts the arcs that scans look at, and ends the run past Bellman-Ford's bound with room for
// the FIFO stages (3.5 m a part) to spare: a fault that would make a method run on forever then
// fails the test build's run at once.
void Scanned(std::int64_t arcCount) {
  static std::int64_t scanned = 0;
  if ((scanned += arcCount) <= (std::int64_t{n} + 8) * (std::int64_t{m} + 1)) return;
  std::fprintf(stderr, "past the bound on scans\n");
  std::abort();
}
#else
void Route(const char*, std::int32_t, std::size_t) {}
void Route(const char*) {}
void Scanned(std::int64_t) {}
#endif

// Finds the strongly connected components of the vertices that source reaches (Tarjan's
// method, with an explicit stack). They come out sinks first, so the last is source's, and every
// arc between two of them runs from a later one to an earlier one. Also notes, for each
// component, the cost of its cheapest inner arc, and for each vertex whether an arc leaves its
// component.
void Components(std::int32_t source) {
  constexpr std::int32_t FINISHED = INT32_MAX;  // low of a vertex whose component is complete
  // low[v]: 0 before v is entered; then the least entry number v's search has reached; then
  // FINISHED. It is the one array looked up per arc, so it is all that is kept per vertex.
  std::vector<std::int32_t> low(n + 1, 0);
  std::vector<std::int32_t> cheapest(n + 1, 0);  // the cost of v's cheapest inner arc, or 0
  struct Frame {
    std::int32_t v, number, next;  // the vertex, its entry number, and the next arc to look at
  };
  std::vector<Frame> path;
  std::vector<std::int32_t> open;  // entered, and not yet in a complete component
  std::int32_t numbered = 0;
  comp.assign(n + 1, UNREACHED_BY_SOURCE);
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
    std::int32_t i = next, last = G[v + 1], least = low[v], cheap = cheapest[v];
    for (std::int32_t w; i != last && low[w = arcs[i].head] != 0; ++i) {
      if (low[w] == FINISHED) {
        leaves[v] = true;
      } else {
        least = std::min(least, low[w]);
        cheap = std::min(cheap, arcs[i].cost);
      }
    }
    low[v] = least;
    cheapest[v] = cheap;
    if (i != last) {  // arcs[i].head is new: enter it, and come back to arc i when it is done
      next = i;
      enter(arcs[i].head);
      continue;
    }
    const std::int32_t done = v;
    const bool first = low[v] == number;  // v is the first vertex of its component entered
    path.pop_back();
    if (first) {
      auto c = static_cast<std::int32_t>(compStart.size());
      compStart.push_back(static_cast<std::int32_t>(order.size()));
      std::int32_t u, inner = 0;
      do {
        u = open.back();
        open.pop_back();
        low[u] = FINISHED;
        comp[u] = c;
        order.push_back(u);
        inner = std::min(inner, cheapest[u]);
      } while (u != done);
      lowest.push_back(inner);
    }
  }
  compStart.push_back(static_cast<std::int32_t>(order.size()));
}

// Lowers the heads of the arcs that leave component c, once its labels are final, and makes
// them active: arcs between components are relaxed once each.
void Leave(std::int32_t c) {
  for (std::int32_t k = compStart[c]; k != compStart[c + 1]; ++k) {
    std::int32_t x = order[k];
    if (!leaves[x]) continue;
    for (std::int32_t i = G[x]; i != G[x + 1]; ++i) {
      std::int32_t y = arcs[i].head;
      if (comp[y] != c && D[x] + arcs[i].cost < D[y]) {
        D[y] = D[x] + arcs[i].cost;
        active[y] = true;
      }
    }
  }
}

// ---- a part without negative arcs: Dijkstra's method, each vertex scanned once ----

// The labelled, unscanned vertices of the part, a 4-ary heap on their labels: shallower
// than a binary one, with a node's children side by side. Each entry keeps its vertex's label,
// so that sifting compares entries in place, not through D.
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
void lower(std::int32_t y, std::int64_t d) {
  D[y] = d;
  if (slot[y] < 0) {
    slot[y] = static_cast<std::int32_t>(heap.size());
    heap.push_back({d, y});
  } else {
    heap[slot[y]].label = d;
  }
  siftUp(slot[y]);
}

// Settles part c, which has no arc below 0, from its active vertices among members: the heap
// takes them over, and its least label is final, so each vertex is scanned once.
void Dijkstra(std::int32_t c, std::span<const std::int32_t> members) {
  slot.resize(n + 1, -1);
  heap.clear();
  for (std::int32_t v : members)
    if (active[v]) {
      active[v] = false;
      lower(v, D[v]);
    }
  while (!heap.empty()) {
    const auto [dx, x] = heap[0];
    slot[x] = -1;
    if (heap.size() > 1) heapPut(0, heap.back());
    heap.pop_back();
    if (!heap.empty()) siftDown(0);
    const std::int32_t last = G[x + 1];
    for (std::int32_t i = G[x]; i != last; ++i) {
      const std::int32_t y = arcs[i].head;
      if (D[y] > dx + arcs[i].cost && comp[y] == c) lower(y, dx + arcs[i].cost);
    }
  }
}

// ---- a part with negative arcs: scans that keep the shortest-path tree ----

void linkAfter(std::int32_t x, std::int32_t y) {
  std::int32_t next = tree[x].after;
  tree[y] = {next, x};
  tree[next].before = y;
  tree[x].after = y;
}

// Takes y's subtree out of the tree, and y with it; gives the verdict if x is in that subtree.
void Disassemble(std::int32_t y, std::int32_t x) {
  std::int32_t top = depth[y], z = tree[y].after;
  for (; depth[z] > top; z = tree[z].after) {
    if (z == x) Verdict();
    depth[z] = OUT_OF_TREE;
  }
  std::int32_t prev = tree[y].before;
  tree[prev].after = z;
  tree[z].before = prev;
}

// Starts a new tree whose roots are the active vertices among members, and puts them in work.
// The tree of a part before it is forgotten: only the labels and the active set go on.
void Plant(std::span<const std::int32_t> members, std::vector<std::int32_t>& work) {
  tree[0] = {0, 0};
  work.clear();
  for (std::int32_t v : members)
    if (active[v]) {
      depth[v] = 0;
      linkAfter(0, v);
      work.push_back(v);
    }
}

// Scans x, which is in the tree: every head in part c that an arc from x lowers moves under x,
// and woken(y) is called for each y that was not active. Gives the verdict, and does not
// return, when an arc closes a negative cycle. D[x] stays put during the scan: only a self-loop
// could lower it, and that is the verdict.
template <class Woken>
void Scan(std::int32_t x, std::int32_t c, Woken woken) {
  const std::int64_t dx = D[x];
  const std::int32_t last = G[x + 1];
  Scanned(last - G[x]);
  for (std::int32_t i = G[x]; i != last; ++i) {
    const std::int32_t y = arcs[i].head;
    if (D[y] <= dx + arcs[i].cost || comp[y] != c) continue;
    if (y == x) Verdict();
    if (depth[y] != OUT_OF_TREE) Disassemble(y, x);
    D[y] = dx + arcs[i].cost;
    depth[y] = depth[x] + 1;
    linkAfter(x, y);
    if (!active[y]) {
      active[y] = true;
      woken(y);
    }
  }
}

// FIFO relaxation gives up on a part after 3.5 scans of each of its arcs, or, once it has
// scanned half of them, at a round that is larger than the one before it, though not the largest
// so far, and larger than 1/GROWTH_FLOOR of the part's vertices. Rounds grow while a fall spreads
// and shrink steadily once labels settle, but where labels fall a step a round along long
// paths, they grow back again and again. On random graphs it finishes in about 3 scans.
constexpr std::size_t GROWTH_FLOOR = 32;

// FIFO relaxation of part c (size vertices, arcCount arcs) from the active vertices in work, a
// round at a time (a round: the vertices queued while the one before was scanned). Returns true
// when no vertex is active, or false when it gives up, with work holding what it had queued.
bool Fifo(std::int32_t c, std::size_t size, std::int64_t arcCount,
          std::vector<std::int32_t>& work) {
  Route("fifo", c, size);
  std::vector<std::int32_t> Q(size + 1);  // a ring: active keeps each vertex in it once
  std::size_t front = 0, back = 0, queued = 0;
  auto push = [&](std::int32_t v) {
    Q[back] = v;
    back = back + 1 == Q.size() ? 0 : back + 1;
    ++queued;
  };
  for (std::int32_t v : work)
    if (active[v]) push(v);
  const std::int64_t atMost = arcCount * 7 / 2, growthAfter = arcCount / 2;
  std::int64_t scanned = 0;
  std::size_t roundLeft = queued, round = queued;  // what is left of this round, and its size
  std::size_t largest = queued;                    // the largest round so far
  while (queued > 0) {
    if (roundLeft-- == 0) {
      if (scanned > growthAfter && queued > round && queued <= largest &&
          queued > size / GROWTH_FLOOR)
        break;
      roundLeft = queued - 1;
      round = queued;
      largest = std::max(largest, round);
    }
    std::int32_t x = Q[front];
    if (depth[x] != OUT_OF_TREE && (scanned += G[x + 1] - G[x]) > atMost) break;
    front = front + 1 == Q.size() ? 0 : front + 1;
    --queued;
    active[x] = false;
    // the next vertex's arcs are far off in memory: start fetching them while x is scanned
    if (queued > 0) {
      __builtin_prefetch(arcs.data() + G[Q[front]]);
    }
    if (depth[x] != OUT_OF_TREE) Scan(x, c, push);
  }
  work.clear();
  for (; queued > 0; --queued, front = front + 1 == Q.size() ? 0 : front + 1)
    work.push_back(Q[front]);
  if (!work.empty()) Route("fifo gave up");
  return work.empty();
}

// ---- a part with negative arcs: Goldberg and Radzik's passes ----

std::vector<std::int32_t> seen;  // the pass that last reached each vertex
std::int32_t pass = 0;           // the number of passes so far

// An arc that costs at most width; or with width OF_LABELS, one whose head its tail's label
// would not raise. Arcs of the first kind are what follows the graph's own order while labels
// still say little; of the second, what a fall runs along.
constexpr std::int64_t OF_LABELS = -1;

bool admissible(std::int64_t dv, std::int32_t i, std::int64_t width) {
  if (width != OF_LABELS) return arcs[i].cost <= width;
  return dv != UNREACHED ? dv + arcs[i].cost <= D[arcs[i].head] : D[arcs[i].head] == UNREACHED;
}

// The vertices of part c that admissible arcs reach from work's active vertices in the tree,
// depth first, in the order their searches finish: reversed, a topological order of those arcs
// but for the ones that close a cycle. Active roots out of the tree are dropped from the active
// set: their labels are stale, and they will be lowered again.
std::vector<std::int32_t> Finished(std::int32_t c, const std::vector<std::int32_t>& work,
                                   std::int64_t width) {
  struct Frame {
    std::int32_t v, next;  // the vertex and the next arc to look at
  };
  std::vector<Frame> stack;
  std::vector<std::int32_t> finished;
  ++pass;
  for (std::int32_t root : work) {
    if (depth[root] == OUT_OF_TREE) active[root] = false;
    if (!active[root] || seen[root] == pass) continue;
    seen[root] = pass;
    stack.push_back({root, G[root]});
    while (!stack.empty()) {
      auto& [v, next] = stack.back();
      const std::int32_t last = G[v + 1];
      std::int32_t i = next;
      while (i != last &&
             (seen[arcs[i].head] == pass || comp[arcs[i].head] != c || !admissible(D[v], i, width)))
        ++i;
      if (i == last) {
        finished.push_back(v);
        stack.pop_back();
      } else {
        next = i + 1;
        seen[arcs[i].head] = pass;
        stack.push_back({arcs[i].head, G[arcs[i].head]});
      }
    }
  }
  return finished;
}

// Settles part c from the active vertices in work by Goldberg and Radzik's passes: each takes
// what admissible arcs reach from them in topological order and scans the active ones, so a
// fall runs along a whole path of such arcs in one pass. The first pass admits arcs by cost, up
// to width; the later ones by label. Like Bellman-Ford's method, it takes O(n m) at worst.
void GoldbergRadzik(std::int32_t c, std::size_t size, std::int64_t width,
                    std::vector<std::int32_t>& work) {
  Route("goldberg-radzik", c, size);
  seen.resize(n + 1, 0);
  for (std::vector<std::int32_t> order; !(order = Finished(c, work, width)).empty();
       width = OF_LABELS) {
    work.clear();
    for (auto k = order.size(); k-- > 0;) {
      std::int32_t x = order[k];
      if (!active[x]) continue;
      active[x] = false;
      if (depth[x] != OUT_OF_TREE) Scan(x, c, [&](std::int32_t y) { work.push_back(y); });
    }
  }
}

// Fills D with the distances from source, or gives the verdict and does not return.
//
// Without a negative arc, Dijkstra's method settles the whole graph. Otherwise the graph's
// strongly connected components are settled one at a time, sources first, each from final
// labels on every arc that enters it. A single vertex is settled by those alone (unless it has a
// negative self-loop: a negative cycle), a component without negative arcs by Dijkstra's method,
// and any other by FIFO relaxation, and where that gives up, by Goldberg and Radzik's passes.
//
// Finding the components costs about a scan of each arc, which is wasted where one large
// component holds negative arcs. So where more than one arc in 16 is negative, FIFO relaxation
// is tried on the whole graph first: it settles most such graphs in about three scans of each
// arc. Where negative arcs are rarer, large components without one are likely.
void BellmanFord(std::int32_t source) {
  D.assign(n + 1, UNREACHED);
  D[source] = 0;
  active[source] = true;
  depth.assign(n + 1, OUT_OF_TREE);
  depth[0] = -1;
  tree.assign(n + 1, {0, 0});
  comp.assign(n + 1, WHOLE_GRAPH);
  const std::span<const std::int32_t> start(&source, 1);
  std::vector<std::int32_t> work;  // the active vertices that the next method starts from
  const auto negatives = std::ranges::count_if(arcs, [](const Arc& arc) { return arc.cost < 0; });
  const auto vertices = static_cast<std::size_t>(n);
  if (negatives == 0) {
    Route("dijkstra", WHOLE_GRAPH, vertices);
    return Dijkstra(WHOLE_GRAPH, start);
  }
  if (negatives > m / 16) {
    Plant(start, work);
    if (Fifo(WHOLE_GRAPH, vertices, m, work)) return;
  }
  Components(source);
  Route("components");
  std::fill(depth.begin() + 1, depth.end(), OUT_OF_TREE);
  for (auto c = static_cast<std::int32_t>(lowest.size()) - 1; c >= 0; --c) {
    std::span<const std::int32_t> members(order.data() + compStart[c],
                                          order.data() + compStart[c + 1]);
    if (members.size() == 1) {
      if (lowest[c] < 0) {  // a negative arc inside a single vertex is a self-loop
        Route("negative self-loop");
        Verdict();
      }
      active[members[0]] = false;
    } else if (lowest[c] == 0) {
      Route("dijkstra", c, members.size());
      Dijkstra(c, members);
    } else {
      std::int64_t arcCount = 0;
      for (std::int32_t v : members) arcCount += G[v + 1] - G[v];
      Plant(members, work);
      if (!Fifo(c, members.size(), arcCount, work))
        GoldbergRadzik(c, members.size(), -std::int64_t{lowest[c]}, work);
    }
    Leave(c);
  }
}

// ---- writing ----

void Verdict() {
  Route("negative cycle");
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
    BellmanFord(1);
    WriteDistances();
  } catch (const std::bad_alloc&) {
    Fail("not enough memory for the graph in bellmanford.in");
  }
}
