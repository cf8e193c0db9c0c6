#include "service/token_payload.h"

#include <algorithm>

#include "engine/host/crypto.h"
#include "fuzz_target.h"
#include "support/engine/test_engine.h"

// The input is tried as a whole bearer token, and as the payload of one, in both Base64 alphabets.
namespace {

using namespace Solitaire;

std::string UrlSafe(std::string base64) {
    std::ranges::replace(base64, '+', '-');
    std::ranges::replace(base64, '/', '_');
    if (const std::size_t padding = base64.find('='); padding != std::string::npos) base64.resize(padding);
    return base64;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The host's Base64 is libsodium's, as on the desktop. Never destroyed, so that it outlasts every input.
    static const Testing::TestEngine* const kEngine = new Testing::TestEngine;
    const std::string_view text = Fuzz::Text(data, size);

    if (const auto payload = GameScripts::DecodeTokenPayload(text)) (void)GameScripts::ReadTokenPayload(*payload);

    const std::string base64 = kEngine->crypto.EncodeBase64(text);
    for (const std::string& middle : {base64, UrlSafe(base64)}) {
        const auto payload = GameScripts::DecodeTokenPayload("header." + middle + ".signature");
        Fuzz::Expect(payload == text, "a token's payload decodes to what was encoded");
        (void)GameScripts::ReadTokenPayload(*payload);
    }
    return 0;
}
