/*
 * Converts between Value trees and JSON text by way of nlohmann's ordered document, which keeps
 * fields in the order they were added. encode() and decode() each recurse through arrays and
 * records, and both directions share one depth limit. Failures that the code detects come out as
 * Error.
 */
#include "platform/storage/Json.h"

#include "platform/object/Error.h"

#include <cmath>
#include <nlohmann/json.hpp>

namespace platform {

namespace {

using Json = nlohmann::ordered_json;

void checkDepth(int depth)
{
    if (depth > MAX_JSON_DEPTH)
        throw Error("The data is nested too deeply");
}

/// Whole numbers are written without a fraction. Negative zero needs its fraction to keep its sign.
Json encodeNumber(double number)
{
    // NaN fails the equality and the infinities fail the bound. Below 2^53 every whole double fits
    // a 64-bit integer exactly, so 3.0 is written as 3, while 0.5 and -0.0 stay floating-point.
    const bool whole = number == std::trunc(number) && std::abs(number) < 0x1p53;
    if (whole && !(number == 0 && std::signbit(number)))
        return std::llround(number);
    return number;
}

Json encode(const Value& value, int depth)
{
    // The outermost value has depth 0, so depth 64 still passes and 65 throws.
    checkDepth(depth);
    if (value.isNull())
        return nullptr;
    if (value.isBoolean())
        return value.asBoolean();
    if (value.isNumber())
        return encodeNumber(value.asNumber());
    if (value.isText())
        return value.asText();
    if (value.isArray()) {
        Json items = Json::array();
        for (const Value& item : value.asArray())
            items.push_back(encode(item, depth + 1));
        return items;
    }
    if (!value.isRecord())
        throw Error("Cannot store " + value.toString());
    Json fields = Json::object();
    for (const Field& field : value.asRecord())
        fields[field.name] = encode(field.value, depth + 1);
    return fields;
}

Value decode(const Json& json)
{
    if (json.is_null())
        return {};
    if (json.is_boolean())
        return json.get<bool>();
    if (json.is_number())
        return json.get<double>();
    if (json.is_string())
        return json.get<std::string>();
    if (json.is_array()) {
        Array items;
        for (const Json& item : json)
            items.push(decode(item));
        return items;
    }
    Record fields;
    for (const auto& field : json.items())
        fields.set(field.key(), decode(field.value()));
    return fields;
}

} // namespace

std::string toJson(const Value& value)
{
    // Without the replace handler, dump() would throw the library's own exception on malformed
    // UTF-8.
    return encode(value, 0).dump(2, ' ', false, Json::error_handler_t::replace) + '\n';
}

Value fromJson(std::string_view text)
{
    // The check runs while parsing, so deep input is refused before decode() recurses into it,
    // which is why decode() counts no depth itself. Returning true keeps the parsed element.
    const auto limitDepth = [](int depth, Json::parse_event_t, Json&) {
        checkDepth(depth);
        return true;
    };
    // The last argument turns off the library's syntax exceptions; a discarded result reports bad
    // text instead.
    const Json json = Json::parse(text, limitDepth, false);
    if (json.is_discarded())
        throw Error("The text is not JSON");
    return decode(json);
}

} // namespace platform
