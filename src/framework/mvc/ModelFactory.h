#pragma once

#include "framework/mvc/IModel.h"

#include <span>

namespace platform {
class Container;
}

namespace framework::inline mvc {

/// The registry of the models that the configuration lists under "models".
class ModelFactory {
public:
    /// Creates and configures the models in order, and then initialises them in order. So configure() finds only
    /// earlier models, and initialize() finds all.
    static void initialize(Container& container);

    /// The first model that is a T, or null.
    template <class T>
    static T* getModel()
    {
        for (const Ref<IModel>& model : models()) {
            if (auto* match = dynamic_cast<T*>(model.get()))
                return match;
        }
        return nullptr;
    }

    /// The hidden container through which models reach the stage.
    static inline Container* componentContainer = nullptr;

private:
    static std::span<const Ref<IModel>> models();
};

} // namespace framework::inline mvc
