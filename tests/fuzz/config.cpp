#include "app/config.h"

#include "fuzz_target.h"

// The input is a configuration file, laid over the built-in configuration as `--config` does.
using namespace Solitaire;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const Scenes::GameConfig kBuiltIn = *App::LoadConfig();
    const Result<Scenes::GameConfig> config = App::Override(kBuiltIn, Fuzz::Text(data, size));
    if (!config) {
        Fuzz::Expect(!config.Error().empty(), "a refusal says why");
        return 0;
    }
    // The configuration that was accepted, written out whole, is itself accepted and means the same.
    const std::string written = WriteJson(*config);
    const Result<Scenes::GameConfig> again = App::Override(kBuiltIn, written);
    Fuzz::Expect(again && WriteJson(*again) == written, "an accepted configuration written out is accepted alike");
    return 0;
}
