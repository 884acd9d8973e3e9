#include "platform/object/Class.h"
#include "quorvel/assets/graphics/Ball.h"
#include "quorvel/assets/graphics/SecretCursor.h"
#include "quorvel/assets/graphics/SliceBlocked.h"

/// Mentions the graphics, so that they can be found by name. See link_classes_found_by_name() in the build.
extern "C" void quorvelGraphics()
{
    using namespace quorvel::assets::graphics;
    platform::classOf<Ball>();
    platform::classOf<SecretCursor>();
    platform::classOf<SliceBlocked>();
}
