// @file What an invitation row reports: its invite button.
#pragma once

class CCBPartsVothShopMiniCharaCellDelegate {
 public:
  virtual ~CCBPartsVothShopMiniCharaCellDelegate() = default;
  virtual void pressedInviteButton(int /*shopArticleId*/, int /*minivothCharacterId*/) {}
};
