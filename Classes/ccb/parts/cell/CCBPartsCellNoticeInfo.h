// @file One row of the what's-new list: the icon and the one-line text of one kind of notice with its count.
#pragma once

#include <string>

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCNodeLoader.h"

class CCDictionary;
class CCLabelTTF;
class CCSprite;

namespace Zorvik {
namespace CCB {
namespace Parts {
namespace Cell {

// Filled from a dictionary with "division" (the notice key) and "count"; the date label is the
// layout's own. Rows are reused by the list and refilled for each notice.
class CCBPartsCellNoticeInfo : public CCNode, public CCBMemberVariableAssigner {
 public:
  static constexpr float kTitleXWithoutIcon = 14;

  struct Kind {
    const char* division;
    const char* text;  // may hold one "%d", the count
    const char* icon;
  };
  // The kind of a division; null for one not in the table.
  static const Kind* findKind(const std::string& division);
  // The row text of a kind with the count in place of its "%d".
  static std::string textOf(const Kind& kind, int count);

  static CCBPartsCellNoticeInfo* create(CCNode* parent, CCBReader* reader);
  // Reads the layout "CCBPartsCellNoticeInfo".
  static CCBPartsCellNoticeInfo* create();
  ~CCBPartsCellNoticeInfo() override;

  bool init() override;
  virtual void onLoadCCB(CCNode* parent, CCBReader* reader);
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;

  // A division not in the table leaves the row as it is.
  void setData(CCDictionary* data);

  CCLabelTTF* getTitleLabel() const { return m_titleLabel.get(); }
  CCLabelTTF* getDateLabel() const { return m_dateLabel.get(); }
  CCSprite* getBadgeIcon() const { return m_badgeIcon.get(); }

 private:
  engine::RetainPtr<CCLabelTTF> m_titleLabel;
  engine::RetainPtr<CCLabelTTF> m_dateLabel;
  engine::RetainPtr<CCSprite> m_badgeIcon;
};

class CCBPartsCellNoticeInfoBuilderLoader
    : public PartBuilderLoader<CCBPartsCellNoticeInfoBuilderLoader, CCBPartsCellNoticeInfo, CCNodeLoader> {};

}  // namespace Cell
}  // namespace Parts
}  // namespace CCB
}  // namespace Zorvik
