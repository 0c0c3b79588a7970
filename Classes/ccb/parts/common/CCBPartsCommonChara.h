// @file A character shown by its stand image: fades, a requested face, small action animations
// and an optional scissor rectangle.
#pragma once

#include <string>

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCNodeLoader.h"

class CCBPartsCommonCharaDelegate;
class CCSprite;

class CCBPartsCommonChara : public CCNode, public CCBSelectorResolver, public CCBMemberVariableAssigner {
 public:
  static CCBPartsCommonChara* create(CCNode* parent, CCBReader* reader);
  ~CCBPartsCommonChara() override;
  bool init() override;
  void onLoadCCB(CCNode* parent, CCBReader* reader);
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* target, const char* selectorName) override;
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* target, const char* selectorName) override;
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;
  void visit() override;

  // The stand image of the master table (no download); false when the character has none.
  bool setCharacterFromMaster(int characterId, int costume, int pose, int face, bool flagA, bool flagB);
  // The same once the pictures are there; the delegate hears endCharaDL with the outcome.
  void setCharacter(int characterId, int costume, int pose, int face, bool flagA, bool flagB);
  void setDelegate(CCBPartsCommonCharaDelegate* delegate) { m_delegate = delegate; }
  // Opacity rates 0 to 1; the delegate hears endCharaFade.
  void startFade(float from, float to, float seconds);
  // Changes the face after `delay` seconds.
  void setRequestFace(float delay, int face);
  void setFace(int face);
  int getFace() const { return m_face; }
  // "jump", "shake" or "nod"; any other name ends at once. The delegate hears endCharaAction.
  void playActionAnime(const char* name);
  CCSize getBodyImageSize() const;
  void setEnableScissor(bool enabled) { m_scissor = enabled; }
  void setScissorRect(const CCRect& rect) { m_scissorRect = rect; }
  const CCPoint& getBodyAnchorPoint() const;
  CCSprite* getBody() const { return m_body; }
  const std::string& getBodyImage() const { return m_bodyImage; }

 private:
  void fadeEnded();
  void actionEnded();
  void applyRequestedFace(float dt);

  CCSprite* m_body { nullptr };  // a child
  std::string m_bodyImage;
  int m_face { 1 };
  int m_requestedFace { 1 };
  bool m_scissor { false };
  CCRect m_scissorRect;
  CCBPartsCommonCharaDelegate* m_delegate { nullptr };  // not retained
};

class CCBPartsCommonCharaBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsCommonCharaBuilderLoader, CCBPartsCommonChara, CCNodeLoader> {};
