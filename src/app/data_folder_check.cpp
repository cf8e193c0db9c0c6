#include "app/data_folder_check.h"

#include <sys/stat.h>

#include "platform/url.h"

namespace Solitaire::App {

std::optional<Failure> CheckDataFolder(const std::filesystem::path& folder) {
    if (Platform::HasControlCharacters(folder.string())) return Failure{"must not hold control characters"};
    std::error_code error;
    std::filesystem::create_directories(folder.parent_path(), error);
    // Made as the game holds it, for the owner alone.
    ::mkdir(folder.c_str(), S_IRWXU);
    if (!std::filesystem::is_directory(folder, error)) return Failure{"is not a folder and cannot be made one"};
    return std::nullopt;
}

}  // namespace Solitaire::App
