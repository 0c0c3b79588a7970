// @file One drawing-order pass of a room with 40 floor interiors and 8 walkers, against a plain sort of the same entries.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

#include "Classes/ccb/parts/miniVoth/VothRoomZOrder.h"
#include "bench/BenchRatios.h"
#include "engine/base/CCAutoreleasePool.h"
#include "engine/scene/CCNode.h"

namespace {

constexpr int kWalkerTagBase = 600000;

// 40 pieces in 8 columns of five (2 × 1 benches, a mirrored one in every fourth spot) and eight
// walkers on the free masses between them.
struct Room {
  CCNode* floor { nullptr };
  std::vector<VothRoomZOrder::Entry> entries;

  Room() {
    floor = CCNode::create();
    floor->retain();
    int placed = 0;
    for (int column = 0; column < 8; ++column) {
      for (int row = 0; row < 5; ++row) {
        const int x = 1 + 2 * column;
        const int y = 2 + 3 * row;
        const bool mirror = placed % 4 == 3;
        floor->addChild(CCNode::create(), 0, 16 * x + y);
        entries.push_back(VothRoomZOrder::interiorEntry(x, y, 2, 1, mirror));
        ++placed;
      }
    }
    for (int slot = 0; slot < 8; ++slot) {
      floor->addChild(CCNode::create(), 0, kWalkerTagBase + slot + 1);
      entries.push_back(VothRoomZOrder::walkerEntry(30.0f * (2 * slot + 1) - 15, 15, slot));
    }
  }
  ~Room() { floor->release(); }

  CCNode* nodeOf(const VothRoomZOrder::Entry& e) const {
    if (CCNode* node = floor->getChildByTag(16 * e.x + e.y)) return node;
    return floor->getChildByTag(kWalkerTagBase + e.slot + 1);
  }
};

void BM_RoomZOrderPass(benchmark::State& state) {
  Room room;
  for (auto _ : state) {
    std::vector<VothRoomZOrder::Entry> entries = room.entries;
    VothRoomZOrder::assignAll(&entries, [&room](const VothRoomZOrder::Entry& e) { return room.nodeOf(e); });
    benchmark::DoNotOptimize(entries.data());
  }
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * room.entries.size()));
  CCAutoreleasePool::getInstance()->clear();
}
BENCHMARK(BM_RoomZOrderPass);

void BM_PlainSortOnly(benchmark::State& state) {
  Room room;
  for (auto _ : state) {
    std::vector<VothRoomZOrder::Entry> entries = room.entries;
    std::sort(entries.begin(), entries.end(), [](const VothRoomZOrder::Entry& a, const VothRoomZOrder::Entry& b) {
      return a.minZ != b.minZ ? a.minZ < b.minZ : a.xFirst < b.xFirst;
    });
    benchmark::DoNotOptimize(entries.data());
  }
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * room.entries.size()));
  CCAutoreleasePool::getInstance()->clear();
}
BENCHMARK(BM_PlainSortOnly);

}  // namespace

int main(int argc, char** argv) {
  // How many times a plain sort's time the whole pass takes.
  return bench::runWithRatios(argc, argv, { { "zorder_pass_vs_plain_sort", "BM_RoomZOrderPass", "BM_PlainSortOnly" } },
                              { { "zorder_entries", "BM_RoomZOrderPass", 48 } });
}
