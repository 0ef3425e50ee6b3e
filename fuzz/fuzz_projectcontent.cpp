// libFuzzer target: the project content reader must answer any bytes with a
// parsed project or a ProgramError, never a crash, a hang or a huge allocation.
#include "FuzzSupport.h"
#include "base/ProgramError.h"
#include "persist/ProjectContent.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    silenceQtMessages();
    try {
        ReadProjectContent(QByteArrayView(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
    } catch (const ProgramError&) {
    }
    return 0;
}
