// shortpath: shortest distances from vertex 1 in a directed graph with signed arc costs.
//
// Reads "n m" and m arcs "x y c" from bellmanford.in. Writes to bellmanford.out the distance
// of every vertex 2..n, each followed by one space and no line end, with 1061109567 for a vertex
// that no path from vertex 1 reaches; or, when a negative cycle is reachable from vertex 1,
// "Ciclu negativ!" alone. On bad input nothing is written and the status is 1.
//
// The route, which method settles which part of the graph and how each hands over to the next,
// is described once, with the rules that choose it, at the head of the computing part below.
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <bit>
#include <bitset>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "batchio.h"

namespace {

constexpr std::int32_t DIM = 50010;       // in-queue flags; every vertex number is below it
constexpr std::int64_t INF = 1061109567;  // what is written for a vertex no path reaches
// |D[v]| <= (n - 1) * 2^31 < 2^47 on a simple path, so 64 bits hold every sum; this is no sum
constexpr std::int64_t UNREACHED = INT64_MAX;

// Vertex numbers are below DIM, so 16 bits hold a head, and the graph takes 6 bytes an arc.
static_assert(DIM <= 1 << 16);

// A part of the graph settled by one method: a strongly connected component, or before they are
// found, the whole graph, which is what comp holds for every vertex until then.
constexpr std::int32_t WHOLE_GRAPH = -1;
constexpr std::int32_t UNREACHED_BY_SOURCE = -2;  // comp of a vertex that vertex 1 cannot reach
constexpr std::int32_t OUT_OF_TREE = -2;          // depth of a vertex out of the shortest-path tree
// depth of a vertex lowered since it was last scanned: it joins the tree when it is scanned, under
// the tail of the arc that lowered it last; until then links[v] holds that tail and arc's cost
constexpr std::int32_t PENDING = -3;
// Arcs wait, as they are read, in bins by their tail's high byte (below), in blocks of records:
// the tail's low byte, the head, and the cost in 3 bytes where it fits (SHORT records) or in 4
// (LONG ones). A block holds records of one length, as many as leave room for a whole word to be
// stored at the last.
constexpr std::int32_t BINS = (DIM + 255) >> 8;
constexpr std::size_t BLOCK = 1 << 14, SHORT = 6, LONG = 7;
constexpr std::size_t Capacity(std::size_t record) {
  return (BLOCK - (sizeof(std::uint64_t) - record)) / record;
}

// The shortest-path tree is kept as its preorder, a circular list through vertex 0, the tree's
// root at depth -1: a vertex's subtree is the run after it of vertices deeper than it, which
// vertex 0 ends if nothing else does. A vertex waiting to join the tree (PENDING) holds in its
// link the cost of the arc that lowered it last, as after, and that arc's tail, as before.
struct Link {
  std::int32_t after, before;
};

std::int32_t n, m;           // vertices 1..n, arcs
std::int64_t negatives = 0;  // the arcs that cost below 0
// The arcs, those of each tail together: the arcs of x are G[x] up to, not including, G[x + 1],
// arc i going to heads[i] at the cost costs[i].
std::vector<std::int32_t> G;
std::unique_ptr<std::uint16_t[]> heads;
std::unique_ptr<std::int32_t[]> costs;
std::vector<std::int64_t> D;  // distances from vertex 1, UNREACHED until reached
// Whether a vertex's label has fallen since it was last scanned, so that its arcs may lower
// others: what a method starts from, and what it leaves to the next when it gives up.
std::bitset<DIM> active;
std::vector<std::int32_t> depth;  // arcs on the tree path to each vertex, or OUT_OF_TREE, PENDING
// Each vertex's neighbours in the shortest-path tree's preorder, while FIFO relaxation or the
// passes settle its part.
std::vector<Link> links;

// The strongly connected components of the vertices that vertex 1 reaches, numbered sinks first.
std::vector<std::int32_t> comp;       // each vertex's component, WHOLE_GRAPH before they are found
std::vector<std::int32_t> order;      // the vertices of component c are order[compStart[c]] up to,
std::vector<std::int32_t> compStart;  // not including, order[compStart[c + 1]]
std::vector<std::int32_t> lowest;     // the cost of each component's cheapest inner arc, or 0
std::vector<bool> leaves;             // whether an arc leaves each vertex's component

// ---- reading ----

std::int32_t readVertex(const char* what, std::int32_t index) {
  return ReadInt({.what = what, .index = index, .asValue = "vertex"}, 1, n);
}

// The arcs as read, a bin for each high byte of the tail, each a list of blocks taken from the
// system as they fill: the sort then places a bin's arcs, at most a few hundred KiB of the arrays,
// in cache, and gives each block back once its arcs are placed (a bin's first with those of the
// bins beside it, below), so the arcs take at most 7 bytes each at any time, reading included,
// and 6 where their costs fit in 24 bits: a bin's records are short until the first cost that
// does not fit, and long from then on (see MakeRoom).
// Blocks are mapped, not allocated, so that giving one back really returns its memory: its pages
// are dropped, and the mapping, which neighbouring blocks share, is left whole (cutting holes in it
// costs the system more).
struct Span {
  unsigned char* first;  // the block
  unsigned char* end;    // the end of its records, once it is closed
  std::size_t record;    // the length of its records
};
struct Bin {
  std::vector<Span> blocks;
  unsigned char* next = nullptr;  // where the next record goes in the last block
  unsigned char* full = nullptr;  // where the last block has no room for another
  std::size_t record = SHORT;     // the length of the bin's records from now on
};
std::array<Bin, BINS> bins;

unsigned char* Map(std::size_t bytes, int flags) {
  void* at =
      mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | flags, -1, 0);
  if (at == MAP_FAILED) OutOfMemory();
  return static_cast<unsigned char*>(at);
}

// A bin's first block faults a page at a time, as it fills: in a small graph it is the only one,
// and most of it stays empty. The first blocks are mapped together, once, each bin's at its own
// place, so that the sort gives back those of FIRSTS_TOGETHER bins in a row in one call (a call a
// bin cost a twentieth of a run at 125,000 arcs, and holding seven bins' first blocks a little
// longer does not show in the peak). A bin's later blocks fill whole but for its last, so they are
// mapped populated, SEGMENT at a time: a call for every 128 KiB, not for every block, nor a fault
// for every page. What the last segment has left at the end of the reading is given back (see
// SortByTail); more blocks a segment would raise the peak by what it leaves.
//
// Segments are small pages, never huge ones, though a huge page costs a fifth of as many small
// ones to populate: a huge page given back a block at a time keeps all its memory until the last
// of its blocks goes, and a segment holds blocks of every bin, so the records would all be held
// until the sort ends, beside the arrays, while the program's counted pages said otherwise. Nor
// are the arrays huge pages: on a virtual machine whose free memory goes back to its host, a huge
// page taken from it can take longer to populate than its small pages one by one.
constexpr std::size_t SEGMENT = 8;
constexpr std::int32_t FIRSTS_TOGETHER = 8;
unsigned char* firstBlocks = nullptr;  // BINS blocks, the first of each bin, bin b's b-th
unsigned char* segmentNext = nullptr;  // the next block of the segment in use, and its end
unsigned char* segmentEnd = nullptr;

unsigned char* FirstBlock(std::int32_t bin) {
  return firstBlocks + BLOCK * static_cast<std::size_t>(bin);
}

// A new block for bin, its first if first.
unsigned char* NewBlock(std::int32_t bin, bool first) {
  if (first) {
    if (firstBlocks == nullptr) firstBlocks = Map(BINS * BLOCK, 0);
    return FirstBlock(bin);
  }
  if (segmentNext == segmentEnd) {
    segmentNext = Map(SEGMENT * BLOCK, MAP_POPULATE);
    segmentEnd = segmentNext + SEGMENT * BLOCK;
  }
  unsigned char* block = segmentNext;
  segmentNext += BLOCK;
  return block;
}

// A word as its bytes lie in memory, the first in its lowest byte, whatever the machine's order:
// a record is the first SHORT or LONG of them.
std::uint64_t InMemoryOrder(std::uint64_t word) {
  if constexpr (std::endian::native == std::endian::big) return __builtin_bswap64(word);
  return word;
}

// A record as it is stored: key, the tail's low byte and the head, in its low 3 bytes, the cost
// above them; a short record keeps the cost's low 3 bytes.
std::uint64_t Packed(std::uint64_t key, std::int32_t cost) {
  return InMemoryOrder(key | static_cast<std::uint64_t>(static_cast<std::uint32_t>(cost)) << 24);
}

// The cost of a short record, as read: its 24 bits at the top of 32, shifted back with their sign.
std::int32_t ShortCost(std::uint64_t record) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(record >> 16)) >> 8;
}

// Rewrites the short records of bin's last block as long ones, in place, last first, so that
// each is read before anything is written over it; false, and nothing done, where they and one
// more would not fit.
bool Lengthen(Bin& bin) {
  unsigned char* const first = bin.blocks.back().first;
  const auto held = static_cast<std::size_t>(bin.next - first) / SHORT;
  if (held + 1 > Capacity(LONG)) return false;
  for (std::size_t k = held; k-- > 0;) {
    std::uint64_t record;
    std::memcpy(&record, first + k * SHORT, sizeof record);
    record = InMemoryOrder(record);
    record = Packed(record & 0xFFFFFF, ShortCost(record));
    std::memcpy(first + k * LONG, &record, LONG);  // not a whole word: the next is in place
  }
  bin.next = first + held * LONG;
  bin.full = first + Capacity(LONG) * LONG;
  bin.blocks.back().record = LONG;
  return true;
}

// Makes room in bin for one more record, a long one if longer: from the first long record on,
// a bin's records are all long, its last block's rewritten where they fit, so that it is not
// left part empty. Otherwise closes the last block, if there is one, and opens another.
[[gnu::noinline]] void MakeRoom(Bin& bin, std::int32_t b, bool longer) {
  if (longer && bin.record == SHORT) {
    bin.record = LONG;
    if (!bin.blocks.empty() && Lengthen(bin)) return;
  }
  if (!bin.blocks.empty()) bin.blocks.back().end = bin.next;
  bin.next = NewBlock(b, bin.blocks.empty());
  bin.full = bin.next + Capacity(bin.record) * bin.record;
  bin.blocks.push_back({bin.next, nullptr, bin.record});
}

void Put(std::int32_t tail, std::int32_t head, std::int32_t cost) {
  Bin& bin = bins[tail >> 8];
  // -2^23 <= cost < 2^23, in one unsigned comparison
  const bool fits = static_cast<std::uint32_t>(cost) + (1u << 23) < 1u << 24;
  // one branch, rarely taken: where costs of both widths come in turn, a branch on the width
  // alone would be mispredicted every other arc
  if ((bin.next == bin.full) | (!fits & (bin.record == SHORT))) [[unlikely]]
    MakeRoom(bin, tail >> 8, !fits);
  const std::uint64_t record =
      Packed(static_cast<std::uint64_t>(tail & 0xFF) | static_cast<std::uint64_t>(head) << 8, cost);
  std::memcpy(bin.next, &record, sizeof record);  // what follows it is the next record's
  bin.next += bin.record;
}

