// @file The content of the popup that announces an unlocked mini action or voice line.
#pragma once

#include <string>

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/layout/RetainPtr.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/CCSprite.h"

// Read from "CCBPartsVothSkillBoardReleaseContainer".
class CCBPartsVothSkillBoardReleaseContainer : public CCNode,
                                               public CCBSelectorResolver,
                                               public CCBMemberVariableAssigner {
 public:
  // Serves both as the name of the layout to load and as the name handed to bindMember when a
  // member is bound.
  static constexpr const char* kLayout = "CCBPartsVothSkillBoardReleaseContainer";
  static constexpr const char* kGimmickText = "新たなミニアクションが追加されました。";
  static constexpr const char* kGimmickTitle = "ui_minivoth_popup_text_002.png";
  static constexpr const char* kVoiceTitle = "ui_minivoth_popup_text_001.png";
  // Applied upwards to the first label and downwards to the second, and for a mini action only.
  static constexpr float kTextShift = 10;

  static CCBPartsVothSkillBoardReleaseContainer* create(CCNode* parent, CCBReader* reader);
  // Null when the layout cannot be read.
  static CCBPartsVothSkillBoardReleaseContainer* createFromCCB();

  bool init() override { return CCNode::init(); }
  // Nothing is needed from the reader here: the part plays no timeline and registers no nested
  // loaders.
  void onLoadCCB(CCNode* /*parent*/, CCBReader* /*reader*/) {}
  // Both resolvers answer null because this content has no buttons of its own to handle.
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* /*target*/, const char* /*selectorName*/) override {
    return nullptr;
  }
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* /*target*/, const char* /*selectorName*/) override {
    return nullptr;
  }
  // Accepts the five names the part knows, and only when the target is this object; anything else
  // returns false.
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;

  // Call once for each loaded instance, since the label shift adds up.
  void setSkillBoardReleaseContainerData(bool gimmick, const std::string& charaName, const std::string& gimmickName);

  CCLabelTTF* getText01() const { return m_text01.get(); }
  CCLabelTTF* getText02() const { return m_text02.get(); }
  CCNode* getGimmickNode() const { return m_gimmickNode.get(); }
  CCLabelTTF* getGimmickName() const { return m_gimmickName.get(); }
  // Empty until the data has been set, then one of the two title constants.
  const std::string& getTitleImage() const { return m_titleImage; }

 private:
  std::string m_titleImage;
  // The bound nodes are retained, so the pointers stay valid even if a node is taken out of the
  // tree. They are null until the layout binds them, which is why the setter tests each one.
  engine::RetainPtr<CCSprite> m_title;
  engine::RetainPtr<CCLabelTTF> m_text01;
  engine::RetainPtr<CCLabelTTF> m_text02;
  engine::RetainPtr<CCNode> m_gimmickNode;
  engine::RetainPtr<CCLabelTTF> m_gimmickName;
};

// Ties the part type to the layout reader; createFromCCB passes its loader() when it loads the
// layout.
class CCBPartsVothSkillBoardReleaseContainerBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsVothSkillBoardReleaseContainerBuilderLoader,
                                                   CCBPartsVothSkillBoardReleaseContainer, CCNodeLoader> {};
