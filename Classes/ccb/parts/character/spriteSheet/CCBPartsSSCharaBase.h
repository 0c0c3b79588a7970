// @file A standing character drawn from its sprite sheet: body, face, blinking eyes and front layer.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Classes/ccb/parts/character/spriteSheet/CCBPartsSSCharaDownloader.h"
#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "engine/layout/CCBAnimationManagerDelegate.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/layout/RetainPtr.h"

class CCBAnimationManager;
class CCBPartsSSCharaBaseDelegate;
class CCSprite;
class CCSpriteFrame;
struct MCharacterStandImage;

// The sheet of a character is named by its stand-image master record (S; its file is
// S.plist) and holds the frames S_stand, S_<face>, S_<face>_eye, S_close_eye and S_front(_<face>),
// each with ".png". A face without frames falls back to the neutral "normal" face and does not
// blink. Two timelines: "eyeloop" (blinking, driven by the visibility keys of the two timing
// nodes) and "idle".
class CCBPartsSSCharaBase : public CCNode,
                            public CCBSelectorResolver,
                            public CCBMemberVariableAssigner,
                            public CCBAnimationManagerDelegate {
 public:
  enum EAnimationType { kAnimationEyeLoop = 0, kAnimationIdle = 1 };
  static constexpr int kMaxSheetNameLength = 256;
  static constexpr int kMaskSpriteTag = 100;
  static constexpr float kRandomTimingMax = 1.5f;
  static constexpr const char* kSchoolMaskImage = "schoolmap_time_mask.png";

  // The values of one character to show.
  struct TCharacterParam {
    int characterId { 0 };
    int costumeType { 0 };
    int poseType { 0 };
    std::string face;
    bool animate { true };
  };

  static CCBPartsSSCharaBase* create(CCNode* parent, CCBReader* reader);
  ~CCBPartsSSCharaBase() override;

  bool init() override;
  void onEnter() override;
  void onExit() override;
  void update(float delta) override;
  void visit() override;
  virtual void onLoadCCB(CCNode* parent, CCBReader* reader);
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* target, const char* selectorName) override;
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* target, const char* selectorName) override;
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;
  void completedAnimationSequenceNamed(const char* name) override;

  // Shows a character whose sheet is present.
  virtual void setCharacterFromMaster(int characterId, int costumeType, int poseType, const char* face, bool animate);
  // Shows a character, downloading its sheet first when needed.
  virtual void setCharacterForAsync(int characterId, int costumeType, int poseType, const char* face, bool animate);
  void setCharacterForAsync(const TCharacterParam& param);
  // The story player's entry: the sheet "charaid%03d_%s_pose%s_sprite".
  virtual void setCharacterForNovel(int characterId, const char* costumeName, const char* poseName, const char* face,
                                    bool animate);
  // A sheet named by the story script (its stand-image row, when there is one, gives the ids).
  virtual void setCharacterForSheet(const char* sheet, const char* face, bool animate);
  // The school-costume sheet "charaid%03d_school_pose1_sprite" under the school-map mask.
  virtual void setCharacterMask(int characterId, const char* face, bool animate);
  virtual void setCharacterMaskForAsync(int characterId, const char* face, bool animate);
  // An image laid over the character once it is shown; resetMask takes it away.
  virtual void setMask(const char* name);
  virtual void resetMask();

  virtual void setFace(const char* face, bool animate);
  // The face of the character's face master row of that type.
  virtual void setFace(int faceType, bool animate);
  virtual void setFaceForNovel(const char* face, bool animate);
  virtual void setCloseEyes();
  virtual void setCloseEyes(int faceType);
  virtual void setCloseEyes(const char* face);

  // Applied to every layer.
  void setOpacity(GLubyte opacity) override;
  void setColor(const ccColor3B& color) override;
  virtual void actionColor(float duration, const ccColor3B& color);

  void setAnimeTimingRandomFlg(bool on) { m_randomTiming = on; }
  void setAnimePlayDeleyTime(float seconds) { m_playDelay = seconds; }
  void setScissor(bool on) { m_scissor = on; }
  // In world points.
  void setScissorRect(const CCRect& rect) { m_scissorRect = rect; }
  void setScissorForcedOffFlg(bool on) { m_scissorForcedOff = on; }
  void setShowIndicator(bool on) { m_showIndicator = on; }
  virtual void setVisibleBodySprite(bool visible);
  void setDelegate(CCBPartsSSCharaBaseDelegate* delegate) { m_delegate = delegate; }

  CCPoint getHeadOffsetPos() const { return m_faceOffset; }
  void getFaceOffsetPosition(CCPoint& out) const { out = m_faceOffset; }
  CCPoint getEyeOffset() const { return m_eyeOffset; }
  const std::string& getSheetName() const { return m_sheetName; }
  const std::string& getFaceName() const { return m_faceName; }
  int getCharacterId() const { return m_characterId; }
  int getCostumeType() const { return m_costumeType; }
  int getPoseType() const { return m_poseType; }
  int getAnimationType() const { return m_animationType; }
  // The delay the last timeline started with.
  float getAnimationDelay() const { return m_animationDelay; }
  CCSpriteFrame* getBodyFrame() const { return m_bodyFrame; }
  CCSpriteFrame* getFaceFrame() const { return m_faceFrame; }
  CCSpriteFrame* getEyeFrame() const { return m_eyeFrame; }
  CCSprite* getSpriteBody() const { return m_spriteBody.get(); }
  CCSprite* getSpriteFace() const { return m_spriteFace.get(); }
  CCSprite* getSpriteEye() const { return m_spriteEye.get(); }
  CCSprite* getSpriteEyeClose() const { return m_spriteEyeClose.get(); }
  CCSprite* getSpriteFaceFront() const { return m_spriteFaceFront.get(); }
  CCNode* getNodeMask() const { return m_nodeMask.get(); }
  CCBAnimationManager* getAnimationManager() const { return m_animationManager; }

  // The blink steps of the timeline: timing 0 half-closes the eyes, timing 1 closes them
  // (and opens them again when `on` is false).
  void execTiming(int timing, bool on);
  // Starts the timeline of the type ("eyeloop" or "idle") after the play delay or the random delay.
  void setAnimation(int type);

 private:
  // Steps 3 to 6 of showing: body, face, face offset, mask and report.
  void showSheet(const std::string& sheet, const MCharacterStandImage* record, const char* face, bool animate);
  void setFaceData(const char* face, bool animate);
  // "<sheet>_<suffix>.png", a frame of the shown sheet.
  std::string frameName(const std::string& suffix) const;
  CCSpriteFrame* frameOf(const std::string& suffix) const;
  void applyMask();
  void removeMaskSprite();
  void report(int result);
  void characterDownloadCallback(const CCBPartsSSCharaDownloader::Result& result);
  float randomTiming() const;
  std::vector<CCSprite*> layers() const;

  engine::RetainPtr<CCNode> m_charaNode;
  engine::RetainPtr<CCNode> m_timing1Node;
  engine::RetainPtr<CCNode> m_timing2Node;
  engine::RetainPtr<CCNode> m_nodeMask;
  engine::RetainPtr<CCSprite> m_spriteBody;
  engine::RetainPtr<CCSprite> m_spriteFace;
  engine::RetainPtr<CCSprite> m_spriteEye;
  engine::RetainPtr<CCSprite> m_spriteEyeClose;
  engine::RetainPtr<CCSprite> m_spriteFaceFront;

  std::string m_sheetName;
  int m_characterId { 0 };
  int m_costumeType { 0 };
  int m_poseType { 0 };
  std::string m_faceName;
  // Retained.
  CCSpriteFrame* m_bodyFrame { nullptr };
  CCSpriteFrame* m_faceFrame { nullptr };
  CCSpriteFrame* m_eyeFrame { nullptr };
  CCPoint m_faceOffset;
  CCPoint m_eyeOffset;
  // The eye layer's laid-out position, the place it returns to after a blink.
  CCPoint m_eyeBasePosition;
  int m_animationType { kAnimationIdle };
  float m_animationDelay { 0 };
  bool m_randomTiming { false };
  float m_playDelay { 0 };
  bool m_scissor { false };
  bool m_scissorForcedOff { false };
  CCRect m_scissorRect;
  bool m_showIndicator { true };
  // The full paths of the sheets shown, whose frames leave the cache with the part.
  std::vector<std::string> m_loadedSheets;
  std::string m_maskName;
  // The request that waits for its download.
  TCharacterParam m_pending;
  std::unique_ptr<CCBPartsSSCharaDownloader> m_downloadWork;
  // The work replaced while it may still be reporting; kept until the next replacement.
  std::unique_ptr<CCBPartsSSCharaDownloader> m_retiredWork;
  // The timing nodes' visibility as last seen, to find the timeline's blink keys.
  bool m_timingSeen[2] { false, false };
  CCBAnimationManager* m_animationManager { nullptr };  // not retained
  CCBPartsSSCharaBaseDelegate* m_delegate { nullptr };
};

class CCBPartsSSCharaBaseBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsSSCharaBaseBuilderLoader, CCBPartsSSCharaBase,
                                                   CCNodeLoader> {};
