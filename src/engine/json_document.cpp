#include "engine/json_document.h"

#include <charconv>
#include <limits>
#include <set>

#include <nlohmann/json.hpp>

#include "engine/utf8.h"

namespace Solitaire {
namespace {

constexpr int kMaxDepth = 64;

/// Checked beforehand, since the parser would spend memory on every level before anything could refuse it.
bool IsNestedTooDeep(std::string_view text) {
    int depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '"') {
            inString = !inString;
        } else if (inString) {
            if (c == '\\') ++i;
        } else if (c == '[' || c == '{') {
            if (++depth > kMaxDepth) return true;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return false;
}

constexpr std::size_t kEscapeLength = 6;

std::optional<unsigned> EscapedUnit(std::string_view text, std::size_t at) {
    if (text.size() < at + kEscapeLength || text.substr(at, 2) != "\\u") return std::nullopt;
    unsigned unit = 0;
    const char* digits = text.data() + at + 2;
    const auto [end, error] = std::from_chars(digits, digits + 4, unit, 16);
    if (error != std::errc() || end != digits + 4) return std::nullopt;
    return unit;
}

bool IsHighSurrogate(std::optional<unsigned> unit) {
    return unit && *unit >= 0xD800 && *unit <= 0xDBFF;
}

bool IsLowSurrogate(std::optional<unsigned> unit) {
    return unit && *unit >= 0xDC00 && *unit <= 0xDFFF;
}

/// Where the text escapes one half of a UTF-16 pair alone, as a service that cuts its texts in UTF-16 units does.
std::vector<std::size_t> LoneSurrogates(std::string_view text) {
    std::vector<std::size_t> lone;
    for (std::size_t at = text.find('\\'); at < text.size(); at = text.find('\\', at)) {
        const auto unit = EscapedUnit(text, at);
        if (IsHighSurrogate(unit) && IsLowSurrogate(EscapedUnit(text, at + kEscapeLength))) {
            at += 2 * kEscapeLength;
        } else if (IsHighSurrogate(unit) || IsLowSurrogate(unit)) {
            lone.push_back(at);
            at += kEscapeLength;
        } else {
            // Past the escaped character, which may be a backslash.
            at += 2;
        }
    }
    return lone;
}

/// Follows the parser through the text, and stops at the first key that its object already has.
class RepeatedKeyFinder {
public:
    bool null() { return Value(); }
    bool boolean(bool /*value*/) { return Value(); }
    bool number_integer(nlohmann::json::number_integer_t /*value*/) { return Value(); }
    bool number_unsigned(nlohmann::json::number_unsigned_t /*value*/) { return Value(); }
    bool number_float(nlohmann::json::number_float_t /*value*/, const std::string& /*text*/) { return Value(); }
    bool string(std::string& /*value*/) { return Value(); }
    bool binary(nlohmann::json::binary_t& /*value*/) { return Value(); }
    bool start_object(std::size_t /*size*/) {
        Value();
        _levels.push_back({.object = true});
        return true;
    }
    bool key(std::string& name) {
        Level& level = _levels.back();
        level.key = name;
        if (level.keys.insert(name).second) return true;
        repeated = Place();
        return false;
    }
    bool end_object() {
        _levels.pop_back();
        return true;
    }
    bool start_array(std::size_t /*size*/) {
        Value();
        _levels.push_back({.object = false});
        return true;
    }
    bool end_array() {
        _levels.pop_back();
        return true;
    }
    bool parse_error(std::size_t /*at*/, const std::string& /*token*/, const nlohmann::json::exception& /*error*/) {
        return false;
    }

    std::optional<std::string> repeated;

private:
    struct Level {
        bool object;
        std::set<std::string> keys;
        std::string key;
        /// In an array, the element being read, and how many have begun.
        std::size_t index = 0, begun = 0;
    };

    bool Value() {
        if (!_levels.empty() && !_levels.back().object) _levels.back().index = _levels.back().begun++;
        return true;
    }

    std::string Place() const {
        std::string place;
        for (const Level& level : _levels) {
            if (!level.object) {
                place += "[" + std::to_string(level.index) + "]";
            } else {
                place += (place.empty() ? "" : ".") + level.key;
            }
        }
        return place;
    }

