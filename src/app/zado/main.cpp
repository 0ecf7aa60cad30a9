#include "platform/app/ClientRun.h"
#include "zado/main/ShellStart.h"

int main(int argc, char** argv) {
    return platform::ClientRun::main(
        argc, argv, "zado", [](const platform::ClientRun::Context& context) {
            return std::make_shared<zado::main::ShellStart>(
                context.loop, context.stage, context.lifecycle, context.options, context.voices);
        });
}
