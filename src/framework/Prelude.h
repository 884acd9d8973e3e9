#pragma once

#include "platform/object/Error.h"
#include "platform/object/Value.h"

namespace framework {
using namespace platform;
}
