// @file The home menu test fixture: the development layouts in a sandbox, the game clock held by hand, a kept home answer and banner rows.
#pragma once

#include <string>
#include <vector>

#include "Classes/Work/MyPageRecords.h"
#include "Classes/core/Util.h"
#include "data/master/common/MBanner.h"
#include "engine/scene/CCScene.h"
#include "tests/popups/PopupsTestKit.h"
#include "tests/support/JavaCallRecorder.h"
#include "tests/support/ManualClock.h"

namespace homemenutest {

constexpr const char* kBridge = "org/zelvoth/app/ZelvothBridge";

// Every node of class T in the tree under `node`, the node itself included.
template <class T>
void collect(CCNode* node, std::vector<T*>& found) {
  if (!node) return;
  if (auto* typed = dynamic_cast<T*>(node)) found.push_back(typed);
  if (!node->getChildren()) return;
  for (CCObject* child : *node->getChildren()) collect(dynamic_cast<CCNode*>(child), found);
}

class HomeMenuTest : public popupstest::PopupsTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // The game clock's now.
  static long now();
  // The server's time text `seconds` from now.
  static std::string inSeconds(long seconds);
  // Keeps the answer as the last home answer.
  static void setHome(const Work::APIMyPageParam& param);
  static void setLossTimeProgress(int progress);
  // A banner shown now.
  static MBanner banner(int bannerId, int installationType, int priority, int actionType = 1, int transitSceneId = 0);
  static void addBanner(const MBanner& row);
  // The scene ids asked of the scene manager so far.
  static std::vector<int> askedScenes();

  template <class Part, class Loader>
  Part* load(const char* layout) {
    auto* part = dynamic_cast<Part*>(Util::loadCustomParts(layout, Loader::loader()));
    EXPECT_NE(nullptr, part) << layout;
    if (part) scene()->addChild(part);
    return part;
  }

  testsupport::ManualClock m_clock;
  testsupport::JavaCallRecorder m_java;
};

}  // namespace homemenutest
