#pragma once

#include "quorvel/ui/LevelProgressBar.h"
#include "quorvel/ui/MuteCheckBox.h"
#include "quorvel/views/MenuView.h"

namespace quorvel {

/// The heads-up display. Only its controls take the pointer.
class HUDViewBase : public MenuView {
public:
    explicit HUDViewBase(Layout layout);

    LevelProgressBar& progressBar = child<LevelProgressBar>("progressBar");
    MuteCheckBox& muteCheckBox = child<MuteCheckBox>("muteCheckBox");
    Button& menuButton = child<Button>("menuButton");

protected:
    void initLayout() override;
};

} // namespace quorvel
