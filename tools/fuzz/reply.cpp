/*
 * Decodes arbitrary bytes as URL variables and aborts if a non-empty result changes when it is
 * encoded and decoded again.
 */
#include "text/UrlVariables.h"

#include <cstdint>
#include <cstdlib>

using namespace drov;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const auto variables = UrlVariables::decode(std::string(data, data + size));
    if (variables && !variables->empty()
        && UrlVariables::decode(UrlVariables::encode(*variables)) != variables)
        std::abort();
    return 0;
}
