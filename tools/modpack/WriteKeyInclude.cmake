# Writes the public key's hex text as a C++ string literal, rewriting the file only when the
# key changed, so the launcher recompiles only then.
file(STRINGS ${PUBLIC_KEY} key LIMIT_COUNT 1)
set(content "\"${key}\"\n")
if(EXISTS ${OUTPUT})
    file(READ ${OUTPUT} old)
endif()
if(NOT "${old}" STREQUAL "${content}")
    file(WRITE ${OUTPUT} "${content}")
endif()
