#pragma once

#include "framework/Prelude.h"

namespace quorvel {
using namespace framework;
}
