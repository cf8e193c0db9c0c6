/*
 * Parses a JSON array of areas piece by piece, with a new AreaBuilder for each area. Read consumes
 * the brackets and commas between areas itself and hands the stream to the parser for one value at
 * a time, so a later call goes on where the last one stopped. The builder tells rings from points
 * by nesting depth; when it returns false the parser stops, which Read turns into an exception.
 */
#include "geolocation/geocoder/area_reader.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

namespace Orvane::CountryReverseGeocode::Data {
namespace {

using Json = nlohmann::json;

/// Builds one area from the parser's events. Keys that it does not know are passed over, whatever they hold.
class AreaBuilder final : public Json::json_sax_t {
public:
    Models::AreaData TakeArea() {
        // A blank name is allowed to play, so a missing one must not turn into it.
        if (!_named) throw std::runtime_error("An area has no name");
        return std::move(_area);
    }

    std::size_t PointCount() const { return _pointCount; }
    bool MetIncompletePoint() const { return _metIncompletePoint; }

    // Only the area's own keys are kept. In {"x": {"name": "y"}} the inner key comes at depth 2,
    // so _key stays "x" and the text is not taken for the area's name.
    bool key(string_t& name) override {
        if (_depth == kInArea) _key = name;
        return true;
    }

    bool string(string_t& text) override {
        if (_depth == kInArea && _key == "id") _area.id = text;
        if (_depth == kInArea && _key == "name") {
            _area.name = text;
            _named = true;
        }
        return !_inCoordinates;
    }

    bool start_array(std::size_t) override {
        // For "coordinates": [[[2.5, 49]]] the brackets raise the depth to 2, 3 and 4: list, ring,
        // point. One more bracket would make it 5, which is refused.
        if (++_depth == kInCoordinates) _inCoordinates = _key == "coordinates";
        _point = {};
        _numbersInPoint = 0;
        return !_inCoordinates || _depth <= kInPoint;
    }

    bool end_array() override {
        if (_inCoordinates && _depth == kInPoint) {
            _ring.push_back(_point);
            _metIncompletePoint |= _numbersInPoint < 2;
        }
        if (_inCoordinates && _depth == kInRing) {
            // A copy has no spare capacity.
            _area.coordinates.push_back(_ring);
            _pointCount += _ring.size();
            _ring.clear();
        }
        if (--_depth == kInArea) _inCoordinates = false;
        return true;
    }

    bool start_object(std::size_t) override {
        ++_depth;
        return !_inCoordinates;
    }

    bool end_object() override {
        --_depth;
        return true;
    }

    bool number_float(number_float_t value, const string_t&) override { return Number(value); }
    bool number_integer(number_integer_t value) override { return Number(static_cast<double>(value)); }
    bool number_unsigned(number_unsigned_t value) override { return Number(static_cast<double>(value)); }
    bool null() override { return !_inCoordinates; }
    bool boolean(bool) override { return !_inCoordinates; }
    bool binary(binary_t&) override { return false; }

    // Throwing keeps the parser's own message; returning false would look to Read like misplaced
    // coordinates.
    bool parse_error(std::size_t, const std::string&, const Json::exception& error) override {
        throw std::runtime_error(error.what());
    }

private:
    static constexpr int kInArea = 1, kInCoordinates = 2, kInRing = 3, kInPoint = 4;

    bool Number(double value) {
        if (!_inCoordinates) return true;
        if (_numbersInPoint == 0) _point.longitude = value;
        if (_numbersInPoint == 1) _point.latitude = value;
        ++_numbersInPoint;
        // A number is valid only directly inside a point; those after the second are counted but
        // not kept.
        return _depth == kInPoint;
    }

    Models::AreaData _area;
    Models::Ring _ring;
    Models::BorderPoint _point;
    std::string _key;
    std::size_t _pointCount = 0;
    std::size_t _numbersInPoint = 0;
    int _depth = 0;
    bool _inCoordinates = false;
    bool _named = false;
    bool _metIncompletePoint = false;
};

}  // namespace

// The parser cannot be paused, so it is run once for each area, and the array around them is stepped through here.
bool AreaReader::Read(std::size_t points) {
    std::size_t read = 0;
    do {
        // An empty _areas means that the opening bracket is still to be read, as every later round
        // has at least one area.
        if (_areas.empty()) Expect('[');
        if (Accept(']')) {
            if (!(_json >> std::ws).eof()) throw std::runtime_error("There is text after the last area");
            return true;
        }
        if (!_areas.empty()) Expect(',');

        AreaBuilder builder;
        // Without strict, the parser leaves what follows the area, a comma or the closing bracket,
        // in the stream for the next round.
        if (!Json::sax_parse(_json, &builder, Json::input_format_t::json, /*strict=*/false)) {
            throw std::runtime_error("An area's coordinates are not rings of points");
        }
        _areas.push_back(builder.TakeArea());
        _metIncompletePoint |= builder.MetIncompletePoint();
        // Areas are never split: with points at 12000 and areas of 7000 and 8000, the call ends
        // after the second, at 15000.
        read += builder.PointCount();
    } while (read < points);
    return false;
}

bool AreaReader::Accept(char symbol) {
    if ((_json >> std::ws).peek() != symbol) return false;
    _json.ignore();
    return true;
}

void AreaReader::Expect(char symbol) {
    if (!Accept(symbol)) throw std::runtime_error(std::string("The list of areas lacks a ") + symbol);
}

}  // namespace Orvane::CountryReverseGeocode::Data
