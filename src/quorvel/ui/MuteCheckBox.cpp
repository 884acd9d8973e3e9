/*
 * Gives a check box six looks: a speaker with waves on a normal face while unchecked, and a
 * crossed-out one on a quiet face while checked.
 */
#include "quorvel/ui/MuteCheckBox.h"

#include "quorvel/ui/ButtonFace.h"

namespace quorvel {

namespace {

void layOut(Clip& clip)
{
    const ButtonFace sounding{.icon = Icon::SOUND_ON};
    clip.place("upState", sounding.draw(ButtonState::UP));
    clip.place("overState", sounding.draw(ButtonState::OVER));
    clip.place("downState", sounding.draw(ButtonState::DOWN));

    // Neither face sets a size, so both keep the default and the button's outline stays put when
    // toggled.
    const ButtonFace muted{.icon = Icon::SOUND_OFF, .emphasis = ButtonFace::QUIET};
    clip.place("upCheckedState", muted.draw(ButtonState::UP));
    clip.place("overCheckedState", muted.draw(ButtonState::OVER));
    clip.place("downCheckedState", muted.draw(ButtonState::DOWN));
}

} // namespace

MuteCheckBox::MuteCheckBox() : CheckBox(layOut) {}

} // namespace quorvel
