// @file The circle member list of the guild battle: either circle's members with their card,
// status, life, BP and points, and the own circle's support count.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Classes/Work/GvgCommon.h"
#include "Classes/Work/GvgRecords.h"
#include "Classes/Work/GvgWorkDelegate.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupMaster.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupMasterDelegate.h"

class CCBPartsPopupGvgGuildSupportDelegate;
struct PopupPanelArgs;
namespace Work {
class GvgWork;
}

// Made by the panel maker of its kind from the large header popup; it asks for the list at once.
// Its rows (kind 28) find it on the running scene by kPopupTag. An empty answer keeps the rows it
// had and tells the player in a popup; a refusal of the list goes back to the event top.
class CCBPartsPopupGvgGuildSupport : public CCBPartsPopupMaster,
                                     public CCBPartsPopupMasterDelegate,
                                     public Work::GvgWorkDelegate {
 public:
  static constexpr int kPopupTag = 1111;
  static constexpr int kBpMenuTag = 9997;
  static constexpr int kSceneEventTop = 16000;
  static constexpr const char* kClose = "閉じる";
  static constexpr const char* kEmptyText = "ギルドメンバーの取得に失敗しました。";

  CCBPartsPopupGvgGuildSupport();
  ~CCBPartsPopupGvgGuildSupport() override;
  static CCBPartsPopupGvgGuildSupport* create(CCNode* parent, CCBReader* reader);
  // The maker of the popup kind: reads `args.layout`, keeps the delegate and asks for the list of
  // the guild type in `args.value`.
  static CCNode* makePanel(const PopupPanelArgs& args);

  void onEnter() override;
  void setData(GvgCommon::GvgGuildType type);
  void callGvgMemberListAPI(GvgCommon::GvgGuildType type);
  void callbackGvgMemberList(Work::APIGvgMemberParam param) override;
  void callbackGvgError(int resultCode, std::string message) override;

  void setSupportDelegate(CCBPartsPopupGvgGuildSupportDelegate* delegate) { m_supportDelegate = delegate; }
  bool isEnemyList() const { return m_enemyList; }
  int getRemainingSupportCount() const { return m_remainingSupportCount; }
  const std::vector<Work::GuildMemberSupportDetail>& getMembers() const { return m_members; }
  Work::GvgWork* getWork() const { return m_work.get(); }

 private:
  std::unique_ptr<Work::GvgWork> m_work;
  std::vector<Work::GuildMemberSupportDetail> m_members;
  CCBPartsPopupGvgGuildSupportDelegate* m_supportDelegate { nullptr };
  bool m_enemyList { false };
  int m_remainingSupportCount { 0 };
};

class CCBPartsPopupGvgGuildSupportBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsPopupGvgGuildSupportBuilderLoader,
                                                   CCBPartsPopupGvgGuildSupport, CCLayerLoader> {};