// Asks for the pages that [from, to) covers, about to be written whole, in one call instead of a
// fault a page. Only a hint: where the system cannot, they fault as they are written.
void Prefault(const void* from, const void* to) {
  if (from == to) return;
  const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
  const std::uintptr_t first = reinterpret_cast<std::uintptr_t>(from) / page * page;
  madvise(reinterpret_cast<void*>(first), reinterpret_cast<std::uintptr_t>(to) - first,
          MADV_POPULATE_WRITE);
}

// Places the records of block, each RECORD bytes long, at their tails' next free places, and
// counts the negative costs.
template <std::size_t RECORD>
void Place(const Span& block, std::array<std::int32_t, 256>& next) {
  for (const unsigned char* at = block.first; at != block.end; at += RECORD) {
    std::uint64_t record;
    std::memcpy(&record, at, sizeof record);
    record = InMemoryOrder(record);
    const std::int32_t i = next[record & 0xFF]++;
    heads[i] = static_cast<std::uint16_t>(record >> 8);
    const std::int32_t cost =
        RECORD == LONG ? static_cast<std::int32_t>(static_cast<std::uint32_t>(record >> 24))
                       : ShortCost(record);
    costs[i] = cost;
    negatives += cost < 0;
  }
}

// Places every arc at its tail's next free place, a bin at a time, fills G, and counts the
// negative arcs as it places them: a bin's tails are counted in its blocks, in cache, which
// keeps the reading loop off G, and its arcs placed after those of the bins before it. The
// arrays' pages are asked for ahead of the arcs placed, a call for AHEAD / 2 arcs or more, not
// two for every bin: up to AHEAD arcs beyond the bin being placed, but never more beyond it than
// the bins placed so far gave back; and in a bin of many more arcs (a tail that holds most of
// the graph's), AHEAD arcs beyond its records placed so far, as their blocks are given back. So
// the peak stays where the reading left it: a bin's records and its arrays are never both whole.
void SortByTail() {
  constexpr std::int64_t AHEAD = 1 << 14;
  // the rest of the last segment stays empty: give it back before the arrays grow
  if (segmentNext != segmentEnd)
    madvise(segmentNext, static_cast<std::size_t>(segmentEnd - segmentNext), MADV_DONTNEED);
  heads = std::make_unique_for_overwrite<std::uint16_t[]>(m);  // touched only as they fill
  costs = std::make_unique_for_overwrite<std::int32_t[]>(m);
  std::int32_t placed = 0;      // the arcs of the bins before
  std::int32_t prefaulted = 0;  // the arcs whose pages have been asked for
  // asks for the pages up to arc upTo, once that is AHEAD / 2 arcs or more beyond those asked for
  auto askFor = [&](std::int64_t upTo) {
    upTo = std::min<std::int64_t>(upTo, m);
    if (upTo - prefaulted < AHEAD / 2) return;
    Prefault(heads.get() + prefaulted, heads.get() + upTo);
    Prefault(costs.get() + prefaulted, costs.get() + upTo);
    prefaulted = static_cast<std::int32_t>(upTo);
  };
  for (std::int32_t b = 0; b < BINS; ++b) {
    Bin& bin = bins[b];
    if (!bin.blocks.empty()) bin.blocks.back().end = bin.next;  // where the reading left it
    std::array<std::int32_t, 256> count{}, next{};              // by the tail's low byte
    for (const auto& [first, end, record] : bin.blocks)
      for (const unsigned char* at = first; at != end; at += record) ++count[*at];
    const std::int32_t first = placed;
    for (std::int32_t low = 0; low < 256 && (b << 8) + low <= n; ++low) {
      G[(b << 8) + low] = next[low] = placed;
      placed += count[low];
    }
    const std::int64_t ahead = std::min<std::int64_t>(AHEAD, first);
    std::int64_t inBin = 0;  // the bin's records placed so far
    for (const Span& block : bin.blocks) {
      // AHEAD arcs beyond the bin's records placed so far, or once that reaches past the bin,
      // ahead beyond the bin
      askFor(first + inBin + AHEAD >= placed ? placed + ahead : first + inBin + AHEAD);
      inBin += (block.end - block.first) / static_cast<std::ptrdiff_t>(block.record);
      if (block.record == SHORT)
        Place<SHORT>(block, next);
      else
        Place<LONG>(block, next);
      if (block.first != FirstBlock(b)) madvise(block.first, BLOCK, MADV_DONTNEED);
    }
    if (firstBlocks != nullptr && ((b + 1) % FIRSTS_TOGETHER == 0 || b + 1 == BINS)) {
      const std::int32_t from = b / FIRSTS_TOGETHER * FIRSTS_TOGETHER;
      madvise(FirstBlock(from), BLOCK * static_cast<std::size_t>(b + 1 - from), MADV_DONTNEED);
    }
    bins[b] = {};
  }
  G[n + 1] = m;
}

// Field `field` (0 the tail, 1 the head, 2 the cost) of arc `arc`, read alone: a token where
// the reading many at a time stopped, which this reports if it is bad or out of range.
std::int32_t ReadField(std::int32_t arc, std::size_t field) {
  if (field == 0) return readVertex("the tail of arc", arc);
  if (field == 1) return readVertex("the head of arc", arc);
  return ReadInt({"the cost of arc", arc});
}

// Reads the graph into G, heads and costs, the arcs of each tail together. The arcs' integers
// are taken many at a time into a buffer, and where that stops short, the rest of the arc it
// stopped in one field at a time: so the buffer holds whole arcs, from arc `next` on.
void ReadGraph() {
  n = ReadInt({"the vertex count"}, 1, DIM - 1);
  m = ReadInt({"the arc count"}, 0, INT32_MAX);

  G.assign(n + 2, 0);
  const std::array<Range, 3> fields = {{{1, n}, {1, n}, {INT32_MIN, INT32_MAX}}};
  constexpr std::size_t BATCH = 3 * 128;
  std::array<std::int32_t, BATCH> buffer;
  for (std::int32_t next = 1; next <= m;) {
    const auto wanted =
        static_cast<std::size_t>(std::min<std::int64_t>(BATCH, 3 * (std::int64_t{m} - next + 1)));
    std::size_t held = ReadPlain(buffer.data(), wanted, fields, 0);
    if (held < wanted) {
      do {
        buffer[held] = ReadField(next + static_cast<std::int32_t>(held / 3), held % 3);
      } while (++held % 3 != 0);
    }
    for (std::size_t k = 0; k < held; k += 3) Put(buffer[k], buffer[k + 1], buffer[k + 2]);
    next += static_cast<std::int32_t>(held / 3);
  }
  SortByTail();
}

// ---- computing ----

// Writes "Ciclu negativ!" and ends the run; see the writing part below.
[[noreturn]] void Verdict();

// ---- the route: which method settles which part of the graph ----
//
// Every method is label-correcting from one state: labels D that are each the cost of some path
// from vertex 1, and the set of active vertices, whose labels have fallen since they were last
// scanned. A method may stop part way and leave that state to the next, which goes on from it;
// nothing is ever started again. At every hand-off:
//   - every arc inside the part that its tail's label could still use to lower its head has an
//     active tail, or a tail out of the tree (whose label is stale and will fall again);
//   - every vertex in the tree hangs from its parent by an arc that its parent's label makes
//     exactly its own, and every vertex waiting to join the tree is active;
//   - every active vertex of the part is in the work list handed over.
// When a part is settled, no vertex of it is active and no arc inside it can lower its head.
//
// Where arcs may be negative, the methods keep their shortest-path tree and take it apart as
// labels fall (Tarjan's subtree disassembly): when y is lowered, the labels below it in the tree
// are stale, so those vertices leave the tree and are not scanned until lowered again; and if the
// tail of the lowering arc is among them, the arc closes a negative cycle, and the verdict is
// given at once. Every label is then the cost of a simple tree path, so the run always ends. A
// lowered vertex joins the tree only when it is scanned, under the tail that lowered it last.
//
// A graph without negative arcs is settled by Dijkstra's method. Where negative arcs are common,
// FIFO relaxation is tried on the whole graph first: it settles most such graphs in about three
// scans of each arc. Otherwise, or where it gives up, the graph is settled by its strongly
// connected components, in topological order from vertex 1's, the arcs between them relaxed once
// each: a single vertex needs nothing more, a component without negative arcs is settled by
// Dijkstra's method, and any other as below. An arc that cannot lower its head, whatever its
// tail's label becomes, is no part of a component (as arcs back, dearer than any distance is
// deep, that make a graph one). Finding the components costs about a scan of each arc, wasted
// where one large component holds the negative arcs; so where negative arcs are rare and large
// components without one are likely, they are found at once.
//
// A part with negative arcs is settled by FIFO relaxation, which is fast where shortest paths have
// few arcs, until it sees labels falling a step a round along long paths; then by Goldberg and
// Radzik's passes, which scan what the active vertices reach in topological order, so that a fall
// runs along a whole path in one pass; and when a pass leaves most of what it scanned active again
// (labels falling around the cycles of a random part), by FIFO relaxation again while its budget
// lasts; and when the passes converge to a few active vertices, each pass still searching all that
// lies below them, FIFO relaxation takes that tail, for as much work as the passes did, while its
// rounds stay a tail's. A component that holds most of a graph on which FIFO relaxation gave up
// goes on with the passes at once: it holds most of what FIFO relaxation gave up on, and its rules
// are not run twice over the same structure. These are all label-correcting, with Bellman-Ford's
// worst case, O(n m); so the passes' work has a guard, and past it, or where the passes stall, the
// graph is solved afresh by scaling (below), in O(sqrt(n) m log N) for costs down to -N, whatever
// the graph.
//
// The rules, each with what set it:
//
// FIFO relaxation on the whole graph first where more than one arc in COMPONENTS_FIRST is
// negative; where fewer, large components without a negative arc are likely (families e and l
// of the bench).
constexpr std::int64_t COMPONENTS_FIRST = 16;
// FIFO relaxation may scan each arc of a part FIFO_BUDGET / 2 times in a stage, and runs at most
// FIFO_STAGES stages on a part, the one on the whole graph counting for a component that holds
// most of it; random graphs take about 3 scans (families b and l).
constexpr std::int64_t FIFO_BUDGET = 7;
constexpr std::int64_t FIFO_STAGES = 3;
// It gives up at a round that grows back: larger than the round before it, though not the
// largest so far, and larger than 1/GROWTH_FLOOR of the part, once it has scanned each arc of
// the part GROWTH_AFTER / 2 times in the stage. Rounds grow while a fall spreads and shrink
// steadily once labels settle. Where they grow back before they have shrunk to 1/GROWTH_FLOOR
// of the part, falls overlap, each a step a round along long paths, and labels say little
// (families g and n); where they grow back after, a fall has come again along a long path into
// a part that had settled (families t and u).
constexpr std::int64_t GROWTH_AFTER = 1;
constexpr std::size_t GROWTH_FLOOR = 32;
// It gives up early, once it has scanned each arc of the part SLOW_AFTER / 2 times in the stage,
// at a round larger than 1/GROWTH_FLOOR of the part that shrinks so slowly that the budget would
// be spent first: were each round to keep the last one's ratio r to the one before, those to
// come would scan r / (1 - r) times the round's share of the arcs, past what is left of the
// budget. There a fall comes round again and again through a part that has mostly settled, as
// around a long cycle of barely negative cost (family x, whose rounds shrink by a tenth a round
// after 2 scans where a random part's shrink by a fifth, family b, and where FIFO relaxation
// then gave up regardless: 0.80 to 0.83 of the time); before SLOW_AFTER / 2, rounds that one
// part after another keeps level are a fall still moving on (family z).
constexpr std::int64_t SLOW_AFTER = 4;
// The passes hand back to FIFO relaxation when a pass leaves more than 1/HAND_BACK of the
// vertices it ordered active again (family r).
constexpr std::size_t HAND_BACK = 2;
// The passes hand a part's tail to FIFO relaxation at a pass, the TAIL_AFTER-th of their stage or
// later, that leaves fewer vertices active than any pass of the stage before it, and at most
// 1/TAIL_SHARE of the part. Where falls converge over many passes that each search most of the
// part, as along shortest paths deep inside a random part (families U and V, 10 passes and
// more), every pass searches all that lies below the few vertices still active, where FIFO
// relaxation's rounds of them settle the part in about a pass's work: 0.76 to 0.90 of the time
// on U and V, 0.86 to 1.00 on x (seeds 1 to 3, 125,000 and 1,000,000 arcs). FIFO relaxation
// may then scan as much as the passes did in their stage, and hands back to them when that runs
// out or at a round larger than 1/GROWTH_FLOOR of the part (so no rule above fires first): the
// tail has become a fall through the part, as where family N's devices, whose passes leave 8 to
// 16 vertices active, put 17,000 in FIFO's queue, and the part's tails are not handed over
// again. A part's tail is handed over at most TAIL_TURNS times, so FIFO relaxation's tails take
// at most the passes' work. Before TAIL_AFTER passes, the passes themselves are finishing
// (family s: one pass leaves 185 vertices of 50,000 active, the next none); at 1/64 of the part,
// family x's verdict came a pass later than the passes would have given it (1.07 of the time at
// 1,000,000 arcs).
constexpr std::size_t TAIL_AFTER = 2;
constexpr std::size_t TAIL_SHARE = 128;
constexpr std::int64_t TAIL_TURNS = 8;
// A component holds most of a graph when more than 1/MOST of its vertices are in it.
constexpr std::size_t MOST = 2;
// The passes may search and scan GUARD arcs for each arc of the graph, all parts together; past
// that, the graph is solved afresh by scaling. The bench's families take at most 17 (family x,
// a barely negative cycle, at 125,000 arcs on some seeds; at most 5 but for x), while graphs
// built against the passes take some n/2. A test build sets it to 0, which sends every graph to
// scaling at once.
#ifndef SHORTPATH_GUARD
#define SHORTPATH_GUARD 32
#endif
constexpr std::int64_t GUARD = SHORTPATH_GUARD;
// The passes stall when STALL_SPAN passes in a row on a part, which searched and scanned at
// least STALL_WORK times its arcs together, have each left at least as many vertices active as
// the fewest that a pass before them left: a fall that creeps a few vertices a pass along a
// long path, under a subtree that every pass lowers again, as on graphs built against the
// passes, which would take some n/2 passes more (the bench's A to I leave 1 to 4 vertices
// active every pass, and stall after 5 passes). Passes that converge leave fewer again within
// a pass or two (family x, the most passes of the bench's ordinary families, and the grid of J
// made one component, whose counts rise and fall for four passes); family n stalls at
// 4,000,000 arcs, after 6 of some 20 passes, where scaling then takes 0.89 of their time. The
// guard stays behind this rule for falls that keep shrinking and still go on (family K).
constexpr std::size_t STALL_SPAN = 4;
constexpr std::int64_t STALL_WORK = 2;

