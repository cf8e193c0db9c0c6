/*
 * Lists a folder of the assets, reads each name as JSON, keeps the records that parse, and logs
 * the type with either the count and names or a notice that none were found.
 */
#pragma once

#include <string>
#include <typeinfo>
#include <vector>

#include "engine/host/assets.h"
#include "engine/json.h"
#include "engine/log.h"

namespace Solitaire::DataAssetUtility {

std::string FullName(const std::type_info& type);

/// Every JSON file in a folder of the assets that reads as the record `T`.
template <class T>
std::vector<T> LoadResourceAssets(const std::string& subFolder) {
    std::vector<T> assets;
    std::string names;
    for (const std::string& name : Host().assets.List(subFolder)) {
        std::string path = subFolder;
        // The listed names get their extension here: folder `sets` and name `a` give
        // `sets/a.json`.
        const auto text = Host().assets.ReadText(path.append("/").append(name).append(".json"));
        Result<T> asset = ReadJson<T>(text.value_or(""));
        // One unreadable file does not stop the rest; it is missing from both the count and the
        // logged names.
        if (!asset) continue;
        assets.push_back(std::move(*asset));
        names += name + "; ";
    }
    if (assets.empty()) {
        Log::Info("Scriptable assets {} not found!!!", FullName(typeid(T)));
    } else {
        Log::Info("Scriptable assets loaded,{}, count: {}; sets : {}", FullName(typeid(T)), assets.size(), names);
    }
    return assets;
}

}  // namespace Solitaire::DataAssetUtility
