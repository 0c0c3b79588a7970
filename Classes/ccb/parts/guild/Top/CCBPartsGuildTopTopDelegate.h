// @file The listener of the guild top's upper card: the actions the player confirmed.
#pragma once

class CCBPartsGuildTopTopDelegate {
 public:
  virtual ~CCBPartsGuildTopTopDelegate() = default;
  // Join (at once) or apply to the shown guild.
  virtual void applyToGuild(bool /*joinsAtOnce*/) {}
  // Withdraw the application.
  virtual void rejectApplication() {}
  // Refuse the invitation.
  virtual void cancelInvited() {}
};