// Why a method stopped.
enum class Stop {
  NOT_YET,       // FIFO relaxation has not given up on the part: it has not run there
  SETTLED,       // no vertex of the part is active
  OVERLAPPING,   // FIFO relaxation: rounds grew back before they had shrunk
  RECURRING,     // FIFO relaxation: rounds grew back after they had shrunk
  BUDGET_SPENT,  // FIFO relaxation: its budget is spent
  OUTLASTING,    // FIFO relaxation: rounds shrink too slowly to end within its budget
  TAIL_GREW,     // FIFO relaxation: the tail it was handed grew into a fall through the part
  IN_FLUX,       // the passes: one left most of what it ordered active again
  CONVERGING,    // the passes: they converge, and FIFO relaxation takes the tail
  GUARD_FIRED,   // the passes: their work is past GUARD
  STALLED,       // the passes: they leave no fewer vertices active, pass after pass
};

// A part of the graph settled by one method at a time: a strongly connected component, or before
// they are found, the whole graph, which is what comp holds for every vertex until then.
struct Part {
  std::int32_t c;               // comp of its vertices, or WHOLE_GRAPH
  std::size_t size;             // its vertices
  std::int64_t arcCount;        // the arcs of its vertices
  std::int64_t width;           // the magnitude of its cheapest arc, or 0
  std::int64_t fifoStages = 0;  // the stages of FIFO relaxation it has seen, but for its tail's
  std::int64_t tailTurns = 0;   // the times the passes have handed it its tail
};

// What the test build reports and checks; nothing in the optimised build.
#ifdef SHORTPATH_ROUTE
// The route a run takes, on standard error, so that the tests can see which methods a graph went
// through: a method and the part it runs on (the whole graph, or a component of so many
// vertices), why it stopped, or an event.
void Route(const char* method, const Part& part) {
  if (part.c == WHOLE_GRAPH)
    std::fprintf(stderr, "%s: whole graph\n", method);
  else
    std::fprintf(stderr, "%s: component of %zu\n", method, part.size);
}
void Route(const char* event) {
  std::fprintf(stderr, "%s\n", event);
}
void Route(const char* method, Stop why) {
  const char* reason = why == Stop::OVERLAPPING    ? "rounds grew back before shrinking"
                       : why == Stop::RECURRING    ? "rounds grew back after shrinking"
                       : why == Stop::BUDGET_SPENT ? "budget spent"
                       : why == Stop::OUTLASTING   ? "rounds shrink too slowly for the budget"
                       : why == Stop::TAIL_GREW    ? "the tail grew"
                       : why == Stop::IN_FLUX      ? "labels in flux"
                       : why == Stop::CONVERGING   ? "labels converge: the tail to fifo"
                       : why == Stop::STALLED      ? "stalled"
                                                   : "work past the guard";
  std::fprintf(stderr, "%s gave up: %s\n", method, reason);
}
[[noreturn]] void Broken(const char* what) {
  std::fprintf(stderr, "broken: %s\n", what);
  std::abort();
}
// Counts the arcs that scans look at, and ends the run past the bound of the route: each round
// of FIFO relaxation and each pass settles one more arc of every shortest path, so a part of k
// vertices takes at most k of them and one more a hand-off, each a scan of its arcs at most,
// beside FIFO relaxation's budget. A fault that would make a method run on forever then fails
// the test build's run at once. Where a test sets SHORTPATH_MOST_SCANS, the run ends past that
// many arcs scanned: a row built for a fast path says what it may take.
void Scanned(std::int64_t arcCount) {
  static const char* const most = std::getenv("SHORTPATH_MOST_SCANS");
  static std::int64_t scanned = 0;
  const std::int64_t bound =
      (std::int64_t{n} + 2 * (FIFO_STAGES + TAIL_TURNS) + 1 + FIFO_BUDGET) * (std::int64_t{m} + 1);
  if ((scanned += arcCount) > bound) Broken("past the bound on scans");
  if (most != nullptr && scanned > std::atoll(most)) Broken("more scans than the test allows");
}
// Counts the passes, and ends the run past SHORTPATH_MOST_PASSES where a test sets it: a row
// built for a fast path says how many passes it may take, so that a fault that only costs time
// fails it.
void PassTaken() {
  static const char* const most = std::getenv("SHORTPATH_MOST_PASSES");
  static std::int64_t passes = 0;
  if (most != nullptr && ++passes > std::atoll(most)) Broken("more passes than the test allows");
}
bool InPart(const Part& part, std::int32_t v) {
  return part.c == WHOLE_GRAPH || comp[v] == part.c;
}
bool Lowers(std::int32_t i, std::int32_t x) {
  return D[x] != UNREACHED && D[x] + costs[i] < D[heads[i]];
}
// The hand-off's contract (see above), checked over the whole part.
void CheckHandOff(const Part& part, const std::vector<std::int32_t>& work) {
  std::vector<bool> listed(n + 1, false);
  for (std::int32_t v : work) listed[v] = true;
  // each vertex's parent, from the preorder: the last vertex before it one level up
  std::vector<std::int32_t> parent(n + 1, -1), path{0};
  for (std::int32_t v = links[0].after; v != 0; v = links[v].after) {
    if (!InPart(part, v) || depth[v] < 0 || depth[v] >= std::ssize(path))
      Broken("the tree is out of order");
    parent[v] = path[depth[v]];
    path.resize(depth[v] + 1);
    path.push_back(v);
  }
  std::vector<bool> hung(n + 1, false);  // hangs from its parent by an arc that gives its label
  for (std::int32_t x = 1; x <= n; ++x)
    for (std::int32_t i = G[x]; i != G[x + 1]; ++i)
      if (parent[heads[i]] == x && D[x] + costs[i] == D[heads[i]]) hung[heads[i]] = true;
  for (std::int32_t x = 1; x <= n; ++x) {
    if (!InPart(part, x)) continue;
    if (active[x] && !listed[x]) Broken("an active vertex was not handed over");
    if (depth[x] == PENDING && !active[x]) Broken("a vertex waits to join the tree, idle");
    if (depth[x] < 0) continue;
    if (parent[x] < 0) Broken("a vertex in the tree is not linked");
    if (parent[x] != 0 && !hung[x]) Broken("a label in the tree is not its parent's and an arc's");
    for (std::int32_t i = G[x]; i != G[x + 1]; ++i)
      if (!active[x] && InPart(part, heads[i]) && Lowers(i, x))
        Broken("an arc that lowers its head has an idle tail");
  }
}
// A settled part: nothing active, and no arc inside it lowers its head.
void CheckSettled(const Part& part) {
  for (std::int32_t x = 1; x <= n; ++x) {
    if (!InPart(part, x)) continue;
    if (active[x]) Broken("a settled part has an active vertex");
    for (std::int32_t i = G[x]; i != G[x + 1]; ++i)
      if (InPart(part, heads[i]) && Lowers(i, x))
        Broken("a settled part has an arc that lowers its head");
  }
}
#else
void Route(const char*, const Part&) {}
void Route(const char*) {}
void Route(const char*, Stop) {}
void Scanned(std::int64_t) {}
void PassTaken() {}
void CheckHandOff(const Part&, const std::vector<std::int32_t>&) {}
void CheckSettled(const Part&) {}
#endif

