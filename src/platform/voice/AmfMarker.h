#pragma once

#include <cstdint>

namespace platform {

// The type markers of AMF0 values that the client writes or reads.
enum AmfMarker : uint8_t {
    kAmfNumber = 0x00,
    kAmfBoolean = 0x01,
    kAmfString = 0x02,
    kAmfObject = 0x03,
    kAmfNull = 0x05,
    kAmfUndefined = 0x06,
    kAmfReference = 0x07,
    kAmfEcmaArray = 0x08,
    kAmfObjectEnd = 0x09,
    kAmfStrictArray = 0x0A,
    kAmfDate = 0x0B,
    kAmfLongString = 0x0C,
    kAmfUnsupported = 0x0D,
    kAmfXmlDocument = 0x0F,
    kAmfTypedObject = 0x10,
};

}  // namespace platform
