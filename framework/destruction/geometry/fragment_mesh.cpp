/*
 * Builds one piece of a broken mesh out of whole source triangles: a triangle with at least one
 * selected corner is kept, and its unselected corners are pulled toward selected ones to tighten
 * the ragged edge. The main builder sorts the kept triangles by how many corners are selected,
 * turns the cut ones into pull pairs, completes the index lists, and only then works out
 * positions, back wall and extents. The old-to-new vertex map ties these steps together: it grows
 * while triangles are visited, and its final count is the offset from a front vertex to its back
 * copy.
 */
#include "framework/destruction/geometry/fragment_mesh.h"

#include <algorithm>
#include <limits>

#include "framework/core/rand.h"

namespace Corvane {

int VerticesOldNew::Add(int source) {
  // The first entry makes room for sourceCount_ vertices at once, and a higher index grows the
  // table further. A negative source skips this branch and makes at() throw.
  if (source >= static_cast<int>(newIndex_.size())) {
    newIndex_.resize(std::max(source + 1, sourceCount_), -1);
  }
  int& entry = newIndex_.at(source);
  if (entry < 0) {
    // The number is taken before the push, so the first vertex gets 0 and sources_[entry] leads
    // back to the source.
    entry = Count();
    sources_.push_back(source);
  }
  return entry;
}

bool InsideClosedBox(const Vec3& v, const Vec3& min, const Vec3& max) {
  // Written so that a coordinate that is not a number fails every test.
  return min.x <= v.x && v.x <= max.x && min.y <= v.y && v.y <= max.y && min.z <= v.z &&
         v.z <= max.z;
}

VerticesOldNew Get_VerticesOldNew(const std::vector<Vec3>& verticesOld, const Vec3& OtDoMin,
                                  const Vec3& OtDoMax) {
  VerticesOldNew map(static_cast<int>(verticesOld.size()));
  for (int i = 0; i < static_cast<int>(verticesOld.size()); ++i) {
    if (InsideClosedBox(verticesOld[i], OtDoMin, OtDoMax)) map.Add(i);
  }
  return map;
}

VerticesOldNew Get_VerticesOldNew(const std::vector<Vec3>& verticesOld, const Vec3& OtDoMin,
                                  const Vec3& OtDoMax, std::vector<int>& buf_ListAllVerticesOld) {
  VerticesOldNew map = Get_VerticesOldNew(verticesOld, OtDoMin, OtDoMax);
  buf_ListAllVerticesOld.insert(buf_ListAllVerticesOld.end(), map.Sources().begin(),
                                map.Sources().end());
  return map;
}

namespace {

/// The kept triangles of one sub-mesh, and the corners of its cut ones, as piece indices.
struct SubMeshWork {
  std::vector<int> triangles;
  std::vector<int> twoInInsides;  ///< Two a triangle: its first and second inside corner.
  std::vector<int> twoInOutsides;
  std::vector<int> oneInInsides;
  std::vector<int> oneInOutsides;  ///< Two a triangle: its first and second outside corner.
};

/// Who pulls whom. An outside vertex is pulled once, by the first pair recorded for it.
class PullPairs {
 public:
  PullPairs(int frontCount, bool plain) : hasPull_(plain ? 0 : frontCount, false), plain_(plain) {}

  // The first pair recorded for an outside vertex wins and later ones are dropped, so the order of
  // the passes decides who pulls it. The plain way searches the list; the other way looks up a
  // flag, which needs `out` to be below frontCount.
  void Record(int out, int in) {
    if (plain_) {
      const auto& outs = newVerticesOutToIn1;
      if (std::find(outs.begin(), outs.end(), out) != outs.end()) return;
    } else {
      if (hasPull_[out]) return;
      hasPull_[out] = true;
    }
    newVerticesOutToIn1.push_back(out);
    newVerticesOutToIn2.push_back(in);
  }

  std::vector<int> newVerticesOutToIn1;
  std::vector<int> newVerticesOutToIn2;