// The strongly connected components of what roots reach along the arcs that follow(v, i) admits,
// each root in turn (Tarjan's method, with an explicit stack). They come out sinks first, so
// every arc between two of them runs from a later one to an earlier one: found(members) is
// called with each as it is complete. seen(v, i, finished) is called for each admitted arc i of
// v whose head has been entered, finished telling whether the head's component is complete: an
// arc into a complete component leaves v's, any other stays inside it, since its head still
// reaches v through the open path.
template <class Follow, class Seen, class Found>
void Tarjan(std::span<const std::int32_t> roots, Follow follow, Seen seen, Found found) {
  constexpr std::uint16_t FINISHED = UINT16_MAX;  // low of a vertex whose component is complete
  static_assert(DIM <= FINISHED);                 // above every entry number, which is at most n
  // low[v]: 0 before v is entered; then the least entry number v's search has reached; then
  // FINISHED. It is the one array looked up per arc, so it is all that is kept per vertex, in 16
  // bits, so that more of it stays in cache.
  std::vector<std::uint16_t> low(n + 1, 0);
  struct Frame {
    std::int32_t v, number, next;  // the vertex, its entry number, and the next arc to look at
  };
  std::vector<Frame> path;
  std::vector<std::int32_t> open;  // entered, and not yet in a complete component
  std::int32_t numbered = 0;
  auto enter = [&](std::int32_t v) {
    path.push_back({v, ++numbered, G[v]});
    low[v] = static_cast<std::uint16_t>(numbered);
    open.push_back(v);
  };
  for (std::int32_t root : roots) {
    if (low[root] != 0) continue;
    enter(root);
    while (!path.empty()) {
      auto& [v, number, next] = path.back();
      std::int32_t i = next;
      std::uint16_t least = low[v];
      for (const std::int32_t last = G[v + 1]; i != last; ++i) {
        if (!follow(v, i)) continue;
        const std::int32_t w = heads[i];
        if (low[w] == 0) break;
        seen(v, i, low[w] == FINISHED);
        least = std::min(least, low[w]);
      }
      low[v] = least;
      if (i != G[v + 1]) {  // heads[i] is new: enter it, and come back to arc i when it is done
        next = i;
        enter(heads[i]);
        continue;
      }
      const std::int32_t done = v;
      const bool first = low[v] == number;  // v is the first vertex of its component entered
      path.pop_back();
      if (!first) continue;
      auto from = open.size();
      while (open[--from] != done) {
      }
      found(std::span<const std::int32_t>(open).subspan(from));
      for (auto k = from; k != open.size(); ++k) low[open[k]] = FINISHED;
      open.resize(from);
    }
  }
}

// The least label a vertex can ever hold, and the cost of the dearest arc (or 0): every label is
// the cost of a simple path, which takes at most n - 1 arcs, and each arc at most once.
struct CostBounds {
  std::int64_t leastLabel;
  std::int32_t dearest;
};
CostBounds Bounds() {
  std::int32_t cheapest = 0, dearest = 0;
  std::int64_t negativeSum = 0;
  for (std::int64_t i = 0; i < m; ++i) {
    cheapest = std::min(cheapest, costs[i]);
    dearest = std::max(dearest, costs[i]);
    negativeSum += std::min(costs[i], 0);
  }
  return {std::max(std::int64_t{cheapest} * (n - 1), negativeSum), dearest};
}

// Finds the strongly connected components of the vertices that source reaches, numbered sinks
// first. Also notes, for each component, the cost of its cheapest inner arc, and for each vertex
// whether an arc leaves its component. An arc that its tail cannot make lower its head, whatever
// the tail's label becomes, joins nothing: as an arc that makes a graph one component at a cost
// dearer than any distance is deep, it is left out. A vertex with a label may be reached by such
// arcs alone, so every one is a root.
void Components(std::int32_t source) {
  std::vector<std::int32_t> cheapest(n + 1, 0);  // the cost of v's cheapest inner arc, or 0
  comp.assign(n + 1, UNREACHED_BY_SOURCE);
  leaves.assign(n + 1, false);
  auto seen = [&](std::int32_t v, std::int32_t i, bool finished) {
    if (finished)
      leaves[v] = true;
    else
      cheapest[v] = std::min(cheapest[v], costs[i]);
  };
  auto found = [&](std::span<const std::int32_t> members) {
    const auto c = static_cast<std::int32_t>(compStart.size());
    compStart.push_back(static_cast<std::int32_t>(order.size()));
    std::int32_t inner = 0;
    for (auto k = members.size(); k-- > 0;) {  // the last entered first
      const std::int32_t u = members[k];
      comp[u] = c;
      order.push_back(u);
      inner = std::min(inner, cheapest[u]);
    }
    lowest.push_back(inner);
  };
  const std::int64_t lowestHeld = *std::min_element(D.begin() + 1, D.end());
  // an arc cheaper than the gap between the least label and the lowest held may lower its head
  const auto [leastLabel, dearest] = Bounds();
  const std::int64_t gap = lowestHeld - leastLabel;
  if (dearest < gap) {
    Tarjan(
        std::span<const std::int32_t>(&source, 1), [](std::int32_t, std::int32_t) { return true; },
        seen, found);
  } else {
    std::vector<std::int32_t> roots{source};
    for (std::int32_t v = 1; v <= n; ++v)
      if (v != source && D[v] != UNREACHED) roots.push_back(v);
    auto mayLower = [gap, least = leastLabel](std::int32_t, std::int32_t i) {
      return costs[i] < gap || least + costs[i] < D[heads[i]];
    };
    Tarjan(std::span<const std::int32_t>(roots), mayLower, seen, found);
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
      std::int32_t y = heads[i];
      if (comp[y] != c && D[x] + costs[i] < D[y]) {
        D[y] = D[x] + costs[i];
        active[y] = true;
      }
    }
  }
}

// ---- a part without negative arcs: Dijkstra's method, each vertex scanned once ----

// The labelled, unscanned vertices of the part. The labels that Dijkstra's method takes only
// rise, and an arc mostly costs little beside them, so the labels are cut into windows of WINDOW
// labels. A vertex whose label lies in the window at hand waits in the slot of its label, in the
// manner of Dial's buckets, and a bitmap finds the lowest slot that is not empty. Any other
// vertex waits in a radix heap of windows, in the bucket of the highest bit in which its window
// differs from the one at hand; only the lowest bucket that is not empty is ever split, once the
// slots are empty: the window of its least label becomes the one at hand, and its vertices move
// into the slots or into lower buckets. So a vertex moves down at most BUCKETS - 1 times, each
// move an append, where a binary heap would sift through log n levels; and where arcs cost less
// than a few windows, a vertex moves once or twice. Slots and buckets are arrays of vertices,
// read in order, not lists chased through memory. A vertex lowered is appended where its new
// label waits, and the entry it leaves behind, no longer where its label waits, is passed over;
// so entries are dropped in a sweep once the stale outnumber the vertices. An array emptied gives
// its room back if it is large: the slots, of which there are many, keep 64 KiB at most.
constexpr int WINDOW_BITS = 10;
constexpr std::int32_t WINDOW = 1 << WINDOW_BITS;  // labels in a window
constexpr int WORDS = (WINDOW + 63) / 64;          // of the bitmap of slots
static_assert(WORDS <= 64);                        // a bit each in filledWords
constexpr int BUCKETS = 64 - WINDOW_BITS + 1;      // buckets 1.. for each bit of a window
constexpr std::uint8_t IN_WINDOW = 0;              // the bucket of a vertex in a slot
constexpr std::uint8_t NOT_WAITING = 255;          // the bucket of a vertex in none
constexpr std::int32_t NONE = 0;                   // no vertex
constexpr std::size_t KEPT_ROOM = 1 << 12;         // entries an emptied bucket may keep room for
constexpr std::size_t SLOT_ROOM = 16;              // entries an emptied slot may keep room for
std::array<std::vector<std::int32_t>, BUCKETS> inBucket;  // buckets 1..: entries, some stale
std::array<std::vector<std::int32_t>, WINDOW> inSlot;     // each slot's entries, some stale
std::vector<std::uint8_t> bucket;                         // each vertex's bucket, or NOT_WAITING
std::array<std::uint64_t, WORDS> filled;  // bit s % 64 of word s / 64: slot s is not empty
std::uint64_t filledWords;                // bit w: word w of filled is not 0
std::uint64_t atHand;  // the window at hand: the high bits of a label as an ordered unsigned key
std::size_t stale;     // entries whose vertex has moved on

// A label as an unsigned key in the same order.
std::uint64_t keyOf(std::int64_t label) {
  return static_cast<std::uint64_t>(label) ^ (std::uint64_t{1} << 63);
}

std::uint8_t bucketOf(std::int32_t v) {
  const std::uint64_t differ = keyOf(D[v]) >> WINDOW_BITS ^ atHand;
  return static_cast<std::uint8_t>(std::bit_width(differ));
}

// The slot of v's label, which lies in the window at hand.
std::int32_t slotOf(std::int32_t v) {
  return static_cast<std::int32_t>(keyOf(D[v]) & (WINDOW - 1));
}

// Empties entries, giving back its room if it is above room.
void release(std::vector<std::int32_t>& entries, std::size_t room) {
  if (entries.capacity() > room)
    std::vector<std::int32_t>().swap(entries);
  else
    entries.clear();
}

// Puts v in bucket b, the one of its label.
void place(std::int32_t v, std::uint8_t b) {
  bucket[v] = b;
  if (b != IN_WINDOW) return inBucket[b].push_back(v);
  const std::int32_t s = slotOf(v);
  if (inSlot[s].empty()) {
    filled[s / 64] |= std::uint64_t{1} << s % 64;
    filledWords |= std::uint64_t{1} << s / 64;
  }
  inSlot[s].push_back(v);
}

// Marks slot s empty.
void unfill(std::int32_t s) {
  if ((filled[s / 64] &= ~(std::uint64_t{1} << s % 64)) == 0)
    filledWords &= ~(std::uint64_t{1} << s / 64);
}

// Drops every entry that is no longer where its vertex's label waits.
void dropStale() {
  for (int b = 1; b < BUCKETS; ++b)
    std::erase_if(inBucket[b], [b](std::int32_t v) { return bucket[v] != b; });
  // only the slots that hold entries, so that a sweep costs what they hold
  for (int word = 0; word < WORDS; ++word)
    for (std::uint64_t bits = filled[word]; bits != 0; bits &= bits - 1) {
      const std::int32_t s = 64 * word + std::countr_zero(bits);
      std::erase_if(inSlot[s],
                    [s](std::int32_t v) { return bucket[v] != IN_WINDOW || slotOf(v) != s; });
      if (inSlot[s].empty()) unfill(s);
    }
  stale = 0;
}

// Puts v, just labelled or lowered, where its label waits, if it is not there already.
void putInBucket(std::int32_t v) {
  const std::uint8_t was = bucket[v], b = bucketOf(v);
  if (was == b && b != IN_WINDOW) return;  // in the window, each label has its own slot
  place(v, b);
  // a vertex that moves on leaves an entry behind that is now stale
  if (was != NOT_WAITING && ++stale > static_cast<std::size_t>(n)) dropStale();
}

// Gives y the label d, below its own, and makes it wait where d does.
void lower(std::int32_t y, std::int64_t d) {
  D[y] = d;
  putInBucket(y);
}

// Spreads bucket b's vertices over the slots and the buckets below it, under the window of the
// least of their labels.
void split(int b) {
  std::vector<std::int32_t>& entries = inBucket[b];
  std::uint64_t least = UINT64_MAX;
  for (std::int32_t v : entries)
    if (bucket[v] == b) least = std::min(least, keyOf(D[v]));
  if (least != UINT64_MAX) atHand = least >> WINDOW_BITS;  // else every entry is stale
  for (std::int32_t v : entries)
    if (bucket[v] == b)
      place(v, bucketOf(v));
    else
      --stale;
  release(entries, KEPT_ROOM);
}

