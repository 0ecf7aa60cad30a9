// Signs game modules for the launcher.
//   zado-modpack keygen SECRET PUBLIC   makes a key pair: the secret key's hex in SECRET (owner
//                                       only), the public key's hex in PUBLIC; an existing pair
//                                       is kept
//   zado-modpack pack SECRET VERSION MODULE OUT [ABI]
//                                       writes MODULE signed as VERSION into the container OUT
#include <sys/stat.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "ModuleSigner.h"
#include "common/util/GameModuleEntry.h"
#include "platform/files/PosixFile.h"

namespace {

// False can also mean that the text was written but its mode could not be set.
bool writeText(const std::filesystem::path& path, const std::string& text, mode_t mode) {
    const platform::Bytes bytes(text.begin(), text.end());
    if (!platform::PosixFile::writeAtomically(path, bytes)) {
        return false;
    }
    return ::chmod(path.c_str(), mode) == 0;
}

int keygen(const std::filesystem::path& secretFile, const std::filesystem::path& publicFile) {
    // Only a complete pair is kept. If either file is missing, both are written anew, since halves
    // of different pairs would not match.
    if (std::filesystem::exists(secretFile) && std::filesystem::exists(publicFile)) {
        return 0;
    }
    const auto pair = modpack::ModuleSigner::makeKeyPair();
    const auto secretHex =
        modpack::ModuleSigner::toHex(pair.secretKey.data(), pair.secretKey.size());
    const auto publicHex =
        modpack::ModuleSigner::toHex(pair.publicKey.data(), pair.publicKey.size());
    // The secret goes first; if that fails, the public key is not attempted.
    if (!writeText(secretFile, secretHex + "\n", 0600) ||
        !writeText(publicFile, publicHex + "\n", 0644)) {
        std::fprintf(stderr, "zado-modpack: cannot write the key pair\n");
        return 1;
    }
    return 0;
}

// Expects SECRET, VERSION, MODULE, OUT and perhaps ABI, in that order. main has checked the count,
// so indexes 0 to 3 exist.
int pack(const std::vector<std::string>& arguments) {
    const auto secretText = platform::PosixFile::readWhole(arguments[0]);
    const auto payload = platform::PosixFile::readWhole(arguments[2]);
    if (!secretText || !payload) {
        std::fprintf(stderr, "zado-modpack: cannot read the key or the module\n");
        return 1;
    }
    std::string hex(secretText->begin(), secretText->end());
    // Drops the newline that keygen adds: with 128 digits the last one is at index 127, so erasing
    // starts at 128. For a blank file find_last_not_of gives npos, npos + 1 wraps to 0, and the
    // emptied text is then turned down as a key.
    hex.erase(hex.find_last_not_of(" \r\n\t") + 1);
    const auto key = modpack::ModuleSigner::secretKeyFromHex(hex);
    if (!key) {
        std::fprintf(stderr, "zado-modpack: %s holds no secret key\n", arguments[0].c_str());
        return 1;
    }
    // std::stoi throws on text such as "abc"; main catches that and exits with 1.
    const int abi = arguments.size() > 4 ? std::stoi(arguments[4])
                                         : ::common::util::GameModuleEntry::kAbiVersion;
    const auto container = modpack::ModuleSigner::sign(*key, arguments[1], abi, *payload);
    if (!platform::PosixFile::writeAtomically(arguments[3], container)) {
        std::fprintf(stderr, "zado-modpack: cannot write %s\n", arguments[3].c_str());
        return 1;
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    // Also catches the exception from a libsodium that cannot start. Exit code 1 means the work
    // failed, 2 that the command line was not understood.
    try {
        if (arguments.size() == 3 && arguments[0] == "keygen") {
            return keygen(arguments[1], arguments[2]);
        }
        if ((arguments.size() == 5 || arguments.size() == 6) && arguments[0] == "pack") {
            // Leaves out the command word, so 5 or 6 arguments reach pack as 4 or 5.
            return pack({arguments.begin() + 1, arguments.end()});
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "zado-modpack: %s\n", error.what());
        return 1;
    }
    // Reached for an unknown command as well as for a wrong number of arguments.
    std::fprintf(stderr,
                 "usage: zado-modpack keygen SECRET PUBLIC\n"
                 "       zado-modpack pack SECRET VERSION MODULE OUT [ABI]\n");
    return 2;
}
