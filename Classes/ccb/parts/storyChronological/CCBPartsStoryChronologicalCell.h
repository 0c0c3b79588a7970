// @file One entry of the story chronology's list: its category label, title, subtitle and the new and last-read marks.
#pragma once

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "data/master/story/MChronologicalStory.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/scene/CCNode.h"

// Declares one list entry as a CCNode whose child nodes come from a CocosBuilder layout: named
// nodes are offered to onAssignCCBMemberVariable, and setDataInfo takes the data to show. Binding
// has to come first, since the labels and icons are null until then. Both selector hooks return
// null, so no button of the layout can call into this class.
class CCLabelTTF;
class CCScale9Sprite;
class CCSprite;

class CCBPartsStoryChronologicalCell : public CCNode, public CCBSelectorResolver, public CCBMemberVariableAssigner {
 public:
  static constexpr const char* kMainLabel = "ui_story_label_category_main_001.png";
  static constexpr const char* kEventLabel = "ui_story_label_category_event_001.png";
  static constexpr const char* kDailyLabel = "ui_story_label_category_vuduzir_001.png";
  // 4 × 60 × 60 = 14400, so the offset is four hours in seconds.
  static constexpr long kDailyOffsetSeconds = 14400;

  ~CCBPartsStoryChronologicalCell() override;
  static CCBPartsStoryChronologicalCell* create(CCNode* parent, CCBReader* reader);
  static CCBPartsStoryChronologicalCell* createFromCCB();

  bool init() override;
  void onLoadCCB(CCNode* /*parent*/, CCBReader* /*reader*/) {}
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* /*target*/, const char* /*name*/) override { return nullptr; }
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* /*target*/, const char* /*name*/) override {
    return nullptr;
  }
  bool onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) override;

  void setDataInfo(const MChronologicalStory& entry, bool lastRead);

  // The getters lend the pointer without passing ownership; the result is null while no node is
  // bound.
  CCLabelTTF* getLabelTitle() const { return m_labelTitle.get(); }
  CCLabelTTF* getLabelSubTitle() const { return m_labelSubTitle.get(); }
  CCLabelTTF* getLabelChapter() const { return m_labelChapter.get(); }
  CCSprite* getNewIcon() const { return m_newIcon.get(); }
  CCSprite* getBookIcon() const { return m_bookIcon.get(); }

 private:
  void setMain(const MChronologicalStory& entry);
  void setEvent(const MChronologicalStory& entry);
  void setDaily(const MChronologicalStory& entry);
  void addCategoryLabel(const char* image);

  // These members hold references of their own, so a bound node stays valid here even if it is
  // taken out of the node tree.
  engine::RetainPtr<CCScale9Sprite> m_background;
  engine::RetainPtr<CCNode> m_addSpriteNode;
  engine::RetainPtr<CCSprite> m_newIcon;
  engine::RetainPtr<CCSprite> m_bookIcon;
  engine::RetainPtr<CCLabelTTF> m_labelTitle;
  engine::RetainPtr<CCLabelTTF> m_labelSubTitle;
  engine::RetainPtr<CCLabelTTF> m_labelChapter;
};

// Passes itself as the first template argument, so the shared base can build this very loader
// type.
class CCBPartsStoryChronologicalCellBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsStoryChronologicalCellBuilderLoader,
                                                   CCBPartsStoryChronologicalCell, CCNodeLoader> {};