// The waiting vertex with the least label, taken out of its slot, or NONE. The one after it in
// the slot is most often taken next: its arcs are fetched while this one's are scanned.
std::int32_t takeLeast() {
  for (;;) {
    while (filledWords != 0) {
      const int word = std::countr_zero(filledWords);
      const std::int32_t s = 64 * word + std::countr_zero(filled[word]);
      std::vector<std::int32_t>& entries = inSlot[s];
      const std::int32_t v = entries.back();
      entries.pop_back();
      if (entries.empty()) {
        release(entries, SLOT_ROOM);
        unfill(s);
      } else {
        __builtin_prefetch(heads.get() + G[entries.back()]);
        __builtin_prefetch(costs.get() + G[entries.back()]);
      }
      // labels only fall, so a vertex's entry where its label waits is taken before any it left
      if (bucket[v] == IN_WINDOW) {
        bucket[v] = NOT_WAITING;
        return v;
      }
      --stale;
    }
    int b = 1;
    while (b < BUCKETS && inBucket[b].empty()) ++b;
    if (b == BUCKETS) return NONE;
    split(b);
  }
}

#ifdef SHORTPATH_ROUTE
// A drained heap has taken every entry or passed it over as stale: a count that is off would
// leave stale entries unswept, or sweep at every move.
void CheckDrained() {
  if (stale != 0) Broken("the radix heap miscounted its stale entries");
}
#else
void CheckDrained() {}
#endif

// Takes the waiting vertices, the least label first, and scans each, lowering the heads inside
// the part, as inPart tells them.
template <class Cost, class InPart>
void Settle(Cost cost, InPart inPart) {
  for (std::int32_t x; (x = takeLeast()) != NONE;) {
    const std::int64_t dx = D[x];
    const std::int32_t last = G[x + 1];
    Scanned(last - G[x]);
    for (std::int32_t i = G[x]; i != last; ++i) {
      const std::int32_t y = heads[i];
      if (D[y] > dx + cost(x, i) && inPart(y)) lower(y, dx + cost(x, i));
    }
  }
}

// Settles part c, none of whose arcs costs below 0 as cost(x, i) counts it (its own cost, or past
// the guard its reduced cost), from its active vertices among members: the buckets take them
// over, and the least label waiting is final, so each vertex is scanned once.
template <class Cost>
void Dijkstra(const Part& part, std::span<const std::int32_t> members, Cost cost) {
  Route("dijkstra", part);
  bucket.resize(n + 1, NOT_WAITING);
  atHand = 0;  // below every label: the first split sets it
  stale = 0;
  for (std::int32_t v : members)
    if (active[v]) {
      active[v] = false;
      putInBucket(v);
    }
  // on the whole graph every head is in the part: no comp to look up for each arc
  if (part.c == WHOLE_GRAPH)
    Settle(cost, [](std::int32_t) { return true; });
  else
    Settle(cost, [c = part.c](std::int32_t y) { return comp[y] == c; });
  CheckDrained();
}

// An arc's own cost, for Dijkstra's method on a part without negative arcs (a lambda, so that
// the method's loop is built around it).
constexpr auto OWN_COST = [](std::int32_t, std::int32_t i) { return std::int64_t{costs[i]}; };

// ---- a part with negative arcs: scans that keep the shortest-path tree ----

void linkAfter(std::int32_t x, std::int32_t y) {
  std::int32_t next = links[x].after;
  links[y] = {next, x};
  links[next].before = y;
  links[x].after = y;
}

// Takes y's subtree out of the tree, and y with it; gives the verdict if x is in that subtree.
// Only scanned vertices have children, and only vertices in the tree have been scanned since
// they were lowered, so the subtree holds every vertex whose label y's gave.
void Disassemble(std::int32_t y, std::int32_t x) {
  std::int32_t top = depth[y], z = links[y].after;
  for (; depth[z] > top; z = links[z].after) {
    if (z == x) Verdict();
    depth[z] = OUT_OF_TREE;
  }
  std::int32_t prev = links[y].before;
  links[prev].after = z;
  links[z].before = prev;
}

// Starts a new, empty tree, and an empty work list. The tree of a part before it is forgotten:
// only the labels and the active set go on. The tree's arrays are made for the first: a graph
// that Dijkstra's method settles alone never needs them.
void StartTree(std::vector<std::int32_t>& work) {
  if (depth.empty()) {
    depth.assign(n + 1, OUT_OF_TREE);
    depth[0] = -1;
    links.assign(n + 1, {0, 0});
  }
  links[0] = {0, 0};
  work.clear();
}

// Makes v, active and out of the tree, a root of it.
void Root(std::int32_t v) {
  depth[v] = 0;
  linkAfter(0, v);
}

// Makes the active vertices of part c among candidates roots of the tree, but for those that
// are already in it, and puts them in work in the candidates' order: the order in which the
// passes search from them.
void Plant(std::int32_t c, std::span<const std::int32_t> candidates,
           std::vector<std::int32_t>& work) {
  for (std::int32_t v : candidates)
    if (active[v] && comp[v] == c && depth[v] == OUT_OF_TREE) {
      Root(v);
      work.push_back(v);
    }
}

// Whether v's label is still what the tree path to it costs: v is in the tree, or waits to join
// it under a tail that is in the tree with the label that lowered v. Otherwise something above
// v has fallen since, and v will be lowered again.
bool Live(std::int32_t v) {
  if (depth[v] != PENDING) return depth[v] >= 0;
  const std::int32_t parent = links[v].before;
  return depth[parent] >= 0 && D[parent] + links[v].after == D[v];
}

// Puts v, about to be scanned, in the tree: under the tail that lowered it last, if it is live
// (see above), and returns whether it is; one that is not leaves the tree.
bool Join(std::int32_t v) {
  if (depth[v] != PENDING) return depth[v] >= 0;
  if (!Live(v)) {
    depth[v] = OUT_OF_TREE;
    return false;
  }
  const std::int32_t parent = links[v].before;
  depth[v] = depth[parent] + 1;
  linkAfter(parent, v);
  return true;
}

// Scans x, which is in the tree: every head in part c that an arc from x lowers waits to join
// the tree under x, and woken(y) is called for each y that was not active. Gives the verdict,
// and does not return, when an arc closes a negative cycle. D[x] stays put during the scan:
// only a self-loop could lower it, and that is the verdict. A head lowered again before its scan
// only takes the new label and tail, so that a vertex lowered many times joins the tree once.
template <class Woken>
void Scan(std::int32_t x, std::int32_t c, Woken woken) {
  const std::int64_t dx = D[x];
  const std::int32_t last = G[x + 1];
  Scanned(last - G[x]);
  for (std::int32_t i = G[x]; i != last; ++i) {
    const std::int32_t y = heads[i];
    if (D[y] <= dx + costs[i] || comp[y] != c) continue;
    if (y == x) Verdict();
    if (depth[y] >= 0) Disassemble(y, x);
    D[y] = dx + costs[i];
    depth[y] = PENDING;
    links[y] = {costs[i], x};
    if (!active[y]) {
      active[y] = true;
      woken(y);
    }
  }
}

// Whether rounds that keep the ratio of a round of `round` vertices to the next, of `next`,
// would scan more than `left` arcs of part: the rounds to come take r / (1 - r) times the next
// one's share of the arcs, for r = next / round, and never end where r is at least 1.
bool Outlasts(const Part& part, std::size_t next, std::size_t round, double left) {
  if (next >= round) return true;
  const double ratio = static_cast<double>(next) / static_cast<double>(round);
  const double share = static_cast<double>(next) / static_cast<double>(part.size);
  return share * static_cast<double>(part.arcCount) * ratio / (1 - ratio) > left;
}

constexpr std::size_t FETCHED_AHEAD = 4;  // how far along FIFO's queue a vertex's data is fetched

// FIFO relaxation of part from the active vertices in work, a round at a time (a round: the
// vertices queued while the one before was scanned), until none is active, its rounds grow back
// or shrink too slowly, or its budget is spent (see the rules); then work holds what it had
// queued. With a tail budget, what the passes handed over is a tail, and only that budget and
// a round grown past a tail's end it.
Stop Fifo(Part& part, std::vector<std::int32_t>& work, std::int64_t tailBudget) {
  Route("fifo", part);
  std::vector<std::int32_t> Q(part.size + 1);  // a ring: active keeps each vertex in it once
  std::size_t front = 0, back = 0, queued = 0;
  auto push = [&](std::int32_t v) {
    Q[back] = v;
    back = back + 1 == Q.size() ? 0 : back + 1;
    ++queued;
  };
  for (std::int32_t v : work)
    if (active[v]) push(v);
  const bool tail = tailBudget > 0;
  if (!tail) ++part.fifoStages;
  const std::int64_t growthAfter = part.arcCount * GROWTH_AFTER / 2;
  const std::int64_t slowAfter = part.arcCount * SLOW_AFTER / 2;
  const std::int64_t budget = tail ? tailBudget : part.arcCount * FIFO_BUDGET / 2;
  std::int64_t scanned = 0;                        // in this stage
  std::size_t roundLeft = queued, round = queued;  // what is left of this round, and its size
  std::size_t largest = queued;                    // the largest round so far
  const std::size_t floor = part.size / GROWTH_FLOOR;
  bool shrunk = false;  // two rounds in a row since the largest have been at most floor
  Stop why = Stop::SETTLED;
  while (queued > 0) {
    if (roundLeft-- == 0) {
      if (tail && queued > floor) {
        why = Stop::TAIL_GREW;
        part.tailTurns = TAIL_TURNS;  // its tails are not a few vertices' to settle
        break;
      }
      if (scanned > growthAfter && queued > round && queued <= largest && queued > floor) {
        why = shrunk ? Stop::RECURRING : Stop::OVERLAPPING;
        break;
      }
      if (scanned > slowAfter && queued > floor &&
          Outlasts(part, queued, round, static_cast<double>(budget - scanned))) {
        why = Stop::OUTLASTING;
        break;
      }
      roundLeft = queued - 1;
      shrunk = queued > largest ? false : shrunk || (round <= floor && queued <= floor);
      round = queued;
      largest = std::max(largest, round);
    }
    const std::int32_t x = Q[front];
    const bool inTree = Join(x);
    if (inTree) {
      const std::int64_t arcsOfX = G[x + 1] - G[x];
      if (scanned + arcsOfX > budget) {
        why = Stop::BUDGET_SPENT;
        break;
      }
      scanned += arcsOfX;
    }
    front = front + 1 == Q.size() ? 0 : front + 1;
    --queued;
    active[x] = false;
    // the next vertex's arcs are far off in memory: start fetching them while x is scanned, and
    // for a vertex a few further on, what its scan and its joining the tree look up first
    if (queued > 0) {
      __builtin_prefetch(heads.get() + G[Q[front]]);
      __builtin_prefetch(costs.get() + G[Q[front]]);
    }
    if (queued > FETCHED_AHEAD) {
      const std::size_t k = front + FETCHED_AHEAD;
      const std::int32_t v = Q[k < Q.size() ? k : k - Q.size()];
      __builtin_prefetch(&G[v]);
      __builtin_prefetch(&D[v]);
      __builtin_prefetch(&depth[v]);
      __builtin_prefetch(&links[v]);
    }
    if (inTree) Scan(x, part.c, push);
  }
  work.clear();
  for (; queued > 0; --queued, front = front + 1 == Q.size() ? 0 : front + 1)
    work.push_back(Q[front]);
  return why;
}

