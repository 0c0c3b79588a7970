// @file What both raid party groups are: a row of bound card thumbnails drawn from slot records, with one status line for all.
#pragma once

#include <string>
#include <vector>

#include "Classes/ccb/parts/raid/deck/RaidDeckThumbs.h"
#include "Classes/ccb/parts/thumbnail/CCBPartsThumbDelegate.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/RetainPtr.h"
#include "engine/scene/CCNode.h"

class CCBPartsThumb;
class CCBReader;

class RaidDeckThumbGroup : public CCNode,
                           public CCBSelectorResolver,
                           public CCBMemberVariableAssigner,
                           public CCBPartsThumbDelegate {
 public:
  using CcbThumbnailDeckInfo = RaidDeckThumbs::ThumbnailDeckInfo;

  ~RaidDeckThumbGroup() override;
  bool init() override { return CCNode::init(); }
  // Registers "CCBPartsThumb".
  void onLoadCCB(CCNode* parent, CCBReader* reader);
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* /*target*/, const char* /*name*/) override { return nullptr; }
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* /*target*/, const char* /*name*/) override { return nullptr; }

  void changeStatusType(int type);
  int getStatusType() const { return m_statusType; }
  // Thumbnail 1 to the group's count; null outside.
  CCBPartsThumb* getThumb(int index) const;
  const std::vector<CcbThumbnailDeckInfo>& getInfos() const { return m_infos; }
  void longTapFromThumb(CCObject* /*sender*/) override {}

 protected:
  explicit RaidDeckThumbGroup(size_t count);
  // Binds the member when its name is `<prefix><number><suffix>` for a thumbnail number.
  bool bindThumb(const char* name, CCNode* node, const char* source, const std::vector<std::string>& names);
  // The records of the first cards, then every thumbnail drawn with the current status.
  void showInfos(const std::vector<IUserCard>& cards);
  void draw();

 private:
  std::vector<engine::RetainPtr<CCBPartsThumb>> m_thumbs;
  std::vector<CcbThumbnailDeckInfo> m_infos;
  int m_statusType { 0 };
};
