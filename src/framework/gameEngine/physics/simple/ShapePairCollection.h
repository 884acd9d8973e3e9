#pragma once

#include "framework/gameEngine/physics/Contact.h"

#include <vector>

namespace framework::inline gameEngine {

/// Two shapes that may meet. The first belongs to the body that was added later.
struct ShapePair {
    IPhysicsShape* shape1;
    IPhysicsShape* shape2;
    ContactChecker contactChecker;
};

/// Pairs in the order in which they were formed, which is the order in which their contacts are delivered.
class ShapePairCollection {
public:
    void push(const ShapePair& pair) { _pairs.push_back(pair); }
    void clear() { _pairs.clear(); }

    /// Removes every pair that holds a shape of the body.
    void remove(const IPhysicsBody& body)
    {
        std::erase_if(_pairs,
                      [&](const ShapePair& pair) { return pair.shape1->body == &body || pair.shape2->body == &body; });
    }

    std::size_t size() const { return _pairs.size(); }
    auto begin() const { return _pairs.begin(); }
    auto end() const { return _pairs.end(); }

private:
    std::vector<ShapePair> _pairs;
};

} // namespace framework::inline gameEngine