// ---- a part with negative arcs: Goldberg and Radzik's passes ----

// The pass that last reached each vertex once its search has finished; while the vertex is on
// the search's path, -1 - its place there. Every search finishes each vertex it reaches, so only
// the current one leaves negative marks.
std::vector<std::int32_t> seen;
std::int32_t pass = 0;        // the number of passes so far
std::int64_t passesWork = 0;  // the arcs the passes have searched and scanned, all parts together

// The arcs that a first pass follows where labels still say little: those that cost at most the
// magnitude of the part's cheapest arc, which follow the graph's own order.
struct AdmittedByCost {
  std::int64_t width;
  bool operator()(std::int64_t, std::int32_t i) const { return costs[i] <= width; }
};
// The arcs that the other passes follow: those along which the search's path, which brings the
// label onPath to their tail, would not raise their head's label. These are where the falls under
// way will run, though the tail has not fallen yet.
struct AdmittedOnPath {
  bool operator()(std::int64_t onPath, std::int32_t i) const {
    return onPath + costs[i] <= D[heads[i]];
  }
};

// The vertices of part that admitted arcs reach from work's active vertices, depth first, in
// the order their searches finish: reversed, a topological order of those arcs but for the ones
// that close a cycle. Gives the verdict when an arc closes a cycle of negative cost with the
// search's path: every vertex on it is reached from vertex 1.
template <class Admitted>
std::vector<std::int32_t> Finished(const Part& part, const std::vector<std::int32_t>& work,
                                   Admitted admitted) {
  struct Frame {
    std::int32_t v, next;  // the vertex and the next arc to look at
    std::int64_t label;    // the root's label and the cost of the search's path to v
  };
  // room for the whole part at once, touched only as far as it is used
  std::vector<Frame> path;
  std::vector<std::int32_t> finished;
  path.reserve(part.size);
  finished.reserve(part.size);
  ++pass;
  auto enter = [&](std::int32_t v, std::int64_t label) {
    seen[v] = -1 - static_cast<std::int32_t>(path.size());
    path.push_back({v, G[v], label});
  };
  for (std::int32_t root : work) {
    if (!active[root] || seen[root] == pass) continue;
    enter(root, D[root]);
    while (!path.empty()) {
      auto& [v, next, label] = path.back();
      const std::int32_t last = G[v + 1];
      std::int32_t i = next;
      // One branch an arc, rarely taken, for an arc to follow or one that closes a negative
      // cycle: in a random part, whether a head is finished already is a coin toss, and a branch
      // on the mark cost more than looking up, whatever it says, the head's label and the path's
      // (its first where the head is not on it). With no branch to wait for, the lookups of the
      // next arcs are under way together, and fetching them ahead gains nothing.
      for (; i != last; ++i) {
        const std::int32_t w = heads[i];
        const std::int32_t mark = seen[w];
        const bool onPath = mark < 0;
        // neither finished in this pass nor on the path: 0 <= mark < pass
        const bool unreached = static_cast<std::uint32_t>(mark) < static_cast<std::uint32_t>(pass);
        const bool follows = admitted(label, i);
        const bool closesCycle = label + costs[i] < path[onPath ? -1 - mark : 0].label;
        if ((unreached & follows) | (onPath & closesCycle)) [[unlikely]] {
          if (onPath || comp[w] == part.c) break;  // only vertices of part c are ever reached
        }
      }
      if (i != last && seen[heads[i]] < 0) {
        Route("negative cycle in a pass's search");
        Verdict();
      }
      passesWork += i - next + 1;
      if (i == last) {
        finished.push_back(v);
        seen[v] = pass;
        path.pop_back();
      } else {
        next = i + 1;
        enter(heads[i], label + costs[i]);
      }
    }
  }
  return finished;
}

// The fewest vertices that a pass on a part has left active so far, and since when.
struct Progress {
  std::size_t fewest = SIZE_MAX;
  std::size_t passesSince = 0;  // the passes since a pass left fewer than those before it
  std::int64_t workThen = 0;    // the passes' work when it did

  // Takes in a pass that left stillActive vertices active; whether the passes have stalled on
  // a part of arcCount arcs (see the rules).
  bool Stalled(std::size_t stillActive, std::int64_t arcCount) {
    if (stillActive < fewest) {
      fewest = stillActive;
      passesSince = 0;
      workThen = passesWork;
      return false;
    }
    return ++passesSince >= STALL_SPAN && passesWork - workThen >= STALL_WORK * arcCount;
  }
};

// Goldberg and Radzik's passes over part from the active vertices in work: each takes what
// admitted arcs reach from them in topological order and scans the active ones, so a fall runs
// along a whole path of such arcs in one pass. The first pass admits arcs by cost where labels
// say little (FIFO relaxation saw falls overlap), the others by the search's path. Settles the
// part, or hands it back when a pass leaves it in flux (see the rules), with work holding the
// active vertices, or stops past the guard or stalled.
Stop Passes(Part& part, std::vector<std::int32_t>& work, bool byCost) {
  Route("goldberg-radzik", part);
  seen.resize(n + 1, 0);
  Progress progress;
  for (std::size_t passes = 1;; byCost = false, ++passes) {
    // active vertices that are not live have stale labels, and will be lowered again
    for (std::int32_t v : work)
      if (!Live(v)) {
        active[v] = false;
        depth[v] = OUT_OF_TREE;
      }
    PassTaken();
    const std::vector<std::int32_t> ordered = byCost
                                                  ? Finished(part, work, AdmittedByCost{part.width})
                                                  : Finished(part, work, AdmittedOnPath{});
    if (ordered.empty()) return Stop::SETTLED;
    work.clear();
    for (auto k = ordered.size(); k-- > 0;) {
      const std::int32_t x = ordered[k];
      // the vertices a few ahead are far off in memory: start fetching their labels and arcs
      if (k >= 4) {
        __builtin_prefetch(&G[ordered[k - 4]]);
        __builtin_prefetch(&D[ordered[k - 4]]);
        __builtin_prefetch(heads.get() + G[ordered[k - 2]]);
        __builtin_prefetch(costs.get() + G[ordered[k - 2]]);
      }
      if (!active[x]) continue;
      active[x] = false;
      if (!Join(x)) continue;
      passesWork += G[x + 1] - G[x];
      Scan(x, part.c, [&](std::int32_t y) { work.push_back(y); });
    }
    // a vertex woken, then scanned later in the pass and woken again, is listed twice
    ++pass;
    std::erase_if(
        work, [](std::int32_t v) { return !active[v] || std::exchange(seen[v], pass) == pass; });
    if (passesWork > GUARD * m) return Stop::GUARD_FIRED;
    const bool fewer = work.size() < progress.fewest;
    if (progress.Stalled(work.size(), part.arcCount)) return Stop::STALLED;
    if (part.fifoStages < FIFO_STAGES && HAND_BACK * work.size() > ordered.size())
      return Stop::IN_FLUX;
    if (passes >= TAIL_AFTER && fewer && TAIL_SHARE * work.size() <= part.size &&
        part.tailTurns < TAIL_TURNS && !work.empty()) {
      ++part.tailTurns;
      return Stop::CONVERGING;
    }
  }
}

// FIFO relaxation of part, and if it gives up, the hand-off to the passes: returns why it stopped.
// A tail handed over by the passes comes with the work they did in their stage as its budget.
Stop FifoStage(Part& part, std::vector<std::int32_t>& work, std::int64_t tailBudget = 0) {
  const Stop why = Fifo(part, work, tailBudget);
  if (why != Stop::SETTLED) {
    Route("fifo", why);
    CheckHandOff(part, work);
  }
  return why;
}

// Settles part, which has negative arcs, from the active vertices in work: FIFO relaxation and
// the passes take turns as the rules say, starting with FIFO relaxation (gaveUp NOT_YET), or with
// the passes where FIFO relaxation has already given up on the part, for the reason gaveUp.
// Returns SETTLED, or GUARD_FIRED or STALLED when the passes went past the guard or stalled:
// then the labels are still each the cost of a path, and nothing more.
Stop Relax(Part& part, std::vector<std::int32_t>& work, Stop gaveUp) {
  if (gaveUp == Stop::NOT_YET) gaveUp = FifoStage(part, work);
  while (gaveUp != Stop::SETTLED) {
    const std::int64_t workBefore = passesWork;
    const Stop why = Passes(part, work, gaveUp == Stop::OVERLAPPING);
    if (why == Stop::SETTLED) break;
    Route("goldberg-radzik", why);
    if (why == Stop::GUARD_FIRED || why == Stop::STALLED) return why;
    CheckHandOff(part, work);
    gaveUp = FifoStage(part, work, why == Stop::CONVERGING ? passesWork - workBefore : 0);
  }
  CheckSettled(part);
  return Stop::SETTLED;
}

// ---- past the guard: Goldberg's bit scaling, whatever the graph ----
//
// Every method above is label-correcting, and each can take Theta(n m): a path that falls two
// vertices a pass, lowering a hub that holds most arcs at every step, takes some n/4 passes of
// about m arcs (the bench's families A to E). Past the guard, or where the passes stall, the
// graph that vertex 1 reaches is solved afresh by scaling, in O(sqrt(n) m log N) for costs down
// to -N, however it was built.
//
// Scaling keeps potentials p and works with reduced costs, cost + p[tail] - p[head]: a path's
// reduced cost is its cost plus a term fixed by its ends, so shortest paths and negative cycles
// stay what they are. It takes the costs a bit at a time from the top: in the phase of shift s
// an arc costs its cost over 2^s, rounded up, and where the potentials made every reduced cost
// of the phase before at least 0, doubling them makes this phase's at least -1 (rounding up loses
// less than one). A phase then raises every reduced cost to at least 0, or finds a negative
// cycle: a cycle of negative rounded cost costs less than 0 itself. After the phase of shift 0
// the reduced costs are the true ones, none below 0, and Dijkstra's method takes the distances.
//
// A phase is a shortest-path problem of its own, from a virtual source joined to every vertex
// at cost 0: its distances, added to the potentials, leave no reduced cost below 0. Goldberg and
// Radzik's passes solve most phases in a few scans of each arc, but not the graphs built against
// them (the bench's family H puts such a graph in every phase). Goldberg's steps below solve
// every phase within their bound, but need many on graphs whose -1 arcs lie in many thin layers
// (the grids of the bench's families j, J and k with potentials). So the passes go first, under
// a budget; where they run out, the steps take as much work as the passes took, and then the
// passes start again with twice the budget: a phase costs a few times the cheaper of the two.
// Only the steps need reduced costs of -1 and more: so the phases are first taken WIDE bits at a
// time by the passes alone, and a bit at a time only where those run out of their budget.
//
// A step looks at the arcs of reduced cost at most 0. An arc of -1 inside one of their strongly
// connected components closes a negative cycle with them; so those components form an acyclic
// graph, in which a component's layer is the most arcs of -1 on a path of theirs into it. The
// heads of arcs of -1, the improvable vertices, are fixed many at a time, without making another
// vertex improvable:
//   - a cut: lowering the potentials of layer i and above by 1 fixes the improvable vertices of
//     layer i, since every arc of -1 into them comes from below, and leaves every other arc at
//     least 0 or -1 as it was, since an arc down across the cut costs at least 1;
//   - a path: along a path of the most arcs of -1, the layers 1..r in turn, each vertex of its
//     components is labelled minus its layer, every other vertex 0, and labels are lowered along
//     every arc at its reduced cost, counted as 0 where it is -1 (Dial's buckets: labels are
//     -r..0, taken lowest first). Adding the labels to the potentials fixes the head of each of
//     the path's arcs of -1. A vertex of the path that would be labelled below minus its layer
//     lies on a negative cycle; so does a head that stays improvable, on one whose arcs all
//     cost at most 0 once the labels are added, which the next step's components find.
// With k improvable vertices in r layers, some layer holds k / r of them, so the larger step
// fixes at least sqrt(k), and a phase takes at most 2 sqrt(n) steps.

