/*
 * Runs the program in a window, from its descriptor and entry function.
 */
#include "quorvel/Main.h"
#include "platform/sdl/SdlHost.h"

int main()
{
    return platform::runInWindow(quorvel::Main::descriptor(), &quorvel::Main::main);
}
