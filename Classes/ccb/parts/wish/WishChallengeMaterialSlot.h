// @file One material slot of a create-challenge cell: its node, picture, need, stock and
// shortage mark, bound from the cell's layout and drawn from the slot's state.
#pragma once

#include <string>

#include "Classes/ccb/parts/wish/WishChallengeSelectRules.h"
#include "engine/layout/RetainPtr.h"
#include "engine/base/ccTypes.h"

class CCLabelTTF;
class CCNode;
class CCSprite;
struct MConsumeItem;

class WishChallengeMaterialSlot {
 public:
  static constexpr int kPictureTag = 10;
  static const ccColor3B kWhite;
  static const ccColor3B kGrey;
  static const ccColor3B kStockNormal;
  static const ccColor3B kStockShort;

  // Binds the member when it is one of this slot's (`number` 1 to 3 in the member names).
  bool bind(int number, const char* name, CCNode* node, const char* source);
  // A free slot hides its node; a used one shows it, the picture (once), the need and the pulse.
  void setItem(const MConsumeItem* item, int need);
  void show(const WishChallengeSelectRules::SlotView& view);

  CCNode* getNode() const { return m_node.get(); }
  CCLabelTTF* getHaveLabel() const { return m_have.get(); }
  CCLabelTTF* getNeedLabel() const { return m_need.get(); }
  CCNode* getImageHolder() const { return m_image.get(); }
  CCSprite* getShortage() const { return m_shortage.get(); }
  CCSprite* getPicture() const;

 private:
  engine::RetainPtr<CCNode> m_node;
  engine::RetainPtr<CCLabelTTF> m_have;
  engine::RetainPtr<CCLabelTTF> m_need;
  engine::RetainPtr<CCNode> m_image;
  engine::RetainPtr<CCSprite> m_shortage;
};
