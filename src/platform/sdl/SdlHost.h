#pragma once

#include "platform/ApplicationDescriptor.h"

namespace platform {

/// Runs a program in a window until it quits or the window is closed, and gives the exit status. That is 1, after
/// a message on standard error, when there is no display or an error escapes `main`.
int runInWindow(const ApplicationDescriptor& descriptor, void (*main)());

} // namespace platform
