#pragma once

#include <string>

#include "loader/util/DefinitionEventName.h"

namespace loader::event {

// The module-version reply: the newest module's file name and version ("" when the reply
// gave none). Only the version is used; the name never becomes a path.
class GetCurrentProgramVersionCompleteEvent {
public:
    static constexpr const char* kType =
        util::DefinitionEventName::GetCurrentProgramVersionCompleteEvent;

    void setFileName(std::string fileName) { fileName_ = std::move(fileName); }
    const std::string& getFileName() const { return fileName_; }
    void setFileVersion(std::string fileVersion) { fileVersion_ = std::move(fileVersion); }
    const std::string& getFileVersion() const { return fileVersion_; }

private:
    std::string fileName_;
    std::string fileVersion_;
};

}  // namespace loader::event
