#pragma once

#include "framework/ui/controls/Button.h"
#include "quorvel/Prelude.h"

namespace quorvel {

/// A level on the main menu: its silhouette on its colour, with its best slice count. Disabled, it shows a lock.
class LevelButton : public Button {
public:
    static constexpr Point SIZE{100, 80};

    LevelButton();

    /// Once only: the silhouette takes the place of the drawing that marks its area.
    void setLevelShape(std::span<const Point> points, std::uint32_t color);

    /// A count of 0 shows no badge.
    void setSliceCount(int count);

private:
    std::vector<Container*> states() const;
};

} // namespace quorvel
