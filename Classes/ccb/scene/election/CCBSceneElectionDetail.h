// @file A student's voting page (25001): the podium with the student full-size, the student's top voters and the player's own row.
#pragma once

#include "Classes/ccb/common/CCBSceneLayoutOnly.h"
#include "Classes/ccb/parts/election/CCBPartsElectionPodiumDelegate.h"

class CCBPartsElectionDetail;
class CCBPartsElectionPodium;
class CCScrollView;

// Its layout holds, besides the headers, the scroll view "ccbScrollView_" (optional), the podium
// holder "ccbNodePodium_" and the voter list holder "ccbNodeDetail_". The hand-over record holds
// the student's voting top, fetched before the scene opens.
class CCBSceneElectionDetail : public CCBSceneLayoutOnly, public CCBPartsElectionPodiumDelegate {
 public:
  static constexpr const char* kTitle = "投票所";
  static constexpr float kScrollTopSeconds = 0.2f;

  static CCBSceneElectionDetail* create(CCNode* parent, CCBReader* reader) {
    return Zorvik::CCB::Parts::createPart<CCBSceneElectionDetail>(parent, reader);
  }
  CCBSceneElectionDetail();
  ~CCBSceneElectionDetail() override;

  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;
  void onEnter() override;

  // ---- CCBPartsElectionPodiumDelegate ----
  void pressedPodiumHeart(int viewType, int characterId) override;
  void voteSucceed() override;

  CCBPartsElectionPodium* getPodium() const { return m_podium.get(); }
  CCBPartsElectionDetail* getDetail() const { return m_detail.get(); }
  CCScrollView* getScrollView() const { return m_scrollView.get(); }

 private:
  bool m_built { false };
  engine::RetainPtr<CCScrollView> m_scrollView;
  engine::RetainPtr<CCNode> m_nodePodium;
  engine::RetainPtr<CCNode> m_nodeDetail;
  engine::RetainPtr<CCBPartsElectionPodium> m_podium;
  engine::RetainPtr<CCBPartsElectionDetail> m_detail;
};

class CCBSceneElectionDetailBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBSceneElectionDetailBuilderLoader, CCBSceneElectionDetail,
                                                   CCLayerLoader> {};
