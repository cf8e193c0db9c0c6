#include "app/data_folder_check.h"

#include "platform/files.h"
#include "platform/url.h"

namespace Solitaire::App {

std::optional<Failure> CheckDataFolder(const std::filesystem::path& folder) {
    if (Platform::HasControlCharacters(folder.string())) return Failure{"must not hold control characters"};
    Platform::MakePrivateFolder(folder);
    std::error_code error;
    if (!std::filesystem::is_directory(folder, error)) return Failure{"is not a folder and cannot be made one"};
    return std::nullopt;
}

}  // namespace Solitaire::App
