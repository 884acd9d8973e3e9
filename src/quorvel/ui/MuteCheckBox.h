#pragma once

#include "framework/ui/controls/CheckBox.h"
#include "quorvel/Prelude.h"

namespace quorvel {

/// Checked while the sound effects are muted.
class MuteCheckBox : public CheckBox {
public:
    MuteCheckBox();
};

} // namespace quorvel
