#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/result.h"

namespace Solitaire {

/// A look at one value of a `JsonDocument`, which must outlive it. A value that is not there reads as null, and each
/// `As...` yields nothing for a value of another type.
class JsonView {
public:
    explicit JsonView(const nlohmann::json* value = nullptr) : _value(value) {}

    bool IsNull() const;
    bool IsObject() const;
    bool IsArray() const;
    bool Has(std::string_view key) const;
    std::vector<std::string> Keys() const;
    JsonView operator[](std::string_view key) const;
    /// The number of elements of an array; 0 for anything else.
    std::size_t Size() const;
    JsonView At(std::size_t index) const;

    std::optional<bool> AsBool() const;
    std::optional<std::int64_t> AsInteger() const;
    std::optional<double> AsNumber() const;
    std::optional<std::string> AsString() const;

private:
    const nlohmann::json* _value;
};

/// Parsed JSON text, for probing keys. Records are read with `ReadJson` of "engine/json.h".
class JsonDocument {
public:
    /// Refuses text that is malformed or nested absurdly deep. Bytes that are not UTF-8 read as U+FFFD, and so does an
    /// escape of half a UTF-16 pair alone, so that one bad string costs nothing else; outside a string they leave the
    /// text malformed. The error never quotes the text.
    static Result<JsonDocument> Parse(std::string_view text);

    JsonView Root() const { return JsonView(_root.get()); }

private:
    std::shared_ptr<const nlohmann::json> _root;
};

/// Where an object of the text gives a key a second time, as `paths.shop` or `tiers[1].type`; nothing where none does.
/// The text must be one that `JsonDocument::Parse` takes.
std::optional<std::string> RepeatedKey(std::string_view text);

/// A place in a JSON text being built. It is valid until its container gains another value.
class JsonSlot {
public:
    explicit JsonSlot(nlohmann::ordered_json& value) : _value(&value) {}

    void Set(bool value);
    void Set(std::int64_t value);
    void Set(double value);
    void Set(std::string_view value);
    void MakeArray(std::size_t capacity);
    JsonSlot Append();
    void MakeObject(std::size_t capacity);
    JsonSlot Add(std::string_view key);

private:
    nlohmann::ordered_json* _value;
};

/// Builds compact JSON text whose keys keep their order.
class JsonBuilder {
public:
    JsonBuilder();

    JsonSlot Root() { return JsonSlot(*_root); }
    std::string Text() const;

private:
    std::shared_ptr<nlohmann::ordered_json> _root;
};

}  // namespace Solitaire
