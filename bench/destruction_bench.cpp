// Breaking a wall of about 20,000 triangles: the slab and the default cluster, each by the boxes
// sorted once and by the plain scan of the whole mesh for every box, which they must equal; and
// both, sorted, on a cube 400 units across, 267 default boxes a side. And cutting a wall in two,
// capped, at 20,000 and at ten times as many triangles.

#include <benchmark/benchmark.h>

#include "engine/base/random.h"
#include "framework/destruction/geometry/break_walk.h"
#include "framework/destruction/geometry/mesh_cutter.h"
#include "tests/destruction/wall_mesh.h"

namespace {

using namespace Corvane;  // NOLINT(google-build-using-namespace)

/// 24 by 8 by 0.5 units, 120 cells along x: 20,480 triangles. The default cluster (reach 5,
/// boxes of 1.5) breaks out a part of it, and the slab a band 13.5 wide across its height.
const SourceMesh& Wall() {
  static const SourceMesh wall = Tests::WallMesh({24, 8, 0.5f}, 120);
  return wall;
}

/// A cube of 400 units, 60 cells a side on each face: 43,200 triangles.
const SourceMesh& Cube() {
  static const SourceMesh cube = Tests::WallMesh(Vec3(400), 60);
  return cube;
}

void Break(benchmark::State& state, bool slab, BreakWalk::Search search,
           const SourceMesh& mesh = Wall(), Vec3 blast = {0.3f, 0.2f, 0.25f}) {
  BreakPlan plan;
  plan.slab = slab;
  plan.length = 1.5f;
  plan.posLocBoom = blast;
  plan.wantsStand = true;
  std::size_t pieces = 0;
  for (auto _ : state) {
    Engine::PlayRandom::Shared().Seed(1);
    const BreakResult result = RunBreak(mesh, plan, search);
    pieces = result.pieces.size();
    benchmark::DoNotOptimize(result);
  }
  state.counters["triangles"] = static_cast<double>(mesh.triangles.size()) / 3;
  state.counters["pieces"] = static_cast<double>(pieces);
}

void SlabSorted(benchmark::State& state) { Break(state, true, BreakWalk::Search::sorted); }
void SlabScan(benchmark::State& state) { Break(state, true, BreakWalk::Search::scan); }
void ClusterSorted(benchmark::State& state) { Break(state, false, BreakWalk::Search::sorted); }
void ClusterScan(benchmark::State& state) { Break(state, false, BreakWalk::Search::scan); }
// The blast on a face of the cube, between its grid lines.
void CubeSlab(benchmark::State& state) {
  Break(state, true, BreakWalk::Search::sorted, Cube(), {200, 3, 2});
}
void CubeCluster(benchmark::State& state) {
  Break(state, false, BreakWalk::Search::sorted, Cube(), {200, 3, 2});
}

BENCHMARK(SlabSorted)->Unit(benchmark::kMillisecond);
BENCHMARK(SlabScan)->Unit(benchmark::kMillisecond);
BENCHMARK(ClusterSorted)->Unit(benchmark::kMillisecond);
BENCHMARK(ClusterScan)->Unit(benchmark::kMillisecond);
BENCHMARK(CubeSlab)->Unit(benchmark::kMillisecond);
BENCHMARK(CubeCluster)->Unit(benchmark::kMillisecond);

/// Both capped halves of a wall of `state.range(0)` cells along x, written into meshes.
void CutInTwo(benchmark::State& state) {
  const SourceMesh source = Tests::WallMesh({24, 8, 0.5f}, static_cast<int>(state.range(0)));
  Engine::Mesh mesh;
  mesh.SetVertices(source.vertices);
  mesh.SetUv(source.uv);
  mesh.SetTriangles(source.triangles);
  Engine::Mesh upper;
  Engine::Mesh lower;
  for (auto _ : state) {
    for (const bool right : {true, false}) {
      SplitMeshInfo info = Fun_Mesh::Write_SplitMeshInfo(mesh);
      Fun_CatMesh::OneSide_newVertices(info, KordinataSplit::YYY, 0.1f, right);
      Fun_Mesh::Fill_hole(info, KordinataSplit::YYY);
      Fun_Mesh::Creat_mesh(info, right ? upper : lower);
    }
    benchmark::DoNotOptimize(upper);
  }
  state.counters["triangles"] = static_cast<double>(source.triangles.size()) / 3;
}

// 120 cells: 20,480 triangles; 379 cells: 205,156.
BENCHMARK(CutInTwo)->Arg(120)->Arg(379)->Unit(benchmark::kMillisecond);

}  // namespace
