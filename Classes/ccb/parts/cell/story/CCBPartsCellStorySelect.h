// @file One row of the story select list: a chapter, an episode, a mission story pair or a daily story.
#pragma once

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/scene/CCNode.h"
#include "engine/ui/CCControlTypes.h"

class CCBPartsButtonSoundTap;
class CCBPartsCellStorySelectDelegate;
class CCLabelBMFont;
class CCLabelTTF;

// The row's tag is its index in the list it shows.
class CCBPartsCellStorySelect : public CCNode, public CCBSelectorResolver, public CCBMemberVariableAssigner {
 public:
  enum CellType { kCellChapter = 0, kCellQuest = 1, kCellMission = 2, kCellDaily = 3 };
  static constexpr int kBeforeTag = 1;
  static constexpr int kAfterTag = 2;
  static constexpr float kChapterNameRaise = 7;
  static constexpr const char* kNotCleared = "未クリア";

  ~CCBPartsCellStorySelect() override;
  static CCBPartsCellStorySelect* create(CCNode* parent, CCBReader* reader);
  // Reads the layout "CCBPartsCellStorySelect" with the row's own loader.
  static CCBPartsCellStorySelect* createFromCCB();

  bool init() override;
  void onLoadCCB(CCNode* parent, CCBReader* reader);
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* target, const char* name) override;
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* target, const char* name) override;
  bool onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) override;

  // 270 × 57: head and name; an empty head puts the name 7 points higher.
  void setTypeChapter(const char* head, const char* name);
  // 270 × 44: the episode's label, centred.
  void setTypeQuest(const char* label);
  // 270 × 65: the before and after buttons; the after one takes taps only when its story is open.
  void setTypeMission(const char* name, bool afterOpen);
  // 270 × 53: the date and the title.
  void setTypeDaily(const char* date, const char* title);

  // Tag 1 before, tag 2 after; then the delegate hears of it.
  void pressedButton(CCObject* sender, CCControlEvent event);

  void setDelegate(CCBPartsCellStorySelectDelegate* delegate) { m_delegate = delegate; }
  bool isAfter() const { return m_isAfter; }
  int getCellType() const { return m_cellType; }
  CCBPartsButtonSoundTap* getButtonBg() const { return m_buttonBg.get(); }
  CCBPartsButtonSoundTap* getButtonBefore() const { return m_buttonBefore.get(); }
  CCBPartsButtonSoundTap* getButtonAfter() const { return m_buttonAfter.get(); }
  CCNode* getNodeMission() const { return m_nodeMission.get(); }
  CCLabelTTF* getLabel1() const { return m_label1.get(); }
  CCLabelTTF* getLabel2() const { return m_label2.get(); }
  CCLabelTTF* getLabel3() const { return m_label3.get(); }
  CCLabelBMFont* getBMFontAfter() const { return m_bmFontAfter.get(); }

 private:
  void applyType(int cellType, float width, float height, float labelX, float labelY, float fontSize, int alignment);

  engine::RetainPtr<CCBPartsButtonSoundTap> m_buttonBg;
  engine::RetainPtr<CCBPartsButtonSoundTap> m_buttonBefore;
  engine::RetainPtr<CCBPartsButtonSoundTap> m_buttonAfter;
  engine::RetainPtr<CCNode> m_nodeMission;
  engine::RetainPtr<CCLabelTTF> m_label1;
  engine::RetainPtr<CCLabelTTF> m_label2;
  engine::RetainPtr<CCLabelTTF> m_label3;
  engine::RetainPtr<CCLabelBMFont> m_bmFontAfter;
  CCBPartsCellStorySelectDelegate* m_delegate { nullptr };
  bool m_isAfter { false };
  int m_cellType { kCellChapter };
  float m_label2BaseY { 0 };
  bool m_label2BaseKnown { false };
};

class CCBPartsCellStorySelectBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsCellStorySelectBuilderLoader, CCBPartsCellStorySelect,
                                                   CCNodeLoader> {};
