// @file What the member list and the hand-over list share: the pager at the foot, the member rows
// stacked with the first at the top, the head above them, all in a scroll view showing the top.
#pragma once

#include <functional>

#include "engine/layout/RetainPtr.h"
#include "engine/scene/CCNode.h"

class CCBPartsGuildMemberListCell;
class CCBPartsGuildMemberListKeyVisual;
class CCBPartsPager;
class CCBPartsPagerDelegate;
class CCScrollView;

class GuildMemberListView {
 public:
  static constexpr float kWidth = 320;
  static constexpr float kPagerY = 10;
  static constexpr float kPagerGap = 20;
  static constexpr float kRowGap = 5;

  // A filled row for record `index`; null to leave it out.
  using RowMaker = std::function<CCBPartsGuildMemberListCell*(size_t index)>;
  // Lays out the head made on the first build.
  using HeadMaker = std::function<void(CCBPartsGuildMemberListKeyVisual* head)>;

  GuildMemberListView() = default;
  GuildMemberListView(const GuildMemberListView&) = delete;
  GuildMemberListView& operator=(const GuildMemberListView&) = delete;
  ~GuildMemberListView();

  // The node the scroll view goes into, and the pager's owner.
  void attach(CCNode* scrollNode, CCBPartsPagerDelegate* pagerOwner);
  // Removes the rows, the container and the scroll view; the pager and the head stay.
  void clear();
  // Builds `rows` rows from the last to the first, each above the previous, so the first stands
  // at the top; the head (made once) above them.
  void build(size_t rows, const RowMaker& makeRow, const HeadMaker& makeHead);
  // ceil(total / 10) pages, at least 1; the stored page, or 1 without one.
  void setPages(int total, int storedPage);

  CCBPartsPager* getPager() const { return m_pager.get(); }
  CCBPartsGuildMemberListKeyVisual* getKeyVisual() const { return m_keyVisual.get(); }
  CCNode* getContainer() const { return m_container.get(); }
  CCScrollView* getScrollView() const { return m_scrollView.get(); }

 private:
  void makePager();

  CCBPartsPagerDelegate* m_pagerOwner { nullptr };
  engine::RetainPtr<CCNode> m_scrollNode, m_container;
  engine::RetainPtr<CCBPartsPager> m_pager;
  engine::RetainPtr<CCBPartsGuildMemberListKeyVisual> m_keyVisual;
  engine::RetainPtr<CCScrollView> m_scrollView;
};
