// shortpath's job done with the Boost Graph Library's Bellman-Ford.
#include <boost/graph/adjacency_list.hpp>
#include <boost/graph/bellman_ford_shortest_paths.hpp>

#include "driver_io.h"

// Input vertex numbers index the graph directly, and dist carries the start labels in and the
// result out.
int main() {
  int n = 0;
  std::vector<InputArc> input = ReadArcs(n);
  using Graph = boost::adjacency_list<boost::vecS, boost::vecS, boost::directedS, boost::no_property,
                                      boost::property<boost::edge_weight_t, std::int64_t>>;
  Graph g(n + 1);
  for (const auto& arc : input) boost::add_edge(arc.tail, arc.head, arc.cost, g);
  std::vector<std::int64_t> dist(n + 1, std::numeric_limits<std::int64_t>::max());
  // No root vertex is passed, so the library starts from dist as set here: vertex 1 at 0, the
  // others at the maximum that marks them unreached.
  dist[1] = 0;
  bool noCycle = boost::bellman_ford_shortest_paths(
      g, n + 1, boost::weight_map(get(boost::edge_weight, g)).distance_map(dist.data()));
  if (noCycle) {
    WriteDistances(dist);
  } else {
    WriteVerdict();
  }
}