    std::vector<Level> _levels;
};

/// The text as the parser reads it, held in `repaired` where it needs repair: each broken character that the parser
/// would refuse, a sequence that is not UTF-8 or an escaped half of a UTF-16 pair alone, becomes U+FFFD.
std::string_view Readable(std::string_view text, std::string& repaired) {
    if (!Utf8::IsValid(text)) text = repaired = Utf8::Repaired(text);
    const std::vector<std::size_t> lone = LoneSurrogates(text);
    if (lone.empty()) return text;
    if (text.data() != repaired.data()) repaired = text;
    for (const std::size_t at : lone) repaired.replace(at, kEscapeLength, "\\uFFFD");
    return repaired;
}

}  // namespace

bool JsonView::IsNull() const {
    return !_value || _value->is_null();
}

bool JsonView::IsObject() const {
    return _value && _value->is_object();
}

bool JsonView::IsArray() const {
    return _value && _value->is_array();
}

bool JsonView::Has(std::string_view key) const {
    return (*this)[key]._value != nullptr;
}

std::vector<std::string> JsonView::Keys() const {
    std::vector<std::string> keys;
    if (!IsObject()) return keys;
    for (const auto& member : _value->items()) keys.push_back(member.key());
    return keys;
}

JsonView JsonView::operator[](std::string_view key) const {
    if (!IsObject()) return JsonView();
    const auto member = _value->find(key);
    return JsonView(member == _value->end() ? nullptr : &*member);
}

std::size_t JsonView::Size() const {
    return IsArray() ? _value->size() : 0;
}

JsonView JsonView::At(std::size_t index) const {
    return JsonView(index < Size() ? &(*_value)[index] : nullptr);
}

std::optional<bool> JsonView::AsBool() const {
    if (!_value || !_value->is_boolean()) return {};
    return _value->get<bool>();
}

std::optional<std::int64_t> JsonView::AsInteger() const {
    if (!_value || !_value->is_number_integer()) return {};
    constexpr std::uint64_t kLargest = std::numeric_limits<std::int64_t>::max();
    if (_value->is_number_unsigned() && _value->get<std::uint64_t>() > kLargest) return {};
    return _value->get<std::int64_t>();
}

std::optional<double> JsonView::AsNumber() const {
    if (!_value || !_value->is_number()) return {};
    return _value->get<double>();
}

std::optional<std::string> JsonView::AsString() const {
    if (!_value || !_value->is_string()) return {};
    return _value->get<std::string>();
}

Result<JsonDocument> JsonDocument::Parse(std::string_view text) {
    if (IsNestedTooDeep(text)) return Failure{"JSON nested too deep"};
    std::string repaired;
    text = Readable(text, repaired);
    JsonDocument document;
    document._root = std::make_shared<nlohmann::json>(nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false));
    if (document._root->is_discarded()) return Failure{"Malformed JSON"};
    return document;
}

std::optional<std::string> RepeatedKey(std::string_view text) {
    std::string repaired;
    text = Readable(text, repaired);
    RepeatedKeyFinder finder;
    nlohmann::json::sax_parse(text.begin(), text.end(), &finder, nlohmann::json::input_format_t::json, false);
    return finder.repeated;
}

void JsonSlot::Set(bool value) {
    *_value = value;
}

void JsonSlot::Set(std::int64_t value) {
    *_value = value;
}

void JsonSlot::Set(double value) {
    *_value = value;
}

void JsonSlot::Set(std::string_view value) {
    *_value = value;
}

void JsonSlot::MakeArray(std::size_t capacity) {
    *_value = nlohmann::ordered_json::value_t::array;
    _value->get_ref<nlohmann::ordered_json::array_t&>().reserve(capacity);
}

JsonSlot JsonSlot::Append() {
    return JsonSlot(_value->emplace_back());
}

void JsonSlot::MakeObject(std::size_t capacity) {
    *_value = nlohmann::ordered_json::value_t::object;
    // An ordered object copies all its members, however deep, whenever it has to grow.
    _value->get_ref<nlohmann::ordered_json::object_t&>().reserve(capacity);
}

JsonSlot JsonSlot::Add(std::string_view key) {
    return JsonSlot(_value->get_ref<nlohmann::ordered_json::object_t&>().emplace_back(key, nullptr).second);
}

JsonBuilder::JsonBuilder() : _root(std::make_shared<nlohmann::ordered_json>()) {}

std::string JsonBuilder::Text() const {
    return _root->dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

}  // namespace Solitaire
