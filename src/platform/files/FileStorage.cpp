/*
 * Decides from the characters of a name alone whether it may address a file.
 */
#include "platform/files/FileStorage.h"

namespace platform {

bool FileStorage::isValidName(const std::string& name) {
    // The explicit length 2 keeps the NUL in the search set; a bare literal would end before it.
    return !name.empty() && name != "." && name != ".." &&
           name.find_first_of(std::string("/\0", 2)) == std::string::npos;
}

}  // namespace platform
