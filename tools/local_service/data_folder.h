#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Solitaire::LocalService {

/// The service's private folder, locked against a second service for as long as this lives.
class DataFolder {
public:
    /// `durable` makes every write wait for the disk.
    DataFolder(std::filesystem::path path, bool durable);
    DataFolder(const DataFolder&) = delete;
    DataFolder& operator=(const DataFolder&) = delete;
    ~DataFolder();

    std::filesystem::path PathOf(const std::string& name) const { return _path / name; }

    /// Nothing if there is no such file.
    std::optional<std::string> Read(const std::string& name) const;
    /// Replaces the file whole or not at all. Only its owner can read it.
    void Write(const std::string& name, std::string_view content) const;
    /// The file's content, which `initial` becomes if there is no file yet.
    std::string ReadOrCreate(const std::string& name, const std::string& initial) const;

private:
    std::filesystem::path _path;
    bool _durable;
    int _descriptor;
};

}  // namespace Solitaire::LocalService
