// @file Fixture of the sprite-sheet character tests: master rows in a private database, a sheet on the search path.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Classes/ccb/parts/character/spriteSheet/CCBPartsSSCharaBase.h"
#include "Classes/ccb/parts/character/spriteSheet/CCBPartsSSCharaBaseDelegate.h"
#include "data/master/character/MCharacter.h"
#include "data/master/character/MCharacterStandImage.h"
#include "tests/support/QuietSceneTest.h"
#include "tests/support/ScopedFileSandbox.h"

namespace charatest {

// The sheet of the tests: S_stand (100 × 200), S_normal, S_normal_eye (offset 2, -8),
// S_smile, S_smile_eye (offset 0, 12), S_close_eye and S_front.
constexpr const char* kSheet = "charaid001_seifuku_pose1_sprite";

class CharaLog : public CCBPartsSSCharaBaseDelegate {
 public:
  void endCharaAnimation(const char* name) override { ended.push_back(name); }
  void downloadComplete(int result) override { results.push_back(result); }
  std::vector<std::string> ended;
  std::vector<int> results;
};

class CharaTest : public testsupport::QuietSceneTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Master rows.
  void addCharacter(int characterId);
  void addStandImage(int characterId, int costumeType, int poseType, const std::string& sheet, float anchorX = 0.5f,
                     float anchorY = 0.5f);
  // The player has registered and holds a session that runs for years.
  void signIn();

  // A character part read from its layout (with timelines "eyeloop" and "idle"), in the scene,
  // with the log as its delegate. `faceClass` lets a test give the face layer the wrong class.
  CCBPartsSSCharaBase* addChara(const std::string& faceClass = "CCSprite");
  // The frame of the sheet by its suffix ("normal" for S_normal.png).
  static CCSpriteFrame* frame(const std::string& suffix);

  std::unique_ptr<testsupport::ScopedFileSandbox> m_files;
  CharaLog m_log;

 private:
  void masterExec(const std::string& sql);
  void writeSheet();
};

}  // namespace charatest
