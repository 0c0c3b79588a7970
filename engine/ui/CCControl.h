// @file The base of controls: enabled, selected and highlighted states, and actions per control event.
#pragma once

#include <vector>

#include "engine/scene/CCLayer.h"
#include "engine/ui/CCControlTypes.h"

class CCTouch;

// A control is a layer that takes targeted touches one at a time and swallows those it
// claims. Actions are (target, member function) pairs registered for a mask of events and
// called as (sender, event); targets are not retained. Colour and opacity cascade to the
// control's children.
class CCControl : public CCLayer {
 public:
  // Touch priority of a control until one is set.
  static constexpr int kDefaultTouchPriority = 1;

  CCControl() = default;
  ~CCControl() override = default;
  static CCControl* create();
  bool init() override;

  // Disabled when not enabled, else highlighted, else selected, else normal.
  virtual CCControlState getState() const;
  virtual void setEnabled(bool enabled);
  virtual bool isEnabled() const { return m_bEnabled; }
  virtual void setSelected(bool selected);
  virtual bool isSelected() const { return m_bSelected; }
  virtual void setHighlighted(bool highlighted);
  virtual bool isHighlighted() const { return m_bHighlighted; }
  // Whether the control and every ancestor are visible.
  bool hasVisibleParents() const;
  // Called after a state change; subclasses lay their parts out again.
  virtual void needsLayout() {}

  virtual void addTargetWithActionForControlEvents(CCObject* target, SEL_CCControlHandler action,
                                                   CCControlEvent controlEvents);
  // A null action removes every action of the target for those events; a null target, all.
  virtual void removeTargetWithActionForControlEvents(CCObject* target, SEL_CCControlHandler action,
                                                      CCControlEvent controlEvents);
  // Calls the actions of each event in the mask, lowest bit first, in registration order.
  virtual void sendActionsForControlEvents(CCControlEvent controlEvents);
  // Number of actions registered for one event.
  unsigned int actionCountForControlEvent(CCControlEvent controlEvent) const;

  // The touch in the parent's space, and whether it falls in the control's bounding box.
  virtual CCPoint getTouchLocation(CCTouch* touch);
  virtual bool isTouchInside(CCTouch* touch);

  void registerWithTouchDispatcher() override;

 protected:
  struct Invocation {
    CCObject* target { nullptr };
    SEL_CCControlHandler action { nullptr };
    CCControlEvent event { 0 };
  };

  bool m_bEnabled { true };
  bool m_bSelected { false };
  bool m_bHighlighted { false };
  std::vector<Invocation> m_invocations;
};
