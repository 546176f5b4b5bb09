#pragma once
// Writes one object onto a stream and reads it back, in the CBOR form the save files
// use. The stream carries the object's type name beside its value; reading checks the
// name against the type asked for and maps the value with checked types, so the data
// never chooses what gets constructed.
//
// A stored type T provides:
//   static constexpr std::string_view kStreamType = "...";   // its name on the stream
//   void to_json(nlohmann::json&, const T&);  void from_json(const nlohmann::json&, T&);

#include <istream>
#include <iterator>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/base/Log.h"

namespace services {

namespace stream_detail {
inline constexpr const char* kTypeKey = "type";
inline constexpr const char* kValueKey = "value";
// One reading failure, written to the log with the type that was asked for.
inline void LogRefused(std::string_view wanted, std::string_view why) {
    engine::Log::Warning("stream read refused (" + std::string(wanted) + "): " + std::string(why));
}
}  // namespace stream_detail

template <typename T>
class StreamSerializer {
public:
    // Appends the object to the stream.
    static void WriteObject(std::ostream& out, const T& object) { Write(out, object); }

    // Writes a null object: it reads back as none.
    static void WriteNone(std::ostream& out) { Write(out, nullptr); }

    // The object on the rest of the stream; none for a null object, and none with a log
    // line for bytes that are not this form, an object of another type or a value that
    // does not fit T.
    static std::optional<T> ReadObject(std::istream& in) {
        std::string why;
        std::optional<T> object = ReadObject(in, why);
        if (!why.empty()) stream_detail::LogRefused(T::kStreamType, why);
        return object;
    }

    // The same without the log line: a refusal leaves its reason in `why` (empty when
    // the stream held an object of T or a null object).
    static std::optional<T> ReadObject(std::istream& in, std::string& why) {
        why.clear();
        const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        const nlohmann::json doc = nlohmann::json::from_cbor(bytes, true, false);
        if (doc.is_discarded() || !doc.is_object()) {
            why = "not a stored object";
            return std::nullopt;
        }
        const auto type = doc.find(stream_detail::kTypeKey);
        const auto value = doc.find(stream_detail::kValueKey);
        if (type == doc.end() || !type->is_string() || value == doc.end()) {
            why = "not a stored object";
            return std::nullopt;
        }
        if (type->template get_ref<const std::string&>() != T::kStreamType) {
            why = "holds " + type->template get<std::string>();
            return std::nullopt;
        }
        if (value->is_null()) return std::nullopt;
        try {
            return value->template get<T>();
        } catch (const nlohmann::json::exception& e) {
            why = e.what();
            return std::nullopt;
        }
    }
private:
    static void Write(std::ostream& out, const nlohmann::json& value) {
        const nlohmann::json doc = {{stream_detail::kTypeKey, std::string(T::kStreamType)},
                                    {stream_detail::kValueKey, value}};
        const std::vector<uint8_t> bytes = nlohmann::json::to_cbor(doc);
        out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    }
};

}  // namespace services
