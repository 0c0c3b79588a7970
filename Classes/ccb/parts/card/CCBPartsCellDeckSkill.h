// @file The skill row the deck and card screens list: skill name, level, effect text and the
// card's thumbnail.
#pragma once

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/layout/RetainPtr.h"
#include "engine/scene/CCNode.h"

struct IUserCard;
class CCBPartsThumb;
class CCLabelTTF;

class CCBPartsCellDeckSkill : public CCNode, public CCBSelectorResolver, public CCBMemberVariableAssigner {
 public:
  static constexpr const char* kLayout = "CCBPartsCellDeckSkill";

  static CCBPartsCellDeckSkill* create(CCNode* parent, CCBReader* reader);
  // Reads the layout "CCBPartsCellDeckSkill"; null when it cannot be read.
  static CCBPartsCellDeckSkill* createFromCCB();
  ~CCBPartsCellDeckSkill() override;

  bool init() override;
  void onLoadCCB(CCNode* parent, CCBReader* reader);
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* target, const char* name) override;
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* target, const char* name) override;
  bool onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) override;

  void setName(const char* name);
  void setLevel(const char* text);
  void setContentText(const char* text);
  // The card's thumbnail in the thumbnail holder, replacing the one shown before.
  void createCcbThumbnailCard(const IUserCard& card);

  CCLabelTTF* getLabelName() const { return m_labelName.get(); }
  CCLabelTTF* getLabelLevel() const { return m_labelLevel.get(); }
  CCLabelTTF* getLabelContent() const { return m_labelContent.get(); }
  CCBPartsThumb* getThumb() const { return m_thumb.get(); }

 private:
  engine::RetainPtr<CCLabelTTF> m_labelName;
  engine::RetainPtr<CCLabelTTF> m_labelLevel;
  engine::RetainPtr<CCLabelTTF> m_labelContent;
  engine::RetainPtr<CCNode> m_nodeThumbnail;
  engine::RetainPtr<CCBPartsThumb> m_thumb;
};

class CCBPartsCellDeckSkillBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsCellDeckSkillBuilderLoader, CCBPartsCellDeckSkill, CCNodeLoader> {};
