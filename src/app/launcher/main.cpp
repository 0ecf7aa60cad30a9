#include "LauncherStart.h"
#include "platform/app/ClientRun.h"

int main(int argc, char** argv) {
    return platform::ClientRun::main(argc, argv, "zado-launcher",
                                     [](const platform::ClientRun::Context& context) {
                                         return std::make_shared<launcher::LauncherStart>(context);
                                     });
}
