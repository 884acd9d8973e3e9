#pragma once

#include "framework/mvc/IModel.h"
#include "quorvel/Prelude.h"

namespace quorvel {

/// Asks the player to rate the game. A build need not have one.
class IRatingModel : public virtual IModel {
public:
    virtual bool shouldRequestRating() const = 0;

    /// The prompt has just been shown.
    virtual void requestRating() = 0;

    /// Opens the store's page, and remembers that the player has rated.
    virtual void rate() = 0;
};

} // namespace quorvel
