// @file The battle log's skills tab asks for a full list.
#pragma once

class CCBPartsPvpResultListContainerSkillDelegate {
 public:
  virtual ~CCBPartsPvpResultListContainerSkillDelegate() = default;
  virtual void presseShowSkillList() = 0;
  virtual void presseShowSupportSkillList() = 0;
  virtual void presseShowCooperationSkillList() = 0;
};
