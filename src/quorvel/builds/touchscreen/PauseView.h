/*
 * Adds a quit button and a background to the shared pause view, both bound by name.
 */
#pragma once

#include "quorvel/views/PauseView.h"

namespace quorvel::builds::touchscreen {

class PauseView : public quorvel::PauseView {
public:
    PauseView();

    Button& quitButton = child<Button>("quitButton");
    DisplayObject& background = child("background");

protected:
    void initLayout() override;
};

} // namespace quorvel::builds::touchscreen
