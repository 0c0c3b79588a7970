// @file The interface that receives a layout's named nodes and its custom properties.
#pragma once

class CCObject;
class CCNode;
class CCBValue;

// Implemented by owners and document roots (and by the reader's caller). Answering false
// means "not mine": the reader then asks the reader-wide assigner, and a member that no one
// takes is passed over.
class CCBMemberVariableAssigner {
 public:
  virtual ~CCBMemberVariableAssigner() = default;

  // `target` is the object the layout names (owner or document root); the name may be empty.
  virtual bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) = 0;
  // A custom property of a node that implements this interface, offered to the node itself.
  virtual bool onAssignCCBCustomProperty(CCObject* target, const char* memberVariableName, CCBValue* value) {
    (void)target;
    (void)memberVariableName;
    (void)value;
    return false;
  }
};
