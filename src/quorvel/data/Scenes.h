#pragma once

#include "quorvel/Prelude.h"

namespace quorvel {

/// The screens of the game, in the form that SceneModel reads.
class Scenes {
public:
    /// What every change of scene does to the old one.
    static const Array& defaultSceneTransitions();
    static const Record& scenes();
    static const Record& views();
};

} // namespace quorvel