// The potentials, and the phase's shift: arcs cost their cost over 2^shift, rounded up.
std::vector<std::int64_t> potential;
int shift;
bool stepsSettledLast;  // whether Goldberg's steps settled the phase before this one (see Phase)
std::vector<std::int32_t> reached;  // the vertices that vertex 1 reaches
std::int64_t reachedArcs;           // and their arcs

// An arc's cost in the phase, and that reduced by the potentials.
std::int64_t Rounded(std::int32_t i) {
  return -(-std::int64_t{costs[i]} >> shift);
}
std::int64_t Reduced(std::int32_t x, std::int32_t i) {
  return Rounded(i) + potential[x] - potential[heads[i]];
}

// The strongly connected components of the arcs of reduced cost at most 0 among the reached
// vertices, sinks first, and each component's layer.
std::vector<std::int32_t> zeroComp;   // each reached vertex's component
std::vector<std::int32_t> zeroOrder;  // the reached vertices, those of each component together,
std::vector<std::int32_t> zeroStart;  // the components sinks first, as order and compStart above
std::vector<std::int32_t> layer;      // each component's layer
std::vector<std::int32_t> into;       // the tail of the arc that gives each component its
                                      // layer, or NO_TAIL
std::vector<bool> improvable;         // each reached vertex: the head of an arc of -1
constexpr std::int32_t NO_TAIL = -1;

void ZeroComponents() {
  zeroOrder.clear();
  zeroStart.clear();
  auto found = [&](std::span<const std::int32_t> members) {
    const auto c = static_cast<std::int32_t>(zeroStart.size());
    zeroStart.push_back(static_cast<std::int32_t>(zeroOrder.size()));
    for (std::int32_t u : members) {
      zeroComp[u] = c;
      zeroOrder.push_back(u);
    }
  };
  Tarjan(
      reached, [](std::int32_t x, std::int32_t i) { return Reduced(x, i) <= 0; },
      [](std::int32_t, std::int32_t, bool) {}, found);
  zeroStart.push_back(static_cast<std::int32_t>(zeroOrder.size()));
}

// Layers the components, sources first, and marks the improvable vertices; gives the verdict at
// an arc of -1 inside a component.
void Layer() {
  const auto count = static_cast<std::int32_t>(zeroStart.size()) - 1;
  layer.assign(count, 0);
  into.assign(count, NO_TAIL);
  for (std::int32_t v : reached) improvable[v] = false;
  for (std::int32_t c = count - 1; c >= 0; --c) {
    for (std::int32_t k = zeroStart[c]; k != zeroStart[c + 1]; ++k) {
      const std::int32_t u = zeroOrder[k];
      for (std::int32_t i = G[u]; i != G[u + 1]; ++i) {
        const std::int64_t reduced = Reduced(u, i);
        if (reduced > 0) continue;
        const std::int32_t w = heads[i], cw = zeroComp[w];
        if (cw == c) {
          if (reduced < 0) {
            Route("negative cycle in a phase's components");
            Verdict();
          }
          continue;
        }
        improvable[w] = improvable[w] || reduced < 0;
        if (layer[c] + (reduced < 0) > layer[cw]) {
          layer[cw] = layer[c] + (reduced < 0);
          into[cw] = u;
        }
      }
    }
  }
}

#ifdef SHORTPATH_ROUTE
// A phase takes at most 2 sqrt(k) steps for k improvable vertices, k at most the reached ones.
void CheckSteps(std::int64_t steps) {
  if (steps > 2 && (steps - 2) * (steps - 2) > 4 * std::ssize(reached))
    Broken("a phase of scaling takes more steps than its bound");
}
// No reduced cost below least.
void CheckReduced(std::int64_t least, const char* what) {
  for (std::int32_t x : reached)
    for (std::int32_t i = G[x]; i != G[x + 1]; ++i)
      if (Reduced(x, i) < least) Broken(what);
}
// A phase a bit at a time starts with no reduced cost below -1, which the steps rely on; a
// finished phase leaves none below 0.
void CheckPhaseStart() {
  CheckReduced(-1, "a phase of scaling starts with a reduced cost below -1");
}
void CheckPhaseEnd() {
  CheckReduced(0, "a phase of scaling left a reduced cost below 0");
}
#else
void CheckSteps(std::int64_t) {}
void CheckPhaseStart() {}
void CheckPhaseEnd() {}
#endif

void Cut(std::int32_t at) {
  Route("scaling: cut");
  for (std::int32_t v : reached)
    if (layer[zeroComp[v]] >= at) --potential[v];
}

// The path step (see above) along the path into component top, whose layer is layers.
void AlongPath(std::int32_t top, std::int32_t layers) {
  Route("scaling: path");
  std::vector<bool> onPath(layer.size(), false);
  for (std::int32_t c = top; into[c] != NO_TAIL; c = zeroComp[into[c]])
    onPath[zeroComp[into[c]]] = onPath[c] = true;
  std::vector<std::int64_t> label(n + 1, 0);
  std::vector<std::vector<std::int32_t>> waiting(layers);  // label + layers, below 0 only
  for (std::int32_t v : reached) {
    if (onPath[zeroComp[v]]) label[v] = -layer[zeroComp[v]];
    if (label[v] < 0) waiting[label[v] + layers].push_back(v);
  }
  for (std::int32_t b = 0; b < layers; ++b) {
    for (std::size_t k = 0; k < waiting[b].size(); ++k) {
      const std::int32_t x = waiting[b][k];
      if (label[x] != b - layers) continue;  // lowered since it was put here
      for (std::int32_t i = G[x]; i != G[x + 1]; ++i) {
        const std::int64_t lowered = label[x] + std::max<std::int64_t>(Reduced(x, i), 0);
        const std::int32_t y = heads[i];
        if (lowered >= label[y]) continue;
        if (onPath[zeroComp[y]]) {
          Route("negative cycle under a path");
          Verdict();
        }
        label[y] = lowered;
        waiting[lowered + layers].push_back(y);
      }
    }
  }
  for (std::int32_t v : reached) potential[v] += label[v];
}

// The passes' first budget in a phase, in arcs searched or scanned for each arc reached: 4 and
// less make the grids with potentials take the steps (families h, J, k, o: 6 to 30 times slower).
// The test build of scaling sets it to 1, so that small graphs take the steps too.
#ifndef SHORTPATH_PHASE_BUDGET
#define SHORTPATH_PHASE_BUDGET 8
#endif
constexpr std::int64_t PHASE_BUDGET = SHORTPATH_PHASE_BUDGET;
// A wide phase takes WIDE bits at once, by the passes alone, on twice the budget: the
// passes settle most graphs in as few passes for costs of 8 bits as of 1 (families b, h, J, k,
// o and x, scaling alone: 1.5 to 4 times faster than a bit at a time).
constexpr int WIDE = 8;
constexpr std::int64_t WIDE_BUDGET = 2 * PHASE_BUDGET;
constexpr std::int64_t STEP_WORK = 4;  // a step looks at each arc about this many times

// Settles the phase by Goldberg and Radzik's passes from the virtual source, each over what the
// vertices lowered since their last scan reach along the arcs that their search's path would not
// raise, in topological order; then adds the labels to the potentials. Gives up, the potentials
// untouched, once it has searched or scanned budget arcs.
bool PhasePasses(std::int64_t budget) {
  // Each vertex's label plus its potential: arcs then count at their rounded costs, and each looks
  // up only its head. A label from the virtual source is 0, so this starts as the potential.
  std::vector<std::int64_t> height(potential);
  std::vector<std::int32_t> mark(n + 1, 0);  // as seen for the passes above
  std::vector<bool> lowered(n + 1, false);   // since its last scan
  std::vector<std::int32_t> work, finished;
  struct Frame {
    std::int32_t v, next;
    std::int64_t height;  // along the search's path
  };
  std::vector<Frame> path;
  for (std::int32_t x : reached)
    for (std::int32_t i = G[x]; i != G[x + 1]; ++i)
      if (height[x] + Rounded(i) < height[heads[i]]) {
        lowered[x] = true;
        work.push_back(x);
        break;
      }
  for (std::int32_t phasePass = 1; !work.empty(); ++phasePass) {
    finished.clear();
    for (std::int32_t root : work) {
      if (!lowered[root] || mark[root] == phasePass) continue;
      mark[root] = -1;
      path.push_back({root, G[root], height[root]});
      while (!path.empty()) {
        auto& [v, next, onPath] = path.back();
        std::int32_t i = next;
        for (; i != G[v + 1]; ++i) {
          const std::int32_t w = heads[i];
          if (mark[w] == phasePass) continue;
          const std::int64_t to = onPath + Rounded(i);
          if (mark[w] < 0) {
            if (to < path[-1 - mark[w]].height) {
              Route("negative cycle in a phase's passes");
              Verdict();
            }
          } else if (to <= height[w]) {
            break;
          }
        }
        if ((budget -= i - next + 1) < 0) return false;
        if (i == G[v + 1]) {
          finished.push_back(v);
          mark[v] = phasePass;
          path.pop_back();
        } else {
          next = i + 1;
          const std::int64_t to = onPath + Rounded(i);
          mark[heads[i]] = -1 - static_cast<std::int32_t>(path.size());
          path.push_back({heads[i], G[heads[i]], to});
        }
      }
    }
    work.clear();
    for (auto k = finished.size(); k-- > 0;) {
      const std::int32_t x = finished[k];
      if (!lowered[x]) continue;
      lowered[x] = false;
      if ((budget -= G[x + 1] - G[x]) < 0) return false;
      for (std::int32_t i = G[x]; i != G[x + 1]; ++i) {
        const std::int32_t y = heads[i];
        if (height[x] + Rounded(i) >= height[y]) continue;
        height[y] = height[x] + Rounded(i);
        if (!lowered[y]) work.push_back(y);
        lowered[y] = true;
      }
    }
  }
  potential.swap(height);
  return true;
}

// Takes the potentials that serve the phase of shift from to the phase of shift to, below it:
// doubles them once a bit.
void Rescale(int from, int to) {
  shift = to;
  for (std::int32_t v : reached) potential[v] *= std::int64_t{1} << (from - to);
}

