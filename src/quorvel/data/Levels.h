#pragma once

#include "quorvel/Prelude.h"

namespace quorvel {

struct LevelDesign;

/// The built-in levels, in the form that TemplatedLevelSetupModel reads.
class Levels {
public:
    static const Record& levelTemplate();
    static const Array& stages();

    /// An entry of a stage's "levels": what the design changes in the template.
    static Record levelRecord(const LevelDesign& design);

    /// The key paths of a level's outline and colour.
    static Array shapePointsKey();
    static Array shapeColorKey();
};

} // namespace quorvel
