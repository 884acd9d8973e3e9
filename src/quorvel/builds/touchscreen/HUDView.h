/*
 * Gives the shared HUD view this build's layout and edge anchoring.
 */
#pragma once

#include "quorvel/views/HUDViewBase.h"

namespace quorvel::builds::touchscreen {

class HUDView : public HUDViewBase {
public:
    HUDView();

protected:
    void initLayout() override;
};

} // namespace quorvel::builds::touchscreen