 private:
  std::vector<bool> hasPull_;
  bool plain_;
};

void CatTreugolnik(PullPairs& pulls, int in1, int out1, int in2, int out2) {
  pulls.Record(out1, in1);
  pulls.Record(out2, in2);
}

void CatTreugolnik2(PullPairs& pulls, int in1, int out1) { pulls.Record(out1, in1); }

/// Pairs each one-in triangle with the first two-in triangle, in the order found, that shares
/// its inside corner and one of its outside corners, trying every two-in triangle in turn.
void FirstPassPlain(const SubMeshWork& work, PullPairs& pulls) {
  for (std::size_t t = 0; t < work.oneInInsides.size(); ++t) {
    // A match means that both triangles share the side from p to an outside corner. That corner
    // then goes to the neighbour's other inside corner, and the remaining one goes to p. With p =
    // 0, outside corners 5 and 6, and a neighbour with 0 and 1 inside and 5 outside, 6 is pulled
    // to 0 and 5 to 1.
    const int p = work.oneInInsides[t];
    const int q1 = work.oneInOutsides[2 * t];
    const int q2 = work.oneInOutsides[2 * t + 1];
    bool matched = false;
    for (std::size_t s = 0; s < work.twoInOutsides.size() && !matched; ++s) {
      const int u = work.twoInOutsides[s];
      const int r1 = work.twoInInsides[2 * s];
      const int r2 = work.twoInInsides[2 * s + 1];
      // Taken as a match until the last branch withdraws it, so the loop condition ends the search
      // at the first fit.
      matched = true;
      if (u == q1 && p == r1) {
        CatTreugolnik(pulls, p, q2, r2, q1);
      } else if (u == q1 && p == r2) {
        CatTreugolnik(pulls, p, q2, r1, q1);
      } else if (u == q2 && p == r1) {
        CatTreugolnik(pulls, p, q1, r2, q2);
      } else if (u == q2 && p == r2) {
        CatTreugolnik(pulls, p, q1, r1, q2);
      } else {
        matched = false;
      }
    }
    if (!matched) CatTreugolnik(pulls, p, q1, p, q2);
  }
}

/// The same pairing, finding the candidates by their outside corner. `frontCount` bounds the
/// piece's indices.
void FirstPass(const SubMeshWork& work, PullPairs& pulls, int frontCount) {
  // The two-in triangles by outside corner, each chain in the order found.
  const int twoInCount = static_cast<int>(work.twoInOutsides.size());
  if (work.oneInInsides.empty()) return;
  std::vector<int> head(frontCount, -1);
  std::vector<int> nextOf(twoInCount, -1);
  // Filling from the back leaves the lowest triangle at each head, and following nextOf then gives
  // ascending order. Filling from the front would reverse the chains and change which neighbour is
  // found first.
  for (int t = twoInCount - 1; t >= 0; --t) {
    nextOf[t] = head[work.twoInOutsides[t]];
    head[work.twoInOutsides[t]] = t;
  }
  // The largest int serves as "not found", so that a plain comparison of two results prefers a
  // real triangle over none.
  constexpr int kNone = std::numeric_limits<int>::max();
  // The first two-in triangle with outside corner u that has p inside, and its other inside.
  const auto firstWith = [&](int u, int p, int& target) {
    for (int t = head[u]; t >= 0; t = nextOf[t]) {
      const int r1 = work.twoInInsides[2 * t];
      const int r2 = work.twoInInsides[2 * t + 1];
      if (p == r1 || p == r2) {
        target = p == r1 ? r2 : r1;
        return t;
      }
    }
    return kNone;
  };
  for (int t = 0; t < static_cast<int>(work.oneInInsides.size()); ++t) {
    const int p = work.oneInInsides[t];
    const int q1 = work.oneInOutsides[2 * t];
    const int q2 = work.oneInOutsides[2 * t + 1];
    int target1 = 0;
    int target2 = 0;
    // The lower of the two results is the triangle that the plain search would reach first. An
    // equal pair of real results needs q1 and q2 to be the same vertex, and there too the plain
    // way tests q1 first.
    const int match1 = firstWith(q1, p, target1);
    const int match2 = firstWith(q2, p, target2);
    if (match1 == kNone && match2 == kNone) {
      CatTreugolnik(pulls, p, q1, p, q2);
    } else if (match1 <= match2) {
      CatTreugolnik(pulls, p, q2, target1, q1);
    } else {
      CatTreugolnik(pulls, p, q1, target2, q2);
    }
  }
}

float PullFraction(Razrezaem razrezaem) {
  // The even cut returns without drawing, so it leaves the random sequence untouched.
  if (razrezaem == Razrezaem::rovno_5) return 0.5f;
  return std::clamp(Rand::Float(0.3f, 0.7f), 0.0f, 1.0f);
}

/// The extremes and the centre of the piece, over every vertex in index order.
void FindExtremes(ParamMeshBreakOb& piece, bool isChangeCenter) {
  if (piece.newVertices.empty()) return;  // Six zero points and no offset.
  constexpr float kInf = std::numeric_limits<float>::infinity();
  Vec3 lowest{kInf, kInf, kInf};
  Vec3 highest{-kInf, -kInf, -kInf};
  auto& points = piece.verticesForCol;
  for (const Vec3& v : piece.newVertices) {
    for (int axis = 0; axis < 3; ++axis) {
      // The strict comparison keeps the first vertex in index order when several share an extreme.
      // A coordinate that is not a number fails both tests and sets no extreme.
      if (v[axis] < lowest[axis]) {
        lowest[axis] = v[axis];
        points[axis] = v;
      }
      if (v[axis] > highest[axis]) {
        highest[axis] = v[axis];
        points[3 + axis] = v;
      }
    }
  }
  if (!isChangeCenter) return;
  // This is the middle of the extent, not the mean of the vertices: x from 2 to 6 gives 4, and the
  // piece then spans -2 to 2.
  const Vec3 centre = (lowest + highest) * 0.5f;
  for (Vec3& v : piece.newVertices) v -= centre;
  for (Vec3& point : points) point -= centre;
  piece.offsetCenter = centre;
}

}  // namespace

ParamMeshBreakOb CreatMesh(const SourceMesh& OldMesh, VerticesOldNew& VerticesOldNew,
                           Razrezaem razrezaem, TypeBackWall typeBackWall, bool isChangeCenter,
                           float widthWall, const std::vector<int>* candidates) {
  const int subMeshCount = static_cast<int>(OldMesh.subMeshes.size());
  std::vector<SubMeshWork> work(subMeshCount);
  // The caller's entries are numbered from 0, so a selected vertex has a new index below this.
  const int selectedCount = VerticesOldNew.Count();

  int subMesh = 0;
  // The sub-mesh cursor only moves forward, so triangles must come in ascending order and sub-mesh
  // ranges must follow one another. The loop also steps over empty sub-meshes.
  const auto visit = [&](int triangle) {
    const int offset = 3 * triangle;
    while (subMesh < subMeshCount && offset >= OldMesh.subMeshes[subMesh].indexStart +
                                                   OldMesh.subMeshes[subMesh].indexCount) {
      ++subMesh;
    }
    const int corners[3] = {OldMesh.triangles[offset], OldMesh.triangles[offset + 1],
                            OldMesh.triangles[offset + 2]};
    int mapped[3];
    bool inside[3];
    int insideCount = 0;
    for (int c = 0; c < 3; ++c) {
      mapped[c] = VerticesOldNew.Find(corners[c]);
      // Being in the map is not enough, since earlier triangles may have added outside corners.
      // With 4 vertices selected, indices 0 to 3 are inside, and a corner added later as 4 still
      // counts as outside.
      inside[c] = mapped[c] >= 0 && mapped[c] < selectedCount;
      insideCount += inside[c];
    }
    // Leaving before the corners are added keeps vertices of untouched triangles out of the piece.
    if (insideCount == 0) return;
    for (int c = 0; c < 3; ++c) {
      if (mapped[c] < 0) mapped[c] = VerticesOldNew.Add(corners[c]);
    }
    SubMeshWork& lists = work[subMesh];
    lists.triangles.insert(lists.triangles.end(), mapped, mapped + 3);
    for (int c = 0; c < 3; ++c) {
      // Corners are filed in triangle order, which settles which is "first" and "second" in the
      // lists. A triangle with all three inside goes into neither pair of lists, as nothing of it
      // needs pulling.
      if (insideCount == 2)
        (inside[c] ? lists.twoInInsides : lists.twoInOutsides).push_back(mapped[c]);
      if (insideCount == 1)
        (inside[c] ? lists.oneInInsides : lists.oneInOutsides).push_back(mapped[c]);
    }
  };
  if (candidates) {
    for (const int triangle : *candidates) visit(triangle);
  } else {
    for (int triangle = 0; triangle < static_cast<int>(OldMesh.triangles.size()) / 3; ++triangle) {
      visit(triangle);
    }
  }
  const int n = VerticesOldNew.Count();
  const bool hasBack = typeBackWall == TypeBackWall::thin || typeBackWall == TypeBackWall::fat;

  if (hasBack) {
    for (SubMeshWork& lists : work) {
      const std::size_t front = lists.triangles.size();
      // Reading the front indices backward reverses the winding, so the back faces the other way:
      // with n = 10, {0, 1, 2} gives 12, 11, 10. The front size is fixed beforehand, so the loop
      // does not read its own output.
      for (std::size_t i = front; i-- > 0;) lists.triangles.push_back(lists.triangles[i] + n);
    }
  }

  const bool plain = candidates == nullptr;
  PullPairs pulls(n, plain);
  // All sub-meshes go through this pass before the next one starts, so a pair from a one-in
  // triangle takes precedence even over a two-in triangle of an earlier sub-mesh. Neighbours are
  // sought within one sub-mesh only.
  for (const SubMeshWork& lists : work) {
    if (plain) {
      FirstPassPlain(lists, pulls);
    } else {
      FirstPass(lists, pulls, n);
    }
  }
  for (const SubMeshWork& lists : work) {
    for (std::size_t t = 0; t < lists.twoInOutsides.size(); ++t) {
      // Reaches the outside corners that no one-in triangle has claimed; for the others, Record
      // drops the pair.
      CatTreugolnik2(pulls, lists.twoInInsides[2 * t + 1], lists.twoInOutsides[t]);
    }
  }

  if (typeBackWall == TypeBackWall::fat) {
    for (SubMeshWork& lists : work) {
      for (std::size_t t = 0; t < lists.oneInInsides.size(); ++t) {
        const int a = lists.oneInOutsides[2 * t];
        const int b = lists.oneInOutsides[2 * t + 1];
        // Two triangles span the strip between the outer edge a-b and its back copy, and the same
        // two follow with reversed winding. The rim thus shows from both sides, whichever order a
        // and b were filed in.
        lists.triangles.insert(lists.triangles.end(),
                               {a, b, a + n, b, b + n, a + n, b, a, a + n, b + n, b, a + n});
      }
    }
  }

  ParamMeshBreakOb piece;
  for (const SubMeshWork& lists : work) {
    // The start is the length so far, and a sub-mesh that contributes nothing still gets an entry
    // with count 0, so sub-mesh numbers match the source.
    piece.newSubMesh.push_back(
        {static_cast<int>(piece.newTriangles.size()), static_cast<int>(lists.triangles.size())});
    piece.newTriangles.insert(piece.newTriangles.end(), lists.triangles.begin(),
                              lists.triangles.end());
  }

  piece.newVertices.resize(hasBack ? 2 * n : n);
  piece.newUV1.resize(piece.newVertices.size());
  for (int i = 0; i < n; ++i) {
    const int source = VerticesOldNew.Sources()[i];
    piece.newVertices[i] = OldMesh.vertices[source];
    piece.newUV1[i] = OldMesh.uv[source];
  }

  if (razrezaem == Razrezaem::rovno_5 || razrezaem == Razrezaem::random_3_7) {
    // Only outside vertices move, each once, and they are pulled only toward inside ones, so no
    // pull depends on another's result. The order still matters with random fractions, because
    // each pair takes the next draw.
    for (std::size_t i = 0; i < pulls.newVerticesOutToIn1.size(); ++i) {
      Vec3& out = piece.newVertices[pulls.newVerticesOutToIn1[i]];
      const Vec3& in = piece.newVertices[pulls.newVerticesOutToIn2[i]];
      out += (in - out) * PullFraction(razrezaem);
    }
  }

  if (hasBack) {
    for (int i = 0; i < n; ++i) {
      // Copied after the pulls, so the back follows the tightened outline.
      Vec3 back = piece.newVertices[i];
      if (typeBackWall == TypeBackWall::fat) {
        for (int axis = 0; axis < 3; ++axis) {
          // The sign picks the direction on each axis separately: with a width of 0.2, 1.0 becomes
          // 0.8 and -1.0 becomes -0.8. This relies on positions still being in the source mesh's
          // space.
          back[axis] += back[axis] < 0 ? widthWall : -widthWall;
        }
      }
      piece.newVertices[n + i] = back;
      piece.newUV1[n + i] = piece.newUV1[i];
    }
  }

  // Comes last so that the extents cover the pulled and back vertices, and so that centring cannot
  // change the signs that the back wall was built from.
  FindExtremes(piece, isChangeCenter);
  return piece;
}

}  // namespace Corvane
