/*
 * Loads three border files over a number of frames and answers lookups from them. WaitForBorders
 * starts ReadBorders, which has one BorderFile at a time parse a portion per frame, and
 * BuildServiceIfRead creates the lookup service once all three are in. The BorderFile objects live
 * in a static map shared by all geocoders, so a second geocoder with the same folder continues or
 * reuses the work of the first.
 */
#include "geolocation/geocoder/reverse_geocoder.h"

#include <array>
#include <map>
#include <stdexcept>

#include "engine/host/assets.h"
#include "engine/log.h"
#include "geolocation/geocoder/area_reader.h"

using namespace Solitaire;
using namespace Orvane::CountryReverseGeocode;

namespace {

/// A few milliseconds of parsing.
constexpr std::size_t kPointsPerFrame = 12'000;

/// One file of borders on its way into memory. What has been read survives a change of scene, finished or not.
class BorderFile {
public:
    // A std::map never moves its entries, so the pointers that ReadBorders holds across frames
    // stay valid when other files are added.
    static BorderFile& At(const std::string& path) {
        static std::map<std::string, BorderFile> files;
        return files.try_emplace(path, path).first->second;
    }

    explicit BorderFile(std::string path) : _path(std::move(path)) {}

    /// Null until the whole file has been read.
    const CountryReverseGeocodeService::Provider& Areas() const { return _areas; }

    /// False if the file is unreadable; a later call then starts over.
    bool ReadOn() {
        try {
            if (!_reader) _reader.emplace(Text());
            // True here means that more is to come; the reader is kept, and the next call resumes
            // after the last whole area.
            if (!_reader->Read(kPointsPerFrame)) return true;
            // One bad point rejects the whole file, since a lookup that reached it would throw.
            if (_reader->MetIncompletePoint()) throw std::runtime_error("A point has fewer than two numbers");
            _areas = std::make_shared<Data::JsonDataProvider>(_reader->TakeAreas());
        } catch (const std::runtime_error& error) {
            Log::Error("The border data in {} is unreadable: {}", _path, error.what());
        }
        // Dropping the reader frees the JSON text after success, and after a failure makes the
        // next call read the file afresh.
        _reader.reset();
        return _areas != nullptr;
    }

private:
    std::string Text() const {
        std::optional<std::string> text = Host().assets.ReadText(_path);
        if (!text) throw std::runtime_error("There is no such file");
        return std::move(*text);
    }

    std::string _path;
    std::optional<Data::AreaReader> _reader;
    CountryReverseGeocodeService::Provider _areas;
};

std::optional<std::string> NameAt(const std::optional<CountryReverseGeocodeService>& service, auto find, float lon,
                                  float lat) {
    if (!service) return std::nullopt;
    const std::optional<Models::LocationInfo> found = (*service.*find)(Models::GeoLocation(lon, lat));
    return found ? std::optional(found->Name) : std::nullopt;
}

}  // namespace

ReverseGeocoder::ReverseGeocoder(const std::string& folder)
    : _countriesJson(folder + "/countries.json"),
      _statesJson(folder + "/us_states.json"),
      _indiaJson(folder + "/india_states.json") {}

void ReverseGeocoder::OnCreate() {
    // Succeeds at once if the files have been read before, so lookups then work without a wait.
    BuildServiceIfRead();
}

Routine ReverseGeocoder::WaitForBorders() {
    // Several waiters share one reading. After a failure the service is still empty, so the next
    // wait tries again.
    if (!_geocoderService && !_reading.IsRunning()) _reading = StartRoutine(ReadBorders());
    while (_reading.IsRunning()) co_await NextFrame();
}

Routine ReverseGeocoder::ReadBorders() {
    const std::array files{&BorderFile::At(_countriesJson), &BorderFile::At(_statesJson), &BorderFile::At(_indiaJson)};
    for (BorderFile* file : files) {
        while (!file->Areas()) {
            // Waiting first keeps the work out of a scene's first frame.
            co_await NextFrame();
            // Another geocoder may have finished the file during the wait; calling ReadOn then
            // would start it from the beginning.
            if (!file->Areas() && !file->ReadOn()) co_return;
        }
    }
    BuildServiceIfRead();
}

void ReverseGeocoder::BuildServiceIfRead() {
    const auto& countries = BorderFile::At(_countriesJson).Areas();
    const auto& states = BorderFile::At(_statesJson).Areas();
    const auto& india = BorderFile::At(_indiaJson).Areas();
    // All or nothing: with countries but no states, a blocked state would pass as allowed.
    if (countries && states && india) _geocoderService.emplace(countries, states, india);
}

std::optional<std::string> ReverseGeocoder::ReverseGeocodeCountry(float lon, float lat) const {
    return NameAt(_geocoderService, &CountryReverseGeocodeService::FindCountry, lon, lat);
}

std::optional<std::string> ReverseGeocoder::ReverseGeocodeUSAState(float lon, float lat) const {
    return NameAt(_geocoderService, &CountryReverseGeocodeService::FindUSAState, lon, lat);
}

std::optional<std::string> ReverseGeocoder::ReverseGeocodeIndiaState(float lon, float lat) const {
    return NameAt(_geocoderService, &CountryReverseGeocodeService::FindIndiaState, lon, lat);
}
