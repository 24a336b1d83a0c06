// shortpath's job done with LEMON's Bellman-Ford.
#include <lemon/bellman_ford.h>
#include <lemon/smart_graph.h>

#include "driver_io.h"

// Copies the arcs into a LEMON graph, runs from vertex 1 and writes either distances or the
// verdict.
int main() {
  int n = 0;
  std::vector<InputArc> input = ReadArcs(n);
  lemon::SmartDigraph g;
  g.reserveNode(n + 1);
  g.reserveArc(static_cast<int>(input.size()));
  // Ids count up from 0, so one extra node makes id v stand for vertex v.
  for (int v = 0; v <= n; ++v) g.addNode();
  lemon::SmartDigraph::ArcMap<std::int64_t> cost(g);
  for (const auto& arc : input) cost[g.addArc(g.nodeFromId(arc.tail), g.nodeFromId(arc.head))] = arc.cost;
  lemon::BellmanFord<lemon::SmartDigraph, lemon::SmartDigraph::ArcMap<std::int64_t>> bf(g, cost);
  bf.init();
  bf.addSource(g.nodeFromId(1));
  if (!bf.checkedStart()) {
    WriteVerdict();
    return 0;
  }
  std::vector<std::int64_t> dist(n + 1);
  // An unreached node's dist is the type's maximum, the marker WriteDistances tests for.
  for (int v = 1; v <= n; ++v) dist[v] = bf.dist(g.nodeFromId(v));
  WriteDistances(dist);
}
