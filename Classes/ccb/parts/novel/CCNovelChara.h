// @file One standing character of a story: its motion part on the stage, placement, fades and motions.
#pragma once

#include <string>

#include "Classes/ccb/parts/novel/CCBPartsCharaMotionDelegate.h"
#include "engine/base/ccTypes.h"
#include "engine/layout/RetainPtr.h"
#include "engine/scene/CCNode.h"

class CCNovelCharaDelegate;

namespace Zorvik {
namespace CCB {
namespace Parts {
namespace Novel {
class CCBPartsCharaMotion;
}  // namespace Novel
}  // namespace Parts
}  // namespace CCB
}  // namespace Zorvik

// The node lives in the manager's layer (it runs the fades and delayed steps); its motion part
// stands on the stage. Placement computes y from the scale alone: a base of 90 points, lowered
// by 450 × (scale − 0.55) above a scale of 0.55 and never below 0, plus half the character's
// height, 32 points lower on tall screens.
class CCNovelChara : public CCNode, public Zorvik::CCB::Parts::Novel::CCBPartsCharaMotionDelegate {
 public:
  using Motion = Zorvik::CCB::Parts::Novel::CCBPartsCharaMotion;

  static constexpr int kMotionZOrder = 1000;
  static constexpr int kFadeStep = 30;
  static constexpr float kFadeInterval = 0.001f;
  static constexpr float kScaleSeconds = 0.16f;
  static constexpr const char* kMotionLayout = "CCBPartsCharaMotion";
  static constexpr const char* kCenterToLeft = "CenterToLeft";
  static constexpr const char* kCenterToRight = "CenterToRight";
  static constexpr float kSideShift = 160.0f;

  static CCNovelChara* create();
  ~CCNovelChara() override;

  // The y of a placement at that scale for a character of that height.
  static float placementY(float scale, float height, bool tallScreen);

  // Builds the motion part (hidden): true when it could be read.
  bool createChara(int charaId, const char* costume, const char* pose);
  bool createChara(int charaId, const char* sheetPath);

  void setParam(float x, float y, float scale, GLubyte opacity, bool animated);
  void fadeIn();
  void fadeOut();
  void setExpression(const char* face);
  void closeEye();
  void actionColor(float seconds, const ccColor3B& color);
  // The motion part's z order becomes `zOrder` after the delay (the latest asked for wins).
  void setDelayZorder(float seconds, int zOrder);
  void setMotionZOrder(int zOrder);
  void playAnimation(const char* name);
  void playEmotion(const char* name, int x, int y);
  void endCharaAnimation(const char* name) override;

  void setDelegate(CCNovelCharaDelegate* delegate) { m_delegate = delegate; }
  void setRemoveAfterMotion(bool remove) { m_removeAfterMotion = remove; }

  int getCharaId() const { return m_charaId; }
  const std::string& getSheetPath() const { return m_sheetPath; }
  Motion* getMotion() const { return m_motion.get(); }
  float getTargetScale() const { return m_targetScale; }
  GLubyte getCharaOpacity() const { return m_opacity; }
  // The z order last asked for (applied now or after its delay).
  int getPendingZOrder() const { return m_pendingZOrder; }
  const std::string& getRunningMotion() const { return m_runningMotion; }

 private:
  bool buildMotion();
  void fadeStep(float dt);
  void applyPendingZOrder();

  int m_charaId { 0 };
  std::string m_sheetPath;
  engine::RetainPtr<Motion> m_motion;
  float m_targetScale { 1.0f };
  GLubyte m_opacity { 0 };
  bool m_fadingIn { true };
  int m_pendingZOrder { kMotionZOrder };
  std::string m_runningMotion;
  CCPoint m_motionOrigin;
  bool m_placed { false };
  bool m_removeAfterMotion { false };
  CCNovelCharaDelegate* m_delegate { nullptr };
};
