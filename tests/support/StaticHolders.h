#pragma once

namespace zado::testsupport {

// Every process-wide holder of the game code back as at start-up (the settings, the screen
// constants, the stores' and services' back ends, the dialog registry, the own player's record
// and the GPU views), each by the reset it registered where it is defined. Runs before and after
// each test of a binary that links this library, so no test sees what another left behind.
class StaticHolders {
public:
    static void resetAll();
};

}  // namespace zado::testsupport