// The phases of shifts from - 1 down to to at once, by the passes alone (reduced costs start at
// 1 - 2^(from - to) or more, which only the steps mind); where they run out of their budget,
// the potentials are left as they were, for the phases a bit at a time.
bool WidePhase(int from, int to) {
  Rescale(from, to);
  if (PhasePasses(WIDE_BUDGET * reachedArcs)) {
    stepsSettledLast = false;
    Route("scaling: wide passes");
    CheckPhaseEnd();
    return true;
  }
  shift = from;
  for (std::int32_t v : reached) potential[v] /= std::int64_t{1} << (from - to);
  return false;
}

// Whether a reduced cost is below 0: the phase is not settled yet.
bool Unsettled() {
  for (std::int32_t x : reached)
    for (std::int32_t i = G[x]; i != G[x + 1]; ++i)
      if (Reduced(x, i) < 0) return true;
  return false;
}

// One of Goldberg's steps (see above), in a phase not settled yet.
void Step() {
  ZeroComponents();
  Layer();
  std::vector<std::int32_t> perLayer(reached.size() + 1, 0);
  for (std::int32_t v : reached)
    if (improvable[v]) ++perLayer[layer[zeroComp[v]]];
  const auto top = static_cast<std::int32_t>(std::ranges::max_element(layer) - layer.begin());
  const auto widest =
      static_cast<std::int32_t>(std::ranges::max_element(perLayer) - perLayer.begin());
  if (perLayer[widest] >= layer[top])
    Cut(widest);
  else
    AlongPath(top, layer[top]);
}

// Raises every reduced cost of the phase from at least -1 to at least 0, or gives the verdict:
// by the passes while they are cheap; where they are not, by as much work in Goldberg's steps as
// the passes took, then the passes again with twice the budget. So a phase costs a few times
// the cheaper of the two on it, whichever of them the graph was built to defeat. Where the steps
// settled the phase before, they go first, for the passes' first budget: a graph's phases tend
// to be alike (the devices of the bench's families H and N defeat the passes phase after phase,
// and a step or two settles each), and where they are not, the lead costs at most that budget
// more.
void Phase() {
  std::int64_t steps = 0;
  // Goldberg's steps for budget's work; true if they settle the phase
  auto settledBySteps = [&steps](std::int64_t budget) {
    for (std::int64_t spent = 0;; spent += STEP_WORK * reachedArcs) {
      if (!Unsettled()) return stepsSettledLast = true;
      if (spent >= budget) return stepsSettledLast = false;
      CheckSteps(steps++);
      Step();
    }
  };
  if (stepsSettledLast) {
    Route("scaling: steps first");
    if (settledBySteps(PHASE_BUDGET * reachedArcs)) return;
  }
  for (std::int64_t budget = PHASE_BUDGET * reachedArcs;; budget *= 2) {
    if (PhasePasses(budget)) return Route("scaling: passes");
    if (settledBySteps(budget)) return;
  }
}

// The vertices that source reaches, into reached.
void Reach(std::int32_t source) {
  std::vector<bool> seenHere(n + 1, false);
  reached.assign(1, source);
  seenHere[source] = true;
  for (std::size_t k = 0; k < reached.size(); ++k)
    for (std::int32_t i = G[reached[k]]; i != G[reached[k] + 1]; ++i)
      if (!seenHere[heads[i]]) {
        seenHere[heads[i]] = true;
        reached.push_back(heads[i]);
      }
}

// Fills D with the distances from source: Dijkstra's method on the reduced costs of the last
// phase, none below 0, over the whole graph, then each label raised back by the potentials.
void ReducedDijkstra(std::int32_t source) {
  const Part whole{WHOLE_GRAPH, reached.size(), reachedArcs, 0};
  D.assign(n + 1, UNREACHED);
  D[source] = 0;
  active.reset();
  active[source] = true;
  comp.assign(n + 1, WHOLE_GRAPH);
  Dijkstra(whole, reached, [](std::int32_t x, std::int32_t i) { return Reduced(x, i); });
  for (std::int32_t v : reached) D[v] += potential[v] - potential[source];
  CheckSettled(whole);
}

// Solves the graph that source reaches afresh by scaling (see above).
void Scaling(std::int32_t source) {
  Route("scaling");
  Reach(source);
  std::int64_t deepest = 0;  // the magnitude of the cheapest arc, if below 0
  reachedArcs = 0;
  for (std::int32_t x : reached) {
    reachedArcs += G[x + 1] - G[x];
    for (std::int32_t i = G[x]; i != G[x + 1]; ++i)
      deepest = std::max(deepest, -std::int64_t{costs[i]});
  }
  potential.assign(n + 1, 0);
  stepsSettledLast = false;
  zeroComp.assign(n + 1, 0);
  improvable.assign(n + 1, false);
  // where 2^from is above deepest, every rounded cost is at least 0: potentials 0 serve
  for (int from = std::bit_width(static_cast<std::uint64_t>(deepest)); from > 0;) {
    const int to = std::max(from - WIDE, 0);
    if (from - to > 1 && WidePhase(from, to)) {
      from = to;
      continue;
    }
    for (; from > to; --from) {
      Rescale(from, from - 1);
      CheckPhaseStart();
      Phase();
      CheckPhaseEnd();
    }
  }
  ReducedDijkstra(source);
}

// Fills D with the distances from source, or gives the verdict and does not return: settles the
// whole graph, or its components one at a time, sources first, each from final labels on every
// arc that enters it (see the route above).
void BellmanFord(std::int32_t source) {
  D.assign(n + 1, UNREACHED);
  D[source] = 0;
  active[source] = true;
  const std::span<const std::int32_t> start(&source, 1);
  Part whole{WHOLE_GRAPH, static_cast<std::size_t>(n), m, 0};  // its width is not needed
  if (GUARD == 0) return Scaling(source);
  if (negatives == 0) {
    Dijkstra(whole, start, OWN_COST);
    return CheckSettled(whole);
  }
  comp.assign(n + 1, WHOLE_GRAPH);
  std::vector<std::int32_t> work;  // the active vertices that the next method starts from
  Stop gaveUp = Stop::NOT_YET;     // why FIFO relaxation gave up on the whole graph, if it did
  std::vector<std::int32_t> left;  // what it left active, in the order it had queued them
  if (negatives > m / COMPONENTS_FIRST) {
    StartTree(work);
    Plant(WHOLE_GRAPH, start, work);
    if ((gaveUp = FifoStage(whole, work)) == Stop::SETTLED) return CheckSettled(whole);
    left.swap(work);
  }
  Components(source);
  Route("components");
  if (!depth.empty()) std::fill(depth.begin() + 1, depth.end(), OUT_OF_TREE);  // FIFO's tree
  for (auto c = static_cast<std::int32_t>(lowest.size()) - 1; c >= 0; --c) {
    std::span<const std::int32_t> members(order.data() + compStart[c],
                                          order.data() + compStart[c + 1]);
    std::int64_t arcCount = 0;
    for (std::int32_t v : members) arcCount += G[v + 1] - G[v];
    Part part{c, members.size(), arcCount, -std::int64_t{lowest[c]}};
    if (members.size() == 1) {
      if (lowest[c] < 0) {  // a negative arc inside a single vertex is a self-loop
        Route("negative self-loop");
        Verdict();
      }
      active[members[0]] = false;
    } else if (lowest[c] == 0) {
      Dijkstra(part, members, OWN_COST);
      CheckSettled(part);
    } else if (gaveUp != Stop::NOT_YET && MOST * members.size() > whole.size) {
      // most of the graph: the passes go on from where FIFO relaxation left it
      part.fifoStages = whole.fifoStages;
      StartTree(work);
      // its roots are what FIFO relaxation left active in it, in the order it had queued them,
      // planted where they lie, and then those that arcs into it have woken since
      work.swap(left);
      std::erase_if(work, [c](std::int32_t v) { return !active[v] || comp[v] != c; });
      for (std::int32_t v : work) Root(v);
      Plant(c, members, work);
      if (Relax(part, work, gaveUp) != Stop::SETTLED) return Scaling(source);
    } else {
      StartTree(work);
      Plant(c, members, work);
      if (Relax(part, work, Stop::NOT_YET) != Stop::SETTLED) return Scaling(source);
    }
    Leave(c);
  }
}

// ---- writing ----

[[noreturn]] void Verdict() {
  Route("negative cycle");
  WriteOutput("Ciclu negativ!");
  std::exit(EXIT_SUCCESS);
}

// The eight decimal digits of value < 10^8, leading zeros included, as numbers 0..9 a byte, the
// first in the lowest: the halves of four digits in 32-bit lanes, their pairs in 16-bit lanes,
// then the digits in bytes, each step dividing every lane at once by a multiply and a shift
// (exact for lanes below 10^4 and 100).
std::uint64_t EightDigits(std::uint32_t value) {
  const std::uint64_t halves = value / 10000 | std::uint64_t{value % 10000} << 32;
  const std::uint64_t hundreds = (halves * 10486 >> 20) & 0x0000007F0000007F;
  const std::uint64_t pairs = hundreds | (halves - hundreds * 100) << 16;
  const std::uint64_t tens = (pairs * 103 >> 10) & 0x000F000F000F000F;
  return tens | (pairs - tens * 10) << 8;
}

constexpr std::uint64_t ZEROS = 0x3030303030303030;  // '0' in every byte
constexpr std::uint64_t E8 = 100000000;
static_assert(std::uint64_t{DIM - 2} << 31 < E8 * E8);  // a distance's high half is short

// Writes value < 10^8 without leading zeros as 8 bytes at at, of which it returns the end.
char* WriteShort(char* at, std::uint32_t value) {
  const std::uint64_t digits = EightDigits(value);
  const int leading = value == 0 ? 7 : std::countr_zero(digits) / 8;
  const std::uint64_t text = InMemoryOrder((digits | ZEROS) >> (8 * leading));
  std::memcpy(at, &text, sizeof text);
  return at + 8 - leading;
}

// Writes a distance, |value| < 2^47, and a space, in at most 17 bytes, storing up to 8 beyond.
char* WriteDistance(char* at, std::int64_t value) {
  *at = '-';
  at += value < 0;
  const std::uint64_t magnitude =
      value < 0 ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
  if (magnitude < E8) {
    at = WriteShort(at, static_cast<std::uint32_t>(magnitude));
  } else {
    at = WriteShort(at, static_cast<std::uint32_t>(magnitude / E8));
    const std::uint64_t low = InMemoryOrder(EightDigits(magnitude % E8) | ZEROS);
    std::memcpy(at, &low, sizeof low);
    at += 8;
  }
  *at = ' ';
  return at + 1;
}

// The text is written straight into room for the longest, of which only what it fills is
// ever touched.
void WriteDistances() {
  constexpr std::size_t LONGEST = 17, SPILL = 8;
  const auto text =
      std::make_unique_for_overwrite<char[]>(static_cast<std::size_t>(n) * LONGEST + SPILL);
  char* end = text.get();
  for (std::int32_t v = 2; v <= n; ++v) end = WriteDistance(end, D[v] == UNREACHED ? INF : D[v]);
  WriteOutput(std::string_view(text.get(), static_cast<std::size_t>(end - text.get())));
}

}  // namespace

int main() {
  OpenFiles("shortpath", "bellmanford.in", "bellmanford.out");
  OnOutOfMemory("not enough memory for the graph in bellmanford.in");
  ReadGraph();
  BellmanFord(1);
  WriteDistances();
}
