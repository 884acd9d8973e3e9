#pragma once

#include "framework/Prelude.h"

namespace framework::inline mvc {

/// Marks what ModelFactory creates and finds.
class IModel : public virtual Object {};

} // namespace framework::inline mvc
