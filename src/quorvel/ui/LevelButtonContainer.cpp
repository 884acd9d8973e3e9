/*
 * Lays a list out horizontally over several lines, starting from a placeholder panel 430 wide and
 * 530 high.
 */
#include "quorvel/ui/LevelButtonContainer.h"

#include "quorvel/ui/Theme.h"

namespace quorvel {

namespace {

void layOut(Clip& clip)
{
    clip.place("placeholder", Theme::panel({LevelButtonContainer::WIDTH, 530}, Theme::RAISED));
}

} // namespace

LevelButtonContainer::LevelButtonContainer() : ListView(layOut)
{
    setMultiline(true);
    setLayoutDirection(LayoutDirection::HORIZONTAL);
}

} // namespace quorvel
