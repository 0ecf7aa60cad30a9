#pragma once

#include <vector>

namespace zado::util {

// How every process-wide holder of the game code goes back to its start-up state. Each holder
// joins where it is defined, with a Registration beside its definition; the tests run all of
// them before and after each test, so no test sees what another left behind.
class StaticReset {
public:
    using Reset = void (*)();

    class Registration {
    public:
        explicit Registration(Reset reset);
    };

    static void resetAll();

private:
    static std::vector<Reset>& resets();
};

}  // namespace zado::util
