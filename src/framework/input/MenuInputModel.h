#pragma once

#include "framework/input/KeyboardInputModel.h"

namespace framework::inline input {

/// Also turns the application's gain and loss of focus into actions.
class MenuInputModel : public KeyboardInputModel {
public:
    /// Also reads "activateAction" and "deactivateAction"; 0 or less is no action.
    void configure(const Value& entry) override;
    void startMonitoring(DisplayObject& target) override;
    void stopMonitoring() override;

private:
    void onActivate();
    void onDeactivate();

    int _activateAction = 0;
    int _deactivateAction = 0;
};

} // namespace framework::inline input
