// Input and output of the library drivers, written as a user of such a library would: formatted
// stream extraction from bellmanford.in, and the same output bytes as shortpath.
#pragma once

#include <cstdint>
#include <fstream>
#include <limits>
#include <vector>

struct InputArc {
  int tail, head;
  std::int64_t cost;
};

inline std::vector<InputArc> ReadArcs(int& n) {
  std::ifstream fin("bellmanford.in");
  int m = 0;
  fin >> n >> m;
  std::vector<InputArc> arcs(m);
  for (auto& arc : arcs) fin >> arc.tail >> arc.head >> arc.cost;
  return arcs;
}

// dist[v] for v = 1..n, with std::numeric_limits<std::int64_t>::max() for an unreached vertex.
inline void WriteDistances(const std::vector<std::int64_t>& dist) {
  std::ofstream fout("bellmanford.out");
  for (std::size_t v = 2; v < dist.size(); ++v)
    fout << (dist[v] == std::numeric_limits<std::int64_t>::max() ? 1061109567 : dist[v]) << ' ';
}

inline void WriteVerdict() { std::ofstream("bellmanford.out") << "Ciclu negativ!"; }
