#pragma once

#include "framework/ui/controls/Button.h"

namespace framework::inline ui {

/// A button with a second set of looks, named like the fields below. A click toggles it and sends Event::CHANGE.
class CheckBox : public Button {
public:
    explicit CheckBox(Layout layout);

    /// Setting it sends no event.
    bool checked() const { return _checked; }
    void setChecked(bool checked);

    void updateState() override;

    const PropertyTable& propertyTable() const override;

    Ref<DisplayObject> upCheckedState = findPart("upCheckedState");
    Ref<DisplayObject> overCheckedState = findPart("overCheckedState");
    Ref<DisplayObject> downCheckedState = findPart("downCheckedState");
    Ref<DisplayObject> disabledCheckedState = findPart("disabledCheckedState");

protected:
    void onAddedToStage() override;
    void onRemovedFromStage() override;

private:
    const Ref<DisplayObject>& wantedCheckedState() const;
    void onClick();

    bool _checked = false;
};

} // namespace framework::inline ui
