#pragma once

#include "framework/input/IInputModel.h"
#include "framework/mvc/Controller.h"
#include "platform/display/InteractiveObject.h"

namespace framework::inline gameEngine {

/// Lets the menu actions move the keyboard focus through a screen's controls and press the focused one.
class MenuControllerBase : public Controller {
public:
    void initialize(const Value& data = {}) override;
    void deinitialize() override;

    /// Switches both the menu actions and the pointer input of the view and its controls.
    bool inputEnabled() const { return _inputEnabled; }
    void setInputEnabled(bool enabled);

    /// Both give the focus to the first control of the tab order. A negative index appends.
    void setTabOrder(const std::vector<InteractiveObject*>& objects);
    void addTabbedObject(InteractiveObject& object, int index = -1);
    void removeTabbedObject(const InteractiveObject& object);

    /// Goes forward (1) or backward (-1) to the next control that is visible, enabled and on the stage, wrapping at
    /// the ends. From outside the tab order, the focus goes to the first such control.
    void moveFocus(int direction);

protected:
    /// Screens extend it, and call this first.
    virtual void onInputAction(const InputEvent& event);

    IInputModel* inputModel = nullptr;

private:
    int tabCount() const { return static_cast<int>(_tabOrder.size()); }
    std::optional<int> focusedIndex() const;
    void startTabbingWithIndicesFrom(int first);
    void pressFocusedObject();
    void listenToActions(bool listen);

    std::vector<Ref<InteractiveObject>> _tabOrder;
    bool _inputEnabled = false;
};

} // namespace framework::inline gameEngine
